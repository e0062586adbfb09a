#pragma once
// The meshes of a polyline drawn with line and point billboards: a line list joining the vertices in order and a
// point list of the vertices, one colour per vertex. Both keep their mesh and replace only the positions when the
// vertex count allows it, so a polyline whose points move every frame does not rebuild its indices.

#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {
class Mesh;
}  // namespace VornEngine

namespace Arbelt::DaRevadi {

class LineMeshBuilder {
 public:
  // The index pairs joining count vertices in order: pair k is (k, (k + 1) mod count), count - 1 pairs, or count
  // with loop; none for no vertex.
  static std::vector<int> SegmentIndexes(int count, bool loop);

  // With positionsOnly and the mesh's vertex count unchanged only the positions are replaced; otherwise the mesh
  // is rebuilt as one line-list submesh named "SplineMesh" + its instance id. Bounds are recalculated either way.
  static void BuildLines(VornEngine::Mesh& mesh, const std::vector<VornEngine::Vector3>& vertices, bool loop,
                         const VornEngine::Color& color, bool positionsOnly);
  // The same with the caller's index pairs, for lines that do not join the vertices in order (separate markers).
  static void BuildLines(VornEngine::Mesh& mesh, const std::vector<VornEngine::Vector3>& vertices,
                         std::vector<int> pairs, const VornEngine::Color& color, bool positionsOnly);

  // indexes is the caller's point index list, kept between builds: when it already holds one index a vertex only
  // the positions are replaced, otherwise it becomes 0, 1, 2, ... and the mesh one point-list submesh.
  static void BuildPoints(VornEngine::Mesh& mesh, std::vector<int>& indexes,
                          const std::vector<VornEngine::Vector3>& vertices, const VornEngine::Color& color);
};

}  // namespace Arbelt::DaRevadi

#pragma once
// ImportMesh in stages, so that a command paced over frames can spread an import of hundreds of thousands of faces
// over them: the faces a batch at a time (their corners grouped by position on the way), then three long steps, each
// once and in order. The result is ImportMesh's, and between the stages the target is a whole mesh.

#include <cstddef>
#include <vector>

#include "platform/plykit/MeshArrays.h"
#include "platform/plykit/MeshImport.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/PositionNumbers.h"

namespace Plykit {

class MeshImporter {
 public:
  // Validates the source as ImportMesh does (ArgumentException, target untouched). Keeps references to the source
  // and the target, which must outlive the import.
  MeshImporter(const MeshArrays& source, const ImportSettings& settings, PolyMesh& target);

  // Makes up to `count` more faces, each over its own copies of its corners; true once every face is made.
  bool MakeFaces(std::size_t count);
  // Once every face is made: the vertices with their shared groups by position replace the target's, which has no
  // faces until the next stage.
  void ReplaceVertices();
  // Then the faces replace the target's.
  void ReplaceFaces();
  // Then quads and smoothing as the settings ask, and the refresh of normals, tangents and colours.
  void Finish();
  // Finish without its refresh, for a caller that changes the faces further and refreshes whole after that (the
  // faces' changes read no normal, tangent or colour).
  void FinishFaces();

 private:
  const MeshArrays& m_source;
  ImportSettings m_settings;
  PolyMesh& m_target;
  bool m_manual;
  std::size_t m_submesh = 0;  // the next face to make: its submesh and the first of its indexes there
  std::size_t m_index = 0;
  FaceList m_faces;
  std::vector<int> m_corners;  // the source index of each vertex made so far
  PositionNumbers m_numbers;
  std::vector<int> m_groups;  // each vertex's number by position
};

}  // namespace Plykit

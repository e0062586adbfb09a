#pragma once
// ImportMesh in stages, so that a command paced over frames can spread an import of hundreds of thousands of faces
// over them: the faces a batch at a time (their corners grouped by position on the way), then three long steps, each
// once and in order. The result is ImportMesh's, and between the stages the target is a whole mesh.

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/plykit/MeshArrays.h"
#include "platform/plykit/MeshImport.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/PositionNumbers.h"
#include "platform/plykit/VertexReplacer.h"

namespace Plykit {

class MeshImporter {
 public:
  // Validates the source as ImportMesh does (ArgumentException, target untouched). Keeps references to the source
  // and the target, which must outlive the import.
  MeshImporter(const MeshArrays& source, const ImportSettings& settings, PolyMesh& target);

  // Makes up to `count` more faces, each over its own copies of its corners; true once every face is made.
  bool MakeFaces(std::size_t count);
  // Once every face is made: does up to `count` more vertices of the replacement; true once the vertices with their
  // shared groups by position have replaced the target's, which has no faces until the next stage. The target is
  // left as it was by the calls before the last pass and empty during it; its faces of before are freed a batch per
  // call meanwhile.
  bool ReplaceVertices(std::size_t count);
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
  // The vertices' channels gathered from the source, then set through the replacer.
  std::vector<VornEngine::Vector3> m_positions;
  std::vector<VornEngine::Vector2> m_textures;
  std::vector<VornEngine::Color> m_colors;
  std::size_t m_gathered = 0;
  std::optional<VertexReplacer> m_replacer;
  // The target's faces before, freed a batch at a time once it is emptied.
  FaceList m_oldFaces;
  std::size_t m_freed = 0;
};

}  // namespace Plykit

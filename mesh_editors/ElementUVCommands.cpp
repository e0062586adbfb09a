/*
 * Forwards projections and resets to the package, moves chosen UVs itself, and runs smart unwraps
 * as a routine that waits on one nested routine per mesh. CoveredFaces turns a vertex selection
 * into the face list that the face commands and the unwrap take. Nothing is kept between calls, so
 * each works from its arguments and the mesh as it then stands.
 */
#include "mesh_editors/ElementUVCommands.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/Toast.h"
#include "mesh/CustomUVEditor.h"
#include "mesh/UVEditing.h"
#include "mesh_editors/EditorSteps.h"
#include "platform/engine/Exceptions.h"
#include "platform/plykit/ComponentUvProjections.h"

namespace Arbelt::PlykitIntegration::ElementUVCommands {

using Plykit::FaceList;
using Plykit::PolyMeshComponent;

FaceList CoveredFaces(const Plykit::PolyMesh& mesh, std::span<const int> vertices) {
  const std::unordered_set<int> set(vertices.begin(), vertices.end());
  FaceList faces;
  for (const auto& face : mesh.Faces()) {
    const std::vector<int>& corners = face->DistinctIndexes();
    // The test holds for an empty corner list, so a face without vertices is taken. With vertices
    // 0, 1, 2, 3 a quad 0-1-2-3 is covered, while a triangle 2-3-4 is not, for want of 4.
    if (std::all_of(corners.begin(), corners.end(), [&](int v) { return set.count(v) != 0; }))
      faces.push_back(face);
  }
  return faces;
}

void ProjectNormal(PolyMeshComponent& mesh, const FaceList& faces) { Plykit::ProjectPlanarPerFace(mesh, faces, 0); }

void ProjectBox(PolyMeshComponent& mesh, const FaceList& faces) { Plykit::ProjectBox(mesh, faces, 0); }

void ResetUVs(PolyMeshComponent& mesh, const FaceList& faces) { mesh.ResetUV(faces); }

void ProjectSphere(PolyMeshComponent& mesh, const std::vector<int>& vertices) {
  Plykit::ProjectSphere(mesh, vertices, 0);
}

bool TransformUVs(PolyMeshComponent& mesh, std::span<const int> vertices, const UVHandleSizeChange& change) {
  Plykit::PolyMesh& poly = mesh.Mesh();
  std::vector<VornEngine::Vector2> uvs = poly.Textures();
  // All indexes are checked before the first UV moves, and the moves go to a copy, so a throw
  // leaves the mesh untouched. With 4 UVs, index 4 throws.
  for (int v : vertices)
    if (v < 0 || static_cast<std::size_t>(v) >= uvs.size())
      throw VornEngine::ArgumentOutOfRangeException(
          "Vertex " + std::to_string(v) + " is outside the mesh's " + std::to_string(uvs.size()) + " UVs", "vertices");
  // Serves twice: a repeat such as 3, 3 is resized once rather than compounded, and the face scan
  // below looks corners up in it.
  std::unordered_set<int> moved;
  for (int v : vertices)
    if (moved.insert(v).second) {
      const auto k = static_cast<std::size_t>(v);
      uvs[k] = CustomUVEditor::GetNewPositionBasedOnResize(uvs[k], change);
    }
  bool automatic = false;
  for (const auto& face : poly.Faces()) {
    if (face->ManualUV()) continue;
    const std::vector<int>& corners = face->DistinctIndexes();
    // One moved corner on an automatic face is enough, so the scan stops at the first.
    if (std::any_of(corners.begin(), corners.end(), [&](int v) { return moved.count(v) != 0; })) {
      automatic = true;
      break;
    }
  }
  poly.SetTextures(std::move(uvs));
  EditorSteps::Rebuild(mesh);
  return automatic;
}

void ShowAutoUVsWarning() { QvCommon::Toast::ShowToastNextFrame("Auto UVs detected, manually unwrap first"); }

VornEngine::Routine SmartUnwrap(std::vector<MeshFaces> meshes, float angle, float padding, UnwrapProgress progress,
                                std::string nothingProjected) {
  if (meshes.empty()) co_return;
  const UVEditing::Progress toast = [progress](std::string_view title, std::string_view detail, float fraction) {
    return progress(std::string(title), std::string(detail), fraction);
  };
  bool projected = false;
  for (MeshFaces& entry : meshes) {
    // Lives in this routine's frame, so the pointer given to the nested routine stays valid across
    // the yield.
    UVEditing::UnwrapOutcome outcome;
    // Made before the yield: this compiler mishandles temporaries inside a co_yield expression.
    VornEngine::Routine unwrap =
        UVEditing::SmartUnwrap(entry.first, std::move(entry.second), angle, padding, toast, &outcome);
    co_yield std::move(unwrap);
    // Skips the remaining meshes and the closing toast as well.
    if (outcome.stopped) co_return;
    projected = projected || outcome.projected;
  }
  // One mesh with a projected group is enough to keep the toast away.
  if (!projected && !nothingProjected.empty()) QvCommon::Toast::ShowToast(nothingProjected);
}

}  // namespace Arbelt::PlykitIntegration::ElementUVCommands

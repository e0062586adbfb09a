// The edge editor's UV commands: on the selected edges' distinct ends, or on the faces those ends cover.

#include "mesh_editors/EditorSteps.h"
#include "mesh_editors/ElementUVCommands.h"
#include "mesh_editors/PKEdgeEditor.h"

namespace Arbelt::PlykitIntegration {

using Plykit::Edge;
using Plykit::PolyMeshComponent;

namespace {

// The command on the faces covered by the edges' ends.
auto OnCoveredFaces(ElementUVCommands::FaceCommand command) {
  // The command is captured by value because the returned lambda outlives this function's
  // parameter.
  return [command](PolyMeshComponent& mesh, const std::vector<Edge>& edges) {
    command(mesh, ElementUVCommands::CoveredFaces(mesh.Mesh(), EditorSteps::DistinctEnds(edges)));
  };
}

}  // namespace

void PKEdgeEditor::TransformUVs(const UVHandleSizeChange& change) {
  bool automatic = false;
  ForEachSelectedMesh([&](PolyMeshComponent& mesh, const std::vector<Edge>& edges) {
    // The call stands left of the ||, so a true result from one mesh does not stop the next from
    // being transformed. With the operands swapped, the meshes after the first true would be
    // skipped.
    automatic = ElementUVCommands::TransformUVs(mesh, EditorSteps::DistinctEnds(edges), change) || automatic;
  });
  // Asked once after the loop, so several such meshes raise a single warning.
  if (automatic) ElementUVCommands::ShowAutoUVsWarning();
}

VornEngine::Routine PKEdgeEditor::UVSmartUnwrap(float angle, float padding, UnwrapProgress progress) {
  std::vector<ElementUVCommands::MeshFaces> meshes;
  // The faces are worked out from the selection as it is at this call, one entry for each mesh
  // visited.
  ForEachSelectedMesh([&](PolyMeshComponent& mesh, const std::vector<Edge>& edges) {
    meshes.emplace_back(&mesh, ElementUVCommands::CoveredFaces(mesh.Mesh(), EditorSteps::DistinctEnds(edges)));
  });
  return ElementUVCommands::SmartUnwrap(std::move(meshes), angle, padding, std::move(progress),
                                        "No faces selected, select more edges");
}

void PKEdgeEditor::UVProjectNormal() { ForEachSelectedMesh(OnCoveredFaces(ElementUVCommands::ProjectNormal)); }

void PKEdgeEditor::UVProjectBox() { ForEachSelectedMesh(OnCoveredFaces(ElementUVCommands::ProjectBox)); }

void PKEdgeEditor::UVReset() { ForEachSelectedMesh(OnCoveredFaces(ElementUVCommands::ResetUVs)); }

void PKEdgeEditor::UVProjectSphere() {
  // Takes the ends themselves rather than the faces they cover, so OnCoveredFaces does not fit
  // here.
  ForEachSelectedMesh([](PolyMeshComponent& mesh, const std::vector<Edge>& edges) {
    ElementUVCommands::ProjectSphere(mesh, EditorSteps::DistinctEnds(edges));
  });
}

}  // namespace Arbelt::PlykitIntegration

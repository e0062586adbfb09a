// The face editor's UV commands: on the selected faces, or on their distinct vertices.

#include "mesh_editors/EditorSteps.h"
#include "mesh_editors/ElementUVCommands.h"
#include "mesh_editors/PKFaceEditor.h"

namespace Arbelt::PlykitIntegration {

using Plykit::FaceList;
using Plykit::PolyMeshComponent;

namespace {

// The command is captured by value because the returned lambda outlives this call. The overlay is
// ignored, which leaves the selection as it was.
auto OnFaces(ElementUVCommands::FaceCommand command) {
  return [command](PKFaceSelection&, PolyMeshComponent& mesh, const FaceList& faces) { command(mesh, faces); };
}

}  // namespace

void PKFaceEditor::TransformUVs(const UVHandleSizeChange& change) {
  bool automatic = false;
  ForEachSelectedMesh(false, [&](PKFaceSelection&, PolyMeshComponent& mesh, const FaceList& faces) {
    // The call stands left of the or on purpose: with the flag first, short-circuiting would skip
    // the transform on the meshes after the first one with automatic UVs.
    automatic = ElementUVCommands::TransformUVs(mesh, EditorSteps::DistinctVertices(faces), change) || automatic;
  });
  // Asked once after the loop, so several such meshes still give one warning.
  if (automatic) ElementUVCommands::ShowAutoUVsWarning();
}

VornEngine::Routine PKFaceEditor::UVSmartUnwrap(float angle, float padding, UnwrapProgress progress) {
  std::vector<ElementUVCommands::MeshFaces> meshes;
  // The loop only gathers the meshes and copies their faces; the routine then owns that list and
  // does not go back to the overlay.
  ForEachSelectedMesh(false, [&](PKFaceSelection&, PolyMeshComponent& mesh, const FaceList& faces) {
    meshes.emplace_back(&mesh, faces);
  });
  // The face mode's only message is the automatic-UV warning: a selection that unwraps nothing stays silent.
  return ElementUVCommands::SmartUnwrap(std::move(meshes), angle, padding, std::move(progress), "");
}

void PKFaceEditor::UVProjectNormal() { ForEachSelectedMesh(false, OnFaces(ElementUVCommands::ProjectNormal)); }

void PKFaceEditor::UVProjectBox() { ForEachSelectedMesh(false, OnFaces(ElementUVCommands::ProjectBox)); }

void PKFaceEditor::UVReset() { ForEachSelectedMesh(false, OnFaces(ElementUVCommands::ResetUVs)); }

void PKFaceEditor::UVProjectSphere() {
  ForEachSelectedMesh(false, [](PKFaceSelection&, PolyMeshComponent& mesh, const FaceList& faces) {
    // The sphere projection takes vertices, not faces, so it cannot go through OnFaces.
    ElementUVCommands::ProjectSphere(mesh, EditorSteps::DistinctVertices(faces));
  });
}

}  // namespace Arbelt::PlykitIntegration

// The texture-coordinate projections of the element selection or of whole objects, the smart unwraps that run over
// frames inside the long-running-task panel, and the per-face lightmap layout the export asks for.

#include <exception>
#include <string>

#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/Toast.h"
#include "mesh/UVEditing.h"
#include "modelling_tool/PlykitTool.h"
#include "platform/engine/Debug.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::DeDudaziv {

using PlykitIntegration::PKMesh;
using QvCommon::Toast;

namespace {

// The panel's progress: false once the task has been ended, which stops the unwrap.
bool ShowProgress(const std::string& title, const std::string& details, float progress) {
  return Toast::ShowLongRunningTask(title, details, progress);
}

constexpr float kAutoFacesAngle = 66.0f;
constexpr float kAutoFacesPadding = 0.01f;

}  // namespace

// ---- Projections and reset ----

void PlykitTool::GenerateUvs_Normal() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.UVProjectNormal(); }, "UV Unwrap Normal", false, false, true);
}

void PlykitTool::GenerateUvs_Sphere() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.UVProjectSphere(); }, "UV Unwrap Sphere", false, false, true);
}

void PlykitTool::GenerateUvs_Box() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.UVProjectBox(); }, "UV Unwrap Box", false, false, true);
}

void PlykitTool::GenerateUvsObject_Normal() {
  RunPKMeshAction([](PKMesh& mesh) { mesh.UVProjectNormal(); }, "UV Unwrap Normal", false, false, true);
}

void PlykitTool::GenerateUvsObject_Sphere() {
  RunPKMeshAction([](PKMesh& mesh) { mesh.UVProjectSphere(); }, "UV Unwrap Sphere", false, false, true);
}

void PlykitTool::GenerateUvsObject_Box() {
  RunPKMeshAction([](PKMesh& mesh) { mesh.UVProjectBox(); }, "UV Unwrap Box", false, false, true);
}

void PlykitTool::ResetUVsObject() {
  RunPKMeshAction([](PKMesh& mesh) { mesh.UVReset(); }, "Reset UVs to Auto", false, false, true);
}

// ---- Smart unwraps ----

void PlykitTool::GenerateUVs_Smart(float angle, float padding) {
  Toast::StartLongRunningTask();
  StartRoutine(InLongRunningTask(RunStateChangeActionLongRunningTask(
      [angle, padding](IMeshEditor& editor) { return editor.UVSmartUnwrap(angle, padding, ShowProgress); },
      "Smart UV Unwrap", false, false, true)));
}

void PlykitTool::GenerateUVsObject_Smart(float angle, float padding) {
  Toast::StartLongRunningTask();
  StartRoutine(InLongRunningTask(RunPKMeshActionLongRunningTask(
      [angle, padding](PKMesh& mesh) { return mesh.UVSmartUnwrap(angle, padding, Toast::ShowLongRunningTask); },
      "Smart UV Unwrap", false, false, true)));
}

void PlykitTool::SmartUVUnwrapObjectAutoFaces(VornEngine::SceneObject* go) {
  Toast::StartLongRunningTask();
  StartRoutine(InLongRunningTask(RunPKMeshActionLongRunningTask(
      [](PKMesh& mesh) { return mesh.UVSmartUnwrap(kAutoFacesAngle, kAutoFacesPadding, Toast::ShowLongRunningTask); },
      go, "Smart UV Unwrap", true)));
}

// ---- Lightmap layout ----

// Each face in its own grid cell, without undo: the export lays out the meshes just before writing them. A face that
// cannot be laid out ends that object's layout; the next object still gets its own.
void PlykitTool::GenerateUVs_Lightmap() {
  if (!m_rte || !m_rte->Selection()->ActiveObject()) return;
  for (const auto& object : m_rte->Selection()->GameObjects()) {
    PKMesh* mesh = object ? object->GetComponent<PKMesh>() : nullptr;
    Plykit::PolyMeshComponent* polygons = mesh ? mesh->PlykitMesh() : nullptr;
    if (!polygons) continue;
    const Plykit::FaceList faces = polygons->Mesh().Faces();
    const int count = static_cast<int>(faces.size());
    try {
      for (int i = 0; i < count; ++i)
        PlykitIntegration::UVEditing::ProjectFaceCustom_Lightmap(*polygons, {faces[i]}, count, i, 0);
    } catch (...) {
      VornEngine::Debug::LogException(std::current_exception());
    }
  }
}

}  // namespace Arbelt::DeDudaziv

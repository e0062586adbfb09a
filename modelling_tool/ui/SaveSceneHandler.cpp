/*
 * Subscribes to the project store's begin-save event once the editor exists and, when a scene is
 * about to be saved, flags the shared meshes of PKMesh objects that sit in a valid scene as
 * NotSaved. The callback captures this handler, so the editor's closing and the handler's
 * destruction each drop the subscription.
 */
#include "modelling_tool/ui/SaveSceneHandler.h"

#include "core/IOC.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Find.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"

namespace Arbelt::DeDudaziv {

void SaveSceneHandler::OnEditorExist() {
  EditorExtension::OnEditorExist();
  m_project = QvCommon::InterfaceRef<QvSL::IProjectAsync>(QvCommon::IOC::Resolve<QvSL::IProjectAsync>());
  if (!m_project) return;
  m_beginSave = m_project->Events().BeginSave().Subscribe(
      [this](QvSL::IProjectAsync*, const QvSL::BeginSaveArgs& args) { OnBeginSave(args); });
}

void SaveSceneHandler::OnEditorClosed() {
  EditorExtension::OnEditorClosed();
  m_beginSave.Reset();
}

void SaveSceneHandler::OnDestroy() {
  EditorExtension::OnDestroy();
  m_beginSave.Reset();
}

void SaveSceneHandler::OnBeginSave(const QvSL::BeginSaveArgs& args) {
  // The first payload entry alone decides whether this is a scene save. The empty test must come
  // first, since front() needs an entry.
  if (args.Payload.empty() || !std::holds_alternative<VornEngine::Scene>(args.Payload.front())) return;
  for (PlykitIntegration::PKMesh* mesh : VornEngine::FindAllIncludingTemplates<PlykitIntegration::PKMesh>()) {
    VornEngine::SceneObject* object = mesh->SceneObject();
    // A template's objects belong to no scene; their meshes are saved with the template.
    if (!object->Scene().IsValid()) continue;
    auto* filter = object->GetComponent<VornEngine::MeshFilter>();
    if (filter && filter->SharedMesh()) filter->SharedMesh()->SetHideFlags(VornEngine::HideFlags::NotSaved);
  }
}

}  // namespace Arbelt::DeDudaziv

/*
 * Subscribes to the editor's duplication event when the editor appears and drops the subscription
 * when it closes or this extension is destroyed. The event's own array is ignored: the handler
 * walks the current selection, removes a wire overlay found on or under each object, then
 * refreshes its mesh component.
 */
#include "modelling_tool/DuplicateObjectsHandler.h"

#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/ui/WireframeMesh.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DeDudaziv {

void DuplicateObjectsHandler::OnEditorExist() {
  EditorExtension::OnEditorExist();
  m_rte = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  // The callback captures a bare this, so the connection must not outlive the handler; both
  // teardown methods reset it for that reason.
  if (QvCommon::IQvE* rte = m_rte.Get())
    m_duplicated = rte->ObjectsDuplicated().Subscribe([this](const QvCommon::GameObjectArray&) { OnObjectsDuplicated(); });
}

void DuplicateObjectsHandler::OnEditorClosed() {
  EditorExtension::OnEditorClosed();
  m_duplicated.Reset();
}

void DuplicateObjectsHandler::OnDestroy() {
  EditorExtension::OnDestroy();
  m_duplicated.Reset();
}

void DuplicateObjectsHandler::OnObjectsDuplicated() {
  QvCommon::IQvE* rte = m_rte.Get();
  if (!rte) return;
  for (const auto& copy : rte->Selection()->GameObjects()) {
    VornEngine::SceneObject* object = copy.Get();
    if (!object) continue;
    if (auto* overlay = object->GetComponentInChildren<WireframeMesh>(true)) {
      // An overlay on the copy itself goes alone; the copy stays.
      if (overlay->SceneObject() == object) {
        VornEngine::Object::DestroyImmediate(overlay);
      } else {
        VornEngine::Object::DestroyImmediate(overlay->SceneObject());
      }
    }
    if (auto* mesh = object->GetComponent<PlykitIntegration::PKMesh>()) mesh->Refresh(true);
  }
}

}  // namespace Arbelt::DeDudaziv

/*
 * Swaps an object's normal rendering for a line child: creation hides the renderer and adds the
 * child, the editor's selection events recolour it, and destruction removes it and restores the
 * renderer's former state.
 */
#include "modelling_tool/ui/WireframeIndividualObject.h"

#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/ui/WireframeMesh.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DeDudaziv {

void WireframeIndividualObject::OnCreate() {
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  if (QvCommon::IQvE* editor = m_editor.Get())
    m_selectionChanged =
        editor->Selection()->SelectionChanged().Subscribe([this](const QvCommon::ObjectArray&) { OnSelectionChanged(); });
  // Without an editable mesh the component removes itself here, before it touches the renderer, so
  // OnDestroy finds both references null and skips them.
  if (!GetComponent<PlykitIntegration::PKMesh>()) {
    Destroy(this);
    return;
  }
  if (auto* renderer = GetComponent<VornEngine::Renderer>()) {
    m_renderer = renderer;
    // A renderer that was already off must still be off once the wireframe goes.
    m_wasEnabled = renderer->Enabled();
    renderer->SetEnabled(false);
  }
  m_wireframeMesh = WireframeMesh::CreateChild(SceneObject(), "IndividualWireframe", SceneObject()->Layer(), true);
  // Gives an object that is selected already its colour without waiting for the next change.
  OnSelectionChanged();
}

void WireframeIndividualObject::OnSelectionChanged() {
  QvCommon::IQvE* editor = m_editor.Get();
  if (WireframeMesh* wireframe = m_wireframeMesh.Get(); wireframe && editor)
    wireframe->SetIsSelected(editor->Selection()->IsSelected(SceneObject()));
}

void WireframeIndividualObject::OnDestroy() {
  m_selectionChanged = {};
  if (WireframeMesh* wireframe = m_wireframeMesh.Get()) Destroy(wireframe->SceneObject());
  if (VornEngine::Renderer* renderer = m_renderer.Get()) renderer->SetEnabled(m_wasEnabled);
}

}  // namespace Arbelt::DeDudaziv

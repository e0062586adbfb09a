/*
 * Adds an editing mode to a component block, held in m_isEditing and switched by the toggle.
 * Entering it remembers the current tool, sets the tool to None and creates the gizmos; leaving it
 * puts the remembered tool back and destroys them. A tool picked elsewhere arrives through
 * OnToolChanged, which leaves the mode by switching the toggle off. DestroyEditor keeps
 * m_isEditing, so a rebuilt block shows its toggle in the same state.
 */
#include "inspector/ColliderEditor.h"

#include "core/RuntimeTools.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

ColliderEditor& ColliderEditor::operator=(const ColliderEditor& other) {
  // Only the template is copied on top of the base; the editing state, the remembered tool and the
  // subscription stay this editor's own.
  ComponentEditor::operator=(other);
  ToggleButton = other.ToggleButton;
  return *this;
}

QvCommon::RuntimeTools* ColliderEditor::Tools() const { return Editor() ? Editor()->Tools() : nullptr; }

VornEngine::Delegate<void(bool)> ColliderEditor::EditHandler() {
  return VornEngine::Delegate<void(bool)>::Bind(this, &ColliderEditor::OnEditCollider);
}

void ColliderEditor::AwakeOverride() {
  if (QvCommon::RuntimeTools* tools = Tools()) {
    m_lastTool = tools->Current();
    m_toolChanged = tools->ToolChanged().Subscribe([this] { OnToolChanged(); });
  }
}

void ColliderEditor::BuildEditor(IComponentDescriptor* descriptor, const std::vector<PropertyDescriptor>& rows) {
  ComponentEditor::BuildEditor(descriptor, rows);
  bool any = false;
  for (VornEngine::Component* component : NotNullComponents()) {
    any = true;
    const auto flags = static_cast<unsigned>(component->SceneObject()->HideFlags());
    // A single object hidden in the hierarchy is enough to leave the whole block without the
    // toggle.
    if (flags & static_cast<unsigned>(VornEngine::HideFlags::HiddenInHierarchy)) return;
  }
  if (!any || !ToggleButton) return;
  VornEngine::SceneObject* clone = VornEngine::Object::Instantiate(ToggleButton.Get(), m_editorsPanel.Get(), false);
  m_editColliderButton = clone->GetComponent<VornEngine::UI::Toggle>();
  if (!m_editColliderButton) return;
  // Showing the state is no edit: the handler is connected after it is set.
  m_editColliderButton->SetIsOnWithoutNotify(m_isEditing);
  m_editColliderButton->OnValueChanged().AddListener(EditHandler());
}

void ColliderEditor::OnEditCollider(bool on) {
  // Set before the gizmos are asked for, as TryCreateGizmos does nothing while it is false.
  m_isEditing = on;
  QvCommon::RuntimeTools* tools = Tools();
  if (on) {
    if (tools) {
      m_lastTool = tools->Current();
      tools->SetCurrent(QvCommon::RuntimeTool::None);
    }
    TryCreateGizmos(Descriptor());
  } else {
    if (tools) tools->SetCurrent(m_lastTool);
    if (EndEditCallback) EndEditCallback();
    DestroyGizmos();
  }
}

void ColliderEditor::OnToolChanged() {
  QvCommon::RuntimeTools* tools = Tools();
  // None is the tool that OnEditCollider sets on entry; reacting to it would end editing as it
  // starts.
  if (!tools || tools->Current() == QvCommon::RuntimeTool::None) return;
  m_isEditing = false;
  // Taken first, so that leaving editing keeps the tool just picked.
  m_lastTool = tools->Current();
  // Switched off with its event, so OnEditCollider(false) does the remaining work of leaving.
  if (m_editColliderButton) m_editColliderButton->SetIsOn(false);
}

void ColliderEditor::TryCreateGizmos(IComponentDescriptor* descriptor) {
  // The base may ask for gizmos at other times; outside editing none are created.
  if (m_isEditing) ComponentEditor::TryCreateGizmos(descriptor);
}

void ColliderEditor::TryCreateGizmos(IComponentDescriptor* descriptor,
                                     std::vector<VornEngine::Ref<VornEngine::Component>>& gizmos,
                                     QvCommon::RuntimeWindow* window) {
  if (m_isEditing) ComponentEditor::TryCreateGizmos(descriptor, gizmos, window);
}

void ColliderEditor::DestroyEditor() {
  ComponentEditor::DestroyEditor();
  if (!m_editColliderButton) return;
  m_editColliderButton->OnValueChanged().RemoveListener(EditHandler());
  VornEngine::Object::Destroy(m_editColliderButton->SceneObject());
  m_editColliderButton = nullptr;
}

void ColliderEditor::OnDestroyOverride() {
  if (m_editColliderButton) m_editColliderButton->OnValueChanged().RemoveListener(EditHandler());
  // Unsubscribed first, so putting the tool back does not call OnToolChanged on an editor being
  // destroyed.
  m_toolChanged = VornEngine::ScopedConnection();
  if (QvCommon::RuntimeTools* tools = Tools()) tools->SetCurrent(m_lastTool);
}

}  // namespace Arbelt::DaRevadi

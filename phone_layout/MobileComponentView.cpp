/*
 * Shows an inspector editor for a list of components inside a pane that is bound in two stages.
 * OnCreate finds the widgets and binds a placeholder, the opener then binds the real entry, and by
 * the first frame the list must be filled or the pane closes itself. SetComponents builds the
 * editor and hands it the pane's header widgets. Closing and pinning both go through the window
 * manager, which knows the pane by the transform of its enclosing RuntimeWindow.
 */
#include "phone_layout/MobileComponentView.h"

#include <string>
#include <utility>

#include "core/IOC.h"
#include "core/IRuntimeObjects.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/IWindowManager.h"
#include "inspector/ComponentEditor.h"
#include "inspector/GameObjectEditorUtils.h"
#include "platform/binding/Template.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/SceneObject.h"
#include "ui_controls/RegionPopupBehaviour.h"

namespace Arbelt::DaRevadi {

using QvCommon::IOC;

namespace {

// Adding and removing the listener both use this, so OnDestroy names the same view and method that
// OnCreate registered.
VornEngine::Delegate<void()> PinHandler(MobileComponentView* view) {
  return VornEngine::Delegate<void()>::Bind(view, &MobileComponentView::Pin);
}


}  // namespace

void MobileComponentView::FindParts() {
  // A copy of the window template may not carry references to its own children: they are then found by name.
  if (!m_headerPanel) m_headerPanel = Transform()->Find("Header");
  // Fields that are already set are kept; only empty ones are looked up.
  if (!m_editorPanel) m_editorPanel = Transform()->Find("Editors");
  VornEngine::Transform* header = m_headerPanel.Get();
  if (!header) return;
  auto find = [header]<class T>(VornEngine::Ref<T>& field, const char* name) {
    if (field) return;
    if (VornEngine::Transform* found = header->Find(name)) field = found->SceneObject()->GetComponent<T>();
  };
  // The icon lies one level deeper than the other widgets, inside IconBox, so the helper above
  // does not fit it.
  if (VornEngine::Transform* box = header->Find("IconBox"); box && !m_iconImage) {
    if (VornEngine::Transform* icon = box->Find("Icon")) m_iconImage = icon->SceneObject()->GetComponent<VornEngine::UI::Image>();
  }
  find(m_headerText, "Name");
  find(m_resetButton, "Reset");
  find(m_removeButton, "Remove");
  find(m_pinButton, "Pin");
}

void MobileComponentView::OnCreate() {
  // Must come first, since the pin listener below needs the button it finds.
  FindParts();
  // Bound to the placeholder until the opener binds the real entry.
  if (auto* bindingTemplate = SceneObject()->GetComponentInParent<::Binding::Template>(true))
    bindingTemplate->InitChildBindings(Reflection::Value(MobileComponentViewModel::Empty()));
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(IOC::Resolve<QvCommon::IQvE>());
  if (VornEngine::UI::Button* pin = m_pinButton.Get()) pin->OnClick().AddListener(PinHandler(this));
  QvCommon::IRuntimeObjects* objects = m_editor ? m_editor->Object() : nullptr;
  if (objects) {
    // The handler captures this view, so the connection is dropped in OnDestroy. It returns at the
    // first match, which asks for the window to be closed only once.
    m_componentDestroyed = objects->ComponentDestroyed().Subscribe(
        [this](QvCommon::ExposeToEditor*, VornEngine::Component* component) {
          for (const auto& shown : m_components)
            if (shown.Get() == component) return CloseWindow();
        });
  }
}

void MobileComponentView::OnDestroy() {
  if (VornEngine::UI::Button* pin = m_pinButton.Get()) pin->OnClick().RemoveListener(PinHandler(this));
  m_componentDestroyed = {};
  m_editor = nullptr;
}

void MobileComponentView::SetComponents(Components value) {
  // Setting an equal list again keeps the editor that is already there.
  if (m_components == value) return;
  m_components = std::move(value);
  GameObjectEditorUtils::Components components;
  for (const auto& component : m_components)
    if (component) components.push_back(component.Get());
  // An editor is built only if every component is still alive. With three entries of which one is
  // gone, two are collected, 2 differs from 3, and no editor is made.
  ComponentEditor* editor = components.empty() || components.size() != m_components.size()
                                ? nullptr
                                : GameObjectEditorUtils::CreateComponentEditor(m_editorPanel.Get(), components);
  if (!editor) return;
  // The pane's compact header stands in for the editor's own, and is handed over before the editor builds.
  if (VornEngine::Transform* own = editor->m_headerPanel.Get()) own->SceneObject()->SetActive(false);
  editor->m_iconImage = m_iconImage;
  editor->m_expander = nullptr;
  editor->m_enabledEditor = m_enabledEditor;
  editor->m_header = m_headerText;
  editor->m_resetButton = m_resetButton;
  // The pane's remove button replaces the editor's own; where the editor has none, its components
  // offer no removal here and the pane's button is hidden.
  if (editor->m_removeButton)
    editor->m_removeButton = m_removeButton;
  else if (VornEngine::UI::Button* remove = m_removeButton.Get())
    remove->SceneObject()->SetActive(false);
  if (VornEngine::Transform* header = m_headerPanel.Get()) header->SceneObject()->SetActive(true);
}

void MobileComponentView::OnFirstFrame() {
  if (m_components.empty()) {
    CloseWindow();
    return;
  }
  // The pane counts as a drop-down when a popup region is among its parents, and only then is the
  // pin shown.
  m_isPopup = SceneObject()->GetComponentInParent<UIControls::RegionPopupBehaviour>(true) != nullptr;
  if (VornEngine::UI::Button* pin = m_pinButton.Get()) pin->SceneObject()->SetActive(m_isPopup);
}

VornEngine::Transform* MobileComponentView::WindowContent() const {
  auto* window = SceneObject()->GetComponentInParent<QvCommon::RuntimeWindow>(true);
  return window ? window->Transform() : nullptr;
}

// Does nothing without a window manager or an enclosing window.
void MobileComponentView::CloseWindow() {
  VornEngine::Transform* content = WindowContent();
  if (auto* wm = IOC::Resolve<QvCommon::IWindowManager>(); wm && content) wm->DestroyWindow(content);
}

// Opens a second window of the same type, carries entry, header and placement over, then destroys
// the old one. If the new window cannot be made, the old one stays open.
void MobileComponentView::Pin() {
  auto* wm = IOC::Resolve<QvCommon::IWindowManager>();
  VornEngine::Transform* content = WindowContent();
  if (!wm || !content) return;
  VornEngine::Transform* pinned =
      wm->CreateWindow(wm->GetWindowTypeName(content), true, UIControls::RegionSplitType::None, 0.3f, nullptr);
  if (!pinned) return;
  // The lookup includes inactive objects, as the new window's template is activated only after it
  // is bound.
  auto* from = content->SceneObject()->GetComponentInChildren<::Binding::Template>(true);
  auto* to = pinned->SceneObject()->GetComponentInChildren<::Binding::Template>(true);
  if (from && to) {
    // The entry is shared, so it outlives the window it came from.
    to->InitChildBindings(from->ViewModel());
    to->SceneObject()->SetActive(true);
  }
  wm->SetHeaderIcon(pinned, wm->GetHeaderIcon(content));
  wm->SetHeaderText(pinned, SelectionName(m_editor.Get()));
  // Icon and transform are read from the old window, so it must not be destroyed before this
  // point.
  wm->CopyTransform(pinned, content);
  wm->DestroyWindow(content);
  wm->ActivateWindow(pinned);
}

}  // namespace Arbelt::DaRevadi

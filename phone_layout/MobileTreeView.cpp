/*
 * Joins a tree control to the derived view's hooks: binding an item leads to BindRow, while a tap
 * and the Return key both lead to Choose. Choose raises the choice and then reads m_isDone, so a
 * command that finishes the view has to set the flag while RaiseChosen is still running to stop
 * the row from opening or closing. Setting the flag also takes the window down through the window
 * manager.
 */
#include "phone_layout/MobileTreeView.h"

#include <utility>

#include "core/IInput.h"
#include "core/IOC.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TyxoVui.h"

namespace Arbelt::DaRevadi {

using QvCommon::IOC;
using VornEngine::KeyCode;

void MobileTreeView::OnCreate() {
  View::OnCreate();
  m_rte = QvCommon::InterfaceRef<QvCommon::IQvE>(IOC::Resolve<QvCommon::IQvE>());
}

void MobileTreeView::OnFirstFrame() {
  View::OnFirstFrame();
  // A copy of the window template may not carry references to its own children: the tree is then found below.
  if (!m_treeView) m_treeView = SceneObject()->GetComponentInChildren<UIControls::VirtualizingTreeView>(true);
  // The field may be missing; then Up never moves the focus out of the tree.
  if (!m_inputField) m_inputField = SceneObject()->GetComponentInChildren<VornEngine::UI::InputField>(true);
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree) return;
  m_itemClick = tree->ItemClick.Subscribe([this](VornEngine::Object*, UIControls::ItemArgs&) { Choose(); });
  m_itemDataBinding = tree->ItemDataBinding.Subscribe(
      [this](VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) { BindRow(args); });
}

void MobileTreeView::OnDestroy() {
  // Both handlers capture this view, so they are disconnected before the base class tears it down.
  m_itemClick.Reset();
  m_itemDataBinding.Reset();
  View::OnDestroy();
}

void MobileTreeView::OnLateUpdate() {
  QvCommon::IQvE* rte = m_rte.Get();
  QvCommon::IInput* input = rte ? rte->Input() : nullptr;
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!input || !tree) return;
  if (input->GetKeyDown(KeyCode::DownArrow)) {
    tree->Select();
  } else if (input->GetKeyUp(KeyCode::UpArrow)) {
    // Index 0 is the first row and a negative index means no selection; from index 1 on, Up is
    // left to the tree.
    if (VornEngine::UI::InputField* field = m_inputField.Get(); field && tree->SelectedIndex() <= 0) {
      if (auto* events = VornEngine::UI::EventSystem::Current()) events->SetSelectedObject(nullptr);
      field->Select();
    }
  } else if (input->GetKeyDown(KeyCode::Return) && !tree->SelectedItem().IsEmpty()) {
    Choose();
  }
}

void MobileTreeView::Choose() {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  // Taken before the choice is raised, so that opening or closing applies to the chosen row even
  // if the handler changes the selection.
  const Reflection::Value item = tree ? tree->SelectedItem() : Reflection::Value();
  if (item.IsEmpty()) return;
  RaiseChosen();
  // Not done: a folder, or work still under way.
  if (m_isDone || !tree) return;
  if (tree->IsExpanded(item))
    tree->Collapse(item);
  else
    tree->Expand(item);
}

void MobileTreeView::SetRowText(UIControls::VirtualizingTreeViewItemDataBindingArgs& args, const std::string& text) {
  VornEngine::SceneObject* presenter = args.ItemPresenter.Get();
  if (auto* label = presenter ? presenter->GetComponentInChildren<VornEngine::UI::TyxoVui>(true) : nullptr)
    label->SetText(text);
}

void MobileTreeView::SetIsDone(bool value) {
  m_isDone = value;
  if (!value || !m_window) return;
  // The reference is emptied before the window is destroyed, so another call with true, even one
  // made during the destruction, stops at the check above.
  QvCommon::RuntimeWindow* window = std::exchange(m_window, nullptr).Get();
  if (auto* manager = IOC::Resolve<QvCommon::IWindowManager>()) manager->DestroyWindow(window->Transform());
}

}  // namespace Arbelt::DaRevadi

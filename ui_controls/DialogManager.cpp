/*
 * Builds dialogs from a template, places them in modal regions and tracks the open ones in
 * m_dialogStack, whose last entry is the top. ShowDialog hides the current top and fills a new
 * frame, then Open places and stacks it. Each frame's Closed event leads to OnDialogClosed, the
 * one place that pops the stack and shows the dialog below again.
 */
#include "ui_controls/DialogManager.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "ui_controls/DockPanel.h"

namespace Arbelt::UIControls {

using VornEngine::Delegate;

// The stack is not copied, so the target does not take over the other manager's open dialogs.
DialogManager& DialogManager::operator=(const DialogManager& other) {
  UIBehaviour::operator=(other);
  m_dockPanels = other.m_dockPanels;
  m_dialogTemplate = other.m_dialogTemplate;
  return *this;
}

void DialogManager::SetDockPanel(DockPanel* panel) { m_dockPanels = panel; }

Dialog* DialogManager::ShowDialog(const Request& request) {
  if (!m_dialogStack.empty() && m_dialogStack.back()) m_dialogStack.back()->Hide();
  Dialog* dialog = VornEngine::Object::Instantiate(m_dialogTemplate.Get());
  dialog->SceneObject()->SetName("Dialog " + request.header);
  dialog->SetIcon(request.icon);
  dialog->SetHeaderText(request.header);
  dialog->OkAction = request.okAction;
  dialog->SetOkText(request.okText);
  if (request.cancelAction) {
    dialog->CancelAction = request.cancelAction;
    dialog->SetCancelText(request.cancelText);
    dialog->SetIsCancelVisible(true);
  } else {
    // Without a cancel action, the frame's close button still closes with Cancel; Confirm skips
    // the empty action.
    dialog->SetIsCancelVisible(false);
  }
  if (request.altAction) {
    dialog->AltAction = request.altAction;
    dialog->SetAltText(request.altText);
    dialog->SetIsAltVisible(true);
    dialog->SetIsAltInteractable(true);
  } else {
    dialog->SetIsAltVisible(false);
    dialog->SetIsAltInteractable(false);
  }
  dialog->Closed.Subscribe(Delegate<void(Dialog*, std::optional<bool>)>::Bind(this, &DialogManager::OnDialogClosed));
  return dialog;
}

Dialog* DialogManager::ShowComplexDialog(const Request& request, VornEngine::Transform* content, const Size& size) {
  Dialog* dialog = ShowDialog(request);
  // Filled before Open, so DialogCreated listeners receive a dialog that already has its content.
  dialog->SetContent(content);
  return Open(dialog, size);
}

Dialog* DialogManager::ShowComplexDialog(const Request& request, const std::string& contentText, const Size& size) {
  Dialog* dialog = ShowDialog(request);
  dialog->SetContentText(contentText);
  return Open(dialog, size);
}

Dialog* DialogManager::Open(Dialog* dialog, const Size& size) {
  // Puts the dialog under the new region, where its own parent search will find it. The
  // rectangle's zero position is a placeholder, since centring computes it.
  m_dockPanels->AddModalRegion(dialog->HeaderRoot(), dialog->Transform(), size.minWidth, size.minHeight,
                               VornEngine::Rect{0.0f, 0.0f, size.preferredWidth, size.preferredHeight}, true,
                               size.canResize, 50.0f);
  // Stacked before the event, so a listener already sees IsDialogOpened() as true.
  m_dialogStack.emplace_back(dialog);
  DialogCreated.Raise(dialog);
  return dialog;
}

void DialogManager::CloseDialog() {
  if (m_dialogStack.empty()) return;
  // The stack is not touched here: the close raises Closed, and OnDialogClosed does the popping.
  if (Dialog* top = m_dialogStack.back().Get()) top->Close(DialogResult::None, true, true);
}

void DialogManager::StopListening(Dialog& dialog) {
  dialog.Closed.Unsubscribe(Delegate<void(Dialog*, std::optional<bool>)>::Bind(this, &DialogManager::OnDialogClosed));
}

// Pops down to the closed dialog. The dialogs above it are closed and reported destroyed first, top first, so that
// whoever counts open dialogs hears of every one. The closed dialog is not closed a second time: its listeners
// hear its close once.
void DialogManager::OnDialogClosed(Dialog* dialog, std::optional<bool>) {
  StopListening(*dialog);
  auto found = std::find(m_dialogStack.begin(), m_dialogStack.end(), VornEngine::Ref<Dialog>(dialog));
  if (found == m_dialogStack.end()) return;
  // With A, B and C stacked and A closing, C goes first, then B, and A is popped after the loop.
  // If B closes instead, only C goes before it and A is shown again.
  while (m_dialogStack.back() != dialog) {
    VornEngine::Ref<Dialog> top = m_dialogStack.back();
    m_dialogStack.pop_back();
    if (!top) continue;
    // Must come before the Close below, which would otherwise enter OnDialogClosed again while
    // this loop is still popping.
    StopListening(*top);
    top->Close(DialogResult::None, true, true);
    DialogDestroyed.Raise(top.Get());
  }
  m_dialogStack.pop_back();
  DialogDestroyed.Raise(dialog);
  if (!m_dialogStack.empty() && m_dialogStack.back()) m_dialogStack.back()->Show();
}

}  // namespace Arbelt::UIControls

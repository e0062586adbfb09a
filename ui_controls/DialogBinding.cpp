/*
 * Passes reports from the dialog frame above this object to UI events, and bound values back to
 * the frame. Connect finds the frame and subscribes to it; a press goes through Forward, which
 * returns the view model's veto, and a close goes through OnClosed, which stores the result.
 * SetResult runs the other way and closes the frame, with m_closed cut meanwhile so that the close
 * does not echo back.
 */
#include "ui_controls/DialogBinding.h"

#include "platform/engine/SceneObject.h"

namespace Arbelt::UIControls {

DialogBinding& DialogBinding::operator=(const DialogBinding& other) {
  ControlBinding::operator=(other);
  Ok = other.Ok;
  Cancel = other.Cancel;
  Closed = other.Closed;
  ResultChanged = other.ResultChanged;
  m_dialogSettings = other.m_dialogSettings;
  return *this;
}

// ---- Connection ----

void DialogBinding::Connect() {
  // Looked up before the base connects, so that TargetControl() already returns the frame by then.
  m_dialog = SceneObject()->GetComponentInParent<Dialog>(true);
  ControlBinding::Connect();
  if (Dialog* dialog = m_dialog.Get()) {
    m_ok = dialog->Ok.Subscribe([this](Dialog* d, DialogCancelArgs& args) { OnOk(d, args); });
    m_cancel = dialog->Cancel.Subscribe([this](Dialog* d, DialogCancelArgs& args) { OnCancel(d, args); });
    m_closed = SubscribeClosed();
  }
}

// A content view is often built, and its bindings connected, before the manager puts it into its frame: a binding
// that found no frame then connects again once it is placed.
void DialogBinding::OnFirstFrame() {
  if (!m_dialog && IsConnected()) Initialize();
}

void DialogBinding::Disconnect() {
  m_ok.Reset();
  m_cancel.Reset();
  m_closed.Reset();
  ControlBinding::Disconnect();
}

VornEngine::Connection DialogBinding::SubscribeClosed() {
  return m_dialog->Closed.Subscribe([this](Dialog* d, std::optional<bool> result) { OnClosed(d, result); });
}

// ---- The frame's reports ----

void DialogBinding::Forward(const VornEngine::UI::VornEvent<>& event, DialogCancelArgs& args) {
  // Presses raised while a close is being reported are dropped.
  if (m_closing) return;
  event.Invoke();
  // A handler that set IsCancelled makes args.Cancel true, Confirm then returns false and the
  // region stays. The reset lets the next press start without a veto.
  args.Cancel = m_isCancelled;
  m_isCancelled = false;
}

void DialogBinding::OnClosed(Dialog*, std::optional<bool> result) {
  m_closing = true;
  // Stored before the events, so their handlers read the new Result(); one that sets the same
  // value back ends at the equality check in SetResult.
  m_result = result;
  ResultChanged.Invoke();
  Closed.Invoke();
  m_closing = false;
}

// ---- Bound values ----

void DialogBinding::SetResult(std::optional<bool> result) {
  if (result == m_result) return;
  m_result = result;
  Dialog* dialog = m_dialog.Get();
  if (!dialog || !dialog->ParentRegion()) return;
  // Restored afterwards only if it was connected before and the frame reference still holds.
  const bool listening = m_closed.IsConnected();
  m_closed.Reset();
  dialog->Close(result, true, true);
  if (listening && m_dialog) m_closed = SubscribeClosed();
}

void DialogBinding::SetDialogSettings(const Settings& settings) {
  m_dialogSettings = settings;
  Dialog* dialog = m_dialog.Get();
  if (!dialog) return;
  dialog->SetOkText(settings.OkText);
  dialog->SetCancelText(settings.CancelText);
  // OK going from hidden to shown also takes the focus; applying the same settings again does not.
  dialog->SetIsOkVisible(settings.IsOkVisible);
  dialog->SetIsCancelVisible(settings.IsCancelVisible);
  dialog->SetIsOkInteractable(settings.IsOkInteractable);
  dialog->SetIsCancelInteractable(settings.IsCancelInteractable);
}

void DialogBinding::SetIsInteractable(bool value) {
  // The frame reads as interactable when any one button is. With OK on and Cancel off, passing
  // true changes nothing, while passing false turns all four off.
  if (m_dialog && m_dialog->IsInteractable() != value) m_dialog->SetIsInteractable(value);
}

}  // namespace Arbelt::UIControls

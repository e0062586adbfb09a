#pragma once
// Binds the dialog frame above it to a dialog view model: the frame's OK and Cancel presses and its close become
// the parameterless UI events Ok, Cancel, ResultChanged and Closed, which view-model methods bind to by name. A view
// model keeps the dialog open by setting IsCancelled in its Ok or Cancel handler, and closes it by setting Result.

#include <optional>
#include <string>

#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/VornEvent.h"
#include "ui_controls/ControlBinding.h"
#include "ui_controls/Dialog.h"

namespace Arbelt::UIControls {

class DialogBinding : public ControlBinding {
 public:
  // What the view model sets on the frame's OK and Cancel buttons.
  struct Settings {
    std::string OkText;
    std::string CancelText;
    bool IsOkVisible = false;
    bool IsCancelVisible = false;
    bool IsOkInteractable = false;
    bool IsCancelInteractable = false;
    friend bool operator==(const Settings&, const Settings&) = default;
  };

  // ---- UI events ----
  VornEngine::UI::VornEvent<> Ok;
  VornEngine::UI::VornEvent<> Cancel;
  VornEngine::UI::VornEvent<> Closed;
  VornEngine::UI::VornEvent<> ResultChanged;

  // ---- Bound values ----
  // True for OK, false for Cancel, no value otherwise.
  const std::optional<bool>& Result() const { return m_result; }
  // Another value closes the frame with it (events raised, actions invoked); the binding does not report that
  // close as its own Closed.
  void SetResult(std::optional<bool> result);
  // Set by the view model in its Ok or Cancel handler to keep the dialog open; reset after each press.
  bool IsCancelled() const { return m_isCancelled; }
  void SetIsCancelled(bool value) { m_isCancelled = value; }
  const Settings& DialogSettings() const { return m_dialogSettings; }
  void SetDialogSettings(const Settings& settings);
  bool IsInteractable() const { return m_dialog && m_dialog->IsInteractable(); }
  // Applied only when it differs from the frame's state.
  void SetIsInteractable(bool value);

  VornEngine::Object* TargetControl() override { return m_dialog.Get(); }
  DialogBinding& operator=(const DialogBinding& other);

 protected:
  void Connect() override;
  void Disconnect() override;
  void OnFirstFrame() override;

 private:
  void OnOk(Dialog*, DialogCancelArgs& args) { Forward(Ok, args); }
  void OnCancel(Dialog*, DialogCancelArgs& args) { Forward(Cancel, args); }
  void Forward(const VornEngine::UI::VornEvent<>& event, DialogCancelArgs& args);
  void OnClosed(Dialog*, std::optional<bool> result);
  VornEngine::Connection SubscribeClosed();

  std::optional<bool> m_result;
  bool m_isCancelled = false;
  Settings m_dialogSettings;
  VornEngine::Ref<Dialog> m_dialog;
  bool m_closing = false;
  VornEngine::ScopedConnection m_ok;
  VornEngine::ScopedConnection m_cancel;
  VornEngine::ScopedConnection m_closed;
};

}  // namespace Arbelt::UIControls

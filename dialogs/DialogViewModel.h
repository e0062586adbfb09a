#pragma once
// The object through which a dialog's content view model drives the dialog frame: the captions, visibility and
// interactability of its buttons, whether the frame takes input, the OK/Cancel protocol in which a handler keeps
// the dialog open, and closing with a result. A content view model exposes one as its "ParentDialog"; the frame's
// DialogBinding binds to it by these property and method names.

#include <memory>
#include <optional>
#include <string>

#include "platform/binding/PropertyChangeNotifier.h"
#include "platform/engine/Event.h"

namespace Arbelt::DaRevadi::ViewModels {

class DialogViewModel : public ::Binding::PropertyChangeNotifier {
 public:
  // The frame's button settings; changed in place by the shortcut setters below.
  struct Settings {
    std::string OkText = "OK";
    std::string CancelText = "Cancel";
    bool IsOkVisible = true;
    bool IsCancelVisible = true;
    bool IsOkInteractable = true;
    bool IsCancelInteractable = true;
  };
  struct CancelEventArgs {
    // Set by a handler to keep the dialog open; the last handler to write it decides.
    bool Cancel = false;
  };
  struct CloseEventArgs {
    // True after OK, false after Cancel, no value otherwise.
    std::optional<bool> Result;
  };

  // ---- Events (sender first, handlers in subscription order) ----
  VornEngine::Event<DialogViewModel*, CancelEventArgs&> Ok;
  VornEngine::Event<DialogViewModel*, CancelEventArgs&> Cancel;
  VornEngine::Event<DialogViewModel*, const CloseEventArgs&> Closed;

  // ---- Bindable properties ----
  const std::shared_ptr<Settings>& DialogSettings() const { return m_dialogSettings; }
  // Another reference is stored and announced.
  void SetDialogSettings(std::shared_ptr<Settings> settings);
  bool IsInteractable() const { return m_isInteractable; }
  void SetIsInteractable(bool value) { SetProperty(m_isInteractable, value, "IsInteractable"); }
  // A pulse: true only while its "IsCancelled" notice runs.
  bool IsCancelled() const { return m_isCancelled; }
  void SetIsCancelled(bool value);
  const std::optional<bool>& Result() const { return m_result; }
  void SetResult(std::optional<bool> result) { SetProperty(m_result, result, "Result"); }

  // ---- Shortcuts into the current settings, announced as "DialogSettings" on a change ----
  void SetOkText(const std::string& text) { Change(m_dialogSettings->OkText, text); }
  void SetCancelText(const std::string& text) { Change(m_dialogSettings->CancelText, text); }
  void SetIsOkVisible(bool value) { Change(m_dialogSettings->IsOkVisible, value); }
  void SetIsCancelVisible(bool value) { Change(m_dialogSettings->IsCancelVisible, value); }
  void SetIsOkInteractable(bool value) { Change(m_dialogSettings->IsOkInteractable, value); }
  void SetIsCancelInteractable(bool value) { Change(m_dialogSettings->IsCancelInteractable, value); }

  // ---- Operations ----
  // Announces "Result" even when the value is unchanged: the one way for a content view model to close its dialog.
  void Close(std::optional<bool> result);
  // The frame's OK and Cancel presses: raise the event, then pulse IsCancelled with the handlers' decision.
  void OnOk() { Press(Ok); }
  void OnCancel() { Press(Cancel); }
  void OnClosed() { Closed.Raise(this, CloseEventArgs{m_result}); }

 private:
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    RaisePropertyChanged("DialogSettings");
  }
  void Press(const VornEngine::Event<DialogViewModel*, CancelEventArgs&>& event);

  std::shared_ptr<Settings> m_dialogSettings = std::make_shared<Settings>();
  bool m_isInteractable = true;
  bool m_isCancelled = false;
  std::optional<bool> m_result;
};

}  // namespace Arbelt::DaRevadi::ViewModels

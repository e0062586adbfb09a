#pragma once
// The confirm/cancel message box and the numeric-entry dialog. Every operation acts on the live component; without
// one it does nothing. While either dialog is open screen gestures and multi-tap counting are suspended.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Arbelt::QvCommon {

class ConfirmDialog : public VornEngine::ScriptBehaviour {
 public:
  // ---- Class-wide ----
  static inline VornEngine::Ref<ConfirmDialog> Instance;
  // Screens' gesture handlers test it before acting.
  static inline bool GesturesEnabled = true;

  // ---- Showing ----
  // Without a cancel callback none is kept.
  static void ShowDialog(std::string_view title, std::string_view text, bool showCancel,
                         std::function<void()> confirm, std::function<void()> cancel = {});
  // For a dialog the app opens by itself, not in answer to a tap: shown once no finger or mouse button is down, so
  // that it never takes a drag under way (showing a dialog stops the screen's gestures). At once when none is.
  static void ShowDialogWhenIdle(std::string title, std::string text, bool showCancel, std::function<void()> confirm,
                                 std::function<void()> cancel = {});
  // The value starts unclamped; with forceInteger the field takes integers only and starts truncated toward zero.
  static void ShowUnitDialog(std::string_view title, std::string_view text, float min, float max, float value,
                             bool forceInteger, std::function<void(float)> confirm,
                             std::function<void()> cancel = {});

  // ---- Closing (bound to the dialogs' buttons) ----
  // Runs the confirm callbacks once: a second OK finds none.
  static void Submit();
  static void Cancel();

  // ---- Scene settings ----
  VornEngine::Ref<VornEngine::SceneObject> ConfirmDialogObject;
  VornEngine::Ref<VornEngine::SceneObject> CancelButtonObject;
  VornEngine::Ref<VornEngine::UI::Text> ConfirmDialogTitle;
  VornEngine::Ref<VornEngine::UI::Text> ConfirmDialogText;
  VornEngine::Ref<VornEngine::SceneObject> ConfirmUnitDialogObject;
  VornEngine::Ref<VornEngine::UI::Text> ConfirmUnitDialogTitle;
  VornEngine::Ref<VornEngine::UI::Text> ConfirmUnitDialogText;
  VornEngine::Ref<VornEngine::UI::InputField> ConfirmUnitDialogInput;

  // ---- State ----
  std::function<void()> ConfirmAction;
  std::function<void()> CancelAction;
  std::function<void(float)> ConfirmUnitAction;
  bool unitListenersAdded = false;
  float currentValue = 0.0f;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  float defaultValue = 0.0f;
  bool forceInteger = false;

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  // The field's number (invariant culture), defaultValue when it is none, clamped to min..max. At the end of an
  // edit an integer dialog takes the nearest integer inside the bounds, and the field is rewritten.
  float GetValue(VornEngine::UI::InputField& field, float fallback, bool update, float min, float max) const;
  void OnUnitValueChanged(std::string text);
  void OnUnitEndEdit(std::string text);
  void DetachUnitListeners();
  void HideAll();

  struct Waiting {
    std::string title;
    std::string text;
    bool showCancel = false;
    std::function<void()> confirm;
    std::function<void()> cancel;
  };
  std::vector<Waiting> m_waiting;
};

}  // namespace Arbelt::QvCommon

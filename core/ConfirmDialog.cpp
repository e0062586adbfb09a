/*
 * Drives two dialogs through one live component: static calls look up Instance, fill the scene
 * elements and store the callbacks, and Submit or Cancel later runs the stored ones. Opening
 * either dialog switches off gestures and other presses, and closing switches them on again. In
 * the numeric dialog the field's events keep currentValue up to date, and Submit passes that value
 * on. Dialogs that must not interrupt a gesture wait in m_waiting until OnUpdate finds no finger
 * or button down.
 */
#include "core/ConfirmDialog.h"

#include <charconv>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/Tapwell.h"
#include "platform/engine/Mathf.h"
#include "platform/formats/CultureText.h"
#include "platform/input/Input.h"

namespace Arbelt::QvCommon {

namespace {

using InputField = VornEngine::UI::InputField;

void SetText(const VornEngine::Ref<VornEngine::UI::Text>& element, std::string_view text) {
  if (element) element->SetText(std::string(text));
}

void SetActive(const VornEngine::Ref<VornEngine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

std::string FloatText(float value) {
  // to_chars writes the shortest text that reads back as the same float, with a dot as separator
  // in any locale, and adds no terminating zero, hence the explicit end.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

// Truncated toward zero and written out in full: a float past the 64-bit range has no integer conversion. Adding 0
// turns a truncated -0 into 0.
std::string IntegerText(float value) { return fmt::format("{:.0f}", std::trunc(value) + 0.0f); }

bool GestureUnderWay() {
  using VornEngine::Input;
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const VornEngine::TouchPhase phase = Input::GetTouch(i).phase;
    if (phase != VornEngine::TouchPhase::Ended && phase != VornEngine::TouchPhase::Canceled) return true;
  }
  return Input::GetMouseButton(0) || Input::GetMouseButton(1) || Input::GetMouseButton(2);
}

}  // namespace

// ---- Showing ----

void ConfirmDialog::ShowDialog(std::string_view title, std::string_view text, bool showCancel,
                               std::function<void()> confirm, std::function<void()> cancel) {
  ConfirmDialog* dialog = Instance.Get();
  if (!dialog) return;
  GesturesEnabled = false;
  Tapwell::AllowOtherPresses = false;
  SetActive(dialog->CancelButtonObject, showCancel);
  // Submit runs whichever confirm callbacks are set, so one left from a numeric dialog must go
  // before this message can be confirmed.
  dialog->ConfirmUnitAction = nullptr;
  SetActive(dialog->ConfirmDialogObject, true);
  SetText(dialog->ConfirmDialogTitle, title);
  SetText(dialog->ConfirmDialogText, text);
  dialog->ConfirmAction = std::move(confirm);
  dialog->CancelAction = std::move(cancel);
}

void ConfirmDialog::ShowDialogWhenIdle(std::string title, std::string text, bool showCancel,
                                       std::function<void()> confirm, std::function<void()> cancel) {
  ConfirmDialog* dialog = Instance.Get();
  if (!dialog) return;
  // An empty queue is required too, so a new request cannot overtake dialogs that are already
  // waiting.
  if (dialog->m_waiting.empty() && !GestureUnderWay()) {
    ShowDialog(title, text, showCancel, std::move(confirm), std::move(cancel));
    return;
  }
  dialog->m_waiting.push_back({std::move(title), std::move(text), showCancel, std::move(confirm), std::move(cancel)});
}

void ConfirmDialog::ShowUnitDialog(std::string_view title, std::string_view text, float min, float max, float value,
                                   bool integer, std::function<void(float)> confirm, std::function<void()> cancel) {
  ConfirmDialog* dialog = Instance.Get();
  if (!dialog) return;
  Tapwell::AllowOtherPresses = false;
  GesturesEnabled = false;
  dialog->ConfirmAction = nullptr;
  SetActive(dialog->ConfirmUnitDialogObject, true);
  SetText(dialog->ConfirmUnitDialogTitle, title);
  SetText(dialog->ConfirmUnitDialogText, text);
  dialog->ConfirmUnitAction = std::move(confirm);
  dialog->CancelAction = std::move(cancel);
  // Pressing OK without an edit hands back this start value, even when it lies outside min..max;
  // it also becomes the fallback for text that is no number.
  dialog->currentValue = value;
  dialog->defaultValue = value;
  dialog->minValue = min;
  dialog->maxValue = max;
  dialog->forceInteger = integer;

  InputField* field = dialog->ConfirmUnitDialogInput.Get();
  if (!field) return;
  field->SetContentType(integer ? InputField::ContentType::IntegerNumber : InputField::ContentType::DecimalNumber);
  // Without notification: the start value stays as given, unclamped.
  field->SetTextWithoutNotify(integer ? IntegerText(value) : FloatText(value));
  // The listeners stay attached after Submit, so the flag keeps a second opening from adding them
  // again and handling each edit twice.
  if (!dialog->unitListenersAdded) {
    field->OnValueChanged().AddListener(
        InputField::OnChangeEvent::Listener::Bind(dialog, &ConfirmDialog::OnUnitValueChanged));
    field->OnEndEdit().AddListener(InputField::SubmitEvent::Listener::Bind(dialog, &ConfirmDialog::OnUnitEndEdit));
    dialog->unitListenersAdded = true;
  }
}

// ---- Values ----

float ConfirmDialog::GetValue(InputField& field, float fallback, bool update, float min, float max) const {
  float value = 0.0f;
  // Only a parsed number is clamped; the fallback is taken as it is. In a range of 0 to 10, "25"
  // gives 10 and "abc" gives the default.
  value = Formats::CultureText::TryParseFloat(field.Text(), value) ? VornEngine::Mathf::Clamp(value, min, max) : fallback;
  if (!update) return value;
  if (forceInteger) {
    // Rounding a clamped value can step past a fractional bound; the nearest integer inside the bounds cannot.
    value = std::nearbyint(value);
    const float low = std::ceil(min);
    const float high = std::floor(max);
    // For bounds 0.5 to 3.5 an entry of 9 is clamped to 3.5, rounded to 4 and brought back to 3.
    // Bounds with no integer between them, such as 0.2 to 0.8, give low 1 above high 0, and the
    // rounded value stays.
    if (low <= high) value = VornEngine::Mathf::Clamp(value, low, high);
  }
  field.SetTextWithoutNotify(forceInteger ? IntegerText(value) : FloatText(value));
  return value;
}

void ConfirmDialog::OnUnitValueChanged(std::string) {
  if (InputField* field = ConfirmUnitDialogInput.Get()) {
    // While typing, the value follows the text but the field is left alone, so half-typed input
    // such as "1." is not rewritten under the caret.
    currentValue = GetValue(*field, defaultValue, false, minValue, maxValue);
  }
}

void ConfirmDialog::OnUnitEndEdit(std::string) {
  if (InputField* field = ConfirmUnitDialogInput.Get()) {
    currentValue = GetValue(*field, defaultValue, true, minValue, maxValue);
  }
}

// ---- Closing ----

void ConfirmDialog::Submit() {
  ConfirmDialog* dialog = Instance.Get();
  if (!dialog) return;
  // Taken out before they run, so a second OK (or one the callback itself causes) runs nothing.
  std::function<void()> confirm = std::move(dialog->ConfirmAction);
  std::function<void(float)> confirmUnit = std::move(dialog->ConfirmUnitAction);
  dialog->ConfirmAction = nullptr;
  dialog->ConfirmUnitAction = nullptr;
  if (confirm) confirm();
  if (confirmUnit) confirmUnit(dialog->currentValue);
  // The callback may have destroyed this component, for instance by changing the scene, and the
  // raw pointer must not be used then.
  if (!Instance) return;
  dialog->HideAll();
  GesturesEnabled = true;
  Tapwell::AllowOtherPresses = true;
}

void ConfirmDialog::Cancel() {
  ConfirmDialog* dialog = Instance.Get();
  if (!dialog) return;
  // Runs from a copy, so the callable stays alive even if it opens another dialog and CancelAction
  // is replaced meanwhile.
  if (std::function<void()> cancel = dialog->CancelAction) cancel();
  if (!Instance) return;
  dialog->ConfirmAction = nullptr;
  dialog->ConfirmUnitAction = nullptr;
  dialog->HideAll();
  GesturesEnabled = true;
  Tapwell::AllowOtherPresses = true;
  if (dialog->unitListenersAdded) dialog->DetachUnitListeners();
}

void ConfirmDialog::DetachUnitListeners() {
  if (InputField* field = ConfirmUnitDialogInput.Get()) {
    field->OnValueChanged().RemoveListener(
        InputField::OnChangeEvent::Listener::Bind(this, &ConfirmDialog::OnUnitValueChanged));
    field->OnEndEdit().RemoveListener(InputField::SubmitEvent::Listener::Bind(this, &ConfirmDialog::OnUnitEndEdit));
  }
  unitListenersAdded = false;
}

void ConfirmDialog::HideAll() {
  SetActive(ConfirmDialogObject, false);
  SetActive(ConfirmUnitDialogObject, false);
}

void ConfirmDialog::OnFirstFrame() {
  // Until a first frame has run, Instance is empty and requests for a dialog are dropped, not
  // queued.
  Instance = this;
  GesturesEnabled = true;
}

void ConfirmDialog::OnUpdate() {
  // At most one waiting dialog is taken per frame, oldest first.
  if (m_waiting.empty() || GestureUnderWay()) return;
  Waiting next = std::move(m_waiting.front());
  m_waiting.erase(m_waiting.begin());
  ShowDialog(next.title, next.text, next.showCancel, std::move(next.confirm), std::move(next.cancel));
}

}  // namespace Arbelt::QvCommon

#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Clipboard.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Vesk_InputField.h"
#include "platform/ui/Vesk_Text.h"

namespace VornEngine::UI {
namespace {

// The one field of either kind that has the focus.
Ref<Selectable> g_focused;

// Ends editing in the focused field, whichever kind it is.
void DeactivateFocused() {
  Selectable* focused = g_focused.Get();
  if (auto* field = dynamic_cast<BasicInputField<Text>*>(focused)) field->DeactivateInputField();
  if (auto* field = dynamic_cast<BasicInputField<Vesk_Text>*>(focused)) field->DeactivateInputField();
}

bool Held(KeyCode left, KeyCode right) { return Input::GetKey(left) || Input::GetKey(right); }

// Typed text without control characters: keys such as Enter and Backspace arrive as keys, never as text.
std::string Printable(const std::string& typed) {
  std::string out;
  for (char c : typed) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) out.push_back(c);
  }
  return out;
}

}  // namespace

// ---- Text ----

template <class TextType>
void BasicInputField<TextType>::Set(const std::string& text, bool sendCallback) {
  if (text == m_edit.Text()) return;
  m_edit.SetText(text);
  UpdateLabel();
  if (sendCallback) m_OnValueChanged.Invoke(m_edit.Text());
}

// ---- Parts ----

template <class TextType>
void BasicInputField<TextType>::SetTextComponent(TextType* text) {
  m_TextComponent = text;
  UpdateLabel();
}

template <class TextType>
void BasicInputField<TextType>::SetPlaceholder(Graphic* placeholder) {
  m_Placeholder = placeholder;
  UpdateLabel();
}

template <class TextType>
void BasicInputField<TextType>::SetLineType(LineType type) {
  m_LineType = type;
  m_edit.SetMultiLine(type != LineType::SingleLine);
}

template <class TextType>
void BasicInputField<TextType>::UpdateLabel() {
  const std::string text = m_edit.Text();
  if (TextType* label = m_TextComponent.Get()) label->SetText(text);
  if (Graphic* placeholder = m_Placeholder.Get()) placeholder->SetEnabled(text.empty());
}

// ---- Focus ----

template <class TextType>
Selectable* BasicInputField<TextType>::Focused() {
  return g_focused.Get();
}

template <class TextType>
void BasicInputField<TextType>::ActivateInputField() {
  if (m_focused || !m_TextComponent || !IsActive() || !IsInteractable()) return;
  DeactivateFocused();
  m_focused = true;
  g_focused = this;
  m_activatedFrame = Time::FrameCount();
  m_repeatKey = KeyCode::None;
  m_edit.SelectAll();
  Input::SetTextInputActive(true);
  EventSystem* system = EventSystem::Current();
  if (system && system->SelectedObject() != SceneObject() && !system->AlreadySelecting()) {
    system->SetSelectedObject(SceneObject());
  }
}

template <class TextType>
void BasicInputField<TextType>::DeactivateInputField() {
  if (!m_focused) return;
  m_focused = false;
  if (g_focused.Get() == this) g_focused = nullptr;
  // Keys of this frame were the edit's; a submit from the same Enter must not focus the field again.
  m_processedFrame = Time::FrameCount();
  m_edit.MoveToEnd(false);
  if (!g_focused) Input::SetTextInputActive(false);
  m_OnEndEdit.Invoke(m_edit.Text());
}

// ---- Event handlers ----

template <class TextType>
void BasicInputField<TextType>::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (eventData.Button() == PointerEventData::InputButton::Left) ActivateInputField();
}

template <class TextType>
void BasicInputField<TextType>::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

template <class TextType>
void BasicInputField<TextType>::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

template <class TextType>
void BasicInputField<TextType>::OnUpdateSelected(BaseEventData& eventData) {
  if (!m_focused) return;
  ProcessFrame();
  // Used: the arrows and Enter are the field's, not navigation or submit.
  eventData.Use();
}

template <class TextType>
void BasicInputField<TextType>::OnSubmit(BaseEventData&) {
  if (m_processedFrame == Time::FrameCount()) return;
  ActivateInputField();
}

// ---- Lifecycle ----

template <class TextType>
void BasicInputField<TextType>::OnEnable() {
  Selectable::OnEnable();
  m_edit.SetMultiLine(m_LineType != LineType::SingleLine);
  UpdateLabel();
}

template <class TextType>
void BasicInputField<TextType>::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

template <class TextType>
void BasicInputField<TextType>::OnUpdate() {
  // Without the event system's selection the field still edits while it has the focus.
  if (m_focused) ProcessFrame();
}

// ---- Editing ----

template <class TextType>
void BasicInputField<TextType>::ProcessFrame() {
  const int frame = Time::FrameCount();
  // The frame that gave the focus had its keys sent elsewhere already.
  if (m_processedFrame == frame || m_activatedFrame == frame) return;
  m_processedFrame = frame;
  ProcessKeys();
}

template <class TextType>
bool BasicInputField<TextType>::Repeats(KeyCode key) {
  const double now = Time::SinceStartAsDouble();
  if (Input::GetKeyDown(key)) {
    m_repeatKey = key;
    m_repeatAt = now + kRepeatDelay;
    return true;
  }
  if (m_repeatKey != key) return false;
  if (!Input::GetKey(key)) {
    m_repeatKey = KeyCode::None;
    return false;
  }
  if (now < m_repeatAt) return false;
  m_repeatAt = std::max(m_repeatAt + 1.0 / kRepeatsPerSecond, now - 1.0 / kRepeatsPerSecond);
  return true;
}

template <class TextType>
void BasicInputField<TextType>::Edited(bool changed) {
  if (!changed) return;
  UpdateLabel();
  m_OnValueChanged.Invoke(m_edit.Text());
}

template <class TextType>
void BasicInputField<TextType>::ProcessKeys() {
  const bool control = Held(KeyCode::LeftControl, KeyCode::RightControl);
  const bool shift = Held(KeyCode::LeftShift, KeyCode::RightShift);
  const bool editable = !m_ReadOnly;

  if (control) {
    if (Input::GetKeyDown(KeyCode::A)) m_edit.SelectAll();
    if (Input::GetKeyDown(KeyCode::C) && m_edit.HasSelection()) Clipboard::SetText(m_edit.SelectedText());
    if (Input::GetKeyDown(KeyCode::X) && m_edit.HasSelection()) {
      if (editable) {
        Clipboard::SetText(m_edit.Cut());
        Edited(true);
      } else {
        Clipboard::SetText(m_edit.SelectedText());
      }
    }
    if (Input::GetKeyDown(KeyCode::V) && editable) Edited(m_edit.Insert(Clipboard::Text()));
  }

  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
    if (m_LineType == LineType::MultiLineNewline) {
      if (editable) Edited(m_edit.Insert("\n"));
    } else {
      m_OnSubmit.Invoke(m_edit.Text());
      DeactivateInputField();
      return;
    }
  }
  if (Input::GetKeyDown(KeyCode::Escape)) {
    DeactivateInputField();
    return;
  }

  if (Repeats(KeyCode::Backspace) && editable) Edited(m_edit.Backspace());
  if (Repeats(KeyCode::Delete) && editable) Edited(m_edit.Delete());
  if (Repeats(KeyCode::LeftArrow)) m_edit.MoveLeft(shift);
  if (Repeats(KeyCode::RightArrow)) m_edit.MoveRight(shift);
  if (Repeats(KeyCode::Home) || Repeats(KeyCode::UpArrow)) m_edit.MoveToStart(shift);
  if (Repeats(KeyCode::End) || Repeats(KeyCode::DownArrow)) m_edit.MoveToEnd(shift);

  if (!control && editable) {
    const std::string typed = Printable(Input::InputString());
    if (!typed.empty()) Edited(m_edit.Insert(typed));
  }
}

template class BasicInputField<Text>;
template class BasicInputField<Vesk_Text>;

}  // namespace VornEngine::UI

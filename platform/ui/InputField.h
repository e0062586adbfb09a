#pragma once
// A text box the user edits: the component around the TextEditState editing model. The toolkit's InputField shows
// its text in toolkit Text, the text package's Vesk_InputField in package text; both are this one implementation,
// BasicInputField, over their label type.
//
// A press or a selection gives it the focus (all text selected, text input on); while focused it takes the typed
// text, Backspace, Delete, the arrows, Home, End, Shift to select, and Control+A/C/X/V with the clipboard, repeating
// held keys after a delay. Editing ends when the selection goes elsewhere (a press outside does that), on Enter in
// a single line, on Escape, when the field is switched off, or by DeactivateInputField; then onEndEdit is raised
// once. onValueChanged follows every edit that changed the text. At most one field has the focus at a time.

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEditState.h"
#include "platform/ui/VornEvent.h"

namespace VornEngine::UI {

template <class TextType>
class BasicInputField : public Selectable, public IUpdateSelectedHandler, public ISubmitHandler {
 public:
  using ContentType = TextEditState::ContentType;
  // SingleLine: Enter ends editing and no line breaks go in. MultiLineSubmit: line breaks may be pasted or set,
  // Enter ends editing. MultiLineNewline: Enter types a line break.
  enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
  class OnChangeEvent : public VornEvent<std::string> {};
  class SubmitEvent : public VornEvent<std::string> {};
  // Given the text, the caret position and the typed character; returns the character to insert or 0 for none.
  using OnValidateInput = TextEditState::Validator;

  // Seconds a held key waits before it repeats, and repeats a second after that.
  static constexpr double kRepeatDelay = 0.5;
  static constexpr double kRepeatsPerSecond = 30;

  BasicInputField() = default;

  // ---- Text ----
  std::string Text() const { return m_edit.Text(); }
  // A different text is taken as it is and raises onValueChanged.
  void SetText(const std::string& text) { Set(text, true); }
  void SetTextWithoutNotify(const std::string& text) { Set(text, false); }

  // ---- Parts ----
  TextType* TextComponent() const { return m_TextComponent.Get(); }
  void SetTextComponent(TextType* text);
  // Shown while the text is empty.
  Graphic* Placeholder() const { return m_Placeholder.Get(); }
  void SetPlaceholder(Graphic* placeholder);

  // ---- Rules ----
  ContentType GetContentType() const { return m_edit.GetContentType(); }
  void SetContentType(ContentType type) { m_edit.SetContentType(type); }
  BasicInputField::LineType GetLineType() const { return m_LineType; }
  void SetLineType(BasicInputField::LineType type);
  bool MultiLine() const { return m_LineType != LineType::SingleLine; }
  // 0: no limit.
  int CharacterLimit() const { return m_edit.CharacterLimit(); }
  void SetCharacterLimit(int limit) { m_edit.SetCharacterLimit(limit); }
  // Runs after the content rule on every typed or pasted character.
  void SetOnValidateInput(OnValidateInput validator) { m_edit.SetValidator(std::move(validator)); }
  // A read-only field takes the focus, selects and copies, and changes nothing.
  bool ReadOnly() const { return m_ReadOnly; }
  void SetReadOnly(bool value) { m_ReadOnly = value; }

  // ---- Look ----
  const VornEngine::Color& SelectionColor() const { return m_SelectionColor; }
  void SetSelectionColor(const VornEngine::Color& color) { m_SelectionColor = color; }
  float ScrollSensitivity() const { return m_ScrollSensitivity; }
  void SetScrollSensitivity(float value) { m_ScrollSensitivity = value; }

  // ---- Events ----
  OnChangeEvent& OnValueChanged() { return m_OnValueChanged; }
  void SetOnValueChanged(const OnChangeEvent& event) { m_OnValueChanged = event; }
  SubmitEvent& OnEndEdit() { return m_OnEndEdit; }
  void SetOnEndEdit(const SubmitEvent& event) { m_OnEndEdit = event; }
  // Raised by Enter when it ends editing, before onEndEdit.
  SubmitEvent& OnSubmit() { return m_OnSubmit; }
  void SetOnSubmit(const SubmitEvent& event) { m_OnSubmit = event; }

  // ---- Focus ----
  bool IsFocused() const { return m_focused; }
  // Gives the focus (and the event system's selection) with every character selected; nothing without a text
  // component, while inactive or not interactable.
  void ActivateInputField();
  // Ends editing: onEndEdit with the text; nothing when not focused.
  void DeactivateInputField();
  // Whether any input field of either kind has the focus, and which.
  static bool AnyFocused() { return Focused() != nullptr; }
  static Selectable* Focused();

  // ---- Caret (in characters) ----
  int CaretPosition() const { return m_edit.Caret(); }
  int SelectionAnchorPosition() const { return m_edit.Anchor(); }
  std::string SelectedText() const { return m_edit.SelectedText(); }

  // ---- Event handlers ----
  void OnPointerDown(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void Set(const std::string& text, bool sendCallback);
  // Takes this frame's keys and text once, whoever asks first.
  void ProcessFrame();
  void ProcessKeys();
  // Runs the key's edit when it went down, and again while it is held past the repeat delay.
  bool Repeats(KeyCode key);
  void Edited(bool changed);
  void UpdateLabel();

  TextEditState m_edit;
  Ref<TextType> m_TextComponent;
  Ref<Graphic> m_Placeholder;
  LineType m_LineType = LineType::SingleLine;
  bool m_ReadOnly = false;
  VornEngine::Color m_SelectionColor{168.0f / 255.0f, 206.0f / 255.0f, 1.0f, 192.0f / 255.0f};
  float m_ScrollSensitivity = 1.0f;
  OnChangeEvent m_OnValueChanged;
  SubmitEvent m_OnEndEdit;
  SubmitEvent m_OnSubmit;

  bool m_focused = false;
  int m_activatedFrame = -1;
  int m_processedFrame = -1;
  KeyCode m_repeatKey = KeyCode::None;
  double m_repeatAt = 0;
};

extern template class BasicInputField<Text>;

// The toolkit's input field, showing its text in toolkit Text.
class InputField : public BasicInputField<Text> {};

}  // namespace VornEngine::UI

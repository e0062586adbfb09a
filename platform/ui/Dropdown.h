#pragma once
// A control that shows one option of a list and, pressed, opens the whole list to pick another. The toolkit's
// Dropdown labels with toolkit Text, the text package's Vesk_Dropdown with package text; both are this one
// implementation, BasicDropdown, over their label type.
//
// Closed, the control's object has the children its builder gave it (the factory's: "Label" and "Arrow"). Open, one
// more child, "Dropdown List": a copy of the template with a row per option, named "Item {i}: {text}", whose toggle
// is on for the current value. The list gets a canvas of its own sorted above everything, and a full-screen
// "Blocker" goes under the root canvas (never under the control) so that a press outside the list closes it.
// Choosing a row sets the value and closes the list.
//
// The template lies outside the control (the factory makes it a template object) and holds, somewhere below its
// root, one item with a Toggle whose parent is the list's content; the item is anchored to the content's top, and
// the content sits in a viewport. Item text and image, when set, lie inside that item. The template itself is
// never changed.

#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/OptionData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/VornEvent.h"

namespace VornEngine::UI {

class Toggle;

template <class TextType>
class BasicDropdown : public Selectable,
                      public IPointerClickHandler,
                      public ISubmitHandler,
                      public ICancelHandler {
 public:
  class DropdownEvent : public VornEvent<int> {};
  using OptionData = UI::OptionData;

  // The list's canvas order; the blocker sits one below it.
  static constexpr int kListSortingOrder = 30000;

  BasicDropdown() = default;

  // ---- Parts ----
  RectTransform* Template() const { return m_Template.Get(); }
  void SetTemplate(RectTransform* templateRect) { m_Template = templateRect; }
  TextType* CaptionText() const { return m_CaptionText.Get(); }
  void SetCaptionText(TextType* text);
  UI::Image* CaptionImage() const { return m_CaptionImage.Get(); }
  void SetCaptionImage(UI::Image* image);
  TextType* ItemText() const { return m_ItemText.Get(); }
  void SetItemText(TextType* text) { m_ItemText = text; }
  UI::Image* ItemImage() const { return m_ItemImage.Get(); }
  void SetItemImage(UI::Image* image) { m_ItemImage = image; }

  // ---- Options ----
  const std::vector<OptionData>& Options() const { return m_Options; }
  // The value is clamped into the new options silently.
  void SetOptions(std::vector<OptionData> options);
  // Empties the list; the value becomes 0 without an event.
  void ClearOptions();
  void AddOptions(const std::vector<OptionData>& options);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<VornEngine::Sprite*>& images);

  // ---- Value ----
  // The chosen option's index: always inside 0..count-1, 0 when there are no options.
  int Value() const { return m_Value; }
  // Clamped into the options; a change refreshes the caption and raises onValueChanged.
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  DropdownEvent& OnValueChanged() { return m_OnValueChanged; }
  const DropdownEvent& OnValueChanged() const { return m_OnValueChanged; }
  void SetOnValueChanged(const DropdownEvent& event) { m_OnValueChanged = event; }
  // Seconds the list takes to fade in; 0 shows it at once.
  float AlphaFadeSpeed() const { return m_AlphaFadeSpeed; }
  void SetAlphaFadeSpeed(float seconds) { m_AlphaFadeSpeed = seconds; }
  // Shows the current option's text and image in the caption.
  void RefreshShownValue();

  // ---- List ----
  // Opens the list; nothing while open, inactive or not interactable. A template without an item is logged.
  void Show();
  // Closes the list and gives the selection back to the control.
  void Hide();
  bool IsExpanded() const { return m_List.Get() != nullptr; }

  // ---- Event handlers ----
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnCancel(BaseEventData& eventData) override;

 protected:
  void OnDisable() override;

 private:
  void Set(int value, bool sendCallback);
  int Clamped(int value) const;
  void OnSelectItem(int index, Toggle& toggle);
  // Removes the list and the blocker; both go at the end of the frame.
  void Close();

  Ref<RectTransform> m_Template;
  Ref<TextType> m_CaptionText;
  Ref<UI::Image> m_CaptionImage;
  Ref<TextType> m_ItemText;
  Ref<UI::Image> m_ItemImage;
  std::vector<OptionData> m_Options;
  DropdownEvent m_OnValueChanged;
  float m_AlphaFadeSpeed = 0.15f;
  int m_Value = 0;

  Ref<VornEngine::SceneObject> m_List;
  Ref<VornEngine::SceneObject> m_Blocker;
  std::vector<Ref<Toggle>> m_Items;
  RoutineHandle m_Fade;
};

extern template class BasicDropdown<Text>;

// The toolkit's drop-down, labelled with toolkit Text.
class Dropdown : public BasicDropdown<Text> {};

}  // namespace VornEngine::UI

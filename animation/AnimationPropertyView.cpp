/*
 * Shows one animated member in a tree row and carries edits back to it. SetItem or the first frame
 * leads to Bind, which picks the editor from the type of the member's value, and OnUpdate then
 * reads the value again at intervals. Text, toggle and drag edits check IsLive first and write
 * through the item between RaiseBeginEdit and RaiseEndEdit. While m_isDragging is set, OnUpdate
 * writes the field's text to the member instead of reading it. Bind and ShowValue fill the
 * controls without notification, so a refresh is not taken for an edit.
 */
#include "animation/AnimationPropertyView.h"

#include "animation/AnimationPropertiesView.h"

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/TextConversion.h"

namespace Arbelt::DaRevadi {

namespace {

using ContentType = VornEngine::UI::InputField::ContentType;

// Values are shown anew this often, so an edit made elsewhere (a handle, playback) appears in the row.
constexpr float kRefreshSeconds = 0.2f;

// Compares descriptors by address, so only the exact type matches; a null type matches none.
template <class... T>
bool IsOneOf(const ::Reflection::TypeInfo* type) {
  return ((type == &::Reflection::TypeOf<T>()) || ...);
}

}  // namespace

void AnimationPropertyView::OnCreate() {
  if (m_inputField) m_inputField->OnEndEdit().AddListener(EndEditHandler());
  if (m_toggle) m_toggle->OnValueChanged().AddListener(ToggleHandler());
  if (m_addPropertyButton) m_addPropertyButton->OnClick().AddListener(AddPropertyHandler());
  if (m_dragField) {
    m_beginDrag = m_dragField->BeginDrag().Subscribe(std::function<void()>([this] { OnBeginDrag(); }));
    m_endDrag = m_dragField->EndDrag().Subscribe(std::function<void()>([this] { OnEndDrag(); }));
  }
}

void AnimationPropertyView::OnDestroy() {
  if (m_inputField) m_inputField->OnEndEdit().RemoveListener(EndEditHandler());
  if (m_toggle) m_toggle->OnValueChanged().RemoveListener(ToggleHandler());
  if (m_addPropertyButton) m_addPropertyButton->OnClick().RemoveListener(AddPropertyHandler());
  m_beginDrag.Disconnect();
  m_endDrag.Disconnect();
}

// OnCreate and OnDestroy both get the delegate here, so the listener removed is bound to the same
// object and method as the one added.
VornEngine::Delegate<void(std::string)> AnimationPropertyView::EndEditHandler() {
  return VornEngine::Delegate<void(std::string)>::Bind(this, &AnimationPropertyView::OnEndEdit);
}

VornEngine::Delegate<void(bool)> AnimationPropertyView::ToggleHandler() {
  return VornEngine::Delegate<void(bool)>::Bind(this, &AnimationPropertyView::OnToggle);
}

VornEngine::Delegate<void()> AnimationPropertyView::AddPropertyHandler() {
  return VornEngine::Delegate<void()>::Bind(this, &AnimationPropertyView::OnAddProperty);
}

void AnimationPropertyView::OnAddProperty() {
  if (m_item && View) View->AddProperty(*m_item);
}

void AnimationPropertyView::OnFirstFrame() {
  m_started = true;
  Bind();
}

void AnimationPropertyView::SetItem(std::shared_ptr<QvCommon::RuntimeAnimationProperty> item) {
  m_item = std::move(item);
  // Before the first frame the item is only stored; OnFirstFrame binds whichever was set last.
  if (m_started) Bind();
}

bool AnimationPropertyView::IsLive() const {
  if (!m_item || m_item->IsPlaceholder() || m_item->ComponentIsNull()) return false;
  // A member under a parent also depends on the parent's component. An expired or absent parent
  // adds no condition.
  const auto parent = m_item->Parent.lock();
  return !parent || !parent->ComponentIsNull();
}

void AnimationPropertyView::ShowEditors(bool input, bool toggle) {
  if (m_inputField) m_inputField->SceneObject()->Transform()->Parent()->SceneObject()->SetActive(input);
  if (m_toggle) m_toggle->SceneObject()->SetActive(toggle);
}

void AnimationPropertyView::Bind() {
  if (m_addPropertyButton)
    m_addPropertyButton->SceneObject()->SetActive(
        m_item && m_item->ComponentTypeName == QvCommon::RuntimeAnimationProperty::k_SpecialAddButton);
  // Null items and placeholders, the add-button row among them, have no value to read, so this
  // returns before Value is called.
  if (!m_item || m_item->IsPlaceholder()) {
    ShowEditors(false, false);
    if (m_label) m_label->SceneObject()->SetActive(false);
    return;
  }
  if (m_label) {
    const auto parent = m_item->Parent.lock();
    m_label->SceneObject()->SetActive(true);
    // A member under a component reads "component : member"; one without a parent supplies both
    // halves itself.
    m_label->SetText((parent ? parent->PropertyDisplayName : m_item->ComponentDisplayName) + " : " +
                     m_item->PropertyDisplayName);
  }
  if (!IsLive()) {
    ShowEditors(false, false);
    return;
  }
  const Reflection::Value value = m_item->Value();
  const ::Reflection::TypeInfo* type = value.Type();
  const bool isBool = IsOneOf<bool>(type);
  const bool leaf = !m_item->HasChildren();
  // Set silently, since a notification would reach OnToggle and record an edit nobody made.
  if (m_toggle && isBool) m_toggle->SetIsOnWithoutNotify(value.Get<bool>());
  if (m_dragField) m_dragField->SetEnabled(leaf && !isBool);
  // A value without a type hides both editors, as does an item with children, whose members are
  // edited in rows of their own.
  ShowEditors(leaf && !isBool && type, leaf && isBool);
  if (!m_inputField) return;
  // The row may have shown another item: input still open in the field must not carry over to this
  // one.
  m_inputField->DeactivateInputField();
  if (!leaf || isBool || !type) {
    m_inputField->SetContentType(ContentType::Standard);
    m_inputField->SetTextWithoutNotify("");
    return;
  }
  float increment = 1;
  if (IsOneOf<std::int32_t, std::int64_t, std::int16_t, std::uint32_t, std::uint64_t, std::uint16_t, std::uint8_t>(
          type)) {
    m_inputField->SetContentType(ContentType::IntegerNumber);
  } else if (IsOneOf<float, double>(type)) {
    m_inputField->SetContentType(ContentType::DecimalNumber);
    // Drag step: 0.1 for fractional numbers, 1 for everything else.
    increment = 0.1f;
  } else {
    m_inputField->SetContentType(ContentType::Standard);
  }
  if (m_dragField) m_dragField->IncrementFactor = increment;
  m_inputField->SetTextWithoutNotify(value.ToText());
}

// Converts to the type the member holds now, so "12" becomes an int for an int member and a float
// for a float one. Callers check IsLive first, as m_item is used unchecked here.
void AnimationPropertyView::WriteText(const std::string& text) {
  const Reflection::Value current = m_item->Value();
  if (!current.Type()) return;
  Reflection::Value converted;
  try {
    if (::Reflection::TryConvert(text, *current.Type(), converted)) m_item->SetValue(converted, true);
  } catch (const VornEngine::FormatException&) {
    // Left as it was: the next refresh shows the member's value again.
  } catch (const VornEngine::OverflowException&) {
  }
}

void AnimationPropertyView::OnEndEdit(std::string text) {
  if (!IsLive()) return;
  // The bracket is raised even when the text does not convert and nothing is written.
  m_item->RaiseBeginEdit();
  WriteText(text);
  m_item->RaiseEndEdit();
}

void AnimationPropertyView::OnToggle(bool value) {
  if (!IsLive()) return;
  m_item->RaiseBeginEdit();
  m_item->SetValue(Reflection::Value(value), true);
  m_item->RaiseEndEdit();
}

void AnimationPropertyView::OnBeginDrag() {
  if (!IsLive()) return;
  m_isDragging = true;
  // Raised once per drag: the writes OnUpdate makes on each frame fall inside this one bracket,
  // closed by OnEndDrag.
  m_item->RaiseBeginEdit();
}

void AnimationPropertyView::OnEndDrag() {
  if (!m_isDragging) return;
  m_isDragging = false;
  if (!IsLive()) return;
  // Writes the final text, which may have changed since the last OnUpdate.
  WriteText(m_inputField ? m_inputField->Text() : std::string());
  m_item->RaiseEndEdit();
}

void AnimationPropertyView::OnUpdate() {
  if (m_isDragging) {
    if (IsLive() && m_inputField) WriteText(m_inputField->Text());
    return;
  }
  // A focused field is left alone, or the refresh would overwrite what the user is typing.
  if (!m_item || (m_inputField && m_inputField->IsFocused())) return;
  const float now = VornEngine::Time::RealSinceStart();
  if (now < m_nextUpdate) return;
  // A refresh at 10.0 s lets the next one through from 10.2 s on. Real time keeps this going when
  // the game's time scale is zero.
  m_nextUpdate = now + kRefreshSeconds;
  if (!IsLive()) {
    // A destroyed component reads as nothing: the row keeps its label and takes no edits.
    if (!m_item->IsPlaceholder()) ShowEditors(false, false);
    return;
  }
  if (m_item->HasChildren()) return;
  ShowValue();
}

void AnimationPropertyView::ShowValue() {
  const Reflection::Value value = m_item->Value();
  // The pointer is null unless the value holds a bool, so this test also picks the control to
  // fill.
  if (const bool* on = value.As<bool>()) {
    if (m_toggle) m_toggle->SetIsOnWithoutNotify(*on);
  } else if (m_inputField) {
    const float* number = value.As<float>();
    m_inputField->SetTextWithoutNotify(number ? ::Reflection::FormatFloat(*number) : value.ToText());
  }
}

}  // namespace Arbelt::DaRevadi

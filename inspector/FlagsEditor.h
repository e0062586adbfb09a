#pragma once
// A bit mask as a multi-select drop-down: each option names a bit number (0 to 31, taken modulo 32; none stands for
// the option's index), the selected options form the mask, and each select or unselect writes it to every target as
// one undo step. The caption shows "-" for mixed values, else the list's own text for the value shown.

#include <map>
#include <string>
#include <vector>

#include "inspector/PropertyEditorOf.h"
#include "inspector/RangeOptions.h"
#include "platform/ui/Text.h"
#include "ui_controls/MultiselectDropdown.h"

namespace Arbelt::DaRevadi {

// The mask conversions every flags editor shares.
class FlagsMask {
 public:
  void SetOptions(const std::vector<RangeOptions::Option>& options);
  // The OR of the bits of the selected options.
  int ToValueImpl(const std::vector<int>& selectedIndexes) const;
  // The indexes of the options whose bits are set, in bit order.
  std::vector<int> FromValueImpl(int mask) const;

 private:
  std::vector<int> m_bits;            // per option index
  std::map<int, int> m_bitToIndex;    // first option per bit
};

template <class T>
class FlagsEditor : public PropertyEditorOf<T> {
 public:
  VornEngine::Ref<UIControls::MultiselectDropdown> m_input;
  VornEngine::Ref<VornEngine::UI::Text> m_mixedValuesIndicator;

  // A copy of a template takes the controls and options; the list's subscriptions are made when the copy starts.
  FlagsEditor& operator=(const FlagsEditor& other) {
    PropertyEditorOf<T>::operator=(other);
    m_input = other.m_input;
    m_mixedValuesIndicator = other.m_mixedValuesIndicator;
    m_options = other.m_options;
    m_mask = other.m_mask;
    return *this;
  }

  // Takes effect at the next Init.
  const std::vector<RangeOptions::Option>& Options() const { return m_options; }
  void SetOptions(std::vector<RangeOptions::Option> options) {
    m_options = std::move(options);
    m_mask.SetOptions(m_options);
  }

 protected:
  virtual void ResetCurrentValue() = 0;
  virtual T ToValue() const = 0;
  virtual std::vector<int> FromValue(const T& value) const = 0;
  int ToValueImpl() const { return m_mask.ToValueImpl(m_input ? m_input->selectedIndexes() : std::vector<int>{}); }
  std::vector<int> FromValueImpl(int mask) const { return m_mask.FromValueImpl(mask); }
  // Until the custom-type editor adds its accessor branch: the member's type.
  const Reflection::TypeInfo* GetEnumType(const Reflection::Value&) const { return this->MemberInfoType(); }

  void StartOverride() override {
    if (!m_input) return;
    m_selected = m_input->onSelected.Subscribe([this](int index) { OnSelected(index); });
    m_unselected = m_input->onUnselected.Subscribe([this](int index) { OnUnselected(index); });
  }
  void OnDestroyOverride() override {
    m_selected.Reset();
    m_unselected.Reset();
  }
  void InitOverride(const ObjectValues& targets, const ObjectValues& accessors, const Reflection::MemberInfo* memberInfo,
                    const QvCommon::TargetErasedCallback& eraseTargetCallback,
                    const std::optional<std::string>& label) override {
    if (m_input) {
      std::vector<UIControls::MultiselectDropdown::OptionData> entries;
      for (const RangeOptions::Option& option : m_options) entries.emplace_back(option.Text);
      m_input->SetOptions(std::move(entries));
    }
    PropertyEditorOf<T>::InitOverride(targets, accessors, memberInfo, eraseTargetCallback, label);
    ResetCurrentValue();
  }
  using PropertyEditorOf<T>::InitOverride;

  // The caption is read after the selection is applied, so it shows the value it stands for.
  void SetInputField(const T& value) override {
    if (this->HasMixedValues()) {
      ShowCaption("-");
      return;
    }
    if (!m_input) return;
    m_input->SelectWithoutNotify(FromValue(value));
    ShowCaption(m_input->displayText());
  }
  virtual void OnSelected(int) { WriteSelection(); }
  virtual void OnUnselected(int) { WriteSelection(); }

 private:
  void WriteSelection() {
    const T value = ToValue();
    this->BeginEdit(true);
    this->SetValue(value);
    SetInputField(value);
    this->EndEdit(true);
  }
  void ShowCaption(const std::string& text) {
    if (m_mixedValuesIndicator) m_mixedValuesIndicator->SetText(text);
  }

  std::vector<RangeOptions::Option> m_options;
  FlagsMask m_mask;
  VornEngine::ScopedConnection m_selected;
  VornEngine::ScopedConnection m_unselected;
};

class FlagsIntEditor : public FlagsEditor<int> {
 protected:
  void ResetCurrentValue() override { SetCurrentValue(-1); }
  int ToValue() const override { return ToValueImpl(); }
  std::vector<int> FromValue(const int& value) const override { return FromValueImpl(value); }
};

}  // namespace Arbelt::DaRevadi

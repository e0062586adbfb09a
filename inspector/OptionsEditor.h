#pragma once
// One choice from a fixed list in a drop-down: each choice writes its value to every target as one undo step. An
// option without a value stands for its own index. The caption shows "-" for mixed values and nothing for a value
// that matches no option (the list keeps its selection). OptionsEditor holds ints, OptionsEditorFloat floats and
// OptionsEditorString strings.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "inspector/PropertyEditorOf.h"
#include "inspector/RangeOptions.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"

namespace Arbelt::DaRevadi {

template <class T>
class OptionsEditorOf : public PropertyEditorOf<T> {
 public:
  VornEngine::Ref<VornEngine::UI::Dropdown> m_input;
  VornEngine::Ref<VornEngine::UI::Text> m_mixedValuesIndicator;

  // Takes effect at the next Init. A value listed twice keeps its first option.
  const std::vector<RangeOptions::Option>& Options() const { return m_options; }
  void SetOptions(std::vector<RangeOptions::Option> options) {
    m_options = std::move(options);
    m_valueToIndex.clear();
    for (int i = 0; i < static_cast<int>(m_options.size()); ++i) m_valueToIndex.try_emplace(ToValue(i), i);
  }
  std::optional<int> TryGetIndex(const T& value) const {
    auto found = m_valueToIndex.find(value);
    return found == m_valueToIndex.end() ? std::nullopt : std::optional<int>(found->second);
  }
  // The option's value, or its index as a T.
  T ToValue(int index) const {
    const Reflection::Value& value = m_options[static_cast<std::size_t>(index)].Value;
    if constexpr (std::is_same_v<T, std::string>) {
      return value.IsEmpty() ? std::to_string(index) : value.Get<std::string>();
    } else {
      return value.IsEmpty() ? static_cast<T>(index) : static_cast<T>(value.ToFloat());
    }
  }

 protected:
  void StartOverride() override {
    if (m_input) m_input->OnValueChanged().AddListener(ValueChangedHandler());
  }
  void OnDestroyOverride() override {
    if (m_input) m_input->OnValueChanged().RemoveListener(ValueChangedHandler());
  }
  // The list is filled first; the current value is then unset, so the first re-read always refreshes the list.
  void InitOverride(const ObjectValues& targets, const ObjectValues& accessors, const Reflection::MemberInfo* memberInfo,
                    const QvCommon::TargetErasedCallback& eraseTargetCallback,
                    const std::optional<std::string>& label) override {
    if (m_input) {
      std::vector<VornEngine::UI::OptionData> entries;
      for (const RangeOptions::Option& option : m_options) entries.emplace_back(option.Text);
      m_input->SetOptions(std::move(entries));
    }
    PropertyEditorOf<T>::InitOverride(targets, accessors, memberInfo, eraseTargetCallback, label);
    this->SetCurrentValue(Unset());
  }
  using PropertyEditorOf<T>::InitOverride;

  void SetInputField(const T& value) override {
    if (this->HasMixedValues()) {
      ShowCaption("-");
      return;
    }
    const std::optional<int> index = TryGetIndex(value);
    if (!index) {
      ShowCaption("");
      return;
    }
    if (m_input) m_input->SetValueWithoutNotify(*index);
    ShowCaption(m_options[static_cast<std::size_t>(*index)].Text);
  }
  virtual void OnValueChanged(int index) {
    if (index < 0 || index >= static_cast<int>(m_options.size())) return;
    const T value = ToValue(index);
    this->BeginEdit(true);
    this->SetValue(value);
    SetInputField(value);
    this->EndEdit(true);
  }

 private:
  static T Unset() {
    if constexpr (std::is_same_v<T, std::string>) {
      return std::string();
    } else {
      return static_cast<T>(-1);
    }
  }
  void ShowCaption(const std::string& text) {
    if (m_mixedValuesIndicator) m_mixedValuesIndicator->SetText(text);
  }
  VornEngine::Delegate<void(int)> ValueChangedHandler() {
    return VornEngine::Delegate<void(int)>::Bind(this, &OptionsEditorOf::OnValueChanged);
  }

  std::vector<RangeOptions::Option> m_options;
  std::map<T, int> m_valueToIndex;
};

class OptionsEditor : public OptionsEditorOf<int> {};
class OptionsEditorFloat : public OptionsEditorOf<float> {};
class OptionsEditorString : public OptionsEditorOf<std::string> {};

}  // namespace Arbelt::DaRevadi

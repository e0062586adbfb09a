#pragma once
// The text fields shared by the editors of values made of several floats: one field (and optional drag handle) per
// component. A change of one component's text that parses writes only that component, on every target, keeping
// each target's other components; the end of a text edit shows the stored value again and closes the edit, as does
// the end of a drag. Mixed values leave empty only the components that differ.

#include <optional>
#include <string>
#include <vector>

#include "inspector/DragField.h"
#include "inspector/FloatEditor.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Delegate.h"
#include "platform/reflection/TextConversion.h"
#include "platform/ui/InputField.h"

namespace Arbelt::DaRevadi {

template <class V, int N, class Base>
class VectorFieldsEditor : public Base {
 public:
  // One per component, each optional.
  std::vector<VornEngine::Ref<DragField>> m_dragFields;

  // A copy of a template takes the drag handles; handlers and subscriptions are made when the copy starts.
  VectorFieldsEditor& operator=(const VectorFieldsEditor& other) {
    Base::operator=(other);
    m_dragFields = other.m_dragFields;
    return *this;
  }

 protected:
  // ---- Interactable states of the first `count` components ----
  // The common state of the component fields there are, or none when they differ.
  std::optional<bool> CommonInteractable(int count) const {
    std::optional<bool> common;
    for (int c = 0; c < count; ++c)
      if (const VornEngine::UI::InputField* field = Field(c)) {
        if (common && *common != field->Interactable()) return std::nullopt;
        common = field->Interactable();
      }
    return common;
  }
  // None changes nothing.
  void SetAllInteractable(int count, std::optional<bool> value) {
    if (!value) return;
    for (int c = 0; c < count; ++c) SetIsComponentInteractable(c, *value);
  }
  bool IsComponentInteractable(int component) const {
    const VornEngine::UI::InputField* field = Field(component);
    return field && field->Interactable();
  }
  // Also switches the component's drag handle, when it has one.
  void SetIsComponentInteractable(int component, bool value) {
    if (VornEngine::UI::InputField* field = Field(component)) field->SetInteractable(value);
    if (component < static_cast<int>(m_dragFields.size()))
      if (DragField* handle = m_dragFields[static_cast<std::size_t>(component)].Get()) handle->SetEnabled(value);
  }

  // ---- Components ----
  virtual VornEngine::UI::InputField* Field(int component) const = 0;
  virtual float GetComponent(const V& value, int component) const = 0;
  virtual V SetComponent(const V& value, int component, float number) const = 0;
  // The shown number of a stored component and back (lengths: feet and metres).
  virtual float Shown(float stored) const { return stored; }
  virtual float Stored(float shown) const { return shown; }

  void StartOverride() override {
    m_handlers.clear();
    for (int c = 0; c < N; ++c) {
      m_handlers.push_back(VornEngine::Delegate<void(std::string)>::FromLambda(
          [this, c](std::string text) { OnComponentChanged(c, text); }));
      if (VornEngine::UI::InputField* field = Field(c)) {
        field->OnValueChanged().AddListener(m_handlers.back());
        field->OnEndEdit().AddListener(EndEditHandler());
      }
    }
    for (const VornEngine::Ref<DragField>& handle : m_dragFields)
      if (handle) m_dragEnds.emplace_back(handle->EndDrag().Subscribe([this] { this->EndEdit(true); }));
  }
  void OnDestroyOverride() override {
    for (int c = 0; c < N && c < static_cast<int>(m_handlers.size()); ++c)
      if (VornEngine::UI::InputField* field = Field(c)) {
        field->OnValueChanged().RemoveListener(m_handlers[static_cast<std::size_t>(c)]);
        field->OnEndEdit().RemoveListener(EndEditHandler());
      }
    m_dragEnds.clear();
  }
  void SetInputField(const V& value) override {
    const bool mixed = this->HasMixedValues();
    for (int c = 0; c < N; ++c) {
      VornEngine::UI::InputField* field = Field(c);
      if (!field) continue;
      const bool differs =
          mixed && this->HasMixedValues([this, c](int i) { return GetComponent(this->GetValue(i), c); },
                                        [](float a, float b) { return a == b; });
      field->SetTextWithoutNotify(differs ? std::string() : Reflection::FormatFloat(Shown(GetComponent(value, c))));
    }
  }
  void OnComponentChanged(int component, const std::string& text) {
    const std::optional<float> number = FloatEditor::Parse(text);
    if (!number || this->Target().IsEmpty()) return;
    this->BeginEdit(true);
    for (int i = 0; i < static_cast<int>(this->Targets().size()); ++i)
      this->SetValue(SetComponent(this->GetValue(i), component, Stored(*number)), i);
  }
  virtual void OnEndEdit(const std::string&) {
    SetInputField(this->GetValue());
    this->EndEdit(true);
  }

 private:
  VornEngine::Delegate<void(std::string)> EndEditHandler() {
    return VornEngine::Delegate<void(std::string)>::Bind(this, &VectorFieldsEditor::OnEndEdit);
  }

  std::vector<VornEngine::Delegate<void(std::string)>> m_handlers;
  std::vector<VornEngine::ScopedConnection> m_dragEnds;
};

// The two length editors: each component converted, and the fields' interactable states.
template <class V, int N>
class LengthVectorEditor : public VectorFieldsEditor<V, N, ConvertablePropertyEditor<V>> {
 public:
  // The common state of the component fields, or none when they differ; writing none does nothing.
  std::optional<bool> IsInteractable() const { return this->CommonInteractable(N); }
  void SetIsInteractable(std::optional<bool> value) { this->SetAllInteractable(N, value); }

 protected:
  float GetComponent(const V& value, int component) const override { return value[component]; }
  V SetComponent(const V& value, int component, float number) const override {
    V changed = value;
    changed[component] = number;
    return changed;
  }
  float Shown(float stored) const override { return this->FromMeters(stored); }
  float Stored(float shown) const override { return this->ToMeters(shown); }
};

}  // namespace Arbelt::DaRevadi

/*
 * Maps the numbered components 0 to 3 of the vector editor base onto four named fields and the
 * accessors a derived editor supplies. The base works by number through Field, GetComponent and
 * SetComponent, and these switch to the X, Y, Z or W version. Around the base's start, init and
 * destroy steps the class adds the expander: its toggle is restored from the settings store on
 * init, and each later change is stored and applied to the expandable part.
 */
#pragma once
// A value of up to four floats in up to four text fields; a component whose field the template lacks is passed
// over, so the family also serves values of two or three components. An optional toggle shows the expandable part
// with the component lines; its state is kept in the settings store per editor type and member. The indent moves
// the expandable part and the component labels.

#include <string>

#include "inspector/PropertyEditorOf.h"
#include "inspector/VectorFieldsEditor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::DaRevadi {

template <class T>
class FourFloatEditor : public VectorFieldsEditor<T, 4, PropertyEditorOf<T>> {
 public:
  VornEngine::Ref<VornEngine::UI::InputField> m_xInput;
  VornEngine::Ref<VornEngine::UI::InputField> m_yInput;
  VornEngine::Ref<VornEngine::UI::InputField> m_zInput;
  VornEngine::Ref<VornEngine::UI::InputField> m_wInput;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_expander;
  VornEngine::Ref<VornEngine::UI::Toggle> m_expanderToggle;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_xLabel;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_yLabel;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_zLabel;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_wLabel;

  // The part moves by the given indent alone, the labels by the editor's own Indent on top: with
  // Indent 10 and an argument of 20, the part's left edge is at 20 and the labels' at 30.
  void SetIndent(int indent) override {
    MoveLeftEdge(m_expander.Get(), indent);
    for (auto* label : {m_xLabel.Get(), m_yLabel.Get(), m_zLabel.Get(), m_wLabel.Get()})
      MoveLeftEdge(label, this->Indent + indent);
  }

 protected:
  // ---- Components ----
  virtual T SetX(const T& value, float x) const = 0;
  virtual T SetY(const T& value, float y) const = 0;
  virtual T SetZ(const T& value, float z) const = 0;
  virtual T SetW(const T& value, float w) const = 0;
  virtual float GetX(const T& value) const = 0;
  virtual float GetY(const T& value) const = 0;
  virtual float GetZ(const T& value) const = 0;
  virtual float GetW(const T& value) const = 0;

  VornEngine::UI::InputField* Field(int component) const override {
    // Holds addresses of the references, so none is copied; the component must be 0 to 3, as it
    // indexes this array unchecked.
    const VornEngine::Ref<VornEngine::UI::InputField>* fields[] = {&m_xInput, &m_yInput, &m_zInput, &m_wInput};
    return fields[component]->Get();
  }
  float GetComponent(const T& value, int component) const override {
    switch (component) {
      case 0: return GetX(value);
      case 1: return GetY(value);
      case 2: return GetZ(value);
      default: return GetW(value);
    }
  }
  // The value comes in as const, so the setters return the changed value instead of altering it in
  // place.
  T SetComponent(const T& value, int component, float number) const override {
    switch (component) {
      case 0: return SetX(value, number);
      case 1: return SetY(value, number);
      case 2: return SetZ(value, number);
      default: return SetW(value, number);
    }
  }

  void StartOverride() override {
    VectorFieldsEditor<T, 4, PropertyEditorOf<T>>::StartOverride();
    if (m_expanderToggle)
      m_expanderToggle->OnValueChanged().AddListener(
          VornEngine::Delegate<void(bool)>::Bind(this, &FourFloatEditor::OnExpanderToggled));
  }
  void OnDestroyOverride() override {
    // Binds the same object and method as StartOverride did, which is how the listener to remove
    // is identified.
    if (m_expanderToggle)
      m_expanderToggle->OnValueChanged().RemoveListener(
          VornEngine::Delegate<void(bool)>::Bind(this, &FourFloatEditor::OnExpanderToggled));
    VectorFieldsEditor<T, 4, PropertyEditorOf<T>>::OnDestroyOverride();
  }
  void InitOverride(const ObjectValues& targets, const ObjectValues& accessors, const Reflection::MemberInfo* memberInfo,
                    const QvCommon::TargetErasedCallback& eraseTargetCallback,
                    const std::optional<std::string>& label) override {
    VectorFieldsEditor<T, 4, PropertyEditorOf<T>>::InitOverride(targets, accessors, memberInfo, eraseTargetCallback,
                                                                label);
    // ExpanderKey dereferences the member, so the state is read only when there is one, and after
    // the base init. Without a stored state the part starts collapsed. Setting the toggle silently
    // keeps OnExpanderToggled from writing the value straight back.
    if (m_expanderToggle && memberInfo)
      m_expanderToggle->SetIsOnWithoutNotify(VornEngine::SettingsStore::GetInt(ExpanderKey(), 0) == 1);
    // The silent set above raises no event, so the part is brought in line with the toggle here.
    ShowExpandablePart();
  }
  using PropertyEditorOf<T>::InitOverride;

 private:
  // Needs a member. An editor type "A.Ed" on member "Size" declared in "A.Box" gives
  // "A.Ed.A.Box.Size". The declaring type is used, so types that inherit the member share one
  // state.
  std::string ExpanderKey() const {
    const Reflection::Value self(static_cast<const VornEngine::Object*>(this));
    const std::string editorName = self.Type() ? self.Type()->FullName() : std::string();
    return editorName + "." + this->MemberInfo()->DeclaringType().FullName() + "." + this->MemberInfo()->Name();
  }
  void OnExpanderToggled(bool value) {
    // Without a member there is no key; the part still opens and closes, but nothing is
    // remembered.
    if (this->MemberInfo()) VornEngine::SettingsStore::SetInt(ExpanderKey(), value ? 1 : 0);
    ShowExpandablePart();
  }
  // By activation, so the enclosing layout gives a collapsed row the height of its label line.
  void ShowExpandablePart() {
    // With no toggle in the template the part is always shown, since nothing could open it.
    if (m_expander) m_expander->SceneObject()->SetActive(!m_expanderToggle || m_expanderToggle->IsOn());
  }
  static void MoveLeftEdge(VornEngine::UI::RectTransform* rect, int left) {
    // Changes only the left offset; the lower one is written back as it was.
    if (rect) rect->SetOffsetMin(VornEngine::Vector2(static_cast<float>(left), rect->OffsetMin().y));
  }
};

}  // namespace Arbelt::DaRevadi

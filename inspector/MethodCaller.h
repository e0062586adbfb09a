#pragma once
// A row that is a button: a click calls the row's parameterless method on the first target, then tells the owner
// (its value-changed callback) in every case.

#include "inspector/PropertyEditor.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace Arbelt::DaRevadi {

class MethodCaller : public PropertyEditor {
 public:
  void Click();

 protected:
  // Methods too.
  bool AcceptsMember(const Reflection::MemberInfo&) const override { return true; }
  void StartOverride() override;
  void OnDestroyOverride() override;

 private:
  VornEngine::Delegate<void()> ClickHandler() { return VornEngine::Delegate<void()>::Bind(this, &MethodCaller::Click); }

  // Found among the row's children, inactive ones included, on the first frame.
  VornEngine::Ref<VornEngine::UI::Button> m_button;
};

}  // namespace Arbelt::DaRevadi

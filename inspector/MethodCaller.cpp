/*
 * Hooks the row's button on the first frame and turns each click into a reflected call.
 */
#include "inspector/MethodCaller.h"

#include "platform/engine/SceneObject.h"
#include "platform/reflection/MethodInfo.h"

namespace Arbelt::DaRevadi {

void MethodCaller::StartOverride() {
  m_button = SceneObject()->GetComponentInChildren<VornEngine::UI::Button>(true);
  if (VornEngine::UI::Button* button = m_button.Get()) button->OnClick().AddListener(ClickHandler());
}

void MethodCaller::OnDestroyOverride() {
  // The handler binds the same object and method as in StartOverride, which lets the removal
  // match.
  if (VornEngine::UI::Button* button = m_button.Get()) button->OnClick().RemoveListener(ClickHandler());
}

void MethodCaller::Click() {
  const Reflection::MemberInfo* member = MemberInfo();
  // AcceptsMember lets any member through, so the kind is checked before the cast.
  if (member && member->Kind() == Reflection::MemberKind::Method) {
    const auto* method = static_cast<const Reflection::MethodInfo*>(member);
    const Reflection::Value target = Target();
    if (method->ParameterCount() == 0 && !target.IsEmpty()) method->Invoke(target);
  }
  RaiseValueChanged();
}

}  // namespace Arbelt::DaRevadi

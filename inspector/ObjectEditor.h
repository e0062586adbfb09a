#pragma once
// The property editor of an engine-object reference: shows the object's name and takes the object the user picks.
// Least form: a pick comes in through SetValue; the select button, type selector and drop target come with the
// inspector's own work.

#include "inspector/PropertyEditor.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

namespace Arbelt::DaRevadi {

class ObjectEditor : public PropertyEditor {
 public:
  // The member's object; null without a binding.
  VornEngine::Object* Value() const;
  // The user's pick: written through the member between the value-changing and value-changed callbacks, as one
  // undo step when undo is on.
  void SetValue(VornEngine::Object* value);

  // Shows the object's name; set by the row's template.
  VornEngine::Ref<VornEngine::UI::Text> m_text;

 protected:
  void InitOverride(const Reflection::Value& target, const Reflection::Value& accessor,
                    const Reflection::MemberInfo* memberInfo, const QvCommon::TargetErasedCallback& eraseTargetCallback,
                    const std::optional<std::string>& label) override;

 private:
  void Show(const VornEngine::Object* value);
};

}  // namespace Arbelt::DaRevadi

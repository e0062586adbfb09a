#pragma once
// An enumeration as a drop-down of its names in value order (an underscore shown as a space): an options editor whose options are the enumeration's
// registered entries, reading and writing the member as its enumeration.

#include "inspector/OptionsEditor.h"

namespace Arbelt::DaRevadi {

class EnumEditor : public OptionsEditor {
 protected:
  void InitOverride(const ObjectValues& targets, const ObjectValues& accessors, const Reflection::MemberInfo* memberInfo,
                    const QvCommon::TargetErasedCallback& eraseTargetCallback,
                    const std::optional<std::string>& label) override;
  using OptionsEditor::InitOverride;
  int FromMember(const Reflection::Value& boxed) const override;
  Reflection::Value ToMember(const int& value) const override;
};

}  // namespace Arbelt::DaRevadi

#pragma once
// An enumeration as a drop-down of its names in value order: an options editor whose options are the enumeration's
// registered entries, reading and writing the member as its enumeration.

#include "inspector/OptionsEditor.h"

namespace Arbelt::DaRevadi {

class EnumEditor : public OptionsEditor {
 protected:
  void InitOverride() override;
  int FromMember(const Reflection::Value& boxed) const override;
  Reflection::Value ToMember(const int& value) const override;
};

}  // namespace Arbelt::DaRevadi

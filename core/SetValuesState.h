#pragma once
// The values of some members of one object, as a value record keeps them (members and values in parallel).

#include <vector>

#include "core/IRuntimeUndo.h"

namespace Arbelt::QvCommon {

class SetValuesState {
 public:
  SetValuesState(::Reflection::Value accessor, MemberInfoArray memberInfo, std::vector<::Reflection::Value> values)
      : Accessor(std::move(accessor)), MemberInfo(std::move(memberInfo)), Values(std::move(values)) {}

  ::Reflection::Value Accessor;  // whose members are read and written
  MemberInfoArray MemberInfo;
  std::vector<::Reflection::Value> Values;
};

}  // namespace Arbelt::QvCommon

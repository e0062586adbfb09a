#pragma once
// Reading and writing through a chain of members ("localPosition", then "x"). Value types come out as copies, so
// a write sets the leaf on a copy of its parent and writes each parent back, level by level, up to the owner.

#include <span>

#include "platform/reflection/Value.h"

namespace Reflection {

class DataMemberInfo;

// The path must not be empty; each member must belong to the type the previous one yields.
Value GetPath(const Value& owner, std::span<const DataMemberInfo* const> path);
void SetPath(Value& owner, std::span<const DataMemberInfo* const> path, const Value& value);

}  // namespace Reflection

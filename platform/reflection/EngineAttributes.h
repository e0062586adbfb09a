#pragma once
// The attribute records the engine's own facts become. Each is a plain record with its constructor defaults.

#include <string>
#include <typeindex>
#include <vector>

#include "platform/reflection/Attribute.h"

namespace Reflection {

// A non-public field that is serialised, shown and copied like a public one.
class SerializeFieldAttribute : public Attribute {};

// The editable range of a number; the editor picks an integer or a float slider by the member's type.
class RangeAttribute : public Attribute {
 public:
  RangeAttribute(float minimum, float maximum) : min(minimum), max(maximum) {}
  float min = 0;
  float max = 0;
};

// At most one component of the type per scene object.
class SingleInstanceAttribute : public Attribute {};

// Companion components added before this one when missing.
class RequiredComponentsAttribute : public Attribute {
 public:
  explicit RequiredComponentsAttribute(std::vector<std::type_index> required) : types(std::move(required)) {}
  std::vector<std::type_index> types;
};

// The execution priority of a component type: lower runs first in every phase.
class ExecutionOrderAttribute : public Attribute {
 public:
  explicit ExecutionOrderAttribute(int priority) : order(priority) {}
  int order = 0;
};

// Kept for old data; lists that offer members to users pass over it.
class DeprecatedAttribute : public Attribute {
 public:
  DeprecatedAttribute() = default;
  explicit DeprecatedAttribute(std::string why) : message(std::move(why)) {}
  std::string message;
};

}  // namespace Reflection

#pragma once
// The name under which an inspector shows a field, in place of the field's own name.

#include <string>
#include <utility>

#include "platform/reflection/Attribute.h"

namespace Arbelt::QvCommon {

class FieldDisplayNameAttribute : public ::Reflection::Attribute {
 public:
  explicit FieldDisplayNameAttribute(std::string newName) : m_newName(std::move(newName)) {}
  const std::string& NewName() const { return m_newName; }

 private:
  std::string m_newName;
};

}  // namespace Arbelt::QvCommon

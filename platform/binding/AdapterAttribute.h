#pragma once
// Declares an adapter class's source and target types to the binding layer.

#include <typeindex>

#include "platform/reflection/Attribute.h"

namespace Binding {

class AdapterAttribute final : public Reflection::Attribute {
 public:
  AdapterAttribute(std::type_index from, std::type_index to) : m_from(from), m_to(to) {}
  std::type_index From() const { return m_from; }
  std::type_index To() const { return m_to; }

 private:
  std::type_index m_from;
  std::type_index m_to;
};

}  // namespace Binding

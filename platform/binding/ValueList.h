#pragma once
// The immutable Sequence over a vector of boxed items that Sequence::Of and Sequence::FromValue make.

#include <vector>

#include "platform/binding/Sequence.h"

namespace Binding {

class ValueList final : public Sequence {
 public:
  explicit ValueList(std::vector<Reflection::Value> items) : m_items(std::move(items)) {}
  int Count() const override { return static_cast<int>(m_items.size()); }

 protected:
  Reflection::Value Item(int index) const override { return m_items[static_cast<std::size_t>(index)]; }

 private:
  const std::vector<Reflection::Value> m_items;
};

}  // namespace Binding

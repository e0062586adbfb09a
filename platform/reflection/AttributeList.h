#pragma once
// The attributes attached to one type or member, in registration order.

#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/reflection/Attribute.h"

namespace Reflection {

class AttributeList {
 public:
  using Entry = std::shared_ptr<const Attribute>;

  const std::vector<Entry>& All() const { return m_entries; }
  bool Empty() const { return m_entries.empty(); }

  // The first attribute that is an A or derives from it.
  template <class A>
  const A* Find() const {
    for (const Entry& e : m_entries)
      if (auto* a = dynamic_cast<const A*>(e.get())) return a;
    return nullptr;
  }
  // The first attribute whose class is exactly A.
  template <class A>
  const A* FindExact() const {
    for (const Entry& e : m_entries)
      if (const auto& attribute = *e; typeid(attribute) == typeid(A)) return static_cast<const A*>(e.get());
    return nullptr;
  }
  template <class A>
  std::vector<const A*> FindAll() const {
    std::vector<const A*> found;
    for (const Entry& e : m_entries)
      if (auto* a = dynamic_cast<const A*>(e.get())) found.push_back(a);
    return found;
  }

 private:
  friend class TypeRecord;
  void Add(Entry entry) { m_entries.push_back(std::move(entry)); }

  std::vector<Entry> m_entries;
};

}  // namespace Reflection

#pragma once
// Array<T>: a sequence whose length is fixed when it is made, the registry's "T[]". std::vector<T> is the
// growable "List<T>"; the two need distinct C++ types because the registry keys types by std::type_index.

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Reflection {

template <class T>
class Array {
 public:
  using value_type = T;

  // ---- Construction ----
  Array() = default;
  explicit Array(std::size_t length) : m_items(length) {}
  Array(std::initializer_list<T> items) : m_items(items) {}
  explicit Array(std::vector<T> items) : m_items(std::move(items)) {}

  // ---- Elements ----
  std::size_t size() const { return m_items.size(); }
  bool empty() const { return m_items.empty(); }
  decltype(auto) operator[](std::size_t index) { return m_items[index]; }
  decltype(auto) operator[](std::size_t index) const { return m_items[index]; }
  auto begin() { return m_items.begin(); }
  auto end() { return m_items.end(); }
  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }
  const std::vector<T>& Items() const { return m_items; }

  friend bool operator==(const Array&, const Array&) = default;

 private:
  std::vector<T> m_items;
};

}  // namespace Reflection

#pragma once
// A set that remembers the order its elements came in: a vector for the order and a hash index for membership.
// The dependency contexts collect into it, because what a save writes after collecting follows that order.

#include <cstddef>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Arbelt::QvSL {

template <class T, class Hash = std::hash<T>>
class InsertionOrderedSet {
 public:
  // False when the element was there already (nothing changes).
  bool Add(const T& element) {
    if (!m_index.insert(element).second) return false;
    m_items.push_back(element);
    return true;
  }
  bool Contains(const T& element) const { return m_index.contains(element); }
  std::size_t Count() const { return m_items.size(); }
  // Drops each element that is there, keeping the order of the rest; one pass over the set.
  template <class Range>
  void RemoveAll(const Range& elements) {
    std::size_t removed = 0;
    for (const T& element : elements) removed += m_index.erase(element);
    if (removed == 0) return;
    std::erase_if(m_items, [this](const T& item) { return !m_index.contains(item); });
  }
  void Clear() {
    m_index.clear();
    m_items.clear();
  }
  // In the order they were added.
  const std::vector<T>& Items() const { return m_items; }
  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

 private:
  std::unordered_set<T, Hash> m_index;
  std::vector<T> m_items;
};

}  // namespace Arbelt::QvSL

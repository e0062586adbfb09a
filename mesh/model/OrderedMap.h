#pragma once
// A map that enumerates its entries in the order they were added, with hashed lookups: the per-object records of
// mesh states and element selections are matched object by object and must list objects as they were added.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Arbelt::PlykitIntegration {

template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  // ---- Lookup ----
  std::size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  bool Contains(const Key& key) const { return m_index.count(key) != 0; }
  // Null when absent.
  const Value* Find(const Key& key) const {
    auto found = m_index.find(key);
    return found == m_index.end() ? nullptr : &m_entries[found->second].second;
  }
  Value* Find(const Key& key) {
    auto found = m_index.find(key);
    return found == m_index.end() ? nullptr : &m_entries[found->second].second;
  }

  // ---- Changes ----
  // Replaces the value of a present key in its place, else appends the entry.
  void Set(const Key& key, Value value) {
    if (Value* present = Find(key)) {
      *present = std::move(value);
      return;
    }
    m_index.emplace(key, m_entries.size());
    m_entries.emplace_back(key, std::move(value));
  }
  // The value of the key, appended default-made when absent.
  Value& operator[](const Key& key) {
    if (Value* present = Find(key)) return *present;
    m_index.emplace(key, m_entries.size());
    return m_entries.emplace_back(key, Value()).second;
  }
  bool Remove(const Key& key) {
    auto found = m_index.find(key);
    if (found == m_index.end()) return false;
    const std::size_t at = found->second;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
    m_index.erase(found);
    for (auto& [entryKey, position] : m_index)
      if (position > at) --position;
    return true;
  }
  void clear() {
    m_entries.clear();
    m_index.clear();
  }

  // ---- Enumeration in insertion order ----
  auto begin() const { return m_entries.begin(); }
  auto end() const { return m_entries.end(); }

 private:
  std::vector<Entry> m_entries;
  std::unordered_map<Key, std::size_t, Hash> m_index;
};

}  // namespace Arbelt::PlykitIntegration

#pragma once
// Entries 0..n-1 sorted by a small dense key 0..k-1 in one counting pass, so the entries of a key lie together.
// Operations on a block of a large mesh number what they touch densely (its groups, say) and gather by that number
// with this instead of probing a hash table keyed by vertices or edges, whose probes land at random.

#include <cstddef>
#include <span>
#include <vector>

namespace Plykit {

class KeyedRuns {
 public:
  // `keyOf(entry)` gives each entry's key, below `keys`. Entries of one key keep their order.
  template <typename KeyOf>
  KeyedRuns(std::size_t entries, std::size_t keys, KeyOf keyOf) : m_start(keys + 1, 0), m_entries(entries) {
    for (std::size_t e = 0; e < entries; ++e) ++m_start[static_cast<std::size_t>(keyOf(e)) + 1];
    for (std::size_t k = 0; k < keys; ++k) m_start[k + 1] += m_start[k];
    std::vector<int> next(m_start.begin(), m_start.end() - 1);
    for (std::size_t e = 0; e < entries; ++e)
      m_entries[static_cast<std::size_t>(next[static_cast<std::size_t>(keyOf(e))]++)] = static_cast<int>(e);
  }

  // The key's entries, which a caller may reorder in place.
  std::span<int> Of(std::size_t key) {
    const auto first = static_cast<std::size_t>(m_start[key]);
    return std::span<int>(m_entries).subspan(first, static_cast<std::size_t>(m_start[key + 1]) - first);
  }

 private:
  std::vector<int> m_start;  // the first place of each key, and the end
  std::vector<int> m_entries;
};

}  // namespace Plykit

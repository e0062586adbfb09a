#pragma once
// A set of vertex numbers kept as a list in order of first addition with a mark per vertex, so adding is O(1)
// and clearing costs the entries added, not the mesh.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Plykit {

class VertexSet {
 public:
  void Add(int vertex) {
    if (vertex < 0) return;
    if (static_cast<size_t>(vertex) >= m_marks.size()) m_marks.resize(static_cast<size_t>(vertex) * 2 + 16, 0);
    if (m_marks[static_cast<size_t>(vertex)]) return;
    m_marks[static_cast<size_t>(vertex)] = 1;
    m_items.push_back(vertex);
  }
  void Clear() {
    for (int vertex : m_items) m_marks[static_cast<size_t>(vertex)] = 0;
    m_items.clear();
  }
  bool Contains(int vertex) const {
    return vertex >= 0 && static_cast<size_t>(vertex) < m_marks.size() && m_marks[static_cast<size_t>(vertex)];
  }
  const std::vector<int>& Items() const { return m_items; }
  // The items ascending: read back from the marks unless they are very few against the marks (a mark is read in
  // far less time than an item is sorted), else sorted.
  std::vector<int> Ascending() const {
    std::vector<int> ascending;
    if (m_items.size() * 256 < m_marks.size()) {
      ascending = m_items;
      std::sort(ascending.begin(), ascending.end());
      return ascending;
    }
    ascending.reserve(m_items.size());
    for (std::size_t v = 0; v < m_marks.size(); ++v)
      if (m_marks[v]) ascending.push_back(static_cast<int>(v));
    return ascending;
  }
  bool Empty() const { return m_items.empty(); }

 private:
  std::vector<int> m_items;
  std::vector<char> m_marks;
};

}  // namespace Plykit

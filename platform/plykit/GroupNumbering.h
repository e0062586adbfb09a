#pragma once
// Shared-vertex group numbers renumbered in order of each group's first vertex, with each group's vertices listed,
// a batch of vertices (or groups) at a time, so that setting the vertices of a large mesh can be spread over frames.

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Plykit {

class GroupNumbering {
 public:
  // One number (0 or more, at most `highest`) per vertex.
  GroupNumbering(std::vector<int> lookup, int highest);

  // Does up to `count` more vertices (or groups) of the current pass; true once every pass is done.
  bool Step(std::size_t count);
  // Once every pass is done: each vertex's group, and each group's vertices, ascending.
  std::vector<int> TakeLookup() { return std::move(m_lookup); }
  std::vector<std::vector<int>> TakeGroups() { return std::move(m_groups); }

 private:
  std::vector<int> m_lookup;
  int m_pass = 0;
  std::size_t m_next = 0;
  // Numbers to groups: a table for dense numbers, else a map.
  bool m_dense;
  std::vector<int> m_table;
  std::unordered_map<int, int> m_sparse;
  std::vector<int> m_sizes;
  std::vector<std::vector<int>> m_groups;
};

}  // namespace Plykit

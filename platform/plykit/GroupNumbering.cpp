/*
 * Turns arbitrary group numbers into consecutive ones and lists each group's vertices, in three
 * resumable passes: renumber and count, reserve, fill. Step must answer true before the results
 * are taken.
 */
#include "platform/plykit/GroupNumbering.h"

#include <algorithm>
#include <utility>

namespace Plykit {

namespace {

enum NumberingPass { kRenumber, kReserve, kFill, kNumberingDone };

}  // namespace

GroupNumbering::GroupNumbering(std::vector<int> lookup, int highest)
    : m_lookup(std::move(lookup)),
      // Numbers are nearly always dense, so a table beats a hash map; sparse numbering falls back to one.
      m_dense(highest < 4 * static_cast<int>(m_lookup.size()) + 16) {
  // For 10 vertices the table serves a `highest` up to 55; from 56 on the map is used.
  m_table.assign(m_dense ? static_cast<std::size_t>(highest + 1) : 0, -1);
}

bool GroupNumbering::Step(std::size_t count) {
  while (m_pass != kNumberingDone && count > 0) {
    const std::size_t size = m_pass == kReserve ? m_sizes.size() : m_lookup.size();
    const std::size_t end = m_next + std::min(count, size - m_next);
    count -= end - m_next;
    for (std::size_t k = m_next; k < end; ++k) {
      if (m_pass == kReserve) {
        m_groups[k].reserve(static_cast<std::size_t>(m_sizes[k]));
      } else if (m_pass == kFill) {
        m_groups[static_cast<std::size_t>(m_lookup[k])].push_back(static_cast<int>(k));
      } else {
        // The old number is read before its entry is overwritten. {7, 3, 7} becomes {0, 1, 0} with
        // sizes {2, 1}, and the fill pass lists {0, 2} and {1}.
        const int number = m_lookup[k];
        int* slot = m_dense ? &m_table[static_cast<std::size_t>(number)] : &m_sparse.try_emplace(number, -1).first->second;
        if (*slot < 0) {
          *slot = static_cast<int>(m_sizes.size());
          m_sizes.push_back(0);
        }
        ++m_sizes[static_cast<std::size_t>(*slot)];
        m_lookup[k] = *slot;
      }
    }
    m_next = end;
    if (m_next < size) continue;
    // Any count left over runs on into the next pass.
    m_next = 0;
    ++m_pass;
    if (m_pass == kReserve) {
      m_table = {};
      m_sparse = {};
      m_groups.resize(m_sizes.size());
    }
    if (m_pass == kNumberingDone) m_sizes = {};
  }
  return m_pass == kNumberingDone;
}

}  // namespace Plykit

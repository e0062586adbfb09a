#pragma once
// The live objects of one kind in creation order (instance ids count down), kept in one contiguous array: adding
// and removing cost no allocation of their own, and a walk reads memory in order. A removed entry leaves a hole
// that later walks skip; holes are squeezed out once they outnumber the live entries. Internal to the engine.
//
// Entry is a pointer or a unique_ptr; an empty one marks a hole. Walks must not remove entries (adding is fine: a
// walk by index sees what it appended).

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace VornEngine {

template <class Entry>
class CreationOrderList {
 public:
  bool Empty() const { return m_live == 0; }

  // Ids are nearly always added in creation order; one made earlier but added later goes to its place.
  void Add(int id, Entry entry) {
    if (m_slots.empty() || id < m_slots.back().id) {
      m_slots.push_back({id, std::move(entry)});
    } else {
      m_slots.insert(std::upper_bound(m_slots.begin(), m_slots.end(), id, [](int i, const Slot& s) { return i > s.id; }),
                     Slot{id, std::move(entry)});
    }
    ++m_live;
  }

  // The entry under the id, taken out (empty when there is none).
  Entry Remove(int id) {
    auto it = Locate(id);
    if (it == m_slots.end() || it->id != id || !it->entry) return Entry{};
    m_hint = static_cast<std::size_t>(it - m_slots.begin());
    Entry taken = std::move(it->entry);
    it->entry = Entry{};
    --m_live;
    if (m_slots.size() - m_live > std::max<std::size_t>(m_live, 64)) Squeeze();
    return taken;
  }

  // The oldest live object; the list must not be empty.
  auto First() const {
    return std::to_address(
        std::find_if(m_slots.begin(), m_slots.end(), [](const Slot& s) { return static_cast<bool>(s.entry); })->entry);
  }

  // Visits the live objects oldest first, each as a plain pointer; visit returns false to stop.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
      if (m_slots[i].entry && !visit(std::to_address(m_slots[i].entry))) return;
    }
  }

 private:
  struct Slot {
    int id;
    Entry entry;
  };

  // The first slot whose id is not above the given one. The search gallops out from the last removal: a large batch
  // goes in creation order, so each step is short, where a search over the whole array misses the cache at each
  // of its halvings.
  auto Locate(int id) {
    auto above = [](const Slot& s, int i) { return s.id > i; };
    const std::size_t size = m_slots.size();
    std::size_t low = 0, high = size;  // the answer lies in [low, high]
    std::size_t at = std::min(m_hint, size);
    if (at < size && m_slots[at].id > id) {
      low = at + 1;
      for (std::size_t step = 1; low + step <= size; step *= 2) {
        if (m_slots[low + step - 1].id <= id) {
          high = low + step - 1;
          break;
        }
        low += step;
      }
    } else {
      high = at;
      for (std::size_t step = 1; step <= high; step *= 2) {
        if (m_slots[high - step].id > id) {
          low = high - step + 1;
          break;
        }
        high -= step;
      }
    }
    return std::lower_bound(m_slots.begin() + static_cast<std::ptrdiff_t>(low),
                            m_slots.begin() + static_cast<std::ptrdiff_t>(std::min(high, size)), id, above);
  }

  void Squeeze() {
    std::erase_if(m_slots, [](const Slot& s) { return !s.entry; });
    m_hint = 0;
  }

  std::vector<Slot> m_slots;
  std::size_t m_live = 0;
  std::size_t m_hint = 0;  // where the last removal was: only where a search starts
};

}  // namespace VornEngine

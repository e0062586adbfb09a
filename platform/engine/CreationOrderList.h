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
    auto it = std::lower_bound(m_slots.begin(), m_slots.end(), id, [](const Slot& s, int i) { return s.id > i; });
    if (it == m_slots.end() || it->id != id || !it->entry) return Entry{};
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

  void Squeeze() {
    std::erase_if(m_slots, [](const Slot& s) { return !s.entry; });
  }

  std::vector<Slot> m_slots;
  std::size_t m_live = 0;
};

}  // namespace VornEngine

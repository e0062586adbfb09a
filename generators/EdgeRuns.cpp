/*
 * Counts face runs per undirected edge in a power-of-two table with linear probing. A probe steps
 * on until it meets its key or an empty slot, and the half-full limit guarantees one. Slots are
 * not emptied when their counts fall to zero, so probe chains stay whole.
 */
#include "generators/EdgeRuns.h"

#include <algorithm>

namespace LibCSG {

namespace {

// Both directions share a key: (7, 3) and (3, 7) each pack 3 above 7.
std::uint64_t UndirectedKey(int from, int to) {
  const auto low = static_cast<std::uint32_t>(std::min(from, to));
  const auto high = static_cast<std::uint32_t>(std::max(from, to));
  return (static_cast<std::uint64_t>(low) << 32) | high;
}

}  // namespace

EdgeRuns::EdgeRuns(std::size_t edges) {
  std::size_t capacity = 16;
  while (capacity < edges * 2) capacity *= 2;
  m_slots.resize(capacity);
}

std::size_t EdgeRuns::slot_of(std::uint64_t key) const {
  // The low half of the product depends only on the higher corner, so the upper half is used to
  // mix in both.
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (m_slots.size() - 1);
}

const EdgeRuns::Slot* EdgeRuns::find(int from, int to) const {
  const std::uint64_t key = UndirectedKey(from, to);
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t at = slot_of(key);; at = (at + 1) & mask) {
    if (m_slots[at].key == key) return &m_slots[at];
    if (m_slots[at].key == kEmpty) return nullptr;
  }
}

int EdgeRuns::excess(int from, int to) const {
  const Slot* slot = find(from, to);
  if (!slot) return 0;
  // With forward 2 and backward 1, low to high gives 1 and high to low gives -1.
  return from < to ? slot->forward - slot->backward : slot->backward - slot->forward;
}

bool EdgeRuns::crowded(int from, int to) const {
  const Slot* slot = find(from, to);
  return slot && (slot->forward > 1 || slot->backward > 1);
}

int& EdgeRuns::at(int from, int to) {
  const std::uint64_t key = UndirectedKey(from, to);
  for (;;) {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = slot_of(key);
    while (m_slots[at].key != key && m_slots[at].key != kEmpty) at = (at + 1) & mask;
    Slot& slot = m_slots[at];
    if (slot.key == kEmpty) {
      // Kept at most half full, so a probe ends soon.
      if ((m_size + 1) * 2 > m_slots.size()) {
        grow();
        // Growing moves the slots, so the probe starts again with the new mask.
        continue;
      }
      slot.key = key;
      ++m_size;
    }
    return from < to ? slot.forward : slot.backward;
  }
}

void EdgeRuns::grow() {
  std::vector<Slot> old(m_slots.size() * 2);
  old.swap(m_slots);
  const std::size_t mask = m_slots.size() - 1;
  for (const Slot& slot : old) {
    if (slot.key == kEmpty) continue;
    std::size_t at = slot_of(slot.key);
    while (m_slots[at].key != kEmpty) at = (at + 1) & mask;
    m_slots[at] = slot;
  }
}

}  // namespace LibCSG

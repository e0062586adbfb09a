#pragma once
// A hash map kept in one array of slots, for identifier maps that are looked up on every saved and loaded
// reference: a lookup reads the home slot and, at most, a few after it, usually one cache line, where a node-based map
// reads a bucket and then a node somewhere else. Linear probing with backward-shift erase, so no tombstones pile up
// in maps that are filled and emptied over a session.
//
// Key must be equality-comparable and hashable with Hash; Key and Value must be default-constructible (empty slots
// hold default values, so an erased value is released at once). Pointers from Find stay valid until the next
// insertion or erase.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Arbelt::QvSL {

template <class Key, class Value, class Hash = std::hash<Key>>
class FlatMap {
 public:
  // ---- Lookup ----
  // Null when the key is absent.
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(const Key& key) const {
    if (m_count == 0) return nullptr;
    for (std::size_t i = Home(key);; i = Next(i)) {
      const Slot& slot = m_slots[i];
      if (!slot.full) return nullptr;
      if (slot.key == key) return &slot.value;
    }
  }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }
  std::size_t Size() const { return m_count; }

  // Calls visit(key, value) for every entry, in no particular order.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const Slot& slot : m_slots) {
      if (slot.full) visit(slot.key, slot.value);
    }
  }

  // ---- Changes ----
  // Adds the entry unless the key is present; the flag tells whether it was added. Either way the pointer is the
  // key's value.
  std::pair<Value*, bool> TryEmplace(const Key& key, Value value) {
    if (4 * (m_count + 1) > 3 * m_slots.size()) Grow();
    std::size_t i = Home(key);
    for (; m_slots[i].full; i = Next(i)) {
      if (m_slots[i].key == key) return {&m_slots[i].value, false};
    }
    m_slots[i] = {key, std::move(value), true};
    ++m_count;
    return {&m_slots[i].value, true};
  }
  // False when the key was absent.
  bool Erase(const Key& key) {
    if (m_count == 0) return false;
    std::size_t hole = Home(key);
    for (; !(m_slots[hole].full && m_slots[hole].key == key); hole = Next(hole)) {
      if (!m_slots[hole].full) return false;
    }
    // Entries after the hole move back into it unless that would put them before their home slot, so every entry
    // stays reachable from its home without a gap.
    for (std::size_t next = Next(hole); m_slots[next].full; next = Next(next)) {
      const std::size_t home = Home(m_slots[next].key);
      if (((next - home) & Mask()) >= ((next - hole) & Mask())) {
        m_slots[hole] = std::move(m_slots[next]);
        hole = next;
      }
    }
    m_slots[hole] = Slot{};
    --m_count;
    return true;
  }
  void Clear() {
    m_slots.clear();
    m_count = 0;
    m_shift = 64;
  }

 private:
  struct Slot {
    Key key{};
    Value value{};
    bool full = false;
  };
  static_assert(sizeof(std::size_t) == 8, "the home slot takes the high bits of a 64-bit product");
  static constexpr std::size_t MIN_SLOTS = 16;

  std::size_t Mask() const { return m_slots.size() - 1; }
  std::size_t Next(std::size_t i) const { return (i + 1) & Mask(); }
  // Fibonacci hashing: the high bits of the product spread identity hashes of neighbouring ids over the table.
  std::size_t Home(const Key& key) const {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull) >> m_shift);
  }
  // Doubles the slots, keeping the load at or under three quarters so probe runs stay short.
  void Grow() {
    const std::size_t size = m_slots.empty() ? MIN_SLOTS : 2 * m_slots.size();
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(size));
    m_shift = 64 - std::countr_zero(size);
    for (Slot& slot : old) {
      if (!slot.full) continue;
      std::size_t i = Home(slot.key);
      while (m_slots[i].full) i = Next(i);
      m_slots[i] = std::move(slot);
    }
  }

  std::vector<Slot> m_slots;
  std::size_t m_count = 0;
  int m_shift = 64;
};

// A set is a map to nothing: Insert is TryEmplace(key, {}).
struct FlatSetMember {};
template <class Key, class Hash = std::hash<Key>>
using FlatSet = FlatMap<Key, FlatSetMember, Hash>;

}  // namespace Arbelt::QvSL

#pragma once
// An open-addressing hash map for large lookups that are filled in one go and dropped whole (spatial cells to their
// points): one allocation for the whole table instead of one node per entry, and probes that stay in neighbouring
// slots. Most tables live for one pass; one kept in step with a list (a mesh's face places) erases its keys.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Plykit {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class FlatTable {
 public:
  // ---- Contents ----
  // Null when the key is absent.
  const Value* Find(const Key& key) const {
    if (m_slots.empty()) return nullptr;
    auto [i, tag] = Place(key);
    for (;; i = (i + 1) & Mask()) {
      if (m_tags[i] == kEmpty) return nullptr;
      if (m_tags[i] == tag && m_slots[i].key == key) return &m_slots[i].value;
    }
  }

  size_t Size() const { return m_count; }
  // Starts loading the key's home slot: a caller that knows the keys it looks up next hides the cache misses of a
  // large table behind its work on the current one.
  void Prefetch(const Key& key) const {
    if (m_slots.empty()) return;
    const size_t i = Place(key).first;
    __builtin_prefetch(&m_tags[i]);
    __builtin_prefetch(&m_slots[i]);
  }

  // ---- Filling ----
  // Room for `count` keys in all, so a table filled with about that many never grows on the way.
  void Reserve(size_t count) {
    if (2 * count > m_slots.size()) Rehash(count);
  }
  // Reserve over calls, for a caller that spreads the first touch of a large table over frames: readies up to
  // `slots` more of the room, beside the table; true once the table has it, as Reserve leaves it. An empty table
  // only: one holding keys takes the room at once. The table must not be used until it answers true.
  bool ReserveInSteps(size_t count, size_t slots) {
    if (2 * count <= m_slots.size()) return true;
    if (m_count > 0) {
      Rehash(count);
      return true;
    }
    const int bits = BitsFor(count);
    const size_t size = size_t{1} << bits;
    if (m_readyTags.capacity() < size) {
      m_readyTags = std::vector<uint8_t>();
      m_readySlots = std::vector<Slot>();
      m_readyTags.reserve(size);
      m_readySlots.reserve(size);
    }
    const size_t end = size - m_readyTags.size() < slots ? size : m_readyTags.size() + slots;
    m_readyTags.resize(end, kEmpty);
    m_readySlots.resize(end);
    if (end < size) return false;
    m_tags = std::move(m_readyTags);
    m_slots = std::move(m_readySlots);
    m_readyTags = std::vector<uint8_t>();
    m_readySlots = std::vector<Slot>();
    m_shift = 64 - bits;
    return true;
  }
  // The key's value, set to `value` first when the key is new; the flag tells whether it was.
  std::pair<Value*, bool> TryEmplace(const Key& key, const Value& value) {
    if (2 * (m_count + 1) > m_slots.size()) Rehash(m_count + 1);
    auto [i, tag] = Place(key);
    for (;; i = (i + 1) & Mask()) {
      if (m_tags[i] == kEmpty) {
        m_tags[i] = tag;
        m_slots[i] = {key, value};
        ++m_count;
        return {&m_slots[i].value, true};
      }
      if (m_tags[i] == tag && m_slots[i].key == key) return {&m_slots[i].value, false};
    }
  }
  // False when the key is absent. The keys after it in its run move back into the hole where their home slot lets
  // them, so every key stays reachable from its home without markers left behind and probes stay as short as in a
  // table filled without the key.
  bool Erase(const Key& key) {
    if (m_slots.empty()) return false;
    auto [i, tag] = Place(key);
    for (;; i = (i + 1) & Mask()) {
      if (m_tags[i] == kEmpty) return false;
      if (m_tags[i] == tag && m_slots[i].key == key) break;
    }
    size_t hole = i;
    for (size_t j = (i + 1) & Mask(); m_tags[j] != kEmpty; j = (j + 1) & Mask()) {
      const size_t home = Place(m_slots[j].key).first;
      // The hole lies between the key's home and its slot: the key may fill it.
      if (((j - home) & Mask()) >= ((j - hole) & Mask())) {
        m_tags[hole] = m_tags[j];
        m_slots[hole] = m_slots[j];
        hole = j;
      }
    }
    m_tags[hole] = kEmpty;
    m_slots[hole] = {};
    --m_count;
    return true;
  }

 private:
  struct Slot {
    Key key{};
    Value value{};
  };
  // A byte per slot, kept apart from the slots: most probes (absent keys above all) read only these, which stay in
  // cache when the slots do not. Full slots carry seven more bits of the hash, so keys are compared about once.
  static constexpr uint8_t kEmpty = 0;
  static_assert(sizeof(size_t) == 8, "the home slot takes the high bits of a 64-bit product");

  size_t Mask() const { return m_slots.size() - 1; }
  // Home slot and tag. Fibonacci hashing spreads weak hashes (neighbouring cells differ in a few low bits) over the
  // table.
  std::pair<size_t, uint8_t> Place(const Key& key) const {
    uint64_t h = static_cast<uint64_t>(Hash{}(key));
    h = (h ^ (h >> 29)) * 0x9E3779B97F4A7C15ull;
    return {static_cast<size_t>(h >> m_shift), static_cast<uint8_t>(0x80 | ((h >> (m_shift - 7)) & 0x7F))};
  }
  // Load stays at or under one half so probes for absent keys end quickly: the table's size in bits for `count` keys.
  static int BitsFor(size_t count) {
    int bits = 4;
    while ((size_t{1} << bits) < 2 * count) ++bits;
    return bits;
  }
  void Rehash(size_t count) {
    const int bits = BitsFor(count);
    std::vector<uint8_t> oldTags = std::exchange(m_tags, std::vector<uint8_t>(size_t{1} << bits, kEmpty));
    std::vector<Slot> oldSlots = std::exchange(m_slots, std::vector<Slot>(size_t{1} << bits));
    m_shift = 64 - bits;
    for (size_t k = 0; k < oldSlots.size(); ++k) {
      if (oldTags[k] == kEmpty) continue;
      auto [i, tag] = Place(oldSlots[k].key);
      while (m_tags[i] != kEmpty) i = (i + 1) & Mask();
      m_tags[i] = tag;
      m_slots[i] = oldSlots[k];
    }
  }

  std::vector<uint8_t> m_tags;
  std::vector<Slot> m_slots;
  // The room ReserveInSteps readies, until it is whole.
  std::vector<uint8_t> m_readyTags;
  std::vector<Slot> m_readySlots;
  size_t m_count = 0;
  int m_shift = 64;
};

}  // namespace Plykit

#pragma once
// How many faces run along each edge of a boolean's kept faces, each way, in an open-addressed table keyed by the
// edge's two corners, lower first: the rounds that close the result ask for both ways of an edge at once (is it
// loose, run more often one way than the other?), so one lookup answers, and a node per edge cost more than the
// counting. Counts change as the rounds split faces, so the table is kept rather than counted again.

#include <cstdint>
#include <vector>

namespace LibCSG {

class EdgeRuns {
 public:
  // Room for this many edges before the table grows.
  explicit EdgeRuns(std::size_t edges);

  void add(int from, int to) { ++at(from, to); }
  void remove(int from, int to) { --at(from, to); }
  // An edge is loose while fewer faces run along it the other way.
  bool loose(int from, int to) const { return excess(from, to) > 0; }
  // How many more faces run along it this way than the other.
  int excess(int from, int to) const;
  // More than one face runs along it one way or the other.
  bool crowded(int from, int to) const;
  // Calls visit(low, high, forward, backward) for every edge counted, with the faces running low -> high and back.
  template <class Visit>
  void for_each(Visit&& visit) const {
    for (const Slot& slot : m_slots)
      if (slot.key != kEmpty)
        visit(static_cast<int>(slot.key >> 32), static_cast<int>(slot.key & 0xFFFFFFFFu), slot.forward,
              slot.backward);
  }

 private:
  // No face runs from a point to itself.
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
  struct Slot {
    std::uint64_t key = kEmpty;
    int forward = 0;   // faces running low -> high
    int backward = 0;  // and high -> low
  };
  std::size_t slot_of(std::uint64_t key) const;
  const Slot* find(int from, int to) const;
  // The count of faces running from -> to, its edge added at zero when new.
  int& at(int from, int to);
  void grow();

  std::vector<Slot> m_slots;
  std::size_t m_size = 0;
};

}  // namespace LibCSG

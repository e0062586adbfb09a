/*
 * Sorts face pointers with a radix sort that swaps the two vectors after each pass, so the latest
 * order is back in the caller's vector whenever the loop stops.
 */
#include "platform/plykit/SortByAddress.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

namespace Plykit {

// By the addresses' digits from the lowest, eleven bits a pass, over the bits in which the addresses differ.
void SortByAddress(std::vector<Face*>& faces, std::vector<Face*>& scratch) {
  if (faces.size() < 2) return;
  const auto [low, high] = std::minmax_element(faces.begin(), faces.end(), std::less<Face*>());
  const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(*low);
  const std::uintptr_t span = reinterpret_cast<std::uintptr_t>(*high) - base;
  constexpr int kDigitBits = 11;
  constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
  scratch.resize(faces.size());
  std::vector<std::size_t> starts(kDigits);
  // Offsets spanning 22 bits take two passes; equal pointers take none. The digits test keeps the
  // shift below the word's width, past which it would be undefined.
  for (int shift = 0; shift < std::numeric_limits<std::uintptr_t>::digits && (span >> shift) != 0;
       shift += kDigitBits) {
    auto digit = [&](const Face* face) {
      return ((reinterpret_cast<std::uintptr_t>(face) - base) >> shift) & (kDigits - 1);
    };
    std::fill(starts.begin(), starts.end(), 0);
    for (const Face* face : faces) ++starts[digit(face)];
    std::size_t next = 0;
    // Turns counts into first slots: 2, 0, 3 become 0, 2, 2.
    for (std::size_t& start : starts) next += std::exchange(start, next);
    // Going forward keeps ties in the order of the earlier passes, which the lower digits rely on.
    for (Face* face : faces) scratch[starts[digit(face)]++] = face;
    faces.swap(scratch);
  }
}

}  // namespace Plykit

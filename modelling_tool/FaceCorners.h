#pragma once
// The vertex indexes of one face of a subdivision mesh, in corner order. Faces of up to four corners, all that the
// subdivision makes and takes, are held in place, so a level of a million quads makes no allocation per face; a
// larger face is kept on the heap, so that a mesh holding one still loads and is refused by name.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace Arbelt::DeDudaziv::Wenvik {

class FaceCorners {
 public:
  static constexpr std::size_t inPlace = 4;

  FaceCorners() = default;
  FaceCorners(std::initializer_list<int> corners) { Assign(corners); }
  FaceCorners(const std::vector<int>& corners) { Assign(corners); }
  explicit FaceCorners(std::span<const int> corners) { Assign(corners); }

  std::size_t size() const { return m_count; }
  bool empty() const { return m_count == 0; }
  const int* data() const { return m_count <= inPlace ? m_inPlace.data() : m_spill.data(); }
  const int* begin() const { return data(); }
  const int* end() const { return data() + m_count; }
  int operator[](std::size_t corner) const { return data()[corner]; }

  friend bool operator==(const FaceCorners& a, const FaceCorners& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  void Assign(std::span<const int> corners) {
    m_count = static_cast<std::uint32_t>(corners.size());
    if (corners.size() <= inPlace)
      std::copy(corners.begin(), corners.end(), m_inPlace.begin());
    else
      m_spill.assign(corners.begin(), corners.end());
  }

  std::array<int, inPlace> m_inPlace{};
  std::uint32_t m_count = 0;
  std::vector<int> m_spill;
};

}  // namespace Arbelt::DeDudaziv::Wenvik

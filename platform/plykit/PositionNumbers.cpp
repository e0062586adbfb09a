#include "platform/plykit/PositionNumbers.h"

#include <cmath>
#include <cstring>

namespace Plykit {

namespace {

// Adding +0 turns -0 into +0, so that both hash alike as they compare alike.
float Rounded(float coordinate) { return std::nearbyint(coordinate * 1000.0f) + 0.0f; }

}  // namespace

PositionNumbers::Key::Key(const VornEngine::Vector3& position)
    : x(Rounded(position.x)), y(Rounded(position.y)), z(Rounded(position.z)) {}

bool PositionNumbers::SameNumber(const VornEngine::Vector3& a, const VornEngine::Vector3& b) {
  // Coincident vertices mostly hold one position to the bit, which needs no rounding; a NaN is never coincident.
  if (std::memcmp(&a, &b, sizeof a) == 0) return !std::isnan(a.x) && !std::isnan(a.y) && !std::isnan(a.z);
  return Key(a) == Key(b);
}

std::size_t PositionNumbers::KeyHash::operator()(const Key& key) const {
  std::uint32_t bits[3];
  std::memcpy(bits, &key, sizeof bits);
  std::size_t h = bits[0];
  h = h * 0x9E3779B97F4A7C15ull ^ bits[1];
  h = h * 0x9E3779B97F4A7C15ull ^ bits[2];
  return h;
}

int PositionNumbers::Add(const VornEngine::Vector3& position) {
  const Key key(position);
  // Neighbouring vertices often share a position (the corners of neighbouring faces, listed one after the other),
  // so a key equal to the last one takes its number without a probe.
  if (m_lastNumber >= 0 && key == m_last) return m_lastNumber;
  auto [number, added] = m_numbers.TryEmplace(key, m_count);
  if (added) ++m_count;
  m_last = key;
  m_lastNumber = *number;
  return m_lastNumber;
}

}  // namespace Plykit

/*
 * Finds vertices that share a position, either in one pass through a hash map or by comparing
 * every vertex with every other. The hashed search yields each coinciding couple once, the
 * distance search yields it in both orders. An empty list means that no seams were found, while no
 * value means that the search was stopped.
 */
#include "tools/sculpting/SeamSearch.h"

#include <bit>
#include <cstdint>
#include <unordered_map>

namespace Carvix::SeamSearch {

namespace {

struct PositionHash {
  std::size_t operator()(const VornEngine::Vector3& p) const {
    // Equal floats must hash alike: 0 and -0 compare equal, so both hash as 0.
    auto bits = [](float f) { return f == 0.0f ? 0u : std::bit_cast<std::uint32_t>(f); };
    std::uint64_t h = bits(p.x);
    // Multiplying between coordinates makes their order matter, so points with swapped coordinates
    // generally hash apart.
    h = h * 0x9E3779B97F4A7C15ull ^ bits(p.y);
    h = h * 0x9E3779B97F4A7C15ull ^ bits(p.z);
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};
struct PositionEqual {
  bool operator()(const VornEngine::Vector3& a, const VornEngine::Vector3& b) const {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }
};

// The count is never zero, as the callers are inside a loop over the vertices. The last of 20
// vertices reports 95, so a finished search stays below 100.
float Percent(std::size_t i, std::size_t count) {
  return static_cast<float>(i) / static_cast<float>(count) * 100.0f;
}

}  // namespace

std::optional<std::vector<SeamPair>> Exact(const std::vector<VornEngine::Vector3>& vertices, std::stop_token stop,
                                           std::atomic<float>& progress) {
  std::unordered_map<VornEngine::Vector3, std::vector<int>, PositionHash, PositionEqual> seen;
  seen.reserve(vertices.size());
  std::vector<SeamPair> pairs;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    if (stop.stop_requested()) return std::nullopt;
    progress = Percent(i, vertices.size());
    std::vector<int>& at = seen[vertices[i]];
    // With vertices 0, 3 and 5 at one position, the pairs are (3,0), (5,0) and (5,3).
    for (int earlier : at) pairs.push_back({static_cast<int>(i), earlier});
    at.push_back(static_cast<int>(i));
  }
  return pairs;
}

std::optional<std::vector<SeamPair>> Distance(const std::vector<VornEngine::Vector3>& vertices, std::stop_token stop,
                                              std::atomic<float>& progress) {
  std::vector<SeamPair> pairs;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    if (stop.stop_requested()) return std::nullopt;
    progress = Percent(i, vertices.size());
    for (std::size_t j = 0; j < vertices.size(); ++j) {
      // Comparing squares avoids a root; the limit corresponds to a distance of 0.00001.
      if (j != i && (vertices[i] - vertices[j]).SqrMagnitude() < 1e-10f) {
        pairs.push_back({static_cast<int>(i), static_cast<int>(j)});
      }
    }
  }
  return pairs;
}

}  // namespace Carvix::SeamSearch

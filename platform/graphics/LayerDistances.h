#pragma once
// One distance per layer (a camera's culling distances, a light's shadow distances), 0 meaning the default
// distance. Stored only: the renderer culls by the far clip plane and the shadow distance alone.

#include <array>
#include <string_view>
#include <vector>

namespace VornEngine {

class LayerDistances {
 public:
  static constexpr int LayerCount = 32;

  // Every layer's, layer 0 first.
  std::vector<float> Get() const { return {m_distances.begin(), m_distances.end()}; }
  // Sets the first layers from the values and clears the others; values past the last layer are ignored with a
  // warning naming the owner.
  void Set(const std::vector<float>& distances, std::string_view owner);

  friend bool operator==(const LayerDistances&, const LayerDistances&) = default;

 private:
  std::array<float, LayerCount> m_distances{};
};

}  // namespace VornEngine

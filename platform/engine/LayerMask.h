#pragma once
// A set of layers, one bit each, and the names of the 32 layers. Layers 16 to 24 are left free for the editor.

#include <initializer_list>
#include <string>

namespace VornEngine {

struct LayerMask {
  int value = 0;

  static constexpr int Everything = -1;
  static constexpr int DefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"

  // -1 for an unknown name.
  static int NameToLayer(const std::string& name);
  // Empty for an unnamed layer or a number outside 0-31.
  static std::string LayerToName(int layer);
  static int GetMask(std::initializer_list<std::string> names);
  static void SetLayerName(int layer, const std::string& name);

  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }
  friend bool operator==(const LayerMask&, const LayerMask&) = default;
};

}  // namespace VornEngine

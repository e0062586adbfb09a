/*
 * Maps layer names to bit positions and back over one process-wide table of 32 names, created on
 * first use. Each lookup or rename locks the table for that call alone, so GetMask takes the lock
 * once per non-empty name.
 */
#include "platform/engine/LayerMask.h"

#include <array>
#include <mutex>

#include "platform/engine/Exceptions.h"

namespace VornEngine {
namespace {
struct LayerNames {
  std::mutex mutex;
  std::array<std::string, 32> names{"Default", "Transparent FX", "Ignore Raycast", "", "Water", "UI"};
};
LayerNames& TheNames() {
  static LayerNames names;
  return names;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  // Unnamed layers hold empty strings, so without this check an empty name would match layer 3.
  if (name.empty()) return -1;
  LayerNames& layers = TheNames();
  std::lock_guard lock(layers.mutex);
  for (int i = 0; i < 32; ++i) {
    // When two layers share a name, the lower number wins.
    if (layers.names[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer > 31) return {};
  LayerNames& layers = TheNames();
  std::lock_guard lock(layers.mutex);
  return layers.names[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  int mask = 0;
  for (const std::string& name : names) {
    int layer = NameToLayer(name);
    // Unknown names add no bit; Water and UI give 16 | 32 = 48.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
  if (layer < 0 || layer > 31) throw ArgumentOutOfRangeException("A layer is a number from 0 to 31.", "layer");
  LayerNames& layers = TheNames();
  std::lock_guard lock(layers.mutex);
  layers.names[static_cast<std::size_t>(layer)] = name;
}

}  // namespace VornEngine

/*
 * Lays the editor's graphics windows onto a short run of engine layers and builds the bit masks
 * that keep those layers apart from scene content, bit n standing for layer n.
 */
#include "core/CameraLayerSettings.h"

#include <algorithm>
#include <cstdint>

namespace Arbelt::QvCommon {

namespace {
constexpr int kLastEngineLayer = 31;
// Shift counts are taken modulo 32, as the layer numbers come from scene data.
std::uint32_t Bit(int layer) { return 1u << (static_cast<unsigned>(layer) & 31u); }
}  // namespace

int CameraLayerSettings::GraphicsLayerFor(int windowIndex) const {
  // At least one layer counts as reserved, so the clamp range stays valid when MaxGraphicsLayers
  // is 0. With the defaults, window 2 gets 21 + 2 = 23 and window 7 gets 24.
  const int lastReserved = std::max(MaxGraphicsLayers - 1, 0);
  const int layer = RuntimeGraphicsLayer + std::clamp(windowIndex, 0, lastReserved);
  return std::clamp(layer, 0, kLastEngineLayer);
}

bool CameraLayerSettings::IsPastGraphicsLayers(int windowIndex) const {
  return windowIndex < 0 || windowIndex >= std::max(MaxGraphicsLayers, 1) ||
         RuntimeGraphicsLayer + windowIndex > kLastEngineLayer;
}

int CameraLayerSettings::ReservedLayersMask() const {
  std::uint32_t mask = 0;
  for (int i = 0; i < MaxGraphicsLayers; ++i) mask |= Bit(RuntimeGraphicsLayer + i);
  mask |= Bit(ResourcePreviewLayer) | Bit(ExtraLayer) | Bit(ExtraLayer2);
  return static_cast<int>(mask);
}

int CameraLayerSettings::RaycastMask() const {
  // With the defaults bits 17 to 24 are excluded, which leaves 0xFE01FFFF.
  const std::uint32_t excluded = static_cast<std::uint32_t>(ReservedLayersMask()) | Bit(AllScenesLayer);
  return static_cast<int>(~excluded);
}

}  // namespace Arbelt::QvCommon

#include "core/CameraLayerSettings.h"

#include <cstdint>

namespace Arbelt::QvCommon {

namespace {
// Shift counts are taken modulo 32, as the layer numbers come from scene data.
std::uint32_t Bit(int layer) { return 1u << (static_cast<unsigned>(layer) & 31u); }
}  // namespace

int CameraLayerSettings::ReservedLayersMask() const {
  std::uint32_t mask = 0;
  for (int i = 0; i < MaxGraphicsLayers; ++i) mask |= Bit(RuntimeGraphicsLayer + i);
  mask |= Bit(ResourcePreviewLayer) | Bit(ExtraLayer) | Bit(ExtraLayer2);
  return static_cast<int>(mask);
}

int CameraLayerSettings::RaycastMask() const {
  const std::uint32_t excluded = static_cast<std::uint32_t>(ReservedLayersMask()) | Bit(AllScenesLayer);
  return static_cast<int>(~excluded);
}

}  // namespace Arbelt::QvCommon

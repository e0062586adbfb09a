/*
 * Computes a brush's samples from its texture and inverse flag, publishes them as a new shared
 * list or null, then records the inputs they came from.
 */
#include "tools/sculpting/Carvix_HeightmapBrushSrc.h"

#include "tools/sculpting/GeometryModification.h"

namespace Carvix {

void Carvix_HeightmapBrushSrc::HeightmapBrushSrc_CalculateHeightmapPixelData() {
  auto samples = GeometryModification::CalculateHeightmapPixelData(heightmapTexture.Get(), inverseHeightmap);
  pixelData = samples ? std::make_shared<const std::vector<HeightmapPixelData>>(std::move(*samples)) : nullptr;
  registeredHeightmap = heightmapTexture;
  registeredInverseHeightmap = inverseHeightmap;
}

}  // namespace Carvix

#pragma once
// A heightmap brush: a square grey image and the samples computed from it. The samples are an immutable shared
// list, so that a brush pass on the worker thread can hold them while the main thread computes new ones.

#include <memory>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Texture2D.h"
#include "tools/sculpting/HeightmapPixelData.h"

namespace Carvix {

class Carvix_HeightmapBrushSrc : public VornEngine::DataAsset {
 public:
  using PixelList = std::shared_ptr<const std::vector<HeightmapPixelData>>;

  VornEngine::Ref<VornEngine::Texture2D> heightmapTexture;
  bool inverseHeightmap = false;
  // The texture and flag that pixelData was last computed from.
  VornEngine::Ref<VornEngine::Texture2D> registeredHeightmap;
  bool registeredInverseHeightmap = false;
  // Null when the texture could not be read.
  PixelList pixelData;

  void HeightmapBrushSrc_CalculateHeightmapPixelData();
};

}  // namespace Carvix

#pragma once
// A named render pipeline. Only the standard pipeline exists: an asset marks a level or the graphics settings as
// using another one, so callers can take their other branches; nothing draws differently.

#include "platform/engine/DataAsset.h"

namespace VornEngine {

class RenderPipelineAsset : public DataAsset {
 public:
  // For the type table; make one with DataAsset::Create<RenderPipelineAsset>() and name it.
  RenderPipelineAsset() = default;
};

}  // namespace VornEngine

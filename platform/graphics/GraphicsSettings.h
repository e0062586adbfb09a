#pragma once
// Project-wide graphics choices. Each engine starts on the standard pipeline (no asset).

#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/RenderPipelineAsset.h"

namespace VornEngine {

class GraphicsSettings : public DataAsset {
 public:
  // For the type table only; the values are reached through the statics.
  GraphicsSettings() = default;

  // Null is the standard pipeline.
  static VornEngine::RenderPipelineAsset* RenderPipelineAsset();
  static void SetRenderPipelineAsset(VornEngine::RenderPipelineAsset* asset);

 private:
  Ref<VornEngine::RenderPipelineAsset> m_renderPipelineAsset;
};

}  // namespace VornEngine

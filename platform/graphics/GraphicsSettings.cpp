/*
 * Reads and writes the pipeline choice on the one GraphicsSettings object that PerEngineAsset
 * returns, so both statics see the same value.
 */
#include "platform/graphics/GraphicsSettings.h"

#include "platform/graphics/PerEngineAsset.h"

namespace VornEngine {

VornEngine::RenderPipelineAsset* GraphicsSettings::RenderPipelineAsset() {
  return PerEngineAsset<GraphicsSettings>().m_renderPipelineAsset.Get();
}

void GraphicsSettings::SetRenderPipelineAsset(VornEngine::RenderPipelineAsset* asset) {
  PerEngineAsset<GraphicsSettings>().m_renderPipelineAsset = asset;
}

}  // namespace VornEngine

#pragma once
// The quality levels "Low", "Medium" and "High", the level in force and a render pipeline asset per level. Each
// engine starts at "High" with no assets (the standard pipeline everywhere).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/RenderPipelineAsset.h"

namespace VornEngine {

class QualitySettings : public DataAsset {
 public:
  static constexpr int kLevelCount = 3;

  // For the type table only; the values are reached through the statics.
  QualitySettings() = default;

  // ---- Levels ----
  // In level order, lowest first.
  static const std::vector<std::string>& Names();
  static int GetQualityLevel();
  // A level outside the names throws ArgumentOutOfRangeException and keeps the current one.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  // A name that is no level throws ArgumentException and keeps the current one.
  static void SetQualityLevel(std::string_view name, bool applyExpensiveChanges = true);

  // ---- Pipelines ----
  // The asset of the current level; null is the standard pipeline.
  static VornEngine::RenderPipelineAsset* RenderPipeline();
  // Levels outside the names throw ArgumentOutOfRangeException.
  static VornEngine::RenderPipelineAsset* GetRenderPipelineAssetAt(int index);
  static void SetRenderPipelineAssetAt(int index, VornEngine::RenderPipelineAsset* asset);

  // ---- Fixed facts ----
  // Multisampling is never on.
  static int AntiAliasing() { return 1; }

 private:
  static int CheckedLevel(int index);

  int m_level = kLevelCount - 1;
  std::array<Ref<VornEngine::RenderPipelineAsset>, kLevelCount> m_pipelines;
};

}  // namespace VornEngine

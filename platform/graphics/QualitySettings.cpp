/*
 * Keeps the current level and the pipeline slots in one object per engine, fetched through
 * PerEngineAsset on each call. An index from a caller passes CheckedLevel before it is stored or
 * used on the array.
 */
#include "platform/graphics/QualitySettings.h"

#include <algorithm>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/graphics/PerEngineAsset.h"

namespace VornEngine {

const std::vector<std::string>& QualitySettings::Names() {
  static const std::vector<std::string> names{"Low", "Medium", "High"};
  return names;
}

int QualitySettings::CheckedLevel(int index) {
  // With kLevelCount at 3, indexes 0, 1 and 2 pass, while -1 and 3 throw.
  if (index < 0 || index >= kLevelCount) {
    throw ArgumentOutOfRangeException("There is no quality level " + std::to_string(index) + ".", "index");
  }
  return index;
}

// ---- Levels ----

int QualitySettings::GetQualityLevel() { return PerEngineAsset<QualitySettings>().m_level; }

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
  PerEngineAsset<QualitySettings>().m_level = CheckedLevel(index);
}

void QualitySettings::SetQualityLevel(std::string_view name, bool applyExpensiveChanges) {
  const std::vector<std::string>& names = Names();
  // The match is exact and case-sensitive: "High" is found at position 2, "high" is not found and
  // throws.
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) {
    throw ArgumentException("There is no quality level named \"" + std::string(name) + "\".", "name");
  }
  // The position in Names is the level itself, so the list must stay in level order.
  SetQualityLevel(static_cast<int>(found - names.begin()), applyExpensiveChanges);
}

// ---- Pipelines ----

VornEngine::RenderPipelineAsset* QualitySettings::RenderPipeline() {
  return GetRenderPipelineAssetAt(GetQualityLevel());
}

VornEngine::RenderPipelineAsset* QualitySettings::GetRenderPipelineAssetAt(int index) {
  return PerEngineAsset<QualitySettings>().m_pipelines[CheckedLevel(index)].Get();
}

void QualitySettings::SetRenderPipelineAssetAt(int index, VornEngine::RenderPipelineAsset* asset) {
  PerEngineAsset<QualitySettings>().m_pipelines[CheckedLevel(index)] = asset;
}

}  // namespace VornEngine

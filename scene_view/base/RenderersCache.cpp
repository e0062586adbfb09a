/*
 * Keeps renderers in one list and, at the same index of a second list, the settings to give back.
 * Add appends to both, Remove restores from the backup and then erases from both, and Clear
 * empties both; changing one list alone would hand settings to the wrong renderer.
 */
#include "scene_view/base/RenderersCache.h"

#include <algorithm>

#include "platform/graphics/SkinnedMeshRenderer.h"

namespace Arbelt::QvCommon {

using VornEngine::Renderer;
using VornEngine::SkinnedMeshRenderer;

void RenderersCache::Add(const std::vector<Renderer*>& renderers, bool forceRender,
                         bool forceMatrixRecalculationPerRender) {
  for (Renderer* renderer : renderers) Add(renderer, forceRender, forceMatrixRecalculationPerRender);
}

void RenderersCache::Remove(const std::vector<Renderer*>& renderers) {
  for (Renderer* renderer : renderers) Remove(renderer);
}

void RenderersCache::Add(Renderer* renderer, bool forceRender, bool forceMatrixRecalcuationPerRender) {
  if (!renderer) return;
  const bool wasEnabled = renderer->Enabled();
  bool wasRecalculating = false;
  if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer)) {
    // Read before the flag is overwritten, so that the backup holds the earlier value.
    wasRecalculating = skinned->ForceMatrixRecalculationPerRender();
    if (forceMatrixRecalcuationPerRender) skinned->SetForceMatrixRecalculationPerRender(true);
  }
  if (forceRender) {
    m_renderers.emplace_back(renderer);
    // An empty pair keeps the two lists the same length.
    m_settingsBackup.emplace_back();
  } else if (!renderer->ForceRenderingOff()) {
    renderer->SetEnabled(false);
    m_renderers.emplace_back(renderer);
    // For a renderer that is not skinned the second value is just false, and Remove ignores it
    // after its own cast fails.
    m_settingsBackup.emplace_back(wasEnabled, wasRecalculating);
  }
}

void RenderersCache::Remove(Renderer* renderer) {
  auto it = std::find_if(m_renderers.begin(), m_renderers.end(),
                         [renderer](const VornEngine::Ref<Renderer>& r) { return r == renderer; });
  if (!renderer || it == m_renderers.end()) return;
  const auto index = it - m_renderers.begin();
  const SettingsBackup& backup = m_settingsBackup[static_cast<std::size_t>(index)];
  if (backup.second) {
    if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer))
      skinned->SetForceMatrixRecalculationPerRender(*backup.second);
  }
  if (backup.first) renderer->SetEnabled(*backup.first);
  // Both restores come before this, since backup refers to the element erased here.
  m_settingsBackup.erase(m_settingsBackup.begin() + index);
  m_renderers.erase(it);
}

void RenderersCache::Clear() {
  m_renderers.clear();
  m_settingsBackup.clear();
}

void RenderersCache::Destroy() { VornEngine::Object::Destroy(this); }

}  // namespace Arbelt::QvCommon

#pragma once
// Renderers drawn by editor cameras, optionally all with one override material. A renderer added without
// forceRender is switched off so that only command buffers draw it, and Remove gives it back its switch and its
// skinned flag; one added with forceRender keeps rendering normally as well and Remove restores nothing.

#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"
#include "scene_view/base/IRenderersCache.h"

namespace Arbelt::QvCommon {

class RenderersCache : public VornEngine::ScriptBehaviour, public IRenderersCache {
 public:
  RenderersCache() = default;
  // Caches are built at run time and never copied with their object.
  RenderersCache& operator=(const RenderersCache&) = delete;

  // ---- IRenderersCache ----
  VornEngine::Event<>& Refreshed() override { return m_refreshed; }
  bool IsEmpty() const override { return m_renderers.empty(); }
  VornEngine::Material* MaterialOverride() const override { return m_materialOverride.Get(); }
  void SetMaterialOverride(VornEngine::Material* material) override { m_materialOverride = material; }
  const std::vector<VornEngine::Ref<VornEngine::Renderer>>& Renderers() const override { return m_renderers; }
  void Add(const std::vector<VornEngine::Renderer*>& renderers, bool forceRender,
           bool forceMatrixRecalculationPerRender) override;
  void Remove(const std::vector<VornEngine::Renderer*>& renderers) override;
  // A renderer forced off by its own flag is not cached unless forceRender is set.
  void Add(VornEngine::Renderer* renderer, bool forceRender, bool forceMatrixRecalcuationPerRender) override;
  // Renderers it does not hold are ignored.
  void Remove(VornEngine::Renderer* renderer) override;
  void Refresh() override { m_refreshed.Raise(); }
  // Forgets every renderer without restoring any.
  void Clear() override;
  void Destroy() override;

 private:
  // What Remove gives back: the enabled state and the skinned renderer's per-render recalculation flag as they
  // were before Add; empty values restore nothing.
  using SettingsBackup = std::pair<std::optional<bool>, std::optional<bool>>;

  VornEngine::Event<> m_refreshed;
  VornEngine::Ref<VornEngine::Material> m_materialOverride;
  std::vector<VornEngine::Ref<VornEngine::Renderer>> m_renderers;
  std::vector<SettingsBackup> m_settingsBackup;  // parallel to m_renderers
};

}  // namespace Arbelt::QvCommon

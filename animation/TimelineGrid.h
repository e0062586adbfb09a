#pragma once
// The timeline's background grid: six prebuilt line meshes (three levels of column lines, three of row lines, or
// the row separators alone when rows have a fixed height), moved and scaled per redraw so that zooming and
// scrolling rebuild nothing. Neighbouring levels cross-fade as the zoom passes them; a viewport 600 pixels wide or
// wider has no fade band.

#include <array>
#include <climits>
#include <memory>

#include "animation/TimelineCameraLink.h"
#include "animation/TimelineView.h"
#include "platform/engine/Behaviour.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

namespace Arbelt::DaRevadi {

class TimelineGrid : public VornEngine::ScriptBehaviour {
 public:
  static constexpr int k_levels = 3;

  // Also makes the six line materials.
  void Init(VornEngine::Camera* camera);
  void SetGridParameters(std::shared_ptr<TimelineGridParameters> parameters) {
    SetGridParameters(std::move(parameters), {4096, 4096});
  }
  // Rebuilds the six meshes for a viewport of that size.
  void SetGridParameters(std::shared_ptr<TimelineGridParameters> parameters, VornEngine::Vector2 viewportSize);
  // Throws InvalidOperationException "Call SetGridParameters method first" without parameters.
  void UpdateGraphics(const TimelineView& view);

  // Levels 0..2; absent meshes are null.
  VornEngine::Mesh* VerticalMesh(int level) const { return m_vertical[static_cast<size_t>(level)].Get(); }
  VornEngine::Mesh* HorizontalMesh(int level) const { return m_horizontal[static_cast<size_t>(level)].Get(); }
  VornEngine::Material* VerticalMaterial(int level) const { return m_verticalMaterials[static_cast<size_t>(level)].Get(); }
  VornEngine::Material* HorizontalMaterial(int level) const {
    return m_horizontalMaterials[static_cast<size_t>(level)].Get();
  }

  // Lines 1 .. n - 1 (n - 2 without drawLastLine) of n = ceil(repeat x count), spaced 1 / count, skipping every
  // skipLine-th; a lineLength up to 999 counts in hundreds.
  static VornEngine::Mesh* CreateGridMesh(int count, bool isVertical, int repeat, int lineLength, int skipLine,
                                          bool drawLastLine);

 protected:
  void OnDestroy() override;

 private:
  using Meshes = std::array<VornEngine::Ref<VornEngine::Mesh>, k_levels>;
  using Materials = std::array<VornEngine::Ref<VornEngine::Material>, k_levels>;

  void OnCommandBufferRefresh(VornEngine::CommandBuffer& buffer);
  void DestroyMeshes();

  TimelineCameraLink m_camera;
  std::shared_ptr<TimelineGridParameters> m_parameters;
  Meshes m_vertical;
  Meshes m_horizontal;
  Materials m_verticalMaterials;
  Materials m_horizontalMaterials;
  TimelineView m_view;
};

}  // namespace Arbelt::DaRevadi

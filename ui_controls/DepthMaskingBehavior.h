#pragma once
// Keeps an invisible depth-writing mask behind every region of the dock panel on its object, so that floating
// regions stacked over each other, and over 3D content drawn by windows, hide what lies behind them. The masks
// follow the regions' drags, resizes and placement; only top-level floating regions' masks draw.

#include <unordered_map>
#include <vector>

#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class DockPanel;
class Region;
class Resizer;

class DepthMaskingBehavior : public VornEngine::UI::UIBehaviour {
 public:
  struct DepthMask {
    VornEngine::Ref<VornEngine::UI::RectTransform> Transform;
    VornEngine::Ref<VornEngine::UI::Image> Graphic;
    int Depth = 0;
  };

  DepthMaskingBehavior& operator=(const DepthMaskingBehavior& other);

  // ---- Settings, read at creation ----
  void SetMaterial(VornEngine::Material* material) { m_depthMaskMaterial = material; }
  void SetOffset(float offset) { m_depthMaskOffset = offset; }
  void SetForegroundLayerObjects(std::vector<VornEngine::Ref<VornEngine::Transform>> objects) {
    m_foregroundLayerObjects = std::move(objects);
  }

  // The region's mask; null when it has none.
  const DepthMask* MaskOf(const Region& region) const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void CreateMask(Region& region);
  void ApplyDepth(Region& region, DepthMask& mask, int depth);
  void CopyRect(Region& region, DepthMask& mask);
  DepthMask* Find(Region* region);
  void OnDepthChanged(Region* region, int depth);
  void OnBeginDrag(Region* region);
  void OnDrag(Region* region);

  VornEngine::Ref<VornEngine::Material> m_depthMaskMaterial;
  float m_depthMaskOffset = 1.0f;
  VornEngine::Ref<DockPanel> m_root;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_depthMasks;
  std::vector<VornEngine::Ref<VornEngine::Transform>> m_foregroundLayerObjects;
  std::unordered_map<VornEngine::Ref<Region>, DepthMask> m_regionToDepthMask;
  std::vector<VornEngine::Ref<Region>> m_dragDepthMasks;
  VornEngine::Vector3 m_previousDragPosition;
  std::vector<VornEngine::ScopedConnection> m_connections;
};

}  // namespace Arbelt::UIControls

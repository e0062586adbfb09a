#pragma once
// The ray caster of one canvas: hits the graphics of that canvas under the pointer. A graphic is hit when it is
// active, drawn, a ray-cast target at the moment of the cast, not under a canvas group that lets rays through,
// contains the point and is not clipped away; hits come topmost (highest depth) first. On a canvas seen through a
// camera, 3D colliders in front can block hits behind them.
//
// Casting in steady state allocates nothing: the scratch list keeps its capacity, and the caller's result list
// keeps its own.

#include <vector>

#include "platform/engine/LayerMask.h"
#include "platform/ui/BaseRaycaster.h"

namespace VornEngine::UI {

class Canvas;
class Graphic;

class GraphicRaycaster : public BaseRaycaster {
 public:
  // What may block hits. 2D physics does not exist here, so TwoD blocks nothing (All blocks as ThreeD). The numbers
  // are stored in saved scenes and never change.
  enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

  GraphicRaycaster() = default;
  // A clone takes the settings, never the scratch state.
  GraphicRaycaster& operator=(const GraphicRaycaster& other);

  // ---- Settings ----
  // Skip graphics turned away from the viewer.
  bool IgnoreReversedGraphics() const { return m_ignoreReversedGraphics; }
  void SetIgnoreReversedGraphics(bool ignore) { m_ignoreReversedGraphics = ignore; }
  BlockingObjects GetBlockingObjects() const { return m_blockingObjects; }
  void SetBlockingObjects(BlockingObjects blocking) { m_blockingObjects = blocking; }
  // Layers of the colliders that block; all by default.
  int BlockingMask() const { return m_blockingMask; }
  void SetBlockingMask(int mask) { m_blockingMask = mask; }

  // ---- Casting ----
  void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
  // Null for an overlay (and for a camera canvas without a camera, which is placed as one); the root's camera for
  // a camera canvas; a world canvas's own camera, else the main camera.
  Camera* EventCamera() const override;
  // Overlays rank by their canvas's sorting order and their root's render order; others leave it to the camera.
  int SortOrderPriority() const override;
  int RenderOrderPriority() const override;

 private:
  Canvas* GetCanvas() const;
  bool IsOverlay(const Canvas& canvas) const;

  bool m_ignoreReversedGraphics = true;
  BlockingObjects m_blockingObjects = BlockingObjects::None;
  int m_blockingMask = LayerMask::Everything;
  // Hits of the current cast only; emptied before Raycast returns.
  std::vector<const Graphic*> m_hits;
};

}  // namespace VornEngine::UI

#pragma once
// The drag handle on an edge or corner of a region. Between two docked regions it moves the split of their flexible
// sizes; on a floating region it moves the region's edges, never below its layout minimum plus the handle's
// thickness. Directions: m_dx +1 the right edge, -1 the left one; m_dy +1 the top edge, -1 the bottom one; 0 leaves
// the axis alone. A docked handle works only when exactly one direction is set and it points at the sibling region.

#include <optional>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class Region;

class Resizer : public VornEngine::UI::UIBehaviour,
                public VornEngine::UI::IPointerEnterHandler,
                public VornEngine::UI::IPointerExitHandler,
                public VornEngine::UI::IInitializePotentialDragHandler,
                public VornEngine::UI::IBeginDragHandler,
                public VornEngine::UI::IDragHandler,
                public VornEngine::UI::IEndDragHandler {
 public:
  using ResizerEvent = VornEngine::Event<Resizer*, Region*>;

  // ---- Class-wide events ----
  static ResizerEvent BeginResize;
  static ResizerEvent Resize;
  static ResizerEvent EndResize;
  static void ResetClassEvents();

  Resizer& operator=(const Resizer& other);

  // ---- Settings ----
  void SetDirection(float dx, float dy) {
    m_dx = dx;
    m_dy = dy;
  }
  float Dx() const { return m_dx; }
  float Dy() const { return m_dy; }
  void SetCursor(VornEngine::Texture2D* cursor) { m_cursor = cursor; }
  // True: the panel's layout groups are rebuilt after each step, not only at the next canvas update.
  bool ForceRebuildLayoutImmediate() const { return m_forceRebuildLayoutImmediate; }
  void SetForceRebuildLayoutImmediate(bool value) { m_forceRebuildLayoutImmediate = value; }

  // ---- State ----
  Region* OwnerRegion() const { return m_region.Get(); }
  bool IsEnabled() const { return m_isEnabled; }
  bool IsFree() const { return m_isFree; }
  bool IsDragging() const { return m_isDragging; }
  VornEngine::UI::LayoutElement* SiblingLayout() const { return m_siblingLayout.Get(); }
  // Re-reads where the region sits, at the end of this frame.
  void UpdateState();

  // ---- Event handlers ----
  void OnPointerEnter(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override;
  void OnInitializePotentialDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnBeginDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnEndDrag(VornEngine::UI::PointerEventData& eventData) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  VornEngine::Routine UpdateStateAtEndOfFrame();
  void ReadState();
  void TakeCursor();
  bool CanResize() const;
  void DockedStep(VornEngine::UI::PointerEventData& eventData);
  void FreeStep(VornEngine::UI::PointerEventData& eventData);
  void RebuildGroups();

  VornEngine::Ref<VornEngine::Texture2D> m_cursor;
  VornEngine::Ref<Region> m_region;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_parentRect;
  VornEngine::Ref<VornEngine::UI::LayoutElement> m_layout;
  VornEngine::Ref<VornEngine::UI::LayoutElement> m_siblingLayout;
  bool m_isEnabled = false;
  bool m_isFree = false;
  float m_dx = -1.0f;
  float m_dy = -1.0f;
  VornEngine::Vector2 m_adjustment;
  bool m_isDragging = false;
  bool m_forceRebuildLayoutImmediate = true;
  std::optional<std::vector<VornEngine::Ref<VornEngine::UI::LayoutGroup>>> m_layoutGroups;
};

}  // namespace Arbelt::UIControls

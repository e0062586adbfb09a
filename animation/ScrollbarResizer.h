#pragma once
// The timeline zooms by resizing its scrollbars' handles: a resizer sits on each end of a handle, and dragging one
// end makes the handle longer or shorter while the other end stays, resizing the scroll view's content to match
// (a shorter handle is a closer zoom). The handle keeps between 15 % of the sliding area and ratio 0.9999, the
// dragged end stays inside the sliding area, and the value is left within 0.0001 .. 0.9999 when the drag ends.
// Only left-to-right and bottom-to-top scrollbars are supported; others throw NotSupportedException.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace Arbelt::DaRevadi {

class ScrollbarResizer : public VornEngine::ScriptBehaviour,
                         public VornEngine::UI::IInitializePotentialDragHandler,
                         public VornEngine::UI::IBeginDragHandler,
                         public VornEngine::UI::IDragHandler,
                         public VornEngine::UI::IDropHandler,
                         public VornEngine::UI::IEndDragHandler {
 public:
  static constexpr float k_minSize = 0.15f;
  static constexpr float k_minValue = 0.0001f;
  static constexpr float k_maxValue = 0.9999f;

  // This end's origin in the scrollbar rectangle's local space.
  VornEngine::Vector2 Position() const;
  bool IsVertical() const;
  // The right end of a left-to-right scrollbar, the lower end of a bottom-to-top one.
  bool IsEnd() const;

  void OnInitializePotentialDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnBeginDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrop(VornEngine::UI::PointerEventData& eventData) override;
  void OnEndDrag(VornEngine::UI::PointerEventData& eventData) override;

  // Keeps the scrollbar's value within k_minValue .. k_maxValue.
  static void ClampValue(VornEngine::UI::Scrollbar& scrollbar);

 protected:
  void OnCreate() override;

 private:
  bool LocalPoint(const VornEngine::UI::PointerEventData& eventData, VornEngine::Vector2& point) const;
  VornEngine::Vector2 ClampPoint(VornEngine::Vector2 point, float size, float delta) const;

  VornEngine::Ref<VornEngine::UI::Scrollbar> m_scrollbar;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_scrollbarRect;
  VornEngine::Ref<ScrollbarResizer> m_other;
  VornEngine::Ref<VornEngine::UI::ScrollRect> m_scrollView;
  VornEngine::Vector2 m_beginDragPoint;
  VornEngine::Vector2 m_beginDragPosition;
  bool m_isDragging = false;
};

}  // namespace Arbelt::DaRevadi

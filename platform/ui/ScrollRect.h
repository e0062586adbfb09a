#pragma once
// A view onto content larger than itself: the content moves inside the viewport (its own rectangle when none is
// set) by dragging, the wheel, inertia, an elastic return and scrollbars. Every movement goes through
// SetContentAnchoredPosition or SetNormalizedPosition, so a derived view sees them all.
//
// Positions are normalized per axis: 0 at the left or bottom, 1 at the right or top; content no larger than the
// view reads 0 and cannot be moved by setting it. onValueChanged is raised at most once a frame (late in it), only
// when the position changed. A bar that hides automatically shows only while the content overflows its axis; with
// AutoHideAndExpandViewport the viewport also gives it its room (its size plus the spacing) while it shows.

#include "platform/engine/Delegate.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/VornEvent.h"

namespace VornEngine::UI {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
  enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };
  class ScrollRectEvent : public VornEvent<Vector2> {};

  ScrollRect() = default;

  // ---- Parts ----
  RectTransform* Content() const { return m_content.Get(); }
  void SetContent(RectTransform* content) { m_content = content; }
  RectTransform* Viewport() const { return m_viewport.Get(); }
  void SetViewport(RectTransform* viewport) { m_viewport = viewport; }
  Scrollbar* HorizontalScrollbar() const { return m_horizontalScrollbar.Get(); }
  void SetHorizontalScrollbar(Scrollbar* scrollbar);
  Scrollbar* VerticalScrollbar() const { return m_verticalScrollbar.Get(); }
  void SetVerticalScrollbar(Scrollbar* scrollbar);
  ScrollbarVisibility HorizontalScrollbarVisibility() const { return m_horizontalScrollbarVisibility; }
  void SetHorizontalScrollbarVisibility(ScrollbarVisibility visibility) { m_horizontalScrollbarVisibility = visibility; }
  ScrollbarVisibility VerticalScrollbarVisibility() const { return m_verticalScrollbarVisibility; }
  void SetVerticalScrollbarVisibility(ScrollbarVisibility visibility) { m_verticalScrollbarVisibility = visibility; }
  float HorizontalScrollbarSpacing() const { return m_horizontalScrollbarSpacing; }
  void SetHorizontalScrollbarSpacing(float spacing) { m_horizontalScrollbarSpacing = spacing; }
  float VerticalScrollbarSpacing() const { return m_verticalScrollbarSpacing; }
  void SetVerticalScrollbarSpacing(float spacing) { m_verticalScrollbarSpacing = spacing; }

  // ---- Movement settings ----
  bool Horizontal() const { return m_horizontal; }
  void SetHorizontal(bool value) { m_horizontal = value; }
  bool Vertical() const { return m_vertical; }
  void SetVertical(bool value) { m_vertical = value; }
  ScrollRect::MovementType GetMovementType() const { return m_movementType; }
  void SetMovementType(ScrollRect::MovementType type) { m_movementType = type; }
  // Seconds the elastic return takes, roughly.
  float Elasticity() const { return m_elasticity; }
  void SetElasticity(float seconds) { m_elasticity = seconds; }
  bool Inertia() const { return m_inertia; }
  void SetInertia(bool value) { m_inertia = value; }
  // The share of the velocity kept after one second.
  float DecelerationRate() const { return m_decelerationRate; }
  void SetDecelerationRate(float rate) { m_decelerationRate = rate; }
  // Content units per wheel notch.
  float ScrollSensitivity() const { return m_scrollSensitivity; }
  void SetScrollSensitivity(float sensitivity) { m_scrollSensitivity = sensitivity; }

  // ---- Position ----
  Vector2 Velocity() const { return m_velocity; }
  void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
  void StopMovement() { m_velocity = Vector2::zero; }
  Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedAlong(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float VerticalNormalizedPosition() const { return NormalizedAlong(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  ScrollRectEvent& OnValueChanged() { return m_onValueChanged; }
  const ScrollRectEvent& OnValueChanged() const { return m_onValueChanged; }
  void SetOnValueChanged(const ScrollRectEvent& event) { m_onValueChanged = event; }

  // ---- Event handlers ----
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 protected:
  // ---- Movement hooks ----
  virtual void SetContentAnchoredPosition(Vector2 position);
  virtual void SetNormalizedPosition(float value, int axis);

  // ---- Lifecycle ----
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void OnRectTransformDimensionsChange() override;

 private:
  RectTransform* ViewRect() const;
  bool Scrolls(int axis) const { return axis == 0 ? m_horizontal : m_vertical; }
  // Bounds of the view and of the content in the view's local space; content smaller than the view is taken as
  // the view's size around its pivot.
  void UpdateBounds();
  float NormalizedAlong(int axis) const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void UpdateScrollbars(Vector2 offset);
  void UpdateScrollbarVisibility();
  void FitViewportBeside(Scrollbar& bar, int axis, bool shown);
  void ListenTo(Scrollbar* scrollbar, int axis, bool listen);
  void UpdatePrevData();

  Ref<RectTransform> m_content;
  Ref<RectTransform> m_viewport;
  Ref<Scrollbar> m_horizontalScrollbar;
  Ref<Scrollbar> m_verticalScrollbar;
  ScrollbarVisibility m_horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
  ScrollbarVisibility m_verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
  float m_horizontalScrollbarSpacing = 0.0f;
  float m_verticalScrollbarSpacing = 0.0f;
  bool m_horizontal = true;
  bool m_vertical = true;
  MovementType m_movementType = MovementType::Elastic;
  float m_elasticity = 0.1f;
  bool m_inertia = true;
  float m_decelerationRate = 0.135f;
  float m_scrollSensitivity = 1.0f;
  ScrollRectEvent m_onValueChanged;

  Vector2 m_velocity;
  bool m_dragging = false;
  bool m_scrolling = false;
  Vector2 m_pointerStartLocalCursor;
  Vector2 m_contentStartPosition;
  VornEngine::Rect m_viewBounds;
  VornEngine::Rect m_contentBounds;
  bool m_hasPrevData = false;
  VornEngine::Rect m_prevViewBounds;
  VornEngine::Rect m_prevContentBounds;
  Vector2 m_prevPosition;
};

}  // namespace VornEngine::UI

#pragma once
// One button of the anchor-preset picker: a small diagram of a layout rectangle's anchors (corner markers, alignment
// lines, stretch arrows, pivot marker) drawn from its template rectangle, and the operations that apply the
// template's anchors, pivot and position to another rectangle.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::DaRevadi {

class AnchorPreset : public VornEngine::ScriptBehaviour {
 public:
  enum class HAlign { Custom = 0, Left = 1, Center = 2, Right = 3, Stretch = 4 };
  enum class VAlign { Custom = 0, Top = 1, Middle = 2, Bottom = 3, Stretch = 4 };
  using Rect = VornEngine::UI::RectTransform;

  // ---- Template data ----
  // The small rectangle drawn inside the button.
  VornEngine::Ref<Rect> m_element;
  // Its anchors, pivot and position define the preset.
  VornEngine::Ref<Rect> m_template;
  VornEngine::Ref<Rect> m_topLeftAnchor;
  VornEngine::Ref<Rect> m_topRightAnchor;
  VornEngine::Ref<Rect> m_bottomRightAnchor;
  VornEngine::Ref<Rect> m_bottomLeftAnchor;
  VornEngine::Ref<Rect> m_pivot;
  VornEngine::Ref<Rect> m_horizontalStretchArrow;
  VornEngine::Ref<Rect> m_verticalStreatchArrow;
  VornEngine::Ref<Rect> m_horizontalAlignmentLine;
  VornEngine::Ref<Rect> m_verticalAlignmentLine;
  bool m_isPositionVisble = false;

  // ---- Markers ----
  bool IsPivotVisible() const;
  void SetIsPivotVisible(bool value);
  bool IsPositionVisible() const { return m_isPositionVisble; }
  // Acts only on a change: on draws the element at the template's layout, off at a fixed 17 x 17 in the middle.
  void SetIsPositionVisible(bool value);

  // ---- Alignment of the template's anchors ----
  bool IsLeftAligned() const;
  bool IsCenterAligned() const;
  bool IsRightAligned() const;
  bool IsHorizontallyStretched() const;
  bool IsTopAligned() const;
  bool IsMiddleAligned() const;
  bool IsBottomAligned() const;
  bool IsVerticallyStretched() const;
  // The first test that holds, else Custom.
  HAlign HorizontalAlignment() const;
  VAlign VerticalAlignment() const;

  // ---- Applying ----
  void CopyFrom(const AnchorPreset& other);
  // Into the template and the pivot marker, then draws again.
  void CopyFrom(const Rect& rect);
  // The template's anchors (keeping the rectangle's place and size), optionally its pivot and its position.
  void CopyTo(Rect& rect, bool copyPivot, bool copyPosition) const;
  void UpdateVisuals();

  // ---- Helpers ----
  // Anchor minimum and maximum, anchored position, size delta, minimum and maximum offsets, in this order.
  static void Copy(Rect& to, const Rect& from);
  static bool Approximately(float a, float b);
  static VornEngine::Vector2 SetX(VornEngine::Vector2 v, float x) { return {x, v.y}; }
  static VornEngine::Vector2 SetY(VornEngine::Vector2 v, float y) { return {v.x, y}; }

 protected:
  void OnFirstFrame() override;

 private:
  // Whether the template's anchor minimum and maximum on the axis are approximately these.
  bool AnchorsAt(bool vertical, float min, float max) const;
};

}  // namespace Arbelt::DaRevadi

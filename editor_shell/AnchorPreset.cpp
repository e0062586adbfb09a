/*
 * Reads a template rectangle's anchors, names their alignment on each axis, and draws that as
 * lines, arrows and corner markers. The alignment tests all go through AnchorsAt, and
 * UpdateVisuals turns their answers into visible parts. CopyFrom changes the template and draws
 * again, while CopyTo leaves the preset as it is and writes the template's layout to another
 * rectangle. The template must be set, as it is used without a check; the drawn parts may be
 * missing.
 */
#include "editor_shell/AnchorPreset.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

using VornEngine::Vector2;
using Axis = VornEngine::UI::RectTransform::Axis;
using Edge = VornEngine::UI::RectTransform::Edge;

namespace {
void Show(const VornEngine::Ref<AnchorPreset::Rect>& rect, bool visible) {
  if (rect) rect->SceneObject()->SetActive(visible);
}
// Anchors and pivot share one point, so the marker's own matching corner is pinned there: with (0,
// 1) its top left corner hangs on the parent's top left.
void Place(const VornEngine::Ref<AnchorPreset::Rect>& marker, Vector2 corner) {
  if (!marker) return;
  marker->SetAnchorMin(corner);
  marker->SetAnchorMax(corner);
  marker->SetPivot(corner);
}
}  // namespace

bool AnchorPreset::Approximately(float a, float b) {
  // The tolerance is a millionth of the larger value, with a small floor near zero. So 0.5 and
  // 0.5000001 match, while 0.5 and 0.50001 do not. Without the floor 0 would not equal 0, as the
  // comparison is strict.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), VornEngine::Mathf::Epsilon * 8);
}

bool AnchorPreset::AnchorsAt(bool vertical, float min, float max) const {
  const Vector2 anchorMin = m_template->AnchorMin();
  const Vector2 anchorMax = m_template->AnchorMax();
  return vertical ? Approximately(anchorMin.y, min) && Approximately(anchorMax.y, max)
                  : Approximately(anchorMin.x, min) && Approximately(anchorMax.x, max);
}

// Equal minimum and maximum pin the axis to one point; 0 and 1 stretch it over the parent. On the
// vertical axis 1 is the top.
bool AnchorPreset::IsLeftAligned() const { return AnchorsAt(false, 0, 0); }
bool AnchorPreset::IsCenterAligned() const { return AnchorsAt(false, 0.5f, 0.5f); }
bool AnchorPreset::IsRightAligned() const { return AnchorsAt(false, 1, 1); }
bool AnchorPreset::IsHorizontallyStretched() const { return AnchorsAt(false, 0, 1); }
bool AnchorPreset::IsTopAligned() const { return AnchorsAt(true, 1, 1); }
bool AnchorPreset::IsMiddleAligned() const { return AnchorsAt(true, 0.5f, 0.5f); }
bool AnchorPreset::IsBottomAligned() const { return AnchorsAt(true, 0, 0); }
bool AnchorPreset::IsVerticallyStretched() const { return AnchorsAt(true, 0, 1); }

AnchorPreset::HAlign AnchorPreset::HorizontalAlignment() const {
  if (IsLeftAligned()) return HAlign::Left;
  if (IsCenterAligned()) return HAlign::Center;
  if (IsRightAligned()) return HAlign::Right;
  if (IsHorizontallyStretched()) return HAlign::Stretch;
  return HAlign::Custom;
}

AnchorPreset::VAlign AnchorPreset::VerticalAlignment() const {
  if (IsTopAligned()) return VAlign::Top;
  if (IsMiddleAligned()) return VAlign::Middle;
  if (IsBottomAligned()) return VAlign::Bottom;
  if (IsVerticallyStretched()) return VAlign::Stretch;
  return VAlign::Custom;
}

// The marker's active flag is the only state. Without a marker this is false, and setting it does
// nothing.
bool AnchorPreset::IsPivotVisible() const { return m_pivot && m_pivot->SceneObject()->ActiveSelf(); }

void AnchorPreset::SetIsPivotVisible(bool value) { Show(m_pivot, value); }

void AnchorPreset::SetIsPositionVisible(bool value) {
  if (m_isPositionVisble == value) return;
  // Kept even when there is no element to draw.
  m_isPositionVisble = value;
  if (!m_element) return;
  if (value) {
    Copy(*m_element, *m_template);
    return;
  }
  m_element->SetPivot({0.5f, 0.5f});
  m_element->SetAnchorMin({0.25f, 0.25f});
  m_element->SetAnchorMax({0.75f, 0.75f});
  // Sizes come after the anchors, as they are worked out against them: in a parent 40 wide the
  // anchors span 20, so a width of 17 is stored as a size delta of -3.
  m_element->SetSizeWithCurrentAnchors(Axis::Horizontal, 17);
  m_element->SetSizeWithCurrentAnchors(Axis::Vertical, 17);
  m_element->SetAnchoredPosition({0, 0});
}

// Puts the pivot marker at the template's pivot point within its parent before the first drawing.
void AnchorPreset::OnFirstFrame() {
  if (m_pivot) {
    const Vector2 pivot = m_template->Pivot();
    m_pivot->SetAnchorMin(pivot);
    m_pivot->SetAnchorMax(pivot);
    m_pivot->SetPivot(pivot);
  }
  UpdateVisuals();
}

void AnchorPreset::UpdateVisuals() {
  const bool horizontallyStretched = IsHorizontallyStretched();
  const bool verticallyStretched = IsVerticallyStretched();
  Show(m_horizontalStretchArrow, horizontallyStretched);
  Show(m_verticalStreatchArrow, verticallyStretched);
  const bool left = IsLeftAligned(), center = IsCenterAligned(), right = IsRightAligned();
  const bool top = IsTopAligned(), middle = IsMiddleAligned(), bottom = IsBottomAligned();
  Show(m_horizontalAlignmentLine, (left || center || right) && !horizontallyStretched);
  Show(m_verticalAlignmentLine, (top || middle || bottom) && !verticallyStretched);

  // Moves the line only for a known alignment; otherwise it is already hidden and its old place
  // does not matter.
  if (Rect* line = m_horizontalAlignmentLine.Get()) {
    if (left) {
      line->SetInsetAndSizeFromParentEdge(Edge::Left, 0, 1);
    } else if (right) {
      line->SetInsetAndSizeFromParentEdge(Edge::Right, 0, 1);
    } else if (center) {
      line->SetOffsetMin(SetX(line->OffsetMin(), -0.5f));
      line->SetOffsetMax(SetX(line->OffsetMax(), 0.5f));
      line->SetAnchorMin(SetX(line->AnchorMin(), 0.5f));
      line->SetAnchorMax(SetX(line->AnchorMax(), 0.5f));
      line->SetAnchoredPosition({0, 0});
    }
  }
  if (Rect* line = m_verticalAlignmentLine.Get()) {
    if (top) {
      line->SetInsetAndSizeFromParentEdge(Edge::Top, 0, 1);
    } else if (bottom) {
      line->SetInsetAndSizeFromParentEdge(Edge::Bottom, 0, 1);
    } else if (middle) {
      line->SetOffsetMin(SetY(line->OffsetMin(), -0.5f));
      line->SetOffsetMax(SetY(line->OffsetMax(), 0.5f));
      line->SetAnchorMin(SetY(line->AnchorMin(), 0.5f));
      line->SetAnchorMax(SetY(line->AnchorMax(), 0.5f));
      line->SetAnchoredPosition({0, 0});
    }
  }

  // Both axes must be recognised: a left-aligned preset with custom vertical anchors shows no
  // corner markers.
  const bool markers = HorizontalAlignment() != HAlign::Custom && VerticalAlignment() != VAlign::Custom;
  const Vector2 min = m_template->AnchorMin();
  const Vector2 max = m_template->AnchorMax();
  for (const VornEngine::Ref<Rect>* marker : {&m_topLeftAnchor, &m_topRightAnchor, &m_bottomRightAnchor, &m_bottomLeftAnchor})
    Show(*marker, markers);
  if (!markers) return;
  // Markers meet where an axis is not stretched. Left with vertical stretch has anchors (0, 0) and
  // (0, 1), so the top two share (0, 1) and the bottom two (0, 0).
  Place(m_topLeftAnchor, {min.x, max.y});
  Place(m_topRightAnchor, {max.x, max.y});
  Place(m_bottomRightAnchor, {max.x, min.y});
  Place(m_bottomLeftAnchor, {min.x, min.y});
}

void AnchorPreset::CopyFrom(const AnchorPreset& other) {
  CopyFrom(*other.m_template);
  UpdateVisuals();
}

void AnchorPreset::CopyFrom(const Rect& rect) {
  Copy(*m_template, rect);
  if (m_pivot) Copy(*m_pivot, rect);
  UpdateVisuals();
}

void AnchorPreset::CopyTo(Rect& rect, bool copyPivot, bool copyPosition) const {
  // Position and size are read before the anchors change, since new anchors can alter both.
  const VornEngine::Vector3 localPosition = rect.LocalPosition();
  const VornEngine::Rect size = rect.Rect();
  rect.SetAnchorMin(m_template->AnchorMin());
  rect.SetAnchorMax(m_template->AnchorMax());
  rect.SetLocalPosition(localPosition);
  if (copyPivot) {
    rect.SetPivot(m_template->Pivot());
    rect.SetSizeWithCurrentAnchors(Axis::Horizontal, size.width);
    rect.SetSizeWithCurrentAnchors(Axis::Vertical, size.height);
  }
  if (!copyPosition) return;
  // An axis whose anchors coincide keeps its size; a stretched one gets zero offsets and fills the
  // span. With x from 0 to 1, y at 1 and a height of 30, the width follows the parent and the
  // height stays 30.
  const bool fixedX = Approximately(rect.AnchorMin().x, rect.AnchorMax().x);
  const bool fixedY = Approximately(rect.AnchorMin().y, rect.AnchorMax().y);
  const Vector2 offsetMin = rect.OffsetMin();
  const Vector2 offsetMax = rect.OffsetMax();
  rect.SetOffsetMin({fixedX ? offsetMin.x : 0, fixedY ? offsetMin.y : 0});
  rect.SetOffsetMax({fixedX ? offsetMax.x : 0, fixedY ? offsetMax.y : 0});
  if (fixedX) rect.SetSizeWithCurrentAnchors(Axis::Horizontal, size.width);
  if (fixedY) rect.SetSizeWithCurrentAnchors(Axis::Vertical, size.height);
  // Last, because setting offsets and sizes also moves the rectangle.
  rect.SetAnchoredPosition(m_template->AnchoredPosition());
}

// The pivot is not copied. Anchored position depends on it, so the offsets, which do not, are
// written last and decide. Position 10 and size 20 at pivot 0 span 10 to 30; at pivot 0.5 they
// would span 0 to 20 until the offsets correct it.
void AnchorPreset::Copy(Rect& to, const Rect& from) {
  to.SetAnchorMin(from.AnchorMin());
  to.SetAnchorMax(from.AnchorMax());
  to.SetAnchoredPosition(from.AnchoredPosition());
  to.SetSizeDelta(from.SizeDelta());
  to.SetOffsetMin(from.OffsetMin());
  to.SetOffsetMax(from.OffsetMax());
}

}  // namespace Arbelt::DaRevadi

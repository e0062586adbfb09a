#pragma once
// Children in a row or a column. Along the line each child gets its preferred size plus a share of the surplus
// by flexible weight (forced expansion makes every weight at least 1); with less room than preferred every child
// moves from its minimum towards its preferred size by the same fraction; below the minimum, the minimum.
// Across the line controlled children fill when flexible, else take their preferred size capped by the room.
// Uncontrolled children keep their size; leftover space is placed by the child alignment.

#include "platform/ui/LayoutGroup.h"

namespace VornEngine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  // ---- Settings ----
  float Spacing() const { return m_spacing; }  // may be negative: children overlap
  void SetSpacing(float spacing) { SetProperty(m_spacing, spacing); }
  bool ChildForceExpandWidth() const { return m_childForceExpandWidth; }
  void SetChildForceExpandWidth(bool value) { SetProperty(m_childForceExpandWidth, value); }
  bool ChildForceExpandHeight() const { return m_childForceExpandHeight; }
  void SetChildForceExpandHeight(bool value) { SetProperty(m_childForceExpandHeight, value); }
  bool ChildControlWidth() const { return m_childControlWidth; }
  void SetChildControlWidth(bool value) { SetProperty(m_childControlWidth, value); }
  bool ChildControlHeight() const { return m_childControlHeight; }
  void SetChildControlHeight(bool value) { SetProperty(m_childControlHeight, value); }
  bool ChildScaleWidth() const { return m_childScaleWidth; }
  void SetChildScaleWidth(bool value) { SetProperty(m_childScaleWidth, value); }
  bool ChildScaleHeight() const { return m_childScaleHeight; }
  void SetChildScaleHeight(bool value) { SetProperty(m_childScaleHeight, value); }
  bool ReverseArrangement() const { return m_reverseArrangement; }
  void SetReverseArrangement(bool value) { SetProperty(m_reverseArrangement, value); }

 protected:
  HorizontalOrVerticalLayoutGroup() = default;

  // ---- For the row and the column ----
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  struct ChildSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
  };
  ChildSizes GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand) const;

  float m_spacing = 0.0f;
  bool m_childForceExpandWidth = true;
  bool m_childForceExpandHeight = true;
  bool m_childControlWidth = true;
  bool m_childControlHeight = true;
  bool m_childScaleWidth = false;
  bool m_childScaleHeight = false;
  bool m_reverseArrangement = false;
};

}  // namespace VornEngine::UI

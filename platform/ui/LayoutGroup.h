#pragma once
// The base of the groups that place their children: padding, alignment of leftover space, the children taking
// part (active, not ignoring layout, in sibling order), the sizes the group asks of its own parent, and the
// placing of one child along one axis from the group's upper left corner. Setting a value that differs marks
// the layout for rebuild.

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/DrivenRectTransformTracker.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/ILayoutGroup.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UIBehaviour.h"

namespace VornEngine::UI {

class RectTransform;

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
 public:
  // ---- Settings ----
  const RectOffset& Padding() const { return m_padding; }
  void SetPadding(const RectOffset& padding) { SetProperty(m_padding, padding); }
  TextAnchor ChildAlignment() const { return m_childAlignment; }
  void SetChildAlignment(TextAnchor alignment) { SetProperty(m_childAlignment, alignment); }

  // ---- Layout input ----
  // Collects the children taking part; derived groups then compute their sizes.
  void CalculateLayoutInputHorizontal() override;
  float MinWidth() const override { return m_totalMinSize.x; }
  float PreferredWidth() const override { return m_totalPreferredSize.x; }
  float FlexibleWidth() const override { return m_totalFlexibleSize.x; }
  float MinHeight() const override { return m_totalMinSize.y; }
  float PreferredHeight() const override { return m_totalPreferredSize.y; }
  float FlexibleHeight() const override { return m_totalFlexibleSize.y; }
  int LayoutPriority() const override { return 0; }

 protected:
  LayoutGroup() = default;

  // ---- For derived groups ----
  RectTransform& OwnRect() const;
  const std::vector<Ref<RectTransform>>& RectChildren() const { return m_rectChildren; }
  float GetTotalMinSize(int axis) const { return m_totalMinSize[axis]; }
  float GetTotalPreferredSize(int axis) const { return m_totalPreferredSize[axis]; }
  float GetTotalFlexibleSize(int axis) const { return m_totalFlexibleSize[axis]; }
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // Where content of the given size (padding excluded) starts on the axis, leftover space placed by alignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // pos is the distance of the child's near edge from the group's left (x) or top (y) edge; the child's size
  // on the axis is kept, or set to size. The scale factor counts the child's scale into its extent.
  void SetChildAlongAxis(RectTransform& child, int axis, float pos) { SetChildAlongAxisWithScale(child, axis, pos, 1.0f); }
  void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    SetChildAlongAxisWithScale(child, axis, pos, size, 1.0f);
  }
  void SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float scaleFactor);
  void SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float size, float scaleFactor);
  // Anchors on the upper left and the size set, the position left for a later pass.
  void SetChildAnchorsAndSize(RectTransform& child, const Vector2& size);
  bool IsRootLayoutGroup() const;
  void SetDirty();
  template <class T>
  void SetProperty(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }

  // ---- Hooks ----
  void OnEnable() override { SetDirty(); }
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnChildrenChanged() override { SetDirty(); }

 private:
  RectOffset m_padding;
  TextAnchor m_childAlignment = TextAnchor::UpperLeft;
  DrivenRectTransformTracker m_tracker;
  std::vector<Ref<RectTransform>> m_rectChildren;
  Vector2 m_totalMinSize;
  Vector2 m_totalPreferredSize;
  Vector2 m_totalFlexibleSize;
};

}  // namespace VornEngine::UI

#include "platform/ui/LayoutGroup.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ComponentRoles.h"
#include "platform/ui/ILayoutIgnorer.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {
namespace {
bool IgnoresLayout(const RectTransform& rect) {
  for (Component* c : rect.SceneObject()->GetComponents()) {
    if (!ComponentRoles::Of(*c).layoutIgnorer || !ComponentRoles::IsActive(*c)) continue;
    if (dynamic_cast<const ILayoutIgnorer&>(*c).IgnoreLayout()) return true;
  }
  return false;
}
}  // namespace

// ---- Layout input ----

void LayoutGroup::CalculateLayoutInputHorizontal() {
  m_rectChildren.clear();
  RectTransform& rect = OwnRect();
  for (int i = 0; i < rect.ChildCount(); ++i) {
    RectTransform* child = ComponentRoles::AsRect(rect.GetChild(i));
    if (!child || !child->SceneObject()->ActiveInHierarchy() || IgnoresLayout(*child)) continue;
    m_rectChildren.emplace_back(child);
  }
  m_tracker.Clear();
}

// ---- For derived groups ----

RectTransform& LayoutGroup::OwnRect() const { return static_cast<RectTransform&>(*Transform()); }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  m_totalMinSize[axis] = totalMin;
  m_totalPreferredSize[axis] = totalPreferred;
  m_totalFlexibleSize[axis] = totalFlexible;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float requiredSpace = requiredSpaceWithoutPadding +
                        static_cast<float>(axis == 0 ? m_padding.Horizontal() : m_padding.Vertical());
  float surplus = OwnRect().Rect().Size()[axis] - requiredSpace;
  return static_cast<float>(axis == 0 ? m_padding.Left() : m_padding.Top()) + surplus * GetAlignmentOnAxis(axis);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int anchor = static_cast<int>(m_childAlignment);
  return static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float scaleFactor) {
  m_tracker.Add(*this, child,
                DrivenTransformProperties::Anchors |
                    (axis == 0 ? DrivenTransformProperties::AnchoredPositionX : DrivenTransformProperties::AnchoredPositionY));
  child.SetAnchorMin(Vector2::up);
  child.SetAnchorMax(Vector2::up);
  Vector2 anchored = child.AnchoredPosition();
  float extent = child.SizeDelta()[axis] * scaleFactor;
  anchored[axis] = axis == 0 ? pos + extent * child.Pivot()[axis] : -pos - extent * (1.0f - child.Pivot()[axis]);
  child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float size, float scaleFactor) {
  m_tracker.Add(*this, child,
                DrivenTransformProperties::Anchors |
                    (axis == 0 ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::SizeDeltaX
                               : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::SizeDeltaY));
  child.SetAnchorMin(Vector2::up);
  child.SetAnchorMax(Vector2::up);
  Vector2 sizeDelta = child.SizeDelta();
  sizeDelta[axis] = size;
  child.SetSizeDelta(sizeDelta);
  Vector2 anchored = child.AnchoredPosition();
  float extent = size * scaleFactor;
  anchored[axis] = axis == 0 ? pos + extent * child.Pivot()[axis] : -pos - extent * (1.0f - child.Pivot()[axis]);
  child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAnchorsAndSize(RectTransform& child, const Vector2& size) {
  m_tracker.Add(*this, child,
                DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                    DrivenTransformProperties::SizeDelta);
  child.SetAnchorMin(Vector2::up);
  child.SetAnchorMax(Vector2::up);
  child.SetSizeDelta(size);
}

bool LayoutGroup::IsRootLayoutGroup() const {
  VornEngine::Transform* parent = Transform()->Parent();
  return !parent || !parent->SceneObject()->GetComponent<ILayoutGroup>();
}

void LayoutGroup::SetDirty() {
  if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(OwnRect());
}

// ---- Hooks ----

void LayoutGroup::OnDisable() {
  m_tracker.Clear();
  LayoutRebuilder::MarkLayoutForRebuild(OwnRect());
}

// A nested group is rebuilt by the group above; only a root group reacts to its own size.
void LayoutGroup::OnRectTransformDimensionsChange() {
  if (IsRootLayoutGroup()) SetDirty();
}

}  // namespace VornEngine::UI

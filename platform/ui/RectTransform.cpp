/*
 * Works out a rectangle from anchors, pivot and size delta, and passes its changes down the tree.
 * The placement setters meet in Place, which stores the values, moves the local position if needed
 * and calls Refresh. Refresh compares the result with the rectangle last reported; on a difference
 * it lets child rectangles shift and refresh themselves, then tells the behaviours on this object.
 * Reads such as Rect are computed afresh through the parent chain, so they do not depend on the
 * reported copy.
 */
#include "platform/ui/RectTransform.h"

#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/ui/ComponentRoles.h"
#include "platform/ui/UIBehaviour.h"

namespace VornEngine::UI {
namespace {
// Exact: the engine's vector equality is approximate, and a no-op must be told apart from a tiny move.
bool Same(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
}  // namespace

// The driver record and the cached plane are not copied; the reported rectangle is, so it matches
// the copied placement.
RectTransform& RectTransform::operator=(const RectTransform& other) {
  Transform::operator=(other);
  m_anchorMin = other.m_anchorMin;
  m_anchorMax = other.m_anchorMax;
  m_sizeDelta = other.m_sizeDelta;
  m_pivot = other.m_pivot;
  m_reportedRect = other.m_reportedRect;
  return *this;
}

// ---- Placement ----

const Plane& RectTransform::WorldPlane() const {
  // The version is shared by all transforms, so a change elsewhere can also cause the plane to be
  // worked out again.
  const std::uint64_t version = PlacementVersion();
  if (m_worldPlaneVersion != version) {
    m_worldPlane = Plane(Rotation() * Vector3::back, Position());
    m_worldPlaneVersion = version;
  }
  return m_worldPlane;
}

// The empty last argument tells Place to keep the anchored position, so a changed anchor or pivot
// may move the local position instead.
void RectTransform::SetAnchorMin(const Vector2& value) { Place(value, m_anchorMax, m_sizeDelta, m_pivot, {}); }
void RectTransform::SetAnchorMax(const Vector2& value) { Place(m_anchorMin, value, m_sizeDelta, m_pivot, {}); }
void RectTransform::SetSizeDelta(const Vector2& value) { Place(m_anchorMin, m_anchorMax, value, m_pivot, {}); }
void RectTransform::SetPivot(const Vector2& value) { Place(m_anchorMin, m_anchorMax, m_sizeDelta, value, {}); }

Vector2 RectTransform::AnchoredPosition() const {
  const Vector3& local = LocalPosition();
  return Vector2{local.x, local.y} - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
  Place(m_anchorMin, m_anchorMax, m_sizeDelta, m_pivot, value);
}

Vector3 RectTransform::AnchoredPosition3D() const {
  Vector2 anchored = AnchoredPosition();
  return {anchored.x, anchored.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
  const Vector3& local = LocalPosition();
  // Place carries the local z along unchanged, so z has to be written separately.
  if (local.z != value.z) SetLocalPosition({local.x, local.y, value.z});
  SetAnchoredPosition({value.x, value.y});
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(m_sizeDelta, m_pivot); }

void RectTransform::SetOffsetMin(const Vector2& value) {
  // With anchored x 10, size delta 100 and pivot 0.5 the offsets are -40 and 60. Setting the
  // minimum to -20 gives shift 20, size delta 80 and anchored x 20, so the maximum stays 60.
  Vector2 shift = value - OffsetMin();
  Place(m_anchorMin, m_anchorMax, m_sizeDelta - shift, m_pivot,
        AnchoredPosition() + Vector2::Scale(shift, Vector2::one - m_pivot));
}

Vector2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + Vector2::Scale(m_sizeDelta, Vector2::one - m_pivot);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
  Vector2 shift = value - OffsetMax();
  Place(m_anchorMin, m_anchorMax, m_sizeDelta + shift, m_pivot, AnchoredPosition() + Vector2::Scale(shift, m_pivot));
}

// ---- Rectangle ----

VornEngine::Rect RectTransform::Rect() const { return RectIn(ParentRect()); }

VornEngine::Rect RectTransform::RectIn(const VornEngine::Rect& parentRect) const {
  // A parent 200 wide with anchors 0 to 1 and size delta -20 gives width 180, and x = -90 at pivot
  // 0.5. Nothing stops a size from going negative.
  Vector2 size = Vector2::Scale(parentRect.Size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
  return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
  VornEngine::Rect r = Rect();
  corners[0] = {r.XMin(), r.YMin(), 0.0f};
  corners[1] = {r.XMin(), r.YMax(), 0.0f};
  corners[2] = {r.XMax(), r.YMax(), 0.0f};
  corners[3] = {r.XMax(), r.YMin(), 0.0f};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
  GetLocalCorners(corners);
  Matrix4x4 toWorld = LocalToWorldMatrix();
  for (Vector3& corner : corners) corner = toWorld.MultiplyPoint(corner);
}

// ---- Sizing helpers ----

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 sizeDelta = m_sizeDelta;
  // Takes off what the anchors already span: size 120 in a parent 200 wide with anchors 0.25 to
  // 0.75 needs a delta of 120 - 100 = 20.
  sizeDelta[i] = size - ParentRect().Size()[i] * (m_anchorMax[i] - m_anchorMin[i]);
  SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
  bool farEdge = edge == Edge::Top || edge == Edge::Right;
  Vector2 anchorMin = m_anchorMin;
  Vector2 anchorMax = m_anchorMax;
  Vector2 sizeDelta = m_sizeDelta;
  Vector2 anchored = AnchoredPosition();
  anchorMin[axis] = anchorMax[axis] = farEdge ? 1.0f : 0.0f;
  sizeDelta[axis] = size;
  // For size 50, inset 10 and pivot 0.5, the left edge gives 10 + 25 = 35 and the right edge -10 -
  // 25 = -35, measured from that edge.
  anchored[axis] = farEdge ? -inset - size * (1.0f - m_pivot[axis]) : inset + size * m_pivot[axis];
  Place(anchorMin, anchorMax, sizeDelta, m_pivot, anchored);
}

void RectTransform::ForceUpdateRectTransforms() { Refresh(); }

// ---- Drivers ----

void RectTransform::SetDriven(Object* driver, DrivenTransformProperties properties) {
  // A later driver replaces the earlier record; the two sets of properties are not merged.
  m_drivenBy = driver;
  m_driven = properties;
}

void RectTransform::ClearDriven(const Object* driver) {
  // Keeps a former driver from wiping the record of the one that replaced it.
  if (m_drivenBy.Get() != driver) return;
  m_drivenBy = nullptr;
  m_driven = DrivenTransformProperties::None;
}

// ---- Hooks ----

void RectTransform::OnCreate() {
  // A plain transform replaced by this one may have had rectangle children that measured a zero parent so far.
  Refresh();
  // Refresh stops early if this rectangle equals the default one already reported, and then tells
  // no child, so they are refreshed here as well.
  for (int i = 0; i < ChildCount(); ++i) {
    if (auto* child = ComponentRoles::AsRect(GetChild(i))) child->Refresh();
  }
}

// The local position stays as it is, so the anchored position may read differently against the new
// parent.
void RectTransform::OnParentChanged() { Refresh(); }

// ---- Internals ----

VornEngine::Rect RectTransform::ParentRect() const {
  const RectTransform* parent = ComponentRoles::AsRect(Parent());
  return parent ? parent->Rect() : VornEngine::Rect::zero;
}

Vector2 RectTransform::AnchorReference(const VornEngine::Rect& parentRect) const {
  // The point inside the anchor span at the pivot's fraction: anchors 0.2 to 0.6 with pivot 0.5
  // give 0.4, which in a parent starting at -100 and 200 wide is -20.
  Vector2 anchor = m_anchorMin + Vector2::Scale(m_anchorMax - m_anchorMin, m_pivot);
  return parentRect.Position() + Vector2::Scale(parentRect.Size(), anchor);
}

void RectTransform::Place(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& sizeDelta,
                          const Vector2& pivot, const std::optional<Vector2>& anchoredPosition) {
  VornEngine::Rect parentRect = ParentRect();
  // Must be taken before the fields are overwritten, since AnchorReference reads them.
  Vector2 oldReference = AnchorReference(parentRect);
  const Vector3& local = LocalPosition();
  Vector2 current = Vector2{local.x, local.y} - oldReference;
  Vector2 anchored = anchoredPosition.value_or(current);
  // Nothing to do for the same values: layouts set every value of every child on each rebuild.
  if (Same(anchorMin, m_anchorMin) && Same(anchorMax, m_anchorMax) && Same(sizeDelta, m_sizeDelta) &&
      Same(pivot, m_pivot) && Same(anchored, current)) {
    return;
  }
  m_anchorMin = anchorMin;
  m_anchorMax = anchorMax;
  m_sizeDelta = sizeDelta;
  m_pivot = pivot;
  Vector2 reference = AnchorReference(parentRect);
  // The local position is only rewritten when the placement really moves, so rounding cannot drift it.
  if (anchoredPosition || !Same(reference, oldReference)) {
    Vector2 placed = reference + anchored;
    if (placed.x != local.x || placed.y != local.y) SetLocalPosition({placed.x, placed.y, local.z});
  }
  // Comes last so that behaviours see the final values. A pure move leaves the rectangle around
  // the pivot unchanged and reports nothing.
  Refresh(parentRect);
}

void RectTransform::Refresh() { Refresh(ParentRect()); }

void RectTransform::Refresh(const VornEngine::Rect& parentRect) {
  VornEngine::Rect now = RectIn(parentRect);
  if (now == m_reportedRect) return;
  VornEngine::Rect before = m_reportedRect;
  // Stored before anyone is told, so a nested Refresh that finds the same rectangle stops at once.
  m_reportedRect = now;
  // Gathered first and checked again before use, because the calls below may change the child list
  // or destroy a child.
  std::vector<Ref<RectTransform>> children;
  for (int i = 0; i < ChildCount(); ++i) {
    if (auto* child = ComponentRoles::AsRect(GetChild(i))) children.emplace_back(child);
  }
  for (const Ref<RectTransform>& child : children) {
    if (child) child->ParentRectChanged(before, now);
  }
  UIBehaviour::SendRectTransformDimensionsChange(*SceneObject());
}

void RectTransform::ParentRectChanged(const VornEngine::Rect& oldParent, const VornEngine::Rect& newParent) {
  Vector2 oldReference = AnchorReference(oldParent);
  Vector2 newReference = AnchorReference(newParent);
  if (!Same(oldReference, newReference)) {
    const Vector3& local = LocalPosition();
    // Keeps the distance to the reference: if that goes from 50 to 100, a local x of 40 becomes 90
    // and the anchored x stays -10.
    Vector2 placed = newReference + (Vector2{local.x, local.y} - oldReference);
    SetLocalPosition({placed.x, placed.y, local.z});
  }
  // Runs even when the reference stood still, since stretched anchors can change the size alone.
  Refresh(newParent);
}

}  // namespace VornEngine::UI

#pragma once
// The transform of a UI object: a rectangle placed relative to its parent's rectangle by anchors (fractions of the
// parent), a pivot (fraction of itself), an anchored position and a size delta. It is the object's Transform, so
// world placement, parents and matrices work as for any object; the local position is the stored truth and the
// anchored position is read from it against the parent's rectangle. A parent without a rectangle counts as a zero
// rectangle at its origin.
//
// A change of size (or of the rectangle around the pivot) reaches every UI behaviour on the object, and children
// keep their anchored positions and follow with their own sizes.

#include <array>
#include <cstdint>
#include <optional>

#include "platform/engine/Plane.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/DrivenTransformProperties.h"

namespace VornEngine::UI {

class RectTransform : public VornEngine::Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  RectTransform() = default;
  RectTransform& operator=(const RectTransform& other);

  // ---- Placement ----
  const Vector2& AnchorMin() const { return m_anchorMin; }
  void SetAnchorMin(const Vector2& value);  // keeps the anchored position and size delta
  const Vector2& AnchorMax() const { return m_anchorMax; }
  void SetAnchorMax(const Vector2& value);
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(const Vector2& value);
  Vector3 AnchoredPosition3D() const;  // z is the local position's z
  void SetAnchoredPosition3D(const Vector3& value);
  const Vector2& SizeDelta() const { return m_sizeDelta; }
  void SetSizeDelta(const Vector2& value);
  const Vector2& Pivot() const { return m_pivot; }
  void SetPivot(const Vector2& value);  // keeps the anchored position and size delta: the rectangle moves
  // Lower-left and upper-right corners against their anchors; setting one keeps the opposite edges.
  Vector2 OffsetMin() const;
  void SetOffsetMin(const Vector2& value);
  Vector2 OffsetMax() const;
  void SetOffsetMax(const Vector2& value);

  // ---- Rectangle ----
  // In local space, from the pivot: x = -pivot.x * width.
  VornEngine::Rect Rect() const;
  // Bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(std::array<Vector3, 4>& corners) const;
  void GetWorldCorners(std::array<Vector3, 4>& corners) const;

  // ---- Sizing helpers ----
  // Sets the size along the axis, keeping anchors and pivot.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Puts both anchors of the edge's axis on that edge of the parent, the near edge inset inside it (negative:
  // outside), with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Reports a size change that happened without a setter (a new parent's rectangle, a replaced parent).
  void ForceUpdateRectTransforms();
  // The plane the rectangle lies in, its normal facing back (toward an overlay's viewer). Ray casts test every
  // graphic of a canvas against its plane, so it is kept while the placement version stands still; a clone
  // works out its own.
  const Plane& WorldPlane() const;

  // ---- Drivers ----
  // The component that sets some of these values (a layout group, a fitter, a root canvas) and which ones.
  Object* DrivenByObject() const { return m_drivenBy.Get(); }
  DrivenTransformProperties DrivenProperties() const { return m_drivenBy ? m_driven : DrivenTransformProperties::None; }
  void SetDriven(Object* driver, DrivenTransformProperties properties);
  // Only when the driver is the one recorded.
  void ClearDriven(const Object* driver);

 protected:
  void OnCreate() override;
  void OnParentChanged() override;

 private:
  VornEngine::Rect ParentRect() const;
  VornEngine::Rect RectIn(const VornEngine::Rect& parentRect) const;
  Vector2 AnchorReference(const VornEngine::Rect& parentRect) const;
  // Every setter ends here. Without an anchored position the current one is kept.
  void Place(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& sizeDelta, const Vector2& pivot,
             const std::optional<Vector2>& anchoredPosition);
  void Refresh();
  void Refresh(const VornEngine::Rect& parentRect);
  void ParentRectChanged(const VornEngine::Rect& oldParent, const VornEngine::Rect& newParent);

  Vector2 m_anchorMin{0.5f, 0.5f};
  Vector2 m_anchorMax{0.5f, 0.5f};
  Vector2 m_sizeDelta{100.0f, 100.0f};
  Vector2 m_pivot{0.5f, 0.5f};
  Ref<Object> m_drivenBy;
  DrivenTransformProperties m_driven = DrivenTransformProperties::None;
  // The rectangle last reported, to tell a real change from a no-op and to move children with it. A new one
  // has the default rectangle, whatever its parent: equal anchors make the size the size delta.
  VornEngine::Rect m_reportedRect{-50.0f, -50.0f, 100.0f, 100.0f};
  mutable Plane m_worldPlane;
  mutable std::uint64_t m_worldPlaneVersion = 0;  // 0: to be worked out again
};

}  // namespace VornEngine::UI

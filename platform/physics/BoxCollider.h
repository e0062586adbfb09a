#pragma once
// A box collider: a box of the given size around a centre, in the object's local space (the full matrix applies,
// so rotated and non-uniformly scaled parents shear it as they shear the object).

#include "platform/engine/Vector3.h"
#include "platform/physics/Collider.h"

namespace VornEngine {

class BoxCollider : public Collider {
 public:
  const Vector3& Center() const { return m_center; }
  void SetCenter(const Vector3& center) { m_center = center; }
  // Negative components count as their size.
  const Vector3& Size() const { return m_size; }
  void SetSize(const Vector3& size) { m_size = size; }

 protected:
  bool RaycastWorld(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  VornEngine::Bounds WorldBounds() const override;
  bool SignedDistance(const Vector3& point, float range, float& distance, Vector3& normal) const override;
  bool SweptCore(Vector3& start, Vector3& end, float& radius) const override;

 private:
  VornEngine::Bounds LocalBox() const;

  Vector3 m_center;
  Vector3 m_size{1, 1, 1};
};

}  // namespace VornEngine

#pragma once
// A sphere collider. Its centre follows the full matrix; its radius is scaled by the largest |lossy scale|
// component, so it stays a sphere under any scale.

#include "platform/engine/Vector3.h"
#include "platform/physics/Collider.h"

namespace VornEngine {

class SphereCollider : public Collider {
 public:
  const Vector3& Center() const { return m_center; }
  void SetCenter(const Vector3& center) { m_center = center; }
  float Radius() const { return m_radius; }
  void SetRadius(float radius) { m_radius = radius; }

 protected:
  bool RaycastWorld(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  VornEngine::Bounds WorldBounds() const override;
  bool SignedDistance(const Vector3& point, float range, float& distance, Vector3& normal) const override;
  bool SweptCore(Vector3& start, Vector3& end, float& radius) const override;

 private:
  struct WorldSphere {
    Vector3 center;
    float radius;
  };
  WorldSphere InWorld() const;

  Vector3 m_center;
  float m_radius = 0.5f;
};

}  // namespace VornEngine

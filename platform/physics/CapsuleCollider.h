#pragma once
// A capsule collider: a cylinder with round ends along one local axis. Its centre follows the full matrix; the
// height is scaled by the |lossy scale| along its axis and the radius by the larger of the other two, and a capsule
// shorter than twice its radius is a sphere.

#include "platform/engine/Vector3.h"
#include "platform/physics/Collider.h"

namespace VornEngine {

class CapsuleCollider : public Collider {
 public:
  const Vector3& Center() const { return m_center; }
  void SetCenter(const Vector3& center) { m_center = center; }
  float Radius() const { return m_radius; }
  void SetRadius(float radius) { m_radius = radius; }
  // End to end, the round ends included.
  float Height() const { return m_height; }
  void SetHeight(float height) { m_height = height; }
  // The local axis: 0 x, 1 y, 2 z. Other values read back as set and shape the capsule along the nearest axis.
  int Direction() const { return m_direction; }
  void SetDirection(int direction) { m_direction = direction; }

 protected:
  bool RaycastWorld(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  VornEngine::Bounds WorldBounds() const override;
  bool SignedDistance(const Vector3& point, float range, float& distance, Vector3& normal) const override;
  bool SweptCore(Vector3& start, Vector3& end, float& radius) const override;

 private:
  // The segment between the centres of the round ends, in world space.
  struct WorldCapsule {
    Vector3 start;
    Vector3 end;
    float radius;
  };
  WorldCapsule InWorld() const;

  Vector3 m_center;
  float m_radius = 0.5f;
  float m_height = 2.0f;
  int m_direction = 1;
};

}  // namespace VornEngine

#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Simulation.h"

namespace VornEngine {

Collider& Collider::operator=(const Collider& other) {
  Component::operator=(other);
  m_enabled = other.m_enabled;
  m_isTrigger = other.m_isTrigger;
  m_contactOffset = other.m_contactOffset;
  m_sharedMaterial = other.m_sharedMaterial;
  return *this;
}

// ---- State ----

void Collider::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  Engine::Current().World().EnabledChanged(*this);
}

bool Collider::IsActiveAndEnabled() const { return m_enabled && SceneObject()->ActiveInHierarchy(); }

VornEngine::Rigidbody* Collider::AttachedRigidbody() const {
  return SceneObject()->GetComponentInParent<VornEngine::Rigidbody>(true);
}

// ---- World shape ----

VornEngine::Bounds Collider::Bounds() const { return IsActiveAndEnabled() ? WorldBounds() : VornEngine::Bounds{}; }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  if (!IsActiveAndEnabled()) {
    hit = RaycastHit{};
    return false;
  }
  return TestRay(ray, maxDistance, hit);
}

// Fills the caller's hit in place: a cast is cheap enough that clearing and moving a spare hit shows in its cost.
// The hit keeps its collider handle through a miss and while it names the same collider again (see RaycastHit).
bool Collider::TestRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  hit.ClearSurface();
  const Vector3& origin = ray.Origin();
  // Written so that a NaN maximum fails as well.
  const bool found = maxDistance >= 0.0f && ray.Direction().SqrMagnitude() != 0.0f && std::isfinite(origin.x) &&
                     std::isfinite(origin.y) && std::isfinite(origin.z) && RaycastWorld(ray, maxDistance, hit) &&
                     hit.m_distance <= maxDistance;
  if (!found) {
    hit.ClearSurface();  // a collider kind may have filled some of it before it missed
  } else if (hit.m_collider.Get() != this) {
    hit.m_collider = Ref<Collider>(const_cast<Collider*>(this));
  }
  hit.m_named = found;
  return found;
}

bool Collider::TestSphere(const Ray& ray, float radius, float maxDistance, RaycastHit& hit) const {
  // A mesh answers only within a range; where none of it is that near, the sphere may move by the range unchecked.
  const float reach = std::max(radius, 0.5f);
  const float tolerance = 1e-4f * (1.0f + radius);
  float travelled = 0.0f;
  for (int step = 0; step < 256 && travelled <= maxDistance; ++step) {
    const Vector3 centre = ray.GetPoint(travelled);
    float distance = 0;
    Vector3 normal;
    if (!SignedDistance(centre, radius + reach, distance, normal)) {
      travelled += reach;
      continue;
    }
    const float gap = distance - radius;
    if (gap <= tolerance) {
      hit.m_distance = travelled;
      hit.m_point = centre - normal * distance;
      hit.SetNormal(normal);
      hit.m_collider = Ref<Collider>(const_cast<Collider*>(this));
      hit.m_named = true;
      return true;
    }
    travelled += gap;
  }
  return false;
}

// ---- Hooks ----

void Collider::OnEnable() { Physics::Register(*this); }

void Collider::OnDisable() {
  Physics::Unregister(*this);
  Simulation::EndOverlaps(*this);
}

}  // namespace VornEngine

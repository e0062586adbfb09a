#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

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
// The handle of the collider the hit named before is kept when it names it again: taking and dropping a handle are
// atomic updates, and a caller casting ray after ray into one hit would pay them on every ray.
bool Collider::TestRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  Ref<Collider> previous = std::move(hit.m_collider);
  hit = RaycastHit{};
  const Vector3& origin = ray.Origin();
  // Written so that a NaN maximum fails as well.
  if (!(maxDistance >= 0.0f) || ray.Direction().SqrMagnitude() == 0.0f) return false;
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return false;
  if (!RaycastWorld(ray, maxDistance, hit) || !(hit.m_distance <= maxDistance)) {
    hit = RaycastHit{};  // a collider kind may have filled some of it before it missed
    return false;
  }
  hit.m_collider = previous.Get() == this ? std::move(previous) : Ref<Collider>(const_cast<Collider*>(this));
  return true;
}

void Collider::SetMeshDetails(RaycastHit& hit, int triangleIndex, const Vector2& textureCoord,
                              const Vector2& textureCoord2) {
  hit.m_triangleIndex = triangleIndex;
  hit.m_textureCoord = textureCoord;
  hit.m_textureCoord2 = textureCoord2;
}

void Collider::SetNormalDirection(RaycastHit& hit, const Vector3& direction) {
  hit.m_normal = direction;
  hit.m_normalToScale = true;
}

// ---- Hooks ----

void Collider::OnEnable() { Physics::Register(*this); }

void Collider::OnDisable() { Physics::Unregister(*this); }

}  // namespace VornEngine

#pragma once
// The base of every collider: a shape on a scene object that ray and sphere casts can hit and that rigid bodies
// touch (Simulation.h). A collider is hit only while it is enabled and its object is active; its placement is read
// from the transform at each query, so a move shows in the very next cast.
//
// Other collider kinds (terrain) derive from this and implement the two world-space tests below.

#include <cstdint>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Ref.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/RaycastHit.h"

namespace VornEngine {

class Rigidbody;

class Collider : public Component {
 public:
  // ---- State ----
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  // Triggers take no part in contacts; queries hit them unless asked to ignore them (QueryTriggerInteraction).
  bool IsTrigger() const { return m_isTrigger; }
  void SetIsTrigger(bool isTrigger) { m_isTrigger = isTrigger; }
  // Stored only: contacts touch at the surfaces.
  float ContactOffset() const { return m_contactOffset; }
  void SetContactOffset(float offset) { m_contactOffset = offset; }
  PhysicMaterial* SharedMaterial() const { return m_sharedMaterial.Get(); }
  void SetSharedMaterial(PhysicMaterial* material) { m_sharedMaterial = material; }
  // The nearest rigid body on this object or its ancestors, or null.
  VornEngine::Rigidbody* AttachedRigidbody() const;

  // ---- World shape ----
  // The world box of the shape; an empty box at the origin while the collider is not active and enabled.
  VornEngine::Bounds Bounds() const;
  // This collider alone: the ray's first entry at a distance <= maxDistance. A negative maxDistance, a zero
  // direction or a collider that is not active and enabled give no hit. On a miss hit is reset.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

 protected:
  Collider() = default;
  Collider& operator=(const Collider& other);

  // ---- For collider kinds ----
  // A hit of the world ray (unit direction, 0 <= maxDistance, which may be infinite) on the shape at a distance
  // <= maxDistance: fills point, normal and distance (and the mesh details) and returns true. A ray that starts
  // inside a solid shape misses it.
  virtual bool RaycastWorld(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
  // A box holding the whole world shape; when several colliders are in a query, rays that miss it are not tested
  // against the shape (a lone collider is tested at once, so its own test must cull rays that miss the shape).
  virtual VornEngine::Bounds WorldBounds() const = 0;
  // A moving body's shape as a segment swept by a radius: a sphere's centre, a capsule's axis, a box's longest axis
  // with the larger of its other half sizes (a box body is taken as that capsule). False for kinds that never move.
  virtual bool SweptCore(Vector3& /*start*/, Vector3& /*end*/, float& /*radius*/) const { return false; }
  // The signed distance (negative inside) from a world point to the shape and the outward unit normal at its nearest
  // surface point, for contacts and sphere casts. A mesh, having no inside, gives the distance to its nearest
  // triangle within range (false when none is). Kinds that take no part in either keep this default.
  virtual bool SignedDistance(const Vector3& /*point*/, float /*range*/, float& /*distance*/,
                              Vector3& /*normal*/) const {
    return false;
  }
  static void SetMeshDetails(RaycastHit& hit, int triangleIndex, const Vector2& textureCoord,
                             const Vector2& textureCoord2) {
    hit.m_triangleIndex = triangleIndex;
    hit.m_textureCoord = textureCoord;
    hit.m_textureCoord2 = textureCoord2;
  }
  // The hit's normal along this direction of any non-zero length, scaled to unit length when first read.
  static void SetNormalDirection(RaycastHit& hit, const Vector3& direction) {
    hit.m_normal = direction;
    hit.m_normalToScale = true;
  }

  // ---- Hooks ----
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  friend class Simulation;
  // The shared entry of both kinds of query: validates the ray and stamps this collider into the hit.
  bool TestRay(const Ray& ray, float maxDistance, RaycastHit& hit) const;
  // A sphere of the radius moved along the ray (unit direction), by stepping its centre forward by its distance to
  // the shape until it touches; stamps this collider into the hit.
  bool TestSphere(const Ray& ray, float radius, float maxDistance, RaycastHit& hit) const;
  std::uint64_t EnableOrder() const { return m_enableOrder; }

  bool m_isTrigger = false;
  float m_contactOffset = 0.01f;
  Ref<PhysicMaterial> m_sharedMaterial;
  std::uint64_t m_enableOrder = 0;  // when it last joined the query set; earlier wins ties
};

}  // namespace VornEngine

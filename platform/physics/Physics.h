#pragma once
// Scene queries against every active, enabled collider. Main thread only.

#include <vector>

#include "platform/engine/LayerMask.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

namespace VornEngine {

class Collider;

class Physics {
 public:
  static constexpr int DefaultRaycastLayers = LayerMask::DefaultRaycastLayers;  // all but "Ignore Raycast"

  // ---- Ray casts ----
  // The nearest hit at a distance <= maxDistance on a collider whose layer is in layerMask; colliders met at the
  // same distance go in the order they were enabled. A negative maxDistance or a zero direction give no hit. On a
  // miss hit is reset. Trigger colliders are hit unless triggers is Ignore.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  // One hit per collider (its nearest), by ascending distance, ties in the order the colliders were enabled.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                            int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

  // ---- Sphere casts ----
  // The first collider a sphere of the radius meets moving from origin along direction, up to maxDistance (the
  // distance the centre has moved). The hit's point is on the collider's surface and its normal points out of it.
  // A sphere that starts overlapping a collider reports it at distance 0, with the point and normal of the nearest
  // surface (unlike a ray, which misses a solid it starts inside). Ties go in enable order; a negative radius or
  // maxDistance or a zero direction give no hit. Box, sphere, capsule and mesh colliders take part; on a miss hit
  // is reset.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

  // ---- Settings ----
  // Whether mesh colliders are hit from behind; such hits turn their normal toward the ray's origin.
  static bool QueriesHitBackfaces();
  static void SetQueriesHitBackfaces(bool hitBackfaces);
  // Whether dynamic rigid bodies move on each fixed step (default true).
  static bool AutoSimulation();
  static void SetAutoSimulation(bool autoSimulation);
  // The acceleration of bodies that use gravity; default (0, -9.81, 0).
  static const Vector3& Gravity();
  static void SetGravity(const Vector3& gravity);
  // Back to the defaults, for a fresh engine in tests.
  static void ResetForTests();

 private:
  friend class Collider;
  friend class Simulation;
  // The enabled colliders, in enable order.
  static const std::vector<Ref<Collider>>& EnabledColliders();
  // Colliders join when enabled and leave when disabled, so the query set is the active, enabled ones.
  static void Register(Collider& collider);
  static void Unregister(Collider& collider);
};

}  // namespace VornEngine

#include "platform/physics/Physics.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RayGeometry.h"

namespace VornEngine {
namespace {

// A collider whose world box the ray meets, with where it enters that box.
struct Candidate {
  Collider* collider;
  float enter;
};

constexpr Vector3 DefaultGravity{0.0f, -9.81f, 0.0f};

struct PhysicsState {
  bool queriesHitBackfaces = false;
  bool autoSimulation = true;
  Vector3 gravity = DefaultGravity;
  std::vector<Ref<Collider>> colliders;  // the enabled ones, in enable order
  std::uint64_t nextEnableOrder = 1;
  // Reused by every query so that a cast allocates nothing once warm; queries never nest.
  std::vector<Candidate> candidates;
};

PhysicsState& State() {
  static PhysicsState state;
  return state;
}

bool ValidQuery(const Ray& ray, float maxDistance) {
  return maxDistance >= 0.0f && ray.Direction().SqrMagnitude() != 0.0f;
}

// The colliders a query may hit: enabled, on an active object and in the mask, in enable order. With several, only
// those whose world box the ray meets within maxDistance stay, each with where it enters the box, so that they can
// be tested nearest first. A lone one is tested at once: every kind's own test culls a ray that misses its shape
// as soon as the box would, so the box pass costs it a second cull and gains nothing. Boxes are taken fresh each
// query because transforms may have moved since the last one.
// A sphere cast widens every box by its radius and passes even a lone candidate through the box pass.
std::vector<Candidate>& Candidates(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                                   float radius = -1.0f) {
  std::vector<Candidate>& candidates = State().candidates;
  candidates.clear();
  for (const Ref<Collider>& ref : State().colliders) {
    Collider* collider = ref.Get();
    if (!collider || !collider->IsActiveAndEnabled()) continue;
    if ((layerMask & (1 << collider->SceneObject()->Layer())) == 0) continue;
    if (triggers == QueryTriggerInteraction::Ignore && collider->IsTrigger()) continue;
    candidates.push_back({collider, 0.0f});
  }
  if (candidates.size() < 2 && radius < 0.0f) return candidates;
  std::erase_if(candidates, [&](Candidate& candidate) {
    Bounds box = candidate.collider->Bounds();
    if (radius > 0.0f) box.Expand(2.0f * radius);
    // A little slack so that rounding in the box never hides a hit on its surface.
    const Vector3 slack = box.extents * 1e-4f + Vector3::one * 1e-6f;
    float enter = 0, exit = 0;
    int axis = 0;
    if (!RayGeometry::SlabInterval(ray.Origin(), ray.Direction(), box.Min() - slack, box.Max() + slack, enter, exit,
                                   axis)) {
      return true;
    }
    if (exit < 0.0f || enter > maxDistance) return true;
    candidate.enter = std::max(enter, 0.0f);
    return false;
  });
  return candidates;
}

}  // namespace

// ---- Ray casts ----

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  if (!ValidQuery(ray, maxDistance)) {
    hit = RaycastHit{};
    return false;
  }
  std::vector<Candidate>& candidates = Candidates(ray, maxDistance, layerMask, triggers);
  if (candidates.empty()) {
    hit = RaycastHit{};
    return false;
  }
  if (candidates.size() == 1) return candidates.front().collider->TestRay(ray, maxDistance, hit);
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return a.enter < b.enter || (a.enter == b.enter && a.collider->EnableOrder() < b.collider->EnableOrder());
  });
  // Until something is hit each candidate is tested into the caller's hit, which a miss leaves reset; after that
  // the others are tested aside and kept only when nearer.
  bool found = false;
  std::uint64_t foundOrder = 0;
  for (const Candidate& candidate : candidates) {
    if (!found) {
      found = candidate.collider->TestRay(ray, maxDistance, hit);
      foundOrder = candidate.collider->EnableOrder();
      continue;
    }
    // Boxes are sorted by entry, and a shape is never met before its box.
    if (candidate.enter > hit.Distance()) break;
    RaycastHit attempt;
    if (!candidate.collider->TestRay(ray, maxDistance, attempt)) continue;
    std::uint64_t order = candidate.collider->EnableOrder();
    if (attempt.Distance() > hit.Distance() || (attempt.Distance() == hit.Distance() && order > foundOrder)) continue;
    hit = std::move(attempt);
    foundOrder = order;
  }
  return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  if (!ValidQuery(ray, maxDistance)) return hits;
  // Candidates come in enable order, so a stable sort by distance leaves ties in that order.
  for (const Candidate& candidate : Candidates(ray, maxDistance, layerMask, triggers)) {
    RaycastHit hit;
    if (candidate.collider->TestRay(ray, maxDistance, hit)) hits.push_back(std::move(hit));
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.Distance() < b.Distance(); });
  return hits;
}

// ---- Sphere casts ----

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  hit = RaycastHit{};
  const Ray ray(origin, direction);
  if (!(radius >= 0.0f) || !ValidQuery(ray, maxDistance)) return false;
  bool found = false;
  for (const Candidate& candidate : Candidates(ray, maxDistance, layerMask, triggers, radius)) {
    if (found && candidate.enter > hit.Distance()) continue;
    RaycastHit attempt;
    const float limit = found ? hit.Distance() : maxDistance;
    if (!candidate.collider->TestSphere(ray, radius, limit, attempt)) continue;
    // Candidates come in enable order, so only a nearer hit replaces an earlier one.
    if (found && !(attempt.Distance() < hit.Distance())) continue;
    hit = std::move(attempt);
    found = true;
  }
  return found;
}

// ---- Settings ----

bool Physics::QueriesHitBackfaces() { return State().queriesHitBackfaces; }
void Physics::SetQueriesHitBackfaces(bool hitBackfaces) { State().queriesHitBackfaces = hitBackfaces; }
bool Physics::AutoSimulation() { return State().autoSimulation; }
void Physics::SetAutoSimulation(bool autoSimulation) { State().autoSimulation = autoSimulation; }

const Vector3& Physics::Gravity() { return State().gravity; }
void Physics::SetGravity(const Vector3& gravity) { State().gravity = gravity; }

void Physics::ResetForTests() {
  State().queriesHitBackfaces = false;
  State().autoSimulation = true;
  State().gravity = DefaultGravity;
}

// ---- Query set ----

const std::vector<Ref<Collider>>& Physics::EnabledColliders() { return State().colliders; }

void Physics::Register(Collider& collider) {
  PhysicsState& state = State();
  collider.m_enableOrder = state.nextEnableOrder++;
  state.colliders.emplace_back(&collider);
}

void Physics::Unregister(Collider& collider) {
  std::vector<Ref<Collider>>& colliders = State().colliders;
  // Dead entries go too: a collider destroyed without its disable step must not linger.
  std::erase_if(colliders, [&](const Ref<Collider>& ref) { return ref.Get() == &collider || !ref; });
}

}  // namespace VornEngine

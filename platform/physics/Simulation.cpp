#include "platform/physics/Simulation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RayGeometry.h"
#include "platform/physics/Rigidbody.h"

namespace VornEngine {
namespace {

// Share of the velocity along a touched surface lost per second: enough that a body dropped on a slope settles.
constexpr float TangentialDamping = 2.0f;
// Contact passes per step, so that a body pushed out of one collider into another is pushed out again.
constexpr int ContactPasses = 3;

struct SimulationState {
  std::vector<Ref<Rigidbody>> bodies;  // the enabled ones, in enable order
  ScopedConnection hook;               // on the running engine's fixed-step hook while it lives
};

SimulationState& State() {
  static SimulationState state;
  return state;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Has(RigidbodyConstraints constraints, RigidbodyConstraints flag) {
  return (static_cast<int>(constraints) & static_cast<int>(flag)) != 0;
}

// Whether a collider stands still for the body's contacts: no body, or a kinematic one other than its own.
bool Obstacle(const Collider& collider, const Rigidbody& body) {
  if (collider.IsTrigger() || !collider.IsActiveAndEnabled()) return false;
  const Rigidbody* owner = collider.AttachedRigidbody();
  return !owner || (owner != &body && owner->IsKinematic());
}

// The least signed distance from the segment to the shape, by a golden-section search along the segment (exact for
// convex shapes, whose distance is convex along a line) with both ends tried too.
template <class Measure>
bool NearestAlong(const Measure& measure, const Vector3& start, const Vector3& end, float range, float& distance,
                  Vector3& normal) {
  bool found = false;
  auto take = [&](const Vector3& point) {
    float d = 0;
    Vector3 n;
    if (!measure(point, range, d, n)) return Mathf::Infinity;
    if (!found || d < distance) {
      found = true;
      distance = d;
      normal = n;
    }
    return d;
  };
  take(start);
  if ((end - start).SqrMagnitude() == 0.0f) return found;
  take(end);
  constexpr float Ratio = 0.618034f;
  float low = 0.0f, high = 1.0f;
  for (int i = 0; i < 24; ++i) {
    const float a = high - (high - low) * Ratio, b = low + (high - low) * Ratio;
    if (take(Vector3::Lerp(start, end, a)) < take(Vector3::Lerp(start, end, b))) {
      high = b;
    } else {
      low = a;
    }
  }
  return found;
}

}  // namespace

void Simulation::AddBody(Rigidbody& body) {
  SimulationState& state = State();
  // Subscribed at the first body of each engine, so a scene with no body never pays for the step.
  if (!state.hook.IsConnected()) {
    state.bodies.clear();  // of an engine that has gone
    state.hook = Engine::Current().FixedStepHook().Subscribe([] { Step(); });
  }
  state.bodies.emplace_back(&body);
}

void Simulation::RemoveBody(Rigidbody& body) {
  std::erase_if(State().bodies, [&](const Ref<Rigidbody>& ref) { return ref.Get() == &body || !ref; });
}

void Simulation::Step() {
  if (!Physics::AutoSimulation() || State().bodies.empty()) return;
  const float dt = Time::FixedStep();
  // A copy: a body's hooks must not change the list under the loop.
  std::vector<Rigidbody*> bodies;
  for (const Ref<Rigidbody>& ref : State().bodies) {
    if (Rigidbody* body = ref.Get(); body && !body->IsKinematic()) bodies.push_back(body);
  }
  for (Rigidbody* body : bodies) Integrate(*body, dt);
  for (Rigidbody* body : bodies) ResolveContacts(*body, dt);
}

void Simulation::Integrate(Rigidbody& body, float dt) {
  const RigidbodyConstraints constraints = body.Constraints();
  Vector3 velocity = body.m_stored.velocity + body.m_pendingAcceleration * dt + body.m_pendingVelocityChange;
  if (body.UseGravity()) velocity += Physics::Gravity() * dt;
  body.m_pendingAcceleration = body.m_pendingVelocityChange = Vector3::zero;
  velocity *= 1.0f / (1.0f + std::max(body.Drag(), 0.0f) * dt);
  if (Has(constraints, RigidbodyConstraints::FreezePositionX)) velocity.x = 0.0f;
  if (Has(constraints, RigidbodyConstraints::FreezePositionY)) velocity.y = 0.0f;
  if (Has(constraints, RigidbodyConstraints::FreezePositionZ)) velocity.z = 0.0f;
  Vector3 spin = body.FreezeRotation() ? Vector3::zero : body.m_stored.angularVelocity;
  spin *= 1.0f / (1.0f + std::max(body.AngularDrag(), 0.0f) * dt);
  if (Has(constraints, RigidbodyConstraints::FreezeRotationX)) spin.x = 0.0f;
  if (Has(constraints, RigidbodyConstraints::FreezeRotationY)) spin.y = 0.0f;
  if (Has(constraints, RigidbodyConstraints::FreezeRotationZ)) spin.z = 0.0f;

  VornEngine::Transform& transform = *body.Transform();
  const Vector3 position = transform.Position() + velocity * dt;
  if (!Finite(velocity) || !Finite(spin) || !Finite(position)) {
    // A huge force or a zero mass: the body stops where it is rather than carry the value into the scene.
    body.m_stored.velocity = body.m_stored.angularVelocity = Vector3::zero;
    if (!body.m_warnedNonFinite) {
      body.m_warnedNonFinite = true;
      Debug::LogWarningFormat("The rigid body on \"{}\" reached a non-finite velocity or position and was stopped.",
                              body.SceneObject()->Name());
    }
    return;
  }
  body.m_stored.velocity = velocity;
  body.m_stored.angularVelocity = spin;
  transform.SetPosition(position);
  const float angle = spin.Magnitude() * dt;
  if (angle > 0.0f) transform.SetRotation(Quaternion::AngleAxis(angle * Mathf::Rad2Deg, spin / spin.Magnitude()) *
                                          transform.Rotation());
}

void Simulation::ResolveContacts(Rigidbody& body, float dt) {
  if (!body.DetectCollisions()) return;
  std::vector<Collider*> own;
  for (Collider* collider : body.SceneObject()->GetComponentsInChildren<Collider>()) {
    if (collider->AttachedRigidbody() == &body && !collider->IsTrigger() && collider->IsActiveAndEnabled()) {
      own.push_back(collider);
    }
  }
  if (own.empty()) return;
  // A copy of the handles: nothing here enables or disables a collider, but the list is not ours.
  const std::vector<Ref<Collider>> others = Physics::EnabledColliders();
  VornEngine::Transform& transform = *body.Transform();
  for (int pass = 0; pass < ContactPasses; ++pass) {
    for (Collider* mine : own) {
      Vector3 start, end;
      float radius = 0;
      if (!mine->SweptCore(start, end, radius)) continue;
      Bounds reach = mine->Bounds();
      for (const Ref<Collider>& ref : others) {
        const Collider* other = ref.Get();
        if (!other || !Obstacle(*other, body) || !reach.Intersects(other->Bounds())) continue;
        float distance = 0;
        Vector3 normal;
        const float range = radius + 0.5f * (end - start).Magnitude();
        auto measure = [other](const Vector3& point, float within, float& d, Vector3& n) {
          return other->SignedDistance(point, within, d, n);
        };
        if (!NearestAlong(measure, start, end, range, distance, normal)) continue;
        const float depth = radius - distance;
        if (!(depth > 0.0f)) continue;
        const Vector3 push = normal * depth;
        transform.SetPosition(transform.Position() + push);
        start += push;
        end += push;
        reach.center += push;
        Vector3 velocity = body.m_stored.velocity;
        const float into = Vector3::Dot(velocity, normal);
        if (into < 0.0f) velocity -= normal * into;
        const Vector3 along = velocity - normal * Vector3::Dot(velocity, normal);
        velocity -= along * std::min(TangentialDamping * dt, 1.0f);
        body.m_stored.velocity = velocity;
      }
    }
  }
}

}  // namespace VornEngine

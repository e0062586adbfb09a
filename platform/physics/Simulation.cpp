#include "platform/physics/Simulation.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/engine/ComponentNotices.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/IPhysicsCallbacks.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RayGeometry.h"
#include "platform/physics/Rigidbody.h"

namespace VornEngine {
namespace {

// Share of the velocity along a touched surface lost per second: enough that a body dropped on a slope settles.
constexpr float TangentialDamping = 2.0f;
// Contact passes per step, so that a body pushed out of one collider into another is pushed out again.
constexpr int ContactPasses = 3;

struct Overlap {
  Ref<Collider> trigger;
  Ref<Collider> other;
  bool operator==(const Overlap&) const = default;
};

struct SimulationState {
  std::vector<Ref<Rigidbody>> bodies;  // the enabled ones, in enable order
  std::vector<Overlap> overlaps;       // as found at the last step
  std::vector<Ref<FixedJoint>> joints;  // the enabled ones, in enable order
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

void Notify(const std::vector<Overlap>& overlaps, bool enter) {
  auto send = [enter](Collider& receiver, Collider& other) {
    NotifyComponents<IPhysicsCallbacks>(*receiver.SceneObject(), [&](IPhysicsCallbacks& callbacks) {
      enter ? callbacks.OnTriggerEnter(other) : callbacks.OnTriggerExit(other);
    });
  };
  for (const Overlap& overlap : overlaps) {
    Collider* trigger = overlap.trigger.Get();
    Collider* other = overlap.other.Get();
    if (!trigger || !other) continue;
    send(*trigger, *other);
    if (overlap.trigger && overlap.other) send(*other, *trigger);  // the first side's receivers may destroy either
  }
}

}  // namespace

// Subscribed at the first body or joint of each engine, so a scene with neither never pays for the step.
void Simulation::Subscribe() {
  SimulationState& state = State();
  if (state.hook.IsConnected()) return;
  // What is left is of an engine that has gone.
  state.bodies.clear();
  state.overlaps.clear();
  state.joints.clear();
  state.hook = Engine::Current().FixedStepHook().Subscribe([] { Step(); });
}

void Simulation::AddBody(Rigidbody& body) {
  Subscribe();
  State().bodies.emplace_back(&body);
}

void Simulation::AddJoint(FixedJoint& joint) {
  Subscribe();
  TakePlacement(joint);
  State().joints.emplace_back(&joint);
}

void Simulation::RemoveJoint(FixedJoint& joint) {
  std::erase_if(State().joints, [&](const Ref<FixedJoint>& ref) { return ref.Get() == &joint || !ref; });
}

void Simulation::RemoveBody(Rigidbody& body) {
  std::erase_if(State().bodies, [&](const Ref<Rigidbody>& ref) { return ref.Get() == &body || !ref; });
}

void Simulation::EndOverlaps(Collider& collider) {
  std::vector<Overlap> ended;
  std::erase_if(State().overlaps, [&](const Overlap& overlap) {
    if (overlap.trigger.Get() != &collider && overlap.other.Get() != &collider) return false;
    ended.push_back(overlap);
    return true;
  });
  Notify(ended, false);
}

void Simulation::Step() {
  if (!Physics::AutoSimulation() || (State().bodies.empty() && State().overlaps.empty())) return;
  const float dt = Time::FixedStep();
  // A copy: a body's hooks must not change the list under the loop.
  std::vector<Rigidbody*> bodies;
  for (const Ref<Rigidbody>& ref : State().bodies) {
    if (Rigidbody* body = ref.Get(); body && !body->IsKinematic()) bodies.push_back(body);
  }
  for (Rigidbody* body : bodies) Integrate(*body, dt);
  // Handles: an earlier joint's break notice may destroy a later one.
  for (const Ref<FixedJoint>& ref : std::vector<Ref<FixedJoint>>(State().joints)) {
    if (FixedJoint* joint = ref.Get()) Hold(*joint, dt);
  }
  for (Rigidbody* body : bodies) ResolveContacts(*body, dt);
  UpdateTriggers();
}

void Simulation::TakePlacement(FixedJoint& joint) {
  const VornEngine::Transform& transform = *joint.Transform();
  const Rigidbody* connected = joint.ConnectedBody();
  const VornEngine::Transform* anchor = connected ? connected->Transform() : nullptr;
  joint.m_relativePosition = anchor ? anchor->InverseTransformPoint(transform.Position()) : transform.Position();
  joint.m_relativeRotation =
      Quaternion::Inverse(anchor ? anchor->Rotation() : Quaternion::identity) * transform.Rotation();
  joint.m_lastConnectedPosition = anchor ? anchor->Position() : Vector3::zero;
}

void Simulation::Hold(FixedJoint& joint, float dt) {
  Rigidbody* body = joint.SceneObject()->GetComponent<Rigidbody>();
  if (!body || body->IsKinematic()) return;
  const Rigidbody* connected = joint.ConnectedBody();
  const VornEngine::Transform* anchor = connected ? connected->Transform() : nullptr;
  VornEngine::Transform& transform = *body->Transform();
  const Vector3 anchorPosition = anchor ? anchor->Position() : Vector3::zero;
  const Quaternion anchorRotation = anchor ? anchor->Rotation() : Quaternion::identity;
  // A simulated connected body has its own velocity; a kinematic one, or the world, moves by what it was set to.
  const Vector3 anchorVelocity = connected && !connected->IsKinematic()
                                     ? connected->Velocity()
                                     : (anchorPosition - joint.m_lastConnectedPosition) / dt;
  joint.m_lastConnectedPosition = anchorPosition;
  const float force = body->Mass() * (anchorVelocity - body->Velocity()).Magnitude() / dt;
  if (force > joint.BreakForce()) {
    RemoveJoint(joint);
    NotifyComponents<IPhysicsCallbacks>(*joint.SceneObject(),
                                        [force](IPhysicsCallbacks& callbacks) { callbacks.OnJointBreak(force); });
    Object::Destroy(&joint);
    return;
  }
  transform.SetPosition(anchor ? anchor->TransformPoint(joint.m_relativePosition) : joint.m_relativePosition);
  transform.SetRotation(anchorRotation * joint.m_relativeRotation);
  body->SetVelocity(anchorVelocity);
}

void Simulation::UpdateTriggers() {
  const std::vector<Ref<Collider>> colliders = Physics::EnabledColliders();
  std::vector<Overlap> now;
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    Collider* trigger = colliders[i].Get();
    if (!trigger || !trigger->IsTrigger() || !trigger->IsActiveAndEnabled()) continue;
    const Rigidbody* triggerBody = trigger->AttachedRigidbody();
    for (std::size_t j = 0; j < colliders.size(); ++j) {
      Collider* other = colliders[j].Get();
      if (!other || other == trigger || !other->IsActiveAndEnabled()) continue;
      if (other->IsTrigger() && j < i) continue;  // a pair of triggers is taken once
      const Rigidbody* otherBody = other->AttachedRigidbody();
      if ((!triggerBody && !otherBody) || triggerBody == otherBody) continue;
      if (Touching(*trigger, *other)) now.push_back({Ref<Collider>(trigger), Ref<Collider>(other)});
    }
  }
  std::vector<Overlap>& previous = State().overlaps;
  std::vector<Overlap> ended, started;
  for (const Overlap& overlap : previous) {
    if (std::find(now.begin(), now.end(), overlap) == now.end()) ended.push_back(overlap);
  }
  for (const Overlap& overlap : now) {
    if (std::find(previous.begin(), previous.end(), overlap) == previous.end()) started.push_back(overlap);
  }
  previous = std::move(now);
  Notify(ended, false);
  Notify(started, true);
}

// One shape's core against the other's distance; a pair of which neither moves as a core (two meshes) never touches.
bool Simulation::Touching(const Collider& a, const Collider& b) {
  if (!a.Bounds().Intersects(b.Bounds())) return false;
  for (auto [core, shape] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    Vector3 start, end;
    float radius = 0;
    if (!core->SweptCore(start, end, radius)) continue;
    auto measure = [shape](const Vector3& point, float within, float& d, Vector3& n) {
      return shape->SignedDistance(point, within, d, n);
    };
    float distance = 0;
    Vector3 normal;
    return NearestAlong(measure, start, end, radius + 0.5f * (end - start).Magnitude(), distance, normal) &&
           distance < radius;
  }
  return false;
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

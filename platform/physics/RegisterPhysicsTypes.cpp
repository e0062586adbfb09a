/*
 * Describes the physics components, the physics material and the joint value types to the engine
 * in two passes. The first pass gives each component or asset type a full name, a base type and
 * its options. The second opens a module builder for the same module and attaches named accessors
 * and fields to the classes, with the body and joint members split into helpers that share that
 * builder. In both passes a base type comes before the types derived from it, and the engine and
 * graphics registrations run ahead of everything here.
 */
#include "platform/physics/RegisterPhysicsTypes.h"

#include <utility>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/JointLimits.h"
#include "platform/physics/JointMotor.h"
#include "platform/physics/JointSpring.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/SpringJoint.h"
#include "platform/reflection/ModuleBuilder.h"

namespace VornEngine {
namespace {

// Callers pass string literals, which live as long as the program, so the pointer stays valid
// however long the options are kept. The module name has to match the one given to
// Registry::Module below, or the types and their members would be filed under different modules.
EngineTypeOptions Named(const char* fullName) {
  return {.fullName = fullName, .moduleName = "VornEngine.PhysicsModule"};
}

// Adds the body requirement to the common options: for "VornEngine.HingeJoint" the result has that
// full name, the physics module name and one required component, Rigidbody. Simulation::Hold looks
// for the Rigidbody on the joint's own object and does nothing without one, so a fixed joint
// depends on this.
EngineTypeOptions NamedJoint(const char* fullName) {
  EngineTypeOptions options = Named(fullName);
  options.requiredComponents = {typeid(Rigidbody)};
  return options;
}

// Covers the plain settings of a body. Velocities, constraints and the other values kept in
// m_stored have accessors on Rigidbody but get no property here. Both enums are described before
// the class whose properties use them.
void RegisterBodyMembers(Reflection::ModuleBuilder& physics) {
  physics.Enum<RigidbodyInterpolation>("VornEngine", "RigidbodyInterpolation",
                                       {{"None", RigidbodyInterpolation::None},
                                        {"Interpolate", RigidbodyInterpolation::Interpolate},
                                        {"Extrapolate", RigidbodyInterpolation::Extrapolate}});
  physics.Enum<CollisionDetectionMode>("VornEngine", "CollisionDetectionMode",
                                       {{"Discrete", CollisionDetectionMode::Discrete},
                                        {"Continuous", CollisionDetectionMode::Continuous},
                                        {"ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic},
                                        {"ContinuousSpeculative", CollisionDetectionMode::ContinuousSpeculative}});
  // Each property pairs a getter with a setter, so a write by name takes the same path as a call
  // from code. The simulation step reads drag, gravity and the kinematic flag, but not
  // interpolation or collisionDetectionMode, so changing those two leaves the motion in
  // Simulation.cpp as it was.
  physics.Class<Rigidbody>("VornEngine", "Rigidbody")
      .Base<Component>()
      .Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass)
      .Property("drag", &Rigidbody::Drag, &Rigidbody::SetDrag)
      .Property("angularDrag", &Rigidbody::AngularDrag, &Rigidbody::SetAngularDrag)
      .Property("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity)
      .Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic)
      .Property("interpolation", &Rigidbody::Interpolation, &Rigidbody::SetInterpolation)
      .Property("collisionDetectionMode", &Rigidbody::CollisionDetectionMode, &Rigidbody::SetCollisionDetectionMode);
}

void RegisterJointMembers(Reflection::ModuleBuilder& physics) {
  // The three value structs bind data members directly, with no setter in between. HingeJoint
  // takes them whole through SetLimits, SetSpring and SetMotor, which is why they are described
  // ahead of it.
  physics.Struct<JointLimits>("VornEngine", "JointLimits")
      .Field("min", &JointLimits::min)
      .Field("max", &JointLimits::max)
      .Field("bounciness", &JointLimits::bounciness)
      .Field("bounceMinVelocity", &JointLimits::bounceMinVelocity)
      .Field("contactDistance", &JointLimits::contactDistance);
  physics.Struct<JointSpring>("VornEngine", "JointSpring")
      .Field("spring", &JointSpring::spring)
      .Field("damper", &JointSpring::damper)
      .Field("targetPosition", &JointSpring::targetPosition);
  physics.Struct<JointMotor>("VornEngine", "JointMotor")
      .Field("targetVelocity", &JointMotor::targetVelocity)
      .Field("force", &JointMotor::force)
      .Field("freeSpin", &JointMotor::freeSpin);
  physics.Class<Joint>("VornEngine", "Joint")
      .Base<Component>()
      .Property("connectedBody", &Joint::ConnectedBody, &Joint::SetConnectedBody)
      .Property("anchor", &Joint::Anchor, &Joint::SetAnchor)
      .Property("axis", &Joint::Axis, &Joint::SetAxis)
      .Property("autoConfigureConnectedAnchor", &Joint::AutoConfigureConnectedAnchor,
                &Joint::SetAutoConfigureConnectedAnchor)
      .Property("connectedAnchor", &Joint::ConnectedAnchor, &Joint::SetConnectedAnchor)
      .Property("breakForce", &Joint::BreakForce, &Joint::SetBreakForce)
      .Property("breakTorque", &Joint::BreakTorque, &Joint::SetBreakTorque)
      .Property("enableCollision", &Joint::EnableCollision, &Joint::SetEnableCollision)
      .Property("enablePreprocessing", &Joint::EnablePreprocessing, &Joint::SetEnablePreprocessing);
  // Adds no members of its own; the base link is what leads to connectedBody, breakForce and the
  // rest. The relative placement the joint holds is taken by Simulation::TakePlacement and is not
  // exposed as a property.
  physics.Class<FixedJoint>("VornEngine", "FixedJoint").Base<Joint>();
  physics.Class<HingeJoint>("VornEngine", "HingeJoint")
      .Base<Joint>()
      .Property("useSpring", &HingeJoint::UseSpring, &HingeJoint::SetUseSpring)
      .Property("spring", &HingeJoint::Spring, &HingeJoint::SetSpring)
      .Property("useMotor", &HingeJoint::UseMotor, &HingeJoint::SetUseMotor)
      .Property("motor", &HingeJoint::Motor, &HingeJoint::SetMotor)
      .Property("useLimits", &HingeJoint::UseLimits, &HingeJoint::SetUseLimits)
      .Property("limits", &HingeJoint::Limits, &HingeJoint::SetLimits);
  physics.Class<SpringJoint>("VornEngine", "SpringJoint")
      .Base<Joint>()
      .Property("spring", &SpringJoint::Spring, &SpringJoint::SetSpring)
      .Property("damper", &SpringJoint::Damper, &SpringJoint::SetDamper)
      .Property("minDistance", &SpringJoint::MinDistance, &SpringJoint::SetMinDistance)
      .Property("maxDistance", &SpringJoint::MaxDistance, &SpringJoint::SetMaxDistance)
      .Property("tolerance", &SpringJoint::Tolerance, &SpringJoint::SetTolerance);
}

}  // namespace

void RegisterPhysicsTypes() {
  static bool registered = false;
  // The flag is set before any work is done, so a call that arrives while registration is still
  // running also returns at once instead of registering twice. It is a plain bool without locking,
  // so calls must not overlap on different threads.
  if (std::exchange(registered, true)) return;
  RegisterEngineTypes();
  RegisterGraphicsTypes();
  RegisterComponentType<Collider, Component>(Named("VornEngine.Collider"));
  RegisterComponentType<BoxCollider, Collider>(Named("VornEngine.BoxCollider"));
  RegisterComponentType<SphereCollider, Collider>(Named("VornEngine.SphereCollider"));
  RegisterComponentType<CapsuleCollider, Collider>(Named("VornEngine.CapsuleCollider"));
  RegisterComponentType<MeshCollider, Collider>(Named("VornEngine.MeshCollider"));

  // Built as a local because singleInstance has to be set on top of the common options. The
  // options are moved into the call, so the local must not be used after it.
  EngineTypeOptions rigidbody = Named("VornEngine.Rigidbody");
  rigidbody.singleInstance = true;
  RegisterComponentType<Rigidbody, Component>(std::move(rigidbody));
  // Joint itself uses the common options without the Rigidbody requirement; each concrete joint
  // below states it through NamedJoint. A new joint type should do the same.
  RegisterComponentType<Joint, Component>(Named("VornEngine.Joint"));
  RegisterComponentType<FixedJoint, Joint>(NamedJoint("VornEngine.FixedJoint"));
  RegisterComponentType<HingeJoint, Joint>(NamedJoint("VornEngine.HingeJoint"));
  RegisterComponentType<SpringJoint, Joint>(NamedJoint("VornEngine.SpringJoint"));

  RegisterDataAssetType<PhysicMaterial, DataAsset>(Named("VornEngine.PhysicMaterial"));

  // The members the inspector's rows and the gizmos' undo records name: lower camel case of the accessor.
  Reflection::Registry::SyncEngineTypes();
  Reflection::ModuleBuilder physics = Reflection::Registry::Module("VornEngine.PhysicsModule");
  physics.Class<Collider>("VornEngine", "Collider")
      .Base<Component>()
      .Property("enabled", &Collider::Enabled, &Collider::SetEnabled)
      .Property("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger)
      .Property("sharedMaterial", &Collider::SharedMaterial, &Collider::SetSharedMaterial);
  // The center is described on each shape that has one rather than on Collider, since MeshCollider
  // has none.
  physics.Class<BoxCollider>("VornEngine", "BoxCollider")
      .Base<Collider>()
      .Property("center", &BoxCollider::Center, &BoxCollider::SetCenter)
      .Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
  physics.Class<SphereCollider>("VornEngine", "SphereCollider")
      .Base<Collider>()
      .Property("center", &SphereCollider::Center, &SphereCollider::SetCenter)
      .Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
  physics.Class<CapsuleCollider>("VornEngine", "CapsuleCollider")
      .Base<Collider>()
      .Property("center", &CapsuleCollider::Center, &CapsuleCollider::SetCenter)
      .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
      .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
      .Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
  physics.Class<MeshCollider>("VornEngine", "MeshCollider")
      .Base<Collider>()
      .Property("sharedMesh", &MeshCollider::SharedMesh, &MeshCollider::SetSharedMesh)
      .Property("convex", &MeshCollider::Convex, &MeshCollider::SetConvex);
  RegisterBodyMembers(physics);
  RegisterJointMembers(physics);
}

}  // namespace VornEngine

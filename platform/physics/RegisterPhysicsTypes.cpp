#include "platform/physics/RegisterPhysicsTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/SpringJoint.h"
#include "platform/reflection/ModuleBuilder.h"

namespace VornEngine {
namespace {

EngineTypeOptions Named(const char* fullName) {
  return {.fullName = fullName, .moduleName = "VornEngine.PhysicsModule"};
}

EngineTypeOptions NamedJoint(const char* fullName) {
  EngineTypeOptions options = Named(fullName);
  options.requiredComponents = {typeid(Rigidbody)};
  return options;
}

}  // namespace

void RegisterPhysicsTypes() {
  RegisterComponentType<Collider, Component>(Named("VornEngine.Collider"));
  RegisterComponentType<BoxCollider, Collider>(Named("VornEngine.BoxCollider"));
  RegisterComponentType<SphereCollider, Collider>(Named("VornEngine.SphereCollider"));
  RegisterComponentType<CapsuleCollider, Collider>(Named("VornEngine.CapsuleCollider"));
  RegisterComponentType<MeshCollider, Collider>(Named("VornEngine.MeshCollider"));

  EngineTypeOptions rigidbody = Named("VornEngine.Rigidbody");
  rigidbody.singleInstance = true;
  RegisterComponentType<Rigidbody, Component>(std::move(rigidbody));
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
      .Property("enabled", &Collider::Enabled, &Collider::SetEnabled);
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
}

}  // namespace VornEngine

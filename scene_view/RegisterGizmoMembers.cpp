/*
 * Describes three collider types and the skinned mesh renderer to the reflection registry: for
 * each class its module, namespace, name and base, then its editable properties as pairs of getter
 * and setter. The engine types are synchronised first, and one builder per module takes the class
 * entries.
 */
#include "scene_view/RegisterGizmoMembers.h"

#include "platform/graphics/Renderer.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::QvCommon {

void RegisterGizmoMembers() {
  using namespace VornEngine;
  Reflection::Registry::SyncEngineTypes();
  Reflection::ModuleBuilder physics = Reflection::Registry::Module("VornEngine.PhysicsModule");
  // Each string is the name its property is found under, so changing one cuts off whatever refers
  // to the member by that name. Giving both accessors makes the property writable as well as
  // readable.
  physics.Class<BoxCollider>("VornEngine", "BoxCollider")
      .Base<Collider>()
      .Property("center", &BoxCollider::Center, &BoxCollider::SetCenter)
      .Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
  physics.Class<SphereCollider>("VornEngine", "SphereCollider")
      .Base<Collider>()
      .Property("center", &SphereCollider::Center, &SphereCollider::SetCenter)
      .Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
  // A capsule needs direction besides its measures, because height runs along the axis that
  // direction selects.
  physics.Class<CapsuleCollider>("VornEngine", "CapsuleCollider")
      .Base<Collider>()
      .Property("center", &CapsuleCollider::Center, &CapsuleCollider::SetCenter)
      .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
      .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
      .Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);

  Reflection::ModuleBuilder graphics = Reflection::Registry::Module("VornEngine.CoreModule");
  graphics.Class<SkinnedMeshRenderer>("VornEngine", "SkinnedMeshRenderer")
      .Base<Renderer>()
      .Property("localBounds", &SkinnedMeshRenderer::LocalBounds, &SkinnedMeshRenderer::SetLocalBounds);
}

}  // namespace Arbelt::QvCommon

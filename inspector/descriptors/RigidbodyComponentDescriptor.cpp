/*
 * Lists the rigid body's rows, taking each reflected member by name from one DescriptorRows helper
 * bound to the editor. Five rows carry an animation name, while the last two are built from the
 * component's members without one.
 */
#include "inspector/descriptors/RigidbodyComponentDescriptor.h"

#include "inspector/descriptors/DescriptorRows.h"

namespace Arbelt::DaRevadi {

std::vector<PropertyDescriptor> RigidbodyComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                            const Reflection::Value&) {
  using VornEngine::Rigidbody;
  const DescriptorRows rows(editor);
  // Fetched ahead of the list because each of these two members is passed twice to its Component
  // row.
  const Reflection::MemberInfo* interpolation = rows.Of<Rigidbody>("interpolation");
  const Reflection::MemberInfo* detection = rows.Of<Rigidbody>("collisionDetectionMode");
  // The names given to Of are the reflected ones, while the "m_" names are separate strings;
  // renaming one does not update the other.
  return {rows.Animated("Rigidbody_Mass", "Mass", rows.Of<Rigidbody>("mass"), "m_Mass"),
          rows.Animated("Rigidbody_Drag", "Drag", rows.Of<Rigidbody>("drag"), "m_Drag"),
          rows.Animated("Rigidbody_AngularDrag", "Angular Drag", rows.Of<Rigidbody>("angularDrag"), "m_AngularDrag"),
          rows.Animated("Rigidbody_UseGravity", "Use Gravity", rows.Of<Rigidbody>("useGravity"), "m_UseGravity"),
          rows.Animated("Rigidbody_IsKinematic", "Is Kinematic", rows.Of<Rigidbody>("isKinematic"), "m_IsKinematic"),
          rows.Component("Rigidbody_Interpolation", "Interpolation", interpolation, interpolation),
          rows.Component("Rigidbody_CollisionDetection", "Collision Detection", detection, detection)};
}

}  // namespace Arbelt::DaRevadi

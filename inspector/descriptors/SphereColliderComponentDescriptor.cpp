/*
 * Lists the sphere collider's four rows through a DescriptorRows helper bound to the editor,
 * taking each member by its reflected name.
 */
#include "inspector/descriptors/SphereColliderComponentDescriptor.h"

#include "inspector/descriptors/DescriptorRows.h"

namespace Arbelt::DaRevadi {

std::vector<PropertyDescriptor> SphereColliderComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                                 const Reflection::Value&) {
  using VornEngine::SphereCollider;
  const DescriptorRows rows(editor);
  // The material row is the one built without an animation name; the others pass the "m_" name as
  // a separate string beside the member.
  return {
      rows.Animated("SphereCollider_IsTrigger", "Is Trigger", rows.Of<SphereCollider>("isTrigger"), "m_IsTrigger"),
      rows.Plain("SphereCollider_Material", "Material", rows.Of<SphereCollider>("sharedMaterial")),
      rows.Animated("SphereCollider_Center", "Center", rows.Of<SphereCollider>("center"), "m_Center"),
      rows.Animated("SphereCollider_Radius", "Radius", rows.Of<SphereCollider>("radius"), "m_Radius")};
}

}  // namespace Arbelt::DaRevadi

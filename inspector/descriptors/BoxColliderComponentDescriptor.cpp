/*
 * Lists the inspector rows of a box collider, each bound straight to a reflected member of the
 * component.
 */
#include "inspector/descriptors/BoxColliderComponentDescriptor.h"

#include "inspector/descriptors/DescriptorRows.h"

namespace Arbelt::DaRevadi {

std::vector<PropertyDescriptor> BoxColliderComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                              const Reflection::Value&) {
  using VornEngine::BoxCollider;
  const DescriptorRows rows(editor);
  // The animated rows carry the property name used for animation, such as m_Center, beside the
  // member name; the material row has none.
  return {rows.Animated("BoxCollider_IsTrigger", "Is Trigger", rows.Of<BoxCollider>("isTrigger"), "m_IsTrigger"),
          rows.Plain("BoxCollider_Material", "Material", rows.Of<BoxCollider>("sharedMaterial")),
          rows.Animated("BoxCollider_Center", "Center", rows.Of<BoxCollider>("center"), "m_Center"),
          rows.Animated("BoxCollider_Size", "Size", rows.Of<BoxCollider>("size"), "m_Size")};
}

}  // namespace Arbelt::DaRevadi

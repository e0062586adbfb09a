/*
 * Builds the inspector rows of a capsule collider. Most rows bind straight to the collider's
 * members, while the direction goes through converter objects that CreateConverter makes and
 * GetProperties receives back as its converter argument.
 */
#include "inspector/descriptors/CapsuleColliderComponentDescriptor.h"

#include <memory>

#include "inspector/descriptors/CapsuleColliderPropertyConverter.h"
#include "inspector/descriptors/DescriptorRows.h"

namespace Arbelt::DaRevadi {

// Each converter is bound to its collider before being wrapped in a reflection value, which shares
// ownership of it through the shared pointer.
Reflection::Value CapsuleColliderComponentDescriptor::CreateConverter(ComponentEditor* editor) {
  return ComponentDescriptorUtils::CreateConverters(editor, [](const Reflection::Value& component) {
    auto converter = std::make_shared<CapsuleColliderPropertyConverter>();
    converter->SetComponent(component.ReferenceAs<VornEngine::CapsuleCollider>());
    return Reflection::Value(converter);
  });
}

std::vector<PropertyDescriptor> CapsuleColliderComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                                  const Reflection::Value& converter) {
  using VornEngine::CapsuleCollider;
  const DescriptorRows rows(editor);
  // Unpacks the converter argument into the list of objects the direction row edits in place of
  // the colliders.
  const std::vector<Reflection::Value> converters = ComponentDescriptorUtils::ConverterTargets(converter);
  std::vector<PropertyDescriptor> list{
      rows.Animated("CapsuleCollider_IsTrigger", "Is Trigger", rows.Of<CapsuleCollider>("isTrigger"), "m_IsTrigger"),
      rows.Plain("CapsuleCollider_Material", "Material", rows.Of<CapsuleCollider>("sharedMaterial")),
      rows.Animated("CapsuleCollider_Center", "Center", rows.Of<CapsuleCollider>("center"), "m_Center"),
      rows.Animated("CapsuleCollider_Radius", "Radius", rows.Of<CapsuleCollider>("radius"), "m_Radius"),
      rows.Animated("CapsuleCollider_Height", "Height", rows.Of<CapsuleCollider>("height"), "m_Height"),
      rows.Component("CapsuleCollider_Direction", "Direction", rows.Of<CapsuleColliderPropertyConverter>("Direction"),
                     rows.Of<CapsuleCollider>("direction"), &converters)};
  // The direction row is built without an animation name, so it is set here; the row must stay
  // last for back() to reach it.
  list.back().AnimationPropertyName = "m_Direction";
  return list;
}

}  // namespace Arbelt::DaRevadi

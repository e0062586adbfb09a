/*
 * Edits a transform through converters instead of its own members. CreateConverter ties each
 * converter to a transform and to the ExposeToEditor of the same object, and GetProperties then
 * makes those converters the targets of all three rows. Each row also carries the matching member
 * of the transform.
 */
#include "inspector/descriptors/TransformComponentDescriptor.h"

#include <memory>

#include "inspector/TransformPropertyConverter.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::DaRevadi {

Reflection::Value TransformComponentDescriptor::CreateConverter(ComponentEditor* editor) {
  return ComponentDescriptorUtils::CreateConverters(editor, [](const Reflection::Value& component) {
    auto converter = std::make_shared<TransformPropertyConverter>();
    auto* transform = component.ReferenceAs<VornEngine::Transform>();
    converter->SetTransform(transform);
    // A null transform has no scene object to ask, hence the test. An object without an
    // ExposeToEditor leaves null in the converter, which then works on the transform alone.
    if (transform) converter->SetExposeToEditor(transform->SceneObject()->GetComponent<QvCommon::ExposeToEditor>());
    return Reflection::Value(converter);
  });
}

std::vector<PropertyDescriptor> TransformComponentDescriptor::GetProperties(ComponentEditor*,
                                                                            const Reflection::Value& converter) {
  using VornEngine::Transform;
  const QvCommon::ILocalization* localization = ComponentDescriptorUtils::Localization();
  const auto member = [](auto getter) { return &Reflection::Registry::Member(getter); };
  std::vector<PropertyDescriptor> rows;
  // The trailing true sets ConvertUnits, which rotation and scale leave unset; the empty animation
  // name and callbacks only fill the places before it.
  rows.emplace_back(ComponentDescriptorUtils::Label(localization, "Transform_Position", "Position"),
                    ComponentDescriptorUtils::ConverterTargets(converter),
                    member(&TransformPropertyConverter::LocalPosition), member(&Transform::LocalPosition),
                    std::string(), PropertyEditorCallback(), PropertyEditorCallback(), true);
  // The two members differ in kind here: the row edits Euler angles, while the component stores a
  // rotation.
  rows.emplace_back(ComponentDescriptorUtils::Label(localization, "Transform_Rotation", "Rotation"),
                    ComponentDescriptorUtils::ConverterTargets(converter),
                    member(&TransformPropertyConverter::LocalEuler), member(&Transform::LocalRotation));
  rows.emplace_back(ComponentDescriptorUtils::Label(localization, "Transform_Scale", "Scale"),
                    ComponentDescriptorUtils::ConverterTargets(converter),
                    member(&TransformPropertyConverter::LocalScale), member(&Transform::LocalScale));
  return rows;
}

}  // namespace Arbelt::DaRevadi

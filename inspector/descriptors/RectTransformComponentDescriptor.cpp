#include "inspector/descriptors/RectTransformComponentDescriptor.h"

#include <memory>

#include "inspector/RectTransformPropertyConverter.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

Reflection::Value RectTransformComponentDescriptor::CreateConverter(ComponentEditor* editor) {
  return ComponentDescriptorUtils::CreateConverters(editor, [](const Reflection::Value& component) {
    auto converter = std::make_shared<RectTransformPropertyConverter>();
    auto* rect = component.ReferenceAs<VornEngine::UI::RectTransform>();
    converter->SetRectTransform(rect);
    if (rect) converter->SetExposeToEditor(rect->SceneObject()->GetComponent<QvCommon::ExposeToEditor>());
    return Reflection::Value(converter);
  });
}

}  // namespace Arbelt::DaRevadi

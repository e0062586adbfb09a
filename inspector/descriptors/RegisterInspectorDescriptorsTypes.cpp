#include "inspector/descriptors/RegisterInspectorDescriptorsTypes.h"

#include <memory>

#include "inspector/BuiltInDescriptorAttribute.h"
#include "inspector/descriptors/MeshFilterComponentDescriptor.h"
#include "inspector/descriptors/MeshRendererComponentDescriptor.h"
#include "inspector/descriptors/RectTransformComponentDescriptor.h"
#include "inspector/descriptors/RectTransformPropertyConverter.h"
#include "inspector/descriptors/SkinnedMeshRendererComponentDescriptor.h"
#include "inspector/descriptors/TransformComponentDescriptor.h"
#include "inspector/descriptors/TransformPropertyConverter.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::DaRevadi {

namespace {

constexpr const char* kNamespace = "Arbelt.DaRevadi";

template <class D>
void BuiltIn(Reflection::ModuleBuilder& module, const char* name) {
  static const auto marker = std::make_shared<BuiltInDescriptorAttribute>();
  module.Class<D>(kNamespace, name).template Implements<IComponentDescriptor>().Attribute(marker);
}

}  // namespace

void RegisterInspectorDescriptorsTypes() {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DaRevadi");
  BuiltIn<MeshFilterComponentDescriptor>(module, "MeshFilterComponentDescriptor");
  BuiltIn<MeshRendererComponentDescriptor>(module, "MeshRendererComponentDescriptor");
  BuiltIn<SkinnedMeshRendererComponentDescriptor>(module, "SkinnedMeshRendererComponentDescriptor");
  BuiltIn<TransformComponentDescriptor>(module, "TransformComponentDescriptor");
  BuiltIn<RectTransformComponentDescriptor>(module, "RectTransformComponentDescriptor");

  module.Class<TransformPropertyConverter>(kNamespace, "TransformPropertyConverter")
      .Property("ExposeToEditor", &TransformPropertyConverter::ExposeToEditor,
                &TransformPropertyConverter::SetExposeToEditor)
      .Property("Transform", &TransformPropertyConverter::Transform, &TransformPropertyConverter::SetTransform)
      .Property("LocalPosition", &TransformPropertyConverter::LocalPosition,
                &TransformPropertyConverter::SetLocalPosition)
      .Property("LocalEuler", &TransformPropertyConverter::LocalEuler, &TransformPropertyConverter::SetLocalEuler)
      .Property("LocalScale", &TransformPropertyConverter::LocalScale, &TransformPropertyConverter::SetLocalScale);
  module.Class<RectTransformPropertyConverter>(kNamespace, "RectTransformPropertyConverter")
      .Property("RectTransform", &RectTransformPropertyConverter::RectTransform,
                &RectTransformPropertyConverter::SetRectTransform)
      .Property("ExposeToEditor", &RectTransformPropertyConverter::ExposeToEditor,
                &RectTransformPropertyConverter::SetExposeToEditor)
      .Property("Pos", &RectTransformPropertyConverter::Pos, &RectTransformPropertyConverter::SetPos)
      .Property("Size", &RectTransformPropertyConverter::Size, &RectTransformPropertyConverter::SetSize)
      .Property("LocalEuler", &RectTransformPropertyConverter::LocalEuler,
                &RectTransformPropertyConverter::SetLocalEuler)
      .Property("LocalScale", &RectTransformPropertyConverter::LocalScale,
                &RectTransformPropertyConverter::SetLocalScale);
}

}  // namespace Arbelt::DaRevadi

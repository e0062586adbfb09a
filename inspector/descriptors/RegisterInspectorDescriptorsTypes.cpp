#include "inspector/descriptors/RegisterInspectorDescriptorsTypes.h"

#include <memory>

#include "inspector/BuiltInDescriptorAttribute.h"
#include "inspector/EditorsMapTemplates.h"
#include "inspector/descriptors/IMaterialDescriptor.h"
#include "inspector/descriptors/MaterialDescriptor.h"
#include "inspector/descriptors/MaterialEditor.h"
#include "inspector/descriptors/MaterialEditorTemplate.h"
#include "inspector/descriptors/MaterialPropertyAccessor.h"
#include "inspector/descriptors/MeshFilterComponentDescriptor.h"
#include "inspector/descriptors/MeshRendererComponentDescriptor.h"
#include "inspector/descriptors/RectTransformComponentDescriptor.h"
#include "inspector/descriptors/RectTransformPropertyConverter.h"
#include "inspector/descriptors/SkinnedMeshRendererComponentDescriptor.h"
#include "inspector/descriptors/StandardMaterialDescriptor.h"
#include "inspector/descriptors/StandardMaterialValueConverter.h"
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

template <class D>
void BuiltInMaterialDescriptor(Reflection::ModuleBuilder& module, const char* name) {
  static const auto marker = std::make_shared<BuiltInDescriptorAttribute>();
  module.Class<D>(kNamespace, name).template Implements<IMaterialDescriptor>().Attribute(marker);
}

// The material descriptors, their accessors and the material editor.
void RegisterMaterialTypes(Reflection::ModuleBuilder& module) {
  module.Interface<IMaterialDescriptor>(kNamespace, "IMaterialDescriptor");
  BuiltInMaterialDescriptor<MaterialDescriptor>(module, "MaterialDescriptor");
  BuiltInMaterialDescriptor<StandardMaterialDescriptor>(module, "StandardMaterialDescriptor");
  using A = MaterialPropertyAccessor;
  module.Class<A>(kNamespace, "MaterialPropertyAccessor")
      .Property("Material", &A::Material, &A::SetMaterial)
      .Property("Color", &A::Color, &A::SetColor)
      .Property("Float", &A::Float, &A::SetFloat)
      .Property("Vector", &A::Vector, &A::SetVector)
      .Property("Texture", &A::Texture, &A::SetTexture)
      .Property("Texture2D", &A::Texture2D, &A::SetTexture2D)
      .Property("Texture3D", &A::Texture3D, &A::SetTexture3D)
      .Property("Cubemap", &A::Cubemap, &A::SetCubemap)
      .Property("Texture2DArray", &A::Texture2DArray, &A::SetTexture2DArray)
      .Property("TextureOffset", &A::TextureOffset, &A::SetTextureOffset)
      .Property("TextureScale", &A::TextureScale, &A::SetTextureScale);
  using C = StandardMaterialValueConverter;
  module.Class<C>(kNamespace, "StandardMaterialValueConverter")
      .Property("Material", &C::Material, &C::SetMaterial)
      .Property("Mode", &C::Mode, &C::SetMode)
      .Property("Cutoff", &C::Cutoff, &C::SetCutoff)
      .Property("MetallicGlossMap", &C::MetallicGlossMap, &C::SetMetallicGlossMap)
      .Property("BumpMap", &C::BumpMap, &C::SetBumpMap)
      .Property("ParallaxMap", &C::ParallaxMap, &C::SetParallaxMap)
      .Property("OcclusionMap", &C::OcclusionMap, &C::SetOcclusionMap)
      .Property("EmissionMap", &C::EmissionMap, &C::SetEmissionMap)
      .Property("EmissionColor", &C::EmissionColor, &C::SetEmissionColor)
      .Property("DetailMask", &C::DetailMask, &C::SetDetailMask)
      .Property("DetailAlbedoMap", &C::DetailAlbedoMap, &C::SetDetailAlbedoMap)
      .Property("DetailNormalMap", &C::DetailNormalMap, &C::SetDetailNormalMap)
      .Property("UVSecondary", &C::UVSecondary, &C::SetUVSecondary)
      .Property("Tiling", &C::Tiling, &C::SetTiling)
      .Property("Offset", &C::Offset, &C::SetOffset);
  module.Component<MaterialEditor, VornEngine::ScriptBehaviour>(kNamespace, "MaterialEditor");
  EditorsMapTemplates::SetMaterialEditorBuilder(&MaterialEditorTemplate::Build);
}

}  // namespace

void RegisterInspectorDescriptorsTypes() {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DaRevadi");
  BuiltIn<MeshFilterComponentDescriptor>(module, "MeshFilterComponentDescriptor");
  BuiltIn<MeshRendererComponentDescriptor>(module, "MeshRendererComponentDescriptor");
  BuiltIn<SkinnedMeshRendererComponentDescriptor>(module, "SkinnedMeshRendererComponentDescriptor");
  BuiltIn<TransformComponentDescriptor>(module, "TransformComponentDescriptor");
  BuiltIn<RectTransformComponentDescriptor>(module, "RectTransformComponentDescriptor");

  RegisterMaterialTypes(module);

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

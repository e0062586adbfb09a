#include "inspector/descriptors/RegisterInspectorDescriptorsTypes.h"

#include <memory>
#include <utility>

#include "inspector/BuiltInDescriptorAttribute.h"
#include "inspector/EditorsMapTemplates.h"
#include "inspector/RectTransformPropertyConverter.h"
#include "inspector/RegisterInspectorTypes.h"
#include "inspector/TransformPropertyConverter.h"
#include "inspector/descriptors/AudioListenerComponentDescriptor.h"
#include "inspector/descriptors/AudioSourceComponentDescriptor.h"
#include "inspector/descriptors/BoxColliderComponentDescriptor.h"
#include "inspector/descriptors/ButtonComponentDescriptor.h"
#include "inspector/descriptors/CameraComponentDescriptor.h"
#include "inspector/descriptors/CanvasComponentDescriptor.h"
#include "inspector/descriptors/CapsuleColliderComponentDescriptor.h"
#include "inspector/descriptors/CapsuleColliderPropertyConverter.h"
#include "inspector/descriptors/FixedJointComponentDescriptor.h"
#include "inspector/descriptors/GridLayoutGroupComponentDescriptor.h"
#include "inspector/descriptors/HingeJointComponentDescriptor.h"
#include "inspector/descriptors/HorizontalLayoutGroupComponentDescriptor.h"
#include "inspector/descriptors/IMaterialDescriptor.h"
#include "inspector/descriptors/ImageComponentDescriptor.h"
#include "inspector/descriptors/ImageProperyConverter.h"
#include "inspector/descriptors/LayoutElementComponentDescriptor.h"
#include "inspector/descriptors/LayoutElementPropertyConverter.h"
#include "inspector/descriptors/LayoutGroupPadding.h"
#include "inspector/descriptors/LayoutGroupPropertyConverter.h"
#include "inspector/descriptors/LightComponentDescriptor.h"
#include "inspector/descriptors/MaterialDescriptor.h"
#include "inspector/descriptors/MaterialEditor.h"
#include "inspector/descriptors/MaterialEditorTemplate.h"
#include "inspector/descriptors/MaterialPropertyAccessor.h"
#include "inspector/descriptors/MeshColliderComponentDescriptor.h"
#include "inspector/descriptors/MeshFilterComponentDescriptor.h"
#include "inspector/descriptors/MeshRendererComponentDescriptor.h"
#include "inspector/descriptors/RectTransformComponentDescriptor.h"
#include "inspector/descriptors/RigidbodyComponentDescriptor.h"
#include "inspector/descriptors/SelectableComponentDescriptor.h"
#include "inspector/descriptors/SkinnedMeshRendererComponentDescriptor.h"
#include "inspector/descriptors/SphereColliderComponentDescriptor.h"
#include "inspector/descriptors/SpringJointComponentDescriptor.h"
#include "inspector/descriptors/StandardMaterialDescriptor.h"
#include "inspector/descriptors/StandardMaterialValueConverter.h"
#include "inspector/descriptors/TextComponentDescriptor.h"
#include "inspector/descriptors/ToggleComponentDescriptor.h"
#include "inspector/descriptors/ToggleGroupComponentDescriptor.h"
#include "inspector/descriptors/TogglePropertyConverter.h"
#include "inspector/descriptors/TransformComponentDescriptor.h"
#include "inspector/descriptors/TyxoVuiComponentDescriptor.h"
#include "inspector/descriptors/VerticalLayoutGroupComponentDescriptor.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/reflection/ClassBuilder.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/RegisterUITypes.h"
#include "scene_view/RegisterSceneViewTypes.h"

namespace Arbelt::DaRevadi {

namespace {

constexpr const char* kNamespace = "Arbelt.DaRevadi";

template <class D>
Reflection::ClassBuilder<D> BuiltIn(Reflection::ModuleBuilder& module, const char* name) {
  static const auto marker = std::make_shared<BuiltInDescriptorAttribute>();
  auto type = module.Class<D>(kNamespace, name);
  type.template Implements<IComponentDescriptor>().Attribute(marker);
  return type;
}

// The physics, audio, camera, light and UI descriptors with their converters; the canvas descriptor unmarked.
void RegisterComponentFamilies(Reflection::ModuleBuilder& module) {
  BuiltIn<BoxColliderComponentDescriptor>(module, "BoxColliderComponentDescriptor");
  BuiltIn<SphereColliderComponentDescriptor>(module, "SphereColliderComponentDescriptor");
  BuiltIn<CapsuleColliderComponentDescriptor>(module, "CapsuleColliderComponentDescriptor");
  BuiltIn<MeshColliderComponentDescriptor>(module, "MeshColliderComponentDescriptor");
  BuiltIn<RigidbodyComponentDescriptor>(module, "RigidbodyComponentDescriptor");
  BuiltIn<FixedJointComponentDescriptor>(module, "FixedJointComponentDescriptor");
  BuiltIn<HingeJointComponentDescriptor>(module, "HingeJointComponentDescriptor");
  BuiltIn<SpringJointComponentDescriptor>(module, "SpringJointComponentDescriptor");
  using Direction = CapsuleColliderPropertyConverter::CapsuleColliderDirection;
  module.Enum<Direction>(kNamespace, "CapsuleColliderPropertyConverter.CapsuleColliderDirection",
                         {{"X", Direction::X}, {"Y", Direction::Y}, {"Z", Direction::Z}});
  module.Class<CapsuleColliderPropertyConverter>(kNamespace, "CapsuleColliderPropertyConverter")
      .Property("Component", &CapsuleColliderPropertyConverter::Component,
                &CapsuleColliderPropertyConverter::SetComponent)
      .Property("Direction", &CapsuleColliderPropertyConverter::Direction,
                &CapsuleColliderPropertyConverter::SetDirection);

  BuiltIn<AudioListenerComponentDescriptor>(module, "AudioListenerComponentDescriptor");
  BuiltIn<AudioSourceComponentDescriptor>(module, "AudioSourceComponentDescriptor");
  BuiltIn<CameraComponentDescriptor>(module, "CameraComponentDescriptor");
  BuiltIn<LightComponentDescriptor>(module, "LightComponentDescriptor");
  using Camera = CameraComponentDescriptor::CameraPropertyConverter;
  using Projection = CameraComponentDescriptor::Projection;
  module.Enum<Projection>(kNamespace, "CameraComponentDescriptor.Projection",
                          {{"Perspective", Projection::Perspective}, {"Orthographic", Projection::Orthographic}});
  module.Class<Camera>(kNamespace, "CameraComponentDescriptor.CameraPropertyConverter")
      .Property("Component", &Camera::Component, &Camera::SetComponent)
      .Property("Projection", &Camera::Projection, &Camera::SetProjection);

  BuiltIn<SelectableComponentDescriptor>(module, "SelectableComponentDescriptor");
  BuiltIn<ButtonComponentDescriptor>(module, "ButtonComponentDescriptor");
  BuiltIn<ToggleComponentDescriptor>(module, "ToggleComponentDescriptor");
  module.Class<TogglePropertyConverter>(kNamespace, "TogglePropertyConverter")
      .Property("Toggle", &TogglePropertyConverter::Toggle, &TogglePropertyConverter::SetToggle)
      .Property("IsOn", &TogglePropertyConverter::IsOn, &TogglePropertyConverter::SetIsOn);

  BuiltIn<HorizontalLayoutGroupComponentDescriptor>(module, "HorizontalLayoutGroupComponentDescriptor");
  BuiltIn<VerticalLayoutGroupComponentDescriptor>(module, "VerticalLayoutGroupComponentDescriptor");
  BuiltIn<GridLayoutGroupComponentDescriptor>(module, "GridLayoutGroupComponentDescriptor");
  BuiltIn<LayoutElementComponentDescriptor>(module, "LayoutElementComponentDescriptor");
  module.Class<LayoutGroupPadding>(kNamespace, "LayoutGroupPadding")
      .Field("Left", &LayoutGroupPadding::Left)
      .Field("Right", &LayoutGroupPadding::Right)
      .Field("Top", &LayoutGroupPadding::Top)
      .Field("Bottom", &LayoutGroupPadding::Bottom);
  module.Class<LayoutGroupPropertyConverter>(kNamespace, "LayoutGroupPropertyConverter")
      .Property("LayoutElement", &LayoutGroupPropertyConverter::LayoutElement,
                &LayoutGroupPropertyConverter::SetLayoutElement)
      .Property("Padding", &LayoutGroupPropertyConverter::Padding, &LayoutGroupPropertyConverter::SetPadding);
  using Element = LayoutElementPropertyConverter;
  module.Class<Element>(kNamespace, "LayoutElementPropertyConverter")
      .Property("LayoutElement", &Element::LayoutElement, &Element::SetLayoutElement)
      .Property("preferredWidth", &Element::preferredWidth, &Element::setPreferredWidth)
      .Property("preferredHeight", &Element::preferredHeight, &Element::setPreferredHeight)
      .Property("flexibleWidth", &Element::flexibleWidth, &Element::setFlexibleWidth)
      .Property("flexibleHeight", &Element::flexibleHeight, &Element::setFlexibleHeight);

  module.Class<CanvasComponentDescriptor>(kNamespace, "CanvasComponentDescriptor")
      .Implements<IComponentDescriptor>();
  BuiltIn<ToggleGroupComponentDescriptor>(module, "ToggleGroupComponentDescriptor");
  BuiltIn<ImageComponentDescriptor>(module, "ImageComponentDescriptor");
  module.Class<ImageProperyConverter>(kNamespace, "ImageProperyConverter")
      .Property("Image", &ImageProperyConverter::Image, &ImageProperyConverter::SetImage)
      .Property("SourceImage", &ImageProperyConverter::SourceImage, &ImageProperyConverter::SetSourceImage);
  BuiltIn<TextComponentDescriptor>(module, "TextComponentDescriptor")
      .Field("HeaderText", &TextComponentDescriptor::HeaderText);
  BuiltIn<TyxoVuiComponentDescriptor>(module, "TyxoVuiComponentDescriptor")
      .Field("HeaderText", &TyxoVuiComponentDescriptor::HeaderText);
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
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  VornEngine::UI::RegisterUITypes();
  Arbelt::QvCommon::RegisterSceneViewTypes();
  RegisterInspectorTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DaRevadi");
  BuiltIn<MeshFilterComponentDescriptor>(module, "MeshFilterComponentDescriptor");
  BuiltIn<MeshRendererComponentDescriptor>(module, "MeshRendererComponentDescriptor");
  BuiltIn<SkinnedMeshRendererComponentDescriptor>(module, "SkinnedMeshRendererComponentDescriptor");
  BuiltIn<TransformComponentDescriptor>(module, "TransformComponentDescriptor");
  BuiltIn<RectTransformComponentDescriptor>(module, "RectTransformComponentDescriptor");
  RegisterComponentFamilies(module);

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

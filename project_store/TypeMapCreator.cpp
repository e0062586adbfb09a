/*
 * Fills a type map with the full table of saved types and makes that table the fallback filler.
 * Register hands TheCreator's address to IOC; a TypeMap built later resolves the creator there and
 * has Create fill it. Create gathers the rows from TypeMapRows into a local array and passes them
 * to RegisterRows in one go. The types that rows look up by name must be in the reflection
 * registry before such a map is built.
 */
#include "project_store/TypeMapCreator.h"

#include "core/IOC.h"
#include "project_store/TypeMapRows.h"

namespace Arbelt::QvSL {
namespace {

// The factory given to IOC. It hands out the address of a static object, so whoever receives the
// pointer must not delete it.
ITypeMapCreator* TheCreator() {
  // Built on the first call, once even if threads race to it, and shared by later calls.
  static TypeMapCreator creator;
  return &creator;
}

}  // namespace

// The array is complete before RegisterRows sees it, so every row function has run by then. When a
// by-name row such as PKMesh throws because its type is not registered, typeMap is still
// untouched.
void TypeMapCreator::Create(ITypeMap<>& typeMap) {
  // In the full table's order; the rows it has that are not entered here come with their records.
  const TypeMapRow rows[] = {
      TypeMapRows::Object(),
      TypeMapRows::SceneObject(),
      TypeMapRows::Renderer(),
      TypeMapRows::MeshRenderer(),
      TypeMapRows::MeshFilter(),
      TypeMapRows::SkinnedMeshRenderer(),
      TypeMapRows::Mesh(),
      TypeMapRows::Material(),
      TypeMapRows::Rigidbody(),
      TypeMapRows::BoxCollider(),
      TypeMapRows::SphereCollider(),
      TypeMapRows::CapsuleCollider(),
      TypeMapRows::MeshCollider(),
      TypeMapRows::Camera(),
      TypeMapRows::AudioClip(),
      TypeMapRows::AudioSource(),
      TypeMapRows::Light(),
      TypeMapRows::Animator(),
      TypeMapRows::AudioListener(),
      TypeMapRows::AudioMixer(),
      TypeMapRows::AudioMixerGroup(),
      TypeMapRows::Avatar(),
      TypeMapRows::BaseInputModule(),
      TypeMapRows::BaseMeshEffect(),
      TypeMapRows::BaseRaycaster(),
      TypeMapRows::Behaviour(),
      TypeMapRows::Collider(),
      TypeMapRows::Component(),
      TypeMapRows::EventSystem(),
      TypeMapRows::Flare(),
      TypeMapRows::Font(),
      TypeMapRows::GraphicRaycaster(),
      TypeMapRows::LineRenderer(),
      TypeMapRows::ScriptBehaviour(),
      TypeMapRows::Outline(),
      TypeMapRows::ParticleSystemRenderer(),
      TypeMapRows::PhysicMaterial(),
      TypeMapRows::PointerInputModule(),
      TypeMapRows::RectTransform(),
      TypeMapRows::RenderTexture(),
      TypeMapRows::RuntimeAnimatorController(),
      TypeMapRows::Shadow(),
      TypeMapRows::Terrain(),
      TypeMapRows::TerrainData(),
      TypeMapRows::Skybox(),
      TypeMapRows::SpriteRenderer(),
      TypeMapRows::StandaloneInputModule(),
      TypeMapRows::TerrainCollider(),
      TypeMapRows::Texture(),
      TypeMapRows::Texture2D(),
      TypeMapRows::Texture3D(),
      TypeMapRows::Transform(),
      TypeMapRows::ExposeToEditor(),
      TypeMapRows::TerrainLayer(),
      TypeMapRows::RuntimePrefab(),
      TypeMapRows::RuntimeScene(),
      TypeMapRows::Canvas(),
      TypeMapRows::Sprite(),
      TypeMapRows::GridLayoutGroup(),
      TypeMapRows::HorizontalLayoutGroup(),
      TypeMapRows::HorizontalOrVerticalLayoutGroup(),
      TypeMapRows::LayoutElement(),
      TypeMapRows::LayoutGroup(),
      TypeMapRows::VerticalLayoutGroup(),
      TypeMapRows::ToggleGroup(),
      TypeMapRows::Vesk_Asset(),
      TypeMapRows::Vesk_ColorGradient(),
      TypeMapRows::Vesk_FontAsset(),
      TypeMapRows::Vesk_SpriteAsset(),
      TypeMapRows::Vesk_StyleSheet(),
      TypeMapRows::QvSLInclude(),
      TypeMapRows::Mask(),
      TypeMapRows::ScrollRect(),
      TypeMapRows::UIBehaviour(),
      TypeMapRows::MaterialPalette(),
      TypeMapRows::PKMesh(),
      TypeMapRows::PKPolyShape(),
      TypeMapRows::FontAssetCreationSettings(),
      TypeMapRows::VertexGradient(),
      TypeMapRows::ColorBlock(),
      TypeMapRows::Vector2(),
      TypeMapRows::Vector3(),
      TypeMapRows::Vector4(),
      TypeMapRows::Color(),
      TypeMapRows::Color32(),
      TypeMapRows::Matrix4x4(),
      TypeMapRows::AnimationCurve(),
      TypeMapRows::AnimationTriggers(),
      TypeMapRows::BoneWeight(),
      TypeMapRows::Bounds(),
      TypeMapRows::DetailPrototype(),
      TypeMapRows::Gradient(),
      TypeMapRows::GradientAlphaKey(),
      TypeMapRows::GradientColorKey(),
      TypeMapRows::Keyframe(),
      TypeMapRows::LayerMask(),
      TypeMapRows::LightBakingOutput(),
      TypeMapRows::Navigation(),
      TypeMapRows::Quaternion(),
      TypeMapRows::Rect(),
      TypeMapRows::Scene(),
      TypeMapRows::SpriteState(),
      TypeMapRows::TreeInstance(),
      TypeMapRows::TreePrototype(),
      TypeMapRows::VornEvent(),
      TypeMapRows::HumanBone(),
      TypeMapRows::HumanDescription(),
      TypeMapRows::HumanLimit(),
      TypeMapRows::SkeletonBone(),
      TypeMapRows::VornEventBase(),
      TypeMapRows::OptionData(),
      TypeMapRows::ScrollRectEvent(),
      TypeMapRows::RectOffset(),
  };
  // From here on a refused row leaves the map partly filled: if Mesh, the seventh row, were
  // refused, the six before it would stay and the rows after it would not be entered.
  RegisterRows(typeMap, rows);
}

void TypeMapCreator::Register() {
  // The present fallback is taken out first so that this table takes its place. What is handed
  // over next is the factory's address, not a creator.
  QvCommon::IOC::UnregisterFallback<ITypeMapCreator>();
  QvCommon::IOC::RegisterFallback<ITypeMapCreator>(&TheCreator);
}

}  // namespace Arbelt::QvSL

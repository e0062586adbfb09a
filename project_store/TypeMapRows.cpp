/*
 * Builds the rows of the type table, one function per saved type, pairing that type with its
 * record family and the two Guids that stand for them in files. Row serves types whose headers are
 * included here; NamedRow finds the others in the reflection registry by full name when it is
 * called. The functions share no state and may be called in any order; a caller such as
 * TypeMapCreator::Create picks the rows and their order. A changed Guid still compiles, but a map
 * then no longer resolves the old one that existing files carry.
 */
#include "project_store/TypeMapRows.h"

#include <string>
#include <string_view>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Component.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/GradientAlphaKey.h"
#include "platform/engine/GradientColorKey.h"
#include "platform/engine/HumanBone.h"
#include "platform/engine/HumanDescription.h"
#include "platform/engine/HumanLimit.h"
#include "platform/engine/Keyframe.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SkeletonBone.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/AudioClip.h"
#include "platform/graphics/AudioListener.h"
#include "platform/graphics/AudioMixer.h"
#include "platform/graphics/AudioMixerGroup.h"
#include "platform/graphics/AudioSource.h"
#include "platform/graphics/Avatar.h"
#include "platform/graphics/BoneWeight.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Flare.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/LightBakingOutput.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/ParticleSystemRenderer.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/RuntimeAnimatorController.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/graphics/Skybox.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/Texture.h"
#include "platform/graphics/Texture2D.h"
#include "platform/graphics/Texture3D.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "platform/terrain/DetailPrototype.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "platform/terrain/TerrainLayer.h"
#include "platform/terrain/TreeInstance.h"
#include "platform/terrain/TreePrototype.h"
#include "platform/ui/AnimationTriggers.h"
#include "platform/ui/BaseInputModule.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MaskableGraphic.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/OptionData.h"
#include "platform/ui/Outline.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/SpriteState.h"
#include "platform/ui/StandaloneInputModule.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/VeskTextOptions.h"
#include "platform/ui/Vesk_FontAsset.h"
#include "platform/ui/Vesk_Text.h"
#include "platform/ui/VornEvent.h"
#include "platform/ui/VornEventBase.h"
#include "core/ExposeToEditor.h"
#include "platform/engine/Exceptions.h"
#include "project_store/RecordFamily.h"
#include "project_store/base/QvSLInclude.h"
#include "project_store/RuntimePrefab.h"
#include "project_store/RuntimeScene.h"
#include "serializer/base/PersistentAnimationCurve.h"
#include "serializer/base/PersistentAnimationTriggers.h"
#include "serializer/base/PersistentAnimator.h"
#include "serializer/base/PersistentAudioClip.h"
#include "serializer/base/PersistentAudioListener.h"
#include "serializer/base/PersistentAudioMixer.h"
#include "serializer/base/PersistentAudioMixerGroup.h"
#include "serializer/base/PersistentAudioSource.h"
#include "serializer/base/PersistentAvatar.h"
#include "serializer/base/PersistentBaseInputModule.h"
#include "serializer/base/PersistentBaseMeshEffect.h"
#include "serializer/base/PersistentBaseRaycaster.h"
#include "serializer/base/PersistentBehaviour.h"
#include "serializer/base/PersistentBoneWeight.h"
#include "serializer/base/PersistentBounds.h"
#include "serializer/base/PersistentBoxCollider.h"
#include "serializer/base/PersistentCamera.h"
#include "serializer/base/PersistentCanvas.h"
#include "serializer/base/PersistentCapsuleCollider.h"
#include "serializer/base/PersistentCollider.h"
#include "serializer/base/PersistentColor.h"
#include "serializer/base/PersistentColor32.h"
#include "serializer/base/PersistentColorBlock.h"
#include "serializer/base/PersistentComponent.h"
#include "serializer/base/PersistentDetailPrototype.h"
#include "serializer/base/PersistentDropdownNestedOptionData.h"
#include "serializer/base/PersistentEventSystem.h"
#include "serializer/base/PersistentFlare.h"
#include "serializer/base/PersistentFont.h"
#include "serializer/base/PersistentFontAssetCreationSettings.h"
#include "serializer/base/PersistentGradient.h"
#include "serializer/base/PersistentGradientAlphaKey.h"
#include "serializer/base/PersistentGradientColorKey.h"
#include "serializer/base/PersistentGraphicRaycaster.h"
#include "serializer/base/PersistentGridLayoutGroup.h"
#include "serializer/base/PersistentHorizontalLayoutGroup.h"
#include "serializer/base/PersistentHorizontalOrVerticalLayoutGroup.h"
#include "serializer/base/PersistentHumanBone.h"
#include "serializer/base/PersistentHumanDescription.h"
#include "serializer/base/PersistentHumanLimit.h"
#include "serializer/base/PersistentKeyframe.h"
#include "serializer/base/PersistentLayerMask.h"
#include "serializer/base/PersistentLayoutElement.h"
#include "serializer/base/PersistentLayoutGroup.h"
#include "serializer/base/PersistentLight.h"
#include "serializer/base/PersistentLightBakingOutput.h"
#include "serializer/base/PersistentLineRenderer.h"
#include "serializer/base/PersistentMask.h"
#include "serializer/base/PersistentGraphic.h"
#include "serializer/base/PersistentImage.h"
#include "serializer/base/PersistentText.h"
#include "serializer/base/PersistentMaskableGraphic.h"
#include "serializer/base/PersistentMaskableGraphicNestedCullStateChangedEvent.h"
#include "serializer/base/PersistentButton.h"
#include "serializer/base/PersistentToggle.h"
#include "serializer/base/PersistentDropdown.h"
#include "serializer/base/PersistentScrollbar.h"
#include "serializer/base/PersistentSelectable.h"
#include "serializer/base/PersistentToggleNestedToggleEvent.h"
#include "serializer/base/PersistentButtonNestedButtonClickedEvent.h"
#include "serializer/base/PersistentDropdownNestedDropdownEvent.h"
#include "serializer/base/PersistentScrollbarNestedScrollEvent.h"
#include "serializer/base/PersistentMaterial.h"
#include "serializer/base/PersistentMatrix4x4.h"
#include "serializer/base/PersistentMesh.h"
#include "serializer/base/PersistentMeshCollider.h"
#include "serializer/base/PersistentMeshFilter.h"
#include "serializer/base/PersistentMeshRenderer.h"
#include "serializer/base/PersistentNavigation.h"
#include "serializer/base/PersistentObject.h"
#include "serializer/base/PersistentOutline.h"
#include "serializer/base/PersistentParticleSystemRenderer.h"
#include "serializer/base/PersistentParticleSystemForceField.h"
#include "serializer/base/PersistentParticleSystemNestedCollisionModule.h"
#include "serializer/base/PersistentParticleSystemNestedColorBySpeedModule.h"
#include "serializer/base/PersistentParticleSystemNestedColorOverLifetimeModule.h"
#include "serializer/base/PersistentParticleSystemNestedCustomDataModule.h"
#include "serializer/base/PersistentParticleSystemNestedEmissionModule.h"
#include "serializer/base/PersistentParticleSystemNestedExternalForcesModule.h"
#include "serializer/base/PersistentParticleSystemNestedForceOverLifetimeModule.h"
#include "serializer/base/PersistentParticleSystemNestedInheritVelocityModule.h"
#include "serializer/base/PersistentParticleSystemNestedLightsModule.h"
#include "serializer/base/PersistentParticleSystemNestedLimitVelocityOverLifetimeModule.h"
#include "serializer/base/PersistentParticleSystemNestedMinMaxCurve.h"
#include "serializer/base/PersistentParticleSystemNestedMinMaxGradient.h"
#include "serializer/base/PersistentParticleSystemNestedBurst.h"
#include "serializer/base/PersistentParticleSystem.h"
#include "serializer/base/PersistentParticleSystemNestedMainModule.h"
#include "serializer/base/PersistentParticleSystemNestedNoiseModule.h"
#include "serializer/base/PersistentParticleSystemNestedRotationBySpeedModule.h"
#include "serializer/base/PersistentParticleSystemNestedRotationOverLifetimeModule.h"
#include "serializer/base/PersistentParticleSystemNestedShapeModule.h"
#include "serializer/base/PersistentParticleSystemNestedSizeBySpeedModule.h"
#include "serializer/base/PersistentParticleSystemNestedSizeOverLifetimeModule.h"
#include "serializer/base/PersistentParticleSystemNestedSubEmittersModule.h"
#include "serializer/base/PersistentParticleSystemNestedTrailModule.h"
#include "serializer/base/PersistentParticleSystemNestedTriggerModule.h"
#include "serializer/base/PersistentParticleSystemNestedVelocityOverLifetimeModule.h"
#include "serializer/base/PersistentParticleSystemNestedTextureSheetAnimationModule.h"
#include "serializer/base/PersistentPhysicMaterial.h"
#include "serializer/base/PersistentPointerInputModule.h"
#include "serializer/base/PersistentQuaternion.h"
#include "serializer/base/PersistentRect.h"
#include "serializer/base/PersistentRectOffset.h"
#include "serializer/base/PersistentRectTransform.h"
#include "serializer/base/PersistentRenderTexture.h"
#include "serializer/base/PersistentRenderer.h"
#include "serializer/base/PersistentRigidbody.h"
#include "serializer/base/PersistentRuntimeAnimatorController.h"
#include "serializer/base/PersistentRuntimeScene.h"
#include "serializer/base/PersistentRuntimeTemplate.h"
#include "serializer/base/PersistentScene.h"
#include "serializer/base/PersistentSceneObject.h"
#include "serializer/base/PersistentScriptBehaviour.h"
#include "serializer/base/PersistentScrollRect.h"
#include "serializer/base/PersistentScrollRectNestedScrollRectEvent.h"
#include "serializer/base/PersistentShadow.h"
#include "serializer/base/PersistentSkeletonBone.h"
#include "serializer/base/PersistentSkinnedMeshRenderer.h"
#include "serializer/base/PersistentSkybox.h"
#include "serializer/base/PersistentSphereCollider.h"
#include "serializer/base/PersistentSprite.h"
#include "serializer/base/PersistentSpriteRenderer.h"
#include "serializer/base/PersistentSpriteState.h"
#include "serializer/base/PersistentExposeToEditor.h"
#include "serializer/base/PersistentMaterialPalette.h"
#include "serializer/base/PersistentPKMesh.h"
#include "serializer/base/PersistentRuntimeAnimation.h"
#include "serializer/base/PersistentRuntimeAnimationClip.h"
#include "serializer/base/PersistentPKPolyShape.h"
#include "serializer/base/PersistentQvSLInclude.h"
#include "serializer/base/PersistentStandaloneInputModule.h"
#include "serializer/base/PersistentTerrain.h"
#include "serializer/base/PersistentTerrainCollider.h"
#include "serializer/base/PersistentTerrainData.h"
#include "serializer/base/PersistentTerrainLayer.h"
#include "serializer/base/PersistentTexture.h"
#include "serializer/base/PersistentTexture2D.h"
#include "serializer/base/PersistentTexture3D.h"
#include "serializer/base/PersistentToggleGroup.h"
#include "serializer/base/PersistentTransform.h"
#include "serializer/base/PersistentTreeInstance.h"
#include "serializer/base/PersistentTreePrototype.h"
#include "serializer/base/PersistentUIBehaviour.h"
#include "serializer/base/PersistentVector2.h"
#include "serializer/base/PersistentVerticalLayoutGroup.h"
#include "serializer/base/PersistentVesk_Asset.h"
#include "serializer/base/PersistentVesk_ColorGradient.h"
#include "serializer/base/PersistentVesk_FontAsset.h"
#include "serializer/base/PersistentVesk_SpriteAsset.h"
#include "serializer/base/PersistentVesk_StyleSheet.h"
#include "serializer/base/PersistentVesk_Text.h"
#include "serializer/base/PersistentTyxoVui.h"
#include "serializer/base/PersistentVector3.h"
#include "serializer/base/PersistentVector4.h"
#include "serializer/base/PersistentVertexGradient.h"
#include "serializer/base/PersistentVornEvent.h"
#include "serializer/base/PersistentVornEventBase.h"

namespace Arbelt::QvSL::TypeMapRows {
namespace {

// Neither type pointer can be null, as both are addresses of references, so the map's null check
// has nothing to refuse in a row made here. RecordFamily gives the generic definition and not one
// member of it, which lets a single row serve maps of both identifier types: a map answers with
// the member for its own TID. Register refuses a type or Guid it already holds, so a new row needs
// a record family and two Guids that no other row of the table uses.
template <class Saved, template <class> class Record>
TypeMapRow Row(std::string_view vornTypeGuid, std::string_view persistentTypeGuid) {
  // The braces fill TypeMapRow by position. Its two type pointers share one C++ type and so do its
  // two Guids, so exchanging a pair, here or in the struct, still compiles and makes the map
  // resolve saved types as records and records as saved types.
  return {&Reflection::TypeOf<Saved>(), &RecordFamily<Record>(), Formats::Guid::Parse(vornTypeGuid),
          Formats::Guid::Parse(persistentTypeGuid)};
}

// A saved type of a folder above the store, by its registered full name.
template <template <class> class Record>
TypeMapRow NamedRow(std::string_view vornType, std::string_view vornTypeGuid, std::string_view persistentTypeGuid) {
  // The lookup runs on each call, so the type has to be in the registry before the row is asked
  // for. The name is a plain string that the compiler cannot check: if the type is renamed or
  // moved, the string has to follow.
  const Reflection::TypeInfo* type = Reflection::Registry::FindTypeByFullName(vornType);
  // Stops here with the type's name in the message. Without this check the null would travel on to
  // Register, which throws ArgumentNullException far from the row that caused it. For PKMesh the
  // text reads: The type map's row of Arbelt.PlykitIntegration.PKMesh needs the type registered
  // first. The copy into std::string is needed because a string_view cannot be joined to a literal
  // with a plus sign.
  if (type == nullptr)
    throw VornEngine::InvalidOperationException("The type map's row of " + std::string(vornType) +
                                                " needs the type registered first.");
  // Same field order as in Row. The Guids are parsed only once the type has been found.
  return {type, &RecordFamily<Record>(), Formats::Guid::Parse(vornTypeGuid), Formats::Guid::Parse(persistentTypeGuid)};
}

}  // namespace

// A row answers for its exact type. A map gives null for a type it does not hold, so this row is
// no catch-all for objects whose own type has no row.
TypeMapRow Object() {
  return Row<VornEngine::Object, PersistentObject>("9cdd70ef-9948-4b85-8432-09eaf0faf4b7",
                                                   "b4abccaa-7fd8-4035-8c90-2d46ac7278ed");
}
// Traced through a filled map: ToPersistentType of SceneObject gives the PersistentSceneObject
// member for the map's TID, ToGuid of SceneObject gives the Guid that starts with 2e76e2f0, and
// ToType of the Guid that starts with 163584cb gives that same record member.
TypeMapRow SceneObject() {
  return Row<VornEngine::SceneObject, PersistentSceneObject>("2e76e2f0-289d-4c48-936f-56033397359c",
                                                             "163584cb-bfc6-423c-ab02-e43c961af6d6");
}
// Create enters Component after Rigidbody and Camera, and that order has no bearing on the result:
// Register compares a row with the keys already held and does not ask for related types to be
// present.
TypeMapRow Component() {
  return Row<VornEngine::Component, PersistentComponent>("d19c5e1f-80d6-4294-9be4-713150ba5152",
                                                         "f7be1b4c-1306-4074-8076-f8bef011ab72");
}
// RectTransform has a row of its own under VornEngine::UI, with another record. This one answers
// for Transform itself.
TypeMapRow Transform() {
  return Row<VornEngine::Transform, PersistentTransform>("b542d079-2da8-4468-80b4-ba4c6adaa225",
                                                         "3b5d0310-44df-44a1-8689-245048c8151a");
}
// The record's name does not follow the saved type's: it is PersistentRuntimeTemplate, so look
// there when the stored fields change. The QvSL:: prefix is required, because inside this
// namespace the bare name RuntimePrefab finds this function and not the class.
TypeMapRow RuntimePrefab() {
  return Row<QvSL::RuntimePrefab, PersistentRuntimeTemplate>("430451d7-d09d-45e0-8fac-3d061e10f654",
                                                             "6c20bf67-8156-4e43-99f9-025d03e7d0a5");
}
// This is the store's scene type; the engine's has the Scene row below. Two saved types, two
// record families and four Guids keep them apart. The prefix is needed for the same reason as in
// RuntimePrefab.
TypeMapRow RuntimeScene() {
  return Row<QvSL::RuntimeScene, PersistentRuntimeScene>("7d355140-dcf2-431e-a143-50d4354d9bf3",
                                                         "1e5a33ea-0f86-40fd-9ce4-296811265fd0");
}
// On the way back from a record, ToVornType takes a PersistentVector3 member of either identifier
// type. The map first goes from the member to its family, which is what this row registered, and
// from the family to Vector3.
TypeMapRow Vector3() {
  return Row<VornEngine::Vector3, PersistentVector3>("28d91efe-0de0-478d-9e7b-c76f1ba91807",
                                                     "d1b8fcf4-3b8a-48f1-836f-86666243ece8");
}
// Vector4, Color and Quaternion have separate record families and cannot be made to share one.
// Register throws ArgumentException for a record type it already holds, since ToVornType has to
// lead from one record to one saved type.
TypeMapRow Vector4() {
  return Row<VornEngine::Vector4, PersistentVector4>("210fd541-e678-45dc-bb96-69333099ddf4",
                                                     "dce295a4-7b33-408c-b87e-6b85a3358dbf");
}
TypeMapRow Color() {
  return Row<VornEngine::Color, PersistentColor>("c5aaef8c-fce2-4ce9-8474-7094e24e7ea6",
                                                 "baea5d8e-ae9a-4eb7-bbf4-e6e80e0c85d3");
}
TypeMapRow Quaternion() {
  return Row<VornEngine::Quaternion, PersistentQuaternion>("a2c70442-63fd-4b71-a7ff-ce1749c513f3",
                                                           "7e0cfd74-0fa9-4160-bdba-2498f6069b4b");
}
// The TypeMap constructor sets its own mapping for the engine's scene after the table has been
// entered, and that mapping replaces an entry of the same key. Check the constructor too before
// changing this pair, as an edit made here alone may not show in a finished map.
TypeMapRow Scene() {
  return Row<VornEngine::Scene, PersistentScene>("ffa60660-cd3c-452f-8b3b-45f9e9d8024c",
                                                 "471f41e7-c60a-458a-b0ff-d9ed0728e45d");
}
// The empty angle brackets pick the event without arguments. An instantiation with arguments is a
// different C++ type and is not covered by this row; the control events further down are listed as
// types of their own.
TypeMapRow VornEvent() {
  return Row<VornEngine::UI::VornEvent<>, PersistentVornEvent>("3ed54cee-4405-475c-8954-a5eaed086ad7",
                                                               "9f432f32-23f3-432c-992d-6cc43b8edbad");
}
// MeshRenderer, SkinnedMeshRenderer, LineRenderer, SpriteRenderer and ParticleSystemRenderer are
// mapped separately from Renderer. If one of them is left out of a table, its lookup gives null;
// it does not fall back to PersistentRenderer.
TypeMapRow Renderer() {
  return Row<VornEngine::Renderer, PersistentRenderer>("f1dfaeb4-b9fa-478f-bdca-727ec97a168a",
                                                       "c716ad96-5627-42f1-ac75-79300fc1108a");
}
TypeMapRow MeshRenderer() {
  return Row<VornEngine::MeshRenderer, PersistentMeshRenderer>("162edc93-7a69-42b1-9ec6-edb6d4764bcf",
                                                               "d9b869b4-c6a7-4e4f-ac21-19c099422c3c");
}
TypeMapRow MeshFilter() {
  return Row<VornEngine::MeshFilter, PersistentMeshFilter>("de3cc1af-9a13-4316-a25b-ac89d589cc73",
                                                           "f5decd90-0f6e-49dd-991b-2c5b91a667a7");
}
TypeMapRow SkinnedMeshRenderer() {
  return Row<VornEngine::SkinnedMeshRenderer, PersistentSkinnedMeshRenderer>("4951f63f-0f7c-48db-b508-547df3631dac",
                                                                             "adcb3b5c-1d7c-454c-9561-88dfe9694c8c");
}
TypeMapRow Rigidbody() {
  return Row<VornEngine::Rigidbody, PersistentRigidbody>("68ea7b64-1181-4f9c-b1fc-d64afc94cc22",
                                                         "584ec703-e314-497d-9bb6-818a42029c15");
}
// The box, sphere, capsule, mesh and terrain colliders and Collider itself are six saved types
// with six record families. For this table to cover another kind of collider, it needs a record
// family, a row with two new Guids and an entry in Create's array.
TypeMapRow BoxCollider() {
  return Row<VornEngine::BoxCollider, PersistentBoxCollider>("bd9b4701-fbfb-400d-871f-e684803c5c0d",
                                                             "81402f4d-d352-49e8-a8bf-04a859570b6b");
}
TypeMapRow SphereCollider() {
  return Row<VornEngine::SphereCollider, PersistentSphereCollider>("2ad48e76-c71f-4f7b-94f6-26b20478e7a8",
                                                                   "da683200-8e37-4fff-b948-6c3f582717af");
}
TypeMapRow CapsuleCollider() {
  return Row<VornEngine::CapsuleCollider, PersistentCapsuleCollider>("4b187125-84a4-4d1f-9c9c-3bc9a09ae6e8",
                                                                     "212e10af-d29b-41dc-9393-e4df2ae15e17");
}
TypeMapRow MeshCollider() {
  return Row<VornEngine::MeshCollider, PersistentMeshCollider>("845c3d2a-f3c7-4623-b2c9-d6a8431d2be8",
                                                               "0d620673-26bb-4238-a502-0adf44470060");
}
TypeMapRow Behaviour() {
  return Row<VornEngine::Behaviour, PersistentBehaviour>("bbdb823c-8f8c-487b-ab85-e57e198a3e17",
                                                         "b090805d-8f47-4a0e-ad0a-5db713785bd6");
}
TypeMapRow Collider() {
  return Row<VornEngine::Collider, PersistentCollider>("4e801d25-0939-4f11-85d1-7333857ba4d8",
                                                       "35bea91e-2a33-411c-9d80-456075b797db");
}
TypeMapRow LineRenderer() {
  return Row<VornEngine::LineRenderer, PersistentLineRenderer>("3c98469b-9e39-448c-9ff3-9b9e5adfeb42",
                                                               "73564288-2d94-4185-9aea-96421aa3f822");
}
// A class derived from ScriptBehaviour is not matched by this row, because lookups go by exact
// type. Such a class gets into a map by its own call to Register or
// RegisterRuntimeSerializableType.
TypeMapRow ScriptBehaviour() {
  return Row<VornEngine::ScriptBehaviour, PersistentScriptBehaviour>("3c2cb586-2aa2-41de-8217-feb5ee657a88",
                                                                     "dcf52a74-a56a-4a8c-8ced-b58449048238");
}
// Create's array lists ParticleSystemRenderer but not this row. A map that has not been given it,
// there or by a later Register call, answers null for ParticleSystem from ToPersistentType and the
// empty Guid from ToGuid.
TypeMapRow ParticleSystem() {
  return Row<VornEngine::ParticleSystem, PersistentParticleSystem>("509eda2d-4238-44a2-ae29-9934e9e0bc31",
      "c3cbbe8a-ace6-4e4b-af3f-df3f0f9a34aa");
}
TypeMapRow ParticleSystemRenderer() {
  return Row<VornEngine::ParticleSystemRenderer, PersistentParticleSystemRenderer>("61dcd32d-71de-48f5-94de-1ce69c0b4e34",
                                                                                   "ce87ba6b-b8fe-4cee-ad4e-14850b754ad3");
}
TypeMapRow SpriteRenderer() {
  return Row<VornEngine::SpriteRenderer, PersistentSpriteRenderer>("477e85f4-b660-41ff-a55d-541d344b9db8",
                                                                   "12e20ef4-2981-47d8-b3e9-c1d2f895c070");
}
TypeMapRow TerrainCollider() {
  return Row<VornEngine::TerrainCollider, PersistentTerrainCollider>("a96ef4d0-b22b-4893-9e1d-73ea300ae37f",
                                                                     "282e1caa-06f9-4b35-a18a-2836a901c370");
}
TypeMapRow Terrain() {
  return Row<VornEngine::Terrain, PersistentTerrain>("6031dbed-0a73-4995-9e5f-5790872fe843",
                                                     "6c0be383-3224-4765-a580-58daf474bfea");
}
// Terrain, TerrainData and TerrainLayer are looked up independently. Taking one out of a table
// leaves the other two resolvable, and the missing one gives null without an error at fill time.
TypeMapRow TerrainData() {
  return Row<VornEngine::TerrainData, PersistentTerrainData>("941bbdec-4ca8-469a-afdf-7e6ee6b12114",
                                                             "3dc1985f-45f1-40e4-ad61-05483217d6e8");
}
TypeMapRow TerrainLayer() {
  return Row<VornEngine::TerrainLayer, PersistentTerrainLayer>("8b2b4521-0273-40c3-8df7-b2283e437579",
                                                               "9bb30907-fdc3-447b-bf11-ad6bf71cb46c");
}
// Asking for VornEvent<> gives PersistentVornEvent; this record is the answer when VornEventBase
// itself is the type asked for.
TypeMapRow VornEventBase() {
  return Row<VornEngine::UI::VornEventBase, PersistentVornEventBase>("9e9f6774-aeb8-4cc5-b149-597a62077a89",
                                                                     "1f0e42fc-2817-49d9-af67-1fd15dd6f9ed");
}

// Three font types have rows: Font in VornEngine, and Vesk_FontAsset and these settings in
// VornEngine::UI. Their names overlap but their Guids do not, so make sure an edit lands in the
// function of the type that is meant.
TypeMapRow FontAssetCreationSettings() {
  return Row<VornEngine::UI::FontAssetCreationSettings, PersistentFontAssetCreationSettings>("497eb5df-2eda-4e29-b16d-285de7a443a4",
                                                                                             "c0e75960-a9d6-45f9-93e5-af86dde21e6a");
}
// One of several gradient rows. This one and Vesk_ColorGradient name types in VornEngine::UI,
// while Gradient and MinMaxGradient name types in VornEngine. Their record families differ, so a
// record written for one cannot be resolved back to another.
TypeMapRow VertexGradient() {
  return Row<VornEngine::UI::VertexGradient, PersistentVertexGradient>("f3c48ae3-33a9-4f3b-9bd6-25681ef4c3e4",
                                                                       "40167cd8-2a01-4a03-b05c-12def5eacb51");
}
TypeMapRow ColorBlock() {
  return Row<VornEngine::UI::ColorBlock, PersistentColorBlock>("e0deb80c-d91a-4980-bc58-b441032e39be",
                                                               "4a91d299-ffd5-4b43-b8d8-582bc111015c");
}
// ToType works from a Guid alone and has nothing to check it against. A Guid left over from
// copying another row, say Vector3's, is noticed when the second of the two rows is registered, as
// Register throws on a Guid it already holds.
TypeMapRow Vector2() {
  return Row<VornEngine::Vector2, PersistentVector2>("3c54b469-5cd9-486a-9583-1e78532be596",
                                                     "88da9bca-b0bd-4080-babf-b4d4a54369a0");
}
// Color and Color32 go through different records. If this row were pointed at PersistentColor, the
// fill would stop here and not at Color: Create lists Color first, so Color32 would be the one
// that brings a record family already present.
TypeMapRow Color32() {
  return Row<VornEngine::Color32, PersistentColor32>("0c6f092c-1529-4c9f-856a-4ef44af105bf",
                                                     "3919bfd0-b564-4005-be15-574cafffa89d");
}
// The Guid texts have 32 hexadecimal digits in groups of 8, 4, 4, 4 and 12, with hyphens between
// them and no braces. Give Parse the same form in a new row.
TypeMapRow Matrix4x4() {
  return Row<VornEngine::Matrix4x4, PersistentMatrix4x4>("166718f4-20c3-45ce-a6ba-d80826d6d03f",
                                                         "054120c6-e855-4b29-8901-00593b7ad5dd");
}
// AnimationCurve and Keyframe are separate saved types. This row does not bring Keyframe with it,
// so a table without the Keyframe row would resolve the curve type and answer null for the key
// type.
TypeMapRow AnimationCurve() {
  return Row<VornEngine::AnimationCurve, PersistentAnimationCurve>("a412a10d-77e4-4e72-9091-5d658892fc76",
                                                                   "04a0eae1-9a4f-4dd1-9bfb-6d0dff4201fb");
}
TypeMapRow AnimationTriggers() {
  return Row<VornEngine::UI::AnimationTriggers, PersistentAnimationTriggers>("30731c57-175b-4ff6-9d0e-6530f4b79f1b",
                                                                             "2e12abb8-d59b-42dc-ba69-44c4d1b2777a");
}
TypeMapRow BoneWeight() {
  return Row<VornEngine::BoneWeight, PersistentBoneWeight>("186e42a3-c1f3-4bbc-adfb-313a6cc11879",
                                                           "baa810a2-5fc6-41c5-8834-1b1198cc96e8");
}
TypeMapRow Bounds() {
  return Row<VornEngine::Bounds, PersistentBounds>("408b88d4-d906-4f84-b3b9-47016a11a4ba",
                                                   "5a421260-1d26-4397-bb99-2a44b6d71492");
}
TypeMapRow DetailPrototype() {
  return Row<VornEngine::DetailPrototype, PersistentDetailPrototype>("0783804a-a208-475a-8e5f-b6608eff716b",
                                                                     "9debd7cb-15d8-4d47-91b2-1fa560335d0c");
}
TypeMapRow Gradient() {
  return Row<VornEngine::Gradient, PersistentGradient>("ef445d78-4586-42fb-b424-82b87c3ed4d3",
                                                       "f1ddfa7c-3964-4801-bf0d-ba674c7eaf79");
}
// Alpha keys and colour keys have nearly the same name but different types, records and Guids. Row
// accepts any saved type together with any record template, so pasting PersistentGradientColorKey
// here would compile; the mistake would show up when the table is registered, because that family
// would then be given twice.
TypeMapRow GradientAlphaKey() {
  return Row<VornEngine::GradientAlphaKey, PersistentGradientAlphaKey>("1ff8565c-a551-4f8a-adb8-2d336a82c13a",
                                                                       "a63ca7e6-e1b0-4e35-b2ca-f2b153178b32");
}
TypeMapRow GradientColorKey() {
  return Row<VornEngine::GradientColorKey, PersistentGradientColorKey>("d21d51a1-d497-4e0b-b0e3-0248119a0f71",
                                                                       "d514110d-2637-42f2-a05a-2a15bfee9ea0");
}
TypeMapRow Keyframe() {
  return Row<VornEngine::Keyframe, PersistentKeyframe>("5e6aab8f-c06c-404e-85fd-cbfbf3bfa15c",
                                                       "178aa9f4-a1a2-42a6-b579-2074f988f6a2");
}
TypeMapRow LayerMask() {
  return Row<VornEngine::LayerMask, PersistentLayerMask>("f2deaaa3-ceba-4d1d-bf4f-061bbe611ef6",
                                                         "8defc468-6142-43e3-ad4e-7b8a703651bf");
}
// A saved type beside Light, not a part of Light's row: the two are registered and looked up on
// their own.
TypeMapRow LightBakingOutput() {
  return Row<VornEngine::LightBakingOutput, PersistentLightBakingOutput>("64846cfb-7739-47f3-a41e-5e51f6e773e6",
                                                                         "88eace83-dd5b-4a38-8b4d-2d9a16b5c129");
}
TypeMapRow Navigation() {
  return Row<VornEngine::UI::Navigation, PersistentNavigation>("46facdfb-b8ab-4fa3-a911-97d8bb6edad2",
                                                               "63001ccb-0d4e-4f0c-8125-2d44fd5c019f");
}
TypeMapRow Rect() {
  return Row<VornEngine::Rect, PersistentRect>("7067ae0f-5e7a-46ff-8390-09e556ce4341",
                                               "61d4d81b-4651-477b-a95f-4f41141040b1");
}
// This is the UI type. Sprite and Vesk_SpriteAsset have other rows and other records.
TypeMapRow SpriteState() {
  return Row<VornEngine::UI::SpriteState, PersistentSpriteState>("91006bae-4788-4532-8c0c-d22fa55d12c7",
                                                                 "09a60a4f-da77-40ad-b571-90eb72a533c9");
}
TypeMapRow TreeInstance() {
  return Row<VornEngine::TreeInstance, PersistentTreeInstance>("12f2a38a-a6cf-4a68-8a85-b7a61b630b51",
                                                               "26fa1feb-f849-48df-a275-47408075cd67");
}
TypeMapRow TreePrototype() {
  return Row<VornEngine::TreePrototype, PersistentTreePrototype>("4f66f0ff-377e-4c08-8888-f3d745043931",
                                                                 "0f442e9a-5e26-4568-8325-5e703e03a804");
}
// The record's name places the options inside Dropdown, while the C++ saved type stands directly
// in VornEngine::UI. The control events further down are nested in C++ as well, as in
// Dropdown::DropdownEvent, so take the spelling from the type's own declaration and not from the
// record's name.
TypeMapRow OptionData() {
  return Row<VornEngine::UI::OptionData, PersistentDropdownNestedOptionData>("3a9e6aeb-0354-4acd-9984-6185b3ad2b17",
                                                                             "bf99b022-5d1d-4358-b6d3-a83cb61d4582");
}
// RectOffset lives in VornEngine::UI and Rect in VornEngine. This row closes Create's array, so it
// is the first to be lost when an earlier row is refused.
TypeMapRow RectOffset() {
  return Row<VornEngine::UI::RectOffset, PersistentRectOffset>("1e278dbf-d956-48b2-ac2a-9ae3e738e0b2",
                                                               "6dd76410-062c-46fe-ac3e-d798460e7fa6");
}

TypeMapRow AudioMixer() {
  return Row<VornEngine::AudioMixer, PersistentAudioMixer>("a914f83b-c166-45af-a597-f0f70fba1531",
                                                           "82f9a5f2-0aee-4a39-b09c-f9584003de35");
}
// Create enters AudioMixer just before AudioMixerGroup, yet neither needs the other to be
// registered. The shared name prefix means that a search for AudioMixer also hits this function,
// its saved type and its record.
TypeMapRow AudioMixerGroup() {
  return Row<VornEngine::AudioMixerGroup, PersistentAudioMixerGroup>("aec0c341-877e-448b-8cc3-c6df80202f7e",
                                                                     "c0b13e9e-0589-46d4-9878-da8b461246b9");
}
TypeMapRow Avatar() {
  return Row<VornEngine::Avatar, PersistentAvatar>("7884ad60-1a88-4d58-8e64-da1b8b25344b",
                                                   "30432757-8412-4046-903f-d14d7eeb0dd4");
}
TypeMapRow Flare() {
  return Row<VornEngine::Flare, PersistentFlare>("a4691d5a-5fbf-4961-84fc-95a71d0a3b0b",
                                                 "2c1039d5-35df-4160-8527-341740e58bef");
}
TypeMapRow Font() {
  return Row<VornEngine::Font, PersistentFont>("6d3cf77d-dd69-4385-b71c-931ec05085cb",
                                               "30ce0b0e-2583-4cb9-9b3f-8c81439d7650");
}
// Told apart from Material by type, record and Guids. MaterialPalette is a third saved type, and
// its row depends on the registry where this one does not.
TypeMapRow PhysicMaterial() {
  return Row<VornEngine::PhysicMaterial, PersistentPhysicMaterial>("1e21fa8c-4bf4-4642-b8e9-7eb3179e536e",
                                                                   "3906ca45-a64d-4fe3-9f05-84dd8259cee9");
}
TypeMapRow RenderTexture() {
  return Row<VornEngine::RenderTexture, PersistentRenderTexture>("e9b64d35-60f8-45ca-8e64-6873386540b4",
                                                                 "c246334a-6092-40e1-b75c-622827e9ea8e");
}
TypeMapRow RuntimeAnimatorController() {
  return Row<VornEngine::RuntimeAnimatorController, PersistentRuntimeAnimatorController>("8553dddb-bd20-4bc8-8780-6e3b929c7f86",
                                                                                         "a50f21c0-7d25-4254-9905-9e14448c194c");
}
// Texture, Texture2D, Texture3D and RenderTexture are four exact keys. Asking for Texture2D gives
// PersistentTexture2D although Texture is mapped as well, and it makes no difference which of the
// two rows was entered first.
TypeMapRow Texture() {
  return Row<VornEngine::Texture, PersistentTexture>("b24f0966-2ad9-4179-a4bd-34c144e7aa4c",
                                                     "6746287d-d028-4b09-b1b2-3a547a54d026");
}
// PKMesh is another saved type, found by name. Asking a map for it does not lead to this row or to
// PersistentMesh.
TypeMapRow Mesh() {
  return Row<VornEngine::Mesh, PersistentMesh>("da182e8c-905c-4268-9fb8-046d6b8925f9",
                                               "03a3a21d-3bd0-4a86-a644-502d4ed3b796");
}
TypeMapRow Material() {
  return Row<VornEngine::Material, PersistentMaterial>("a6f07a9d-f0f0-4f2b-a989-178e6dbda96a",
                                                       "9a14c3c9-6724-4a71-a321-b3bd20c565f4");
}
TypeMapRow AudioClip() {
  return Row<VornEngine::AudioClip, PersistentAudioClip>("2ef24dcd-4017-4c73-9632-8f8564375ff6",
                                                         "c8fa8dac-1ff9-417c-8c53-c2a795fd9a4e");
}
TypeMapRow Texture2D() {
  return Row<VornEngine::Texture2D, PersistentTexture2D>("cd54cf15-b10a-49a4-95da-11d82972c2c0",
                                                         "927ad952-4ffb-46aa-a524-87c7f4ec46dc");
}
TypeMapRow Sprite() {
  return Row<VornEngine::Sprite, PersistentSprite>("57543350-6ec3-487b-8d05-45cdcf063648",
                                                   "92056e03-a6b7-4454-acab-32eaa38a578e");
}
TypeMapRow Texture3D() {
  return Row<VornEngine::Texture3D, PersistentTexture3D>("0932ede0-462f-4b21-b6c8-37c5525ec003",
                                                         "fe978eb8-9026-47d2-80b8-16cbc8437503");
}
// HumanBone, HumanDescription, HumanLimit and SkeletonBone stand together in Create's array but
// are checked one at a time. Were HumanLimit refused, HumanBone and HumanDescription would already
// be in the map, while SkeletonBone and the rows behind it would not.
TypeMapRow HumanBone() {
  return Row<VornEngine::HumanBone, PersistentHumanBone>("28c34995-0856-4e2d-b58d-203336a02fe4",
                                                         "b65c167d-4368-462e-ac79-cb1f143a3413");
}
TypeMapRow HumanDescription() {
  return Row<VornEngine::HumanDescription, PersistentHumanDescription>("a4a7faa3-6f1a-425b-afd4-8c5d481cf21b",
                                                                       "810abc95-b920-42c2-b71f-1bb17a9bd3a3");
}
TypeMapRow HumanLimit() {
  return Row<VornEngine::HumanLimit, PersistentHumanLimit>("09047ca2-8e1a-44e3-851b-e46683ac24ef",
                                                           "12349f2b-d11d-4783-8540-a91edd14ba9d");
}
TypeMapRow SkeletonBone() {
  return Row<VornEngine::SkeletonBone, PersistentSkeletonBone>("f5171a9d-68e2-4685-a37c-66804e4de481",
                                                               "db5e24b0-1ce6-4ab1-a1fd-4ac4a9aa103a");
}
TypeMapRow Camera() {
  return Row<VornEngine::Camera, PersistentCamera>("217d8696-170b-4b9a-9415-a650b746cc55",
                                                   "c521e926-6054-4d81-87d5-367e7f2dfc03");
}
// Once this row is in a map, a later RegisterRuntimeSerializableType for AudioSource does not
// displace it: a type the map already saves keeps its record and its Guid. To change the pairing
// in a live map, call Unregister with both types first.
TypeMapRow AudioSource() {
  return Row<VornEngine::AudioSource, PersistentAudioSource>("eb28f84a-45f1-4d07-b951-af6bfef01e49",
                                                             "7b533938-269f-4cbb-b0eb-871dd4b9bf91");
}
TypeMapRow Light() {
  return Row<VornEngine::Light, PersistentLight>("8c5e751c-9a72-4884-84f1-024304006164",
                                                 "4d2567d1-c19d-46e1-a54d-5e8a0afa57c4");
}
TypeMapRow Animator() {
  return Row<VornEngine::Animator, PersistentAnimator>("2fc02b2a-54f6-43ca-a089-142e32b14658",
                                                       "18cfbcd0-e521-4604-b3ce-f961374c732f");
}
TypeMapRow AudioListener() {
  return Row<VornEngine::AudioListener, PersistentAudioListener>("cd162e82-dd9c-4cb2-9f1b-30a5a5f971f0",
                                                                 "81781849-0267-4233-a43c-d5ca9d6e349d");
}
TypeMapRow Skybox() {
  return Row<VornEngine::Skybox, PersistentSkybox>("9780962f-b211-440c-bd14-0c2e61bd9031",
                                                   "ab1b9ce6-4e26-4e60-a240-66c4496d3444");
}
// Canvas, like RectTransform, is declared in VornEngine::UI and not in VornEngine, so the row has
// to name it there.
TypeMapRow Canvas() {
  return Row<VornEngine::UI::Canvas, PersistentCanvas>("98a04272-13a1-441a-a643-e84df035a0be",
                                                       "e3c5d9ec-dc39-4721-8509-b3afd628516a");
}

// Five Vesk types stand next to each other in Create's array: this one, the colour gradient, the
// font asset, the sprite asset and the style sheet. The row here is the answer for Vesk_Asset
// itself and not a fallback for the other four.
TypeMapRow Vesk_Asset() {
  return Row<VornEngine::UI::Vesk_Asset, PersistentVesk_Asset>("d4fdf287-8625-408f-933a-61e6939f9cfd",
                                                               "b9195cbd-47ec-4ac8-93b7-a2beb61eb0af");
}
TypeMapRow Vesk_ColorGradient() {
  return Row<VornEngine::UI::Vesk_ColorGradient, PersistentVesk_ColorGradient>("06ba6a6b-b71f-49de-b362-8d961983d8a4",
                                                                               "9b014ded-c385-4f76-bf07-ff43becac654");
}
TypeMapRow Vesk_FontAsset() {
  return Row<VornEngine::UI::Vesk_FontAsset, PersistentVesk_FontAsset>("cb3eb8c6-092c-4ec6-affb-94e6b4699b53",
                                                                       "d66088b0-c28f-49fc-bd05-6a12170fe193");
}
TypeMapRow Vesk_SpriteAsset() {
  return Row<VornEngine::UI::Vesk_SpriteAsset, PersistentVesk_SpriteAsset>("d1e1eb47-1fb0-4747-ac4f-b2837fd9318c",
                                                                           "195800ee-541d-4b9d-815d-12dc0e6e59e3");
}
TypeMapRow Vesk_StyleSheet() {
  return Row<VornEngine::UI::Vesk_StyleSheet, PersistentVesk_StyleSheet>("c4f723e6-3ee0-461f-a6e6-6ad8aab8311e",
                                                                         "9e676f11-7fb6-4376-8916-2090443d1c64");
}
// This type comes from QvCommon, and Row can still be used because its header is included above.
// Other types registered under Arbelt.QvCommon, RuntimeAnimation for one, go through NamedRow, so
// the namespace alone does not tell which helper a new row needs.
TypeMapRow ExposeToEditor() {
  return Row<QvCommon::ExposeToEditor, PersistentExposeToEditor>("12399260-6318-4e55-b8c8-6f519bf8a915",
                                                                 "357b6657-9ad9-458b-8890-953b32d99abd");
}
// The QvSL:: prefix is needed here too: the bare name would find this function, which cannot serve
// as a type argument.
TypeMapRow QvSLInclude() {
  return Row<QvSL::QvSLInclude, PersistentQvSLInclude>("82743521-6ecf-4587-b867-ee02b75ffef6",
                                                       "3c704b52-0a5f-43e6-88ff-a7edd028984b");
}
// The first by-name row in Create's array. Array elements are evaluated in order, so when several
// of the by-name types are unregistered, the exception names this one; the next appears only after
// it has been put right. The record family needs no lookup, since its header is included here.
TypeMapRow MaterialPalette() {
  return NamedRow<PersistentMaterialPalette>("Arbelt.DeDudaziv.MaterialPalette", "dea324f6-ea3e-4ae7-85aa-ffc36dbe5347",
                                             "17abdc60-3561-4ef2-9d7c-aa7d37910ba9");
}
// The string is the registry's full name, with dots between its parts, and not the C++ spelling
// with colons. It has to agree with the name under which the type is registered.
TypeMapRow RuntimeAnimation() {
  return NamedRow<PersistentRuntimeAnimation>("Arbelt.QvCommon.RuntimeAnimation", "09550078-15d9-4fa1-a2ff-dd6337e2ed28",
                                              "fc55b185-bf52-485e-a0db-b2c392d36ba6");
}
// A caller that wants this row and RuntimeAnimation's needs both types registered, because each
// function looks up its own type and neither result is kept between calls.
TypeMapRow RuntimeAnimationClip() {
  return NamedRow<PersistentRuntimeAnimationClip>("Arbelt.QvCommon.RuntimeAnimationClip",
                                                  "99121706-f71d-445f-8927-6ad3322bb36e", "ab31b75d-e42c-4293-8cd4-a3deea8b1b46");
}
// Create builds this row unconditionally. A program that fills its maps from that table must
// therefore register PKMesh and PKPolyShape even if it saves no such objects, or the whole fill
// ends with an exception before the first row is entered.
TypeMapRow PKMesh() {
  return NamedRow<PersistentPKMesh>("Arbelt.PlykitIntegration.PKMesh", "c314a5a5-b065-4558-912e-1f594d1db207",
                                    "aa8b394e-62f4-4ec5-8548-63c56415dfed");
}
TypeMapRow PKPolyShape() {
  return NamedRow<PersistentPKPolyShape>("Arbelt.PlykitIntegration.PKPolyShape", "6742de5d-ddf2-4645-8c79-e9819072ba57",
                                         "9a456345-051f-477f-95ab-c18c652f2626");
}

// BaseInputModule, PointerInputModule and StandaloneInputModule are three keys with three records.
// Asking for StandaloneInputModule goes straight to its own row and does not pass through this
// one.
TypeMapRow BaseInputModule() {
  return Row<VornEngine::UI::BaseInputModule, PersistentBaseInputModule>("a6498033-96df-46c4-83d8-3c1b01841441",
                                                                         "ed057f7e-eade-4285-9210-09bc4d1dc5f8");
}
TypeMapRow BaseMeshEffect() {
  return Row<VornEngine::UI::BaseMeshEffect, PersistentBaseMeshEffect>("28147700-e7e3-44b7-820f-18656c2d2569",
                                                                       "94cd542e-34bd-4492-b63a-42e7f50d00a2");
}
TypeMapRow BaseRaycaster() {
  return Row<VornEngine::UI::BaseRaycaster, PersistentBaseRaycaster>("066bb43d-ae18-4527-b12f-35d8e1e043c2",
                                                                     "2d9317a3-40e8-4af9-b822-af56d4ee98c2");
}
TypeMapRow EventSystem() {
  return Row<VornEngine::UI::EventSystem, PersistentEventSystem>("bfd3052b-d301-418f-bd0c-ebf8820da28e",
                                                                 "13768ca0-597d-410d-86b8-1493641becca");
}
TypeMapRow GraphicRaycaster() {
  return Row<VornEngine::UI::GraphicRaycaster, PersistentGraphicRaycaster>("17495d1f-7e9f-4266-9f0c-ccf9081f46d6",
                                                                           "12a317c3-5d6f-4711-b139-0b0ece49bc95");
}
TypeMapRow Outline() {
  return Row<VornEngine::UI::Outline, PersistentOutline>("10aba627-59a3-415b-bba8-f77f87d08342",
                                                         "604a4915-a9dd-4ab2-b31f-4d3ea42b2b34");
}
TypeMapRow PointerInputModule() {
  return Row<VornEngine::UI::PointerInputModule, PersistentPointerInputModule>("54e65148-b994-4253-a321-4ce4885ff6ba",
                                                                               "c6e9847c-1385-4d44-a1ca-5462a754a82e");
}
// The Guids let a file tell this type from Transform: ToType of the one that starts with fd899b62
// gives RectTransform, and ToType of the one that starts with b542d079 gives Transform.
TypeMapRow RectTransform() {
  return Row<VornEngine::UI::RectTransform, PersistentRectTransform>("fd899b62-4655-4d56-95e6-9c589ecd983f",
                                                                     "655433b0-f8c8-4cc9-90b4-500c2d01aa26");
}
// Outline has its own record and Guids, so an Outline is not looked up as a Shadow and a change to
// this row leaves Outline's mapping as it is.
TypeMapRow Shadow() {
  return Row<VornEngine::UI::Shadow, PersistentShadow>("2bc9e5d9-b349-40ee-bacc-c1e4f8f04930",
                                                       "6dbef562-0723-45a7-8d87-1f3545e5b6e5");
}
TypeMapRow StandaloneInputModule() {
  return Row<VornEngine::UI::StandaloneInputModule, PersistentStandaloneInputModule>("0882ea6e-4eaf-4463-9f27-c8c653e92b40",
                                                                                     "4e0f370f-77a0-4d33-bab6-33531e588935");
}
TypeMapRow GridLayoutGroup() {
  return Row<VornEngine::UI::GridLayoutGroup, PersistentGridLayoutGroup>("8317c95c-692f-46ca-80e7-af2d155c973a",
                                                                         "0a439954-30b5-430c-9fe0-b76923690fd8");
}
TypeMapRow HorizontalLayoutGroup() {
  return Row<VornEngine::UI::HorizontalLayoutGroup, PersistentHorizontalLayoutGroup>("01e651af-5823-4562-96d1-a3004df3e828",
                                                                                     "6c4f2095-0937-477c-b977-2ec25f5a5f2a");
}
// A third type beside HorizontalLayoutGroup and VerticalLayoutGroup, not another name for either.
// If it were given VerticalLayoutGroup's Guids by mistake, the exception would come from
// VerticalLayoutGroup, which stands later in Create's array, although the error would be in this
// function.
TypeMapRow HorizontalOrVerticalLayoutGroup() {
  return Row<VornEngine::UI::HorizontalOrVerticalLayoutGroup, PersistentHorizontalOrVerticalLayoutGroup>("80cd347f-84ff-430d-aa14-9bef0108bf15",
                                                                                                         "ff3f315f-48b2-4729-85ef-146ef8184a7a");
}
TypeMapRow LayoutElement() {
  return Row<VornEngine::UI::LayoutElement, PersistentLayoutElement>("c00f8788-8bdf-4227-b458-e66dc5130e68",
                                                                     "dbec6233-fab7-41d5-8226-c21613052576");
}
TypeMapRow LayoutGroup() {
  return Row<VornEngine::UI::LayoutGroup, PersistentLayoutGroup>("2226d949-9eeb-4331-972e-947f94200bd5",
                                                                 "9f11e03f-2336-4c3c-a83c-7be9d61ca636");
}
TypeMapRow VerticalLayoutGroup() {
  return Row<VornEngine::UI::VerticalLayoutGroup, PersistentVerticalLayoutGroup>("f8ae3007-46ae-4025-81e6-682fa0c0aa1b",
                                                                                 "faa91d78-7e3a-4d53-a50f-c61f631834ef");
}
// Toggle is a separate saved type with its own row further down; this one covers the group and
// does not stand in for the toggles.
TypeMapRow ToggleGroup() {
  return Row<VornEngine::UI::ToggleGroup, PersistentToggleGroup>("9b05a907-7422-4b00-a4d5-2cffb8583f66",
                                                                 "d355b359-6203-4ae9-b56f-0551785b4baf");
}
TypeMapRow Mask() {
  return Row<VornEngine::UI::Mask, PersistentMask>("110405e8-6c90-4a5c-a4ad-13204dd19677",
                                                   "b36305d6-f22a-47f0-bc90-86b56db12ad8");
}
// The event type declared inside ScrollRect is a saved type in its own right and has the
// ScrollRectEvent row. Neither row brings in the other, so a table that needs both has to list
// both, as Create does.
TypeMapRow ScrollRect() {
  return Row<VornEngine::UI::ScrollRect, PersistentScrollRect>("795e6903-760f-470d-ae9f-aca6689d84ca",
                                                               "c5b285a7-af5f-4ef1-a998-fb4ffd66b178");
}
TypeMapRow UIBehaviour() {
  return Row<VornEngine::UI::UIBehaviour, PersistentUIBehaviour>("ae5b31ed-f6c1-420e-9955-cf75075d7f1a",
                                                                 "7cc757fb-e7f0-46b2-9e8c-68ab253d2ca8");
}
// The saved type is nested in C++, hence the ScrollRect:: prefix, and its record is a separate
// template with Nested in its name. Do not mix it up with ScrollEvent further down, which belongs
// to Scrollbar.
TypeMapRow ScrollRectEvent() {
  return Row<VornEngine::UI::ScrollRect::ScrollRectEvent, PersistentScrollRectNestedScrollRectEvent>("6f1f32fc-a17a-4afb-9e65-1b0b52fbefeb",
                                                                                                     "288cc65b-b4fa-4cc5-a5a4-1cb409c3a44e");
}
// Graphic, MaskableGraphic, Image and Text are four keys. A table may list Image without Graphic
// and Image still resolves, since Register looks at a row's own keys and not at related types.
TypeMapRow Graphic() {
  return Row<VornEngine::UI::Graphic, PersistentGraphic>("1e7fded1-ae42-4c90-8dc2-7833ac72af19",
      "e0b2b0c3-bd5b-42dd-9baf-af6254a9f9ed");
}
TypeMapRow Image() {
  return Row<VornEngine::UI::Image, PersistentImage>("3c916967-565e-455c-bc97-0cc8e594b516",
      "336a1e0f-86fd-4a38-b267-fd5cd5075785");
}
// Text, Vesk_Text and TyxoVui are different saved types with different records. Files tell them
// apart by Guid, so an object that changes from one to another is saved under other Guids from
// then on.
TypeMapRow Text() {
  return Row<VornEngine::UI::Text, PersistentText>("8e734665-0a23-4f49-8335-f49f8037ce92",
      "6136551a-b60f-4191-b030-edcc55024cbc");
}
TypeMapRow MaskableGraphic() {
  return Row<VornEngine::UI::MaskableGraphic, PersistentMaskableGraphic>("19036c9e-8350-4781-aa00-c1f43b719ccb",
      "2c6deea6-df16-4e93-95ce-8521888a6ae6");
}
// The function's name leaves out the enclosing class, MaskableGraphic. A nested type of the same
// short name in another class would need a differently named function here, because two functions
// without parameters in one namespace cannot share a name.
TypeMapRow CullStateChangedEvent() {
  return Row<VornEngine::UI::MaskableGraphic::CullStateChangedEvent, PersistentMaskableGraphicNestedCullStateChangedEvent>("cbf06703-2278-42df-be9e-b96bc2959739",
      "a82a7750-0b5a-4f1c-9d64-6bf369004ae7");
}
TypeMapRow Vesk_Text() {
  return Row<VornEngine::UI::Vesk_Text, PersistentVesk_Text>("a185a570-b1d3-465d-9a0f-4540ca5231ef",
                                                             "a9fa1f78-aa7e-4049-92dc-37c6923237d9");
}
TypeMapRow TyxoVui() {
  return Row<VornEngine::UI::TyxoVui, PersistentTyxoVui>("ccf75f56-4d07-4a01-bc01-9a26dabe633e",
                                                         "13359ac8-c7d3-461e-9820-a985f7d7b113");
}
TypeMapRow Button() {
  return Row<VornEngine::UI::Button, PersistentButton>("f2e7a8f4-3671-4a1d-b175-c9210144f079",
      "10ac9e96-1fd4-410f-9c40-0aa3ee945c62");
}
TypeMapRow Toggle() {
  return Row<VornEngine::UI::Toggle, PersistentToggle>("16950ed9-e0ab-4611-a593-c7b5d5af880b",
      "650b26a2-7840-4c18-ab5d-481f2d78d569");
}
// Three rows have to do with dropdowns: Dropdown, DropdownEvent and OptionData. They are entered
// one by one, so a table that lists this one has to list the other two as well if it is to resolve
// them.
TypeMapRow Dropdown() {
  return Row<VornEngine::UI::Dropdown, PersistentDropdown>("5bb4cadd-1001-40d3-a60f-b0cada6e094d",
      "445b3d64-64a3-476b-b4f3-bc1df2506e5c");
}
// Scrollbar and ScrollRect are different controls, each with an event type of its own: ScrollEvent
// goes with this one and ScrollRectEvent with the other.
TypeMapRow Scrollbar() {
  return Row<VornEngine::UI::Scrollbar, PersistentScrollbar>("45996d60-9e7f-4983-90d1-811d254c5fa2",
      "0791cf1a-f52c-4340-a377-fa02c832cd48");
}
TypeMapRow Selectable() {
  return Row<VornEngine::UI::Selectable, PersistentSelectable>("85170858-a958-4cad-a071-17bdd7f9dbc9",
      "e8f75291-a2cd-4bc6-8491-7b110b6f6464");
}
// The rows from here to ScrollEvent name events nested in Toggle, Button, Dropdown and Scrollbar.
// Even if two such events held the same kind of data they could not share a record family, since a
// map refuses a record type it already holds.
TypeMapRow ToggleEvent() {
  return Row<VornEngine::UI::Toggle::ToggleEvent, PersistentToggleNestedToggleEvent>("29aca4a8-7a7d-4e13-b1b4-f81abb06b892",
      "6a4369f8-ad08-4573-b795-d01bb60855f9");
}
TypeMapRow ButtonClickedEvent() {
  return Row<VornEngine::UI::Button::ButtonClickedEvent, PersistentButtonNestedButtonClickedEvent>("9f7a326f-9fb7-4052-aef0-31bf89ae0fc0",
      "5850c0ad-7d5e-4446-9486-2a33e5f154e0");
}
TypeMapRow DropdownEvent() {
  return Row<VornEngine::UI::Dropdown::DropdownEvent, PersistentDropdownNestedDropdownEvent>("118e1326-7b0c-4acc-a60b-7fd6ee76ef7d",
      "dd39da66-d9b9-4752-86a3-c73fd87353e5");
}
TypeMapRow ScrollEvent() {
  return Row<VornEngine::UI::Scrollbar::ScrollEvent, PersistentScrollbarNestedScrollEvent>("d268e8b9-33c0-4b57-866b-efd32cbe3ee6",
      "9ef42052-49d5-4fa7-a667-07ad7570759a");
}

// The record is named PersistentParticleSystemForceField, without the Nested part that the records
// of the rows below have.
TypeMapRow ParticleSystemForceField() {
  return Row<VornEngine::ParticleSystemForceField, PersistentParticleSystemForceField>("1c527d7c-8b0c-4ba9-8c5d-1e74218d0b84",
      "e737a6c3-2fa9-4236-9d55-2e887b4c9b8b");
}
// In C++ the modules stand directly in VornEngine with a Particle prefix, while their records are
// named as if nested in ParticleSystem. So ParticleCollisionModule goes with
// PersistentParticleSystemNestedCollisionModule, and the function has the bare name
// CollisionModule. The other module rows follow this pattern.
TypeMapRow CollisionModule() {
  return Row<VornEngine::ParticleCollisionModule, PersistentParticleSystemNestedCollisionModule>("4b8816f6-6a05-4da3-b8d8-3b3b8b8dd501",
      "56d1570e-15db-4d36-a198-142dfc51f44b");
}
// Colour, rotation and size each have a BySpeed and an OverLifetime module, which makes six types
// with six records. The names differ in one part, and the compiler does not check that a saved
// type and a record belong together, so compare both template arguments after copying one of these
// rows.
TypeMapRow ColorBySpeedModule() {
  return Row<VornEngine::ParticleColorBySpeedModule, PersistentParticleSystemNestedColorBySpeedModule>("8c539223-ddaa-4284-9e9b-78fec6f0e316",
      "aa5e687d-ffea-4a3d-82aa-c8fdaddaa0dd");
}
TypeMapRow ColorOverLifetimeModule() {
  return Row<VornEngine::ParticleColorOverLifetimeModule, PersistentParticleSystemNestedColorOverLifetimeModule>("2cb6eb51-83d5-4b23-906f-512bf397f95b",
      "0767de08-786c-4e8d-b892-b0daa302fa0c");
}
TypeMapRow CustomDataModule() {
  return Row<VornEngine::ParticleCustomDataModule, PersistentParticleSystemNestedCustomDataModule>("82251343-2a29-4b4e-98d8-dfd4ed45ba3a",
      "6d9ff9f9-58d9-4e78-84fb-f31386579654");
}
TypeMapRow EmissionModule() {
  return Row<VornEngine::ParticleEmissionModule, PersistentParticleSystemNestedEmissionModule>("b8a99134-96fb-43a1-87ad-118c092ad916",
      "cd2aa54e-cc6e-4bb1-bb3c-86c70b49c85f");
}
TypeMapRow ExternalForcesModule() {
  return Row<VornEngine::ParticleExternalForcesModule, PersistentParticleSystemNestedExternalForcesModule>("43b927a7-4e67-42ae-af9a-a93c53501a0f",
      "de2dbb9e-9364-4498-95c6-4a1010714e64");
}
// ForceOverLifetimeModule, ExternalForcesModule and ParticleSystemForceField are three separate
// saved types. A map resolves the ones whose rows it was given, whatever their names have in
// common.
TypeMapRow ForceOverLifetimeModule() {
  return Row<VornEngine::ParticleForceOverLifetimeModule, PersistentParticleSystemNestedForceOverLifetimeModule>("084ee678-127d-4c0d-9a08-465c1f068e00",
      "c44452b3-d9af-463e-ab15-a7c5fba40d15");
}
TypeMapRow InheritVelocityModule() {
  return Row<VornEngine::ParticleInheritVelocityModule, PersistentParticleSystemNestedInheritVelocityModule>("8028abc1-76f4-4812-bf6e-80a4870ddb61",
      "47ba8ef1-f712-440d-bc89-ebc7bf75fe5c");
}
// This row is about the particle module and not about a light: Light and LightBakingOutput have
// rows of their own with other Guids.
TypeMapRow LightsModule() {
  return Row<VornEngine::ParticleLightsModule, PersistentParticleSystemNestedLightsModule>("a7ed6b10-8a74-489e-a509-6d0a89e2d137",
      "c7d1e9a2-ae07-4d5c-9b27-b0f65f856394");
}
// The name contains that of VelocityOverLifetimeModule, which is another type with its own row
// further down. A search and replace on the shorter name would also change this function, its
// saved type and its record.
TypeMapRow LimitVelocityOverLifetimeModule() {
  return Row<VornEngine::ParticleLimitVelocityOverLifetimeModule, PersistentParticleSystemNestedLimitVelocityOverLifetimeModule>("8f82a1f8-3c8d-4c4c-9af9-7da6f8a6476f",
      "0fbdc8af-4311-4bf7-9888-709ef7cb0051");
}
// A row holds one pair of types and no reference to other rows. Listing ParticleSystem in a table
// therefore does not bring in MainModule or the other modules; they have to be listed one by one.
TypeMapRow MainModule() {
  return Row<VornEngine::ParticleMainModule, PersistentParticleSystemNestedMainModule>("32484f43-1852-406b-89f3-9097cde29c24",
      "eb9a094d-654f-4cf4-ba7e-ade2059327ea");
}
// The Particle prefix is absent here: the C++ type is VornEngine::MinMaxCurve, though its record
// is still named as nested in ParticleSystem. MinMaxGradient is written the same way.
TypeMapRow MinMaxCurve() {
  return Row<VornEngine::MinMaxCurve, PersistentParticleSystemNestedMinMaxCurve>("290cb6d4-7107-416d-9d24-f14d0fbfb379",
      "2c5612e7-eb80-4919-a2d8-350abfff902c");
}
TypeMapRow MinMaxGradient() {
  return Row<VornEngine::MinMaxGradient, PersistentParticleSystemNestedMinMaxGradient>("3f88f443-083b-47f4-80c6-b8e0ebc60930",
      "83f9b469-a540-40fb-9b1d-a1dfe97b12f4");
}
TypeMapRow NoiseModule() {
  return Row<VornEngine::ParticleNoiseModule, PersistentParticleSystemNestedNoiseModule>("8a7a36c5-7621-4562-ba01-94f3cda2c684",
      "a194fa70-09d2-4b27-88fe-2b67bb9e413a");
}
TypeMapRow RotationBySpeedModule() {
  return Row<VornEngine::ParticleRotationBySpeedModule, PersistentParticleSystemNestedRotationBySpeedModule>("0917fa01-3a78-4570-bac8-1865a97e3d56",
      "4a642dc6-9ebd-4817-a2e5-5ea8fea28d29");
}
TypeMapRow RotationOverLifetimeModule() {
  return Row<VornEngine::ParticleRotationOverLifetimeModule, PersistentParticleSystemNestedRotationOverLifetimeModule>("4d2bc88c-b48a-44be-9f2e-b9dd252013e9",
      "d5e76df3-53f9-4c1b-b209-383a89460200");
}
TypeMapRow ShapeModule() {
  return Row<VornEngine::ParticleShapeModule, PersistentParticleSystemNestedShapeModule>("96ab3974-76a8-4166-98bd-e12170620daa",
      "f523baf4-f27d-44c7-b385-5aeaf93e6b30");
}
TypeMapRow SizeBySpeedModule() {
  return Row<VornEngine::ParticleSizeBySpeedModule, PersistentParticleSystemNestedSizeBySpeedModule>("d19f29f7-abc9-428b-8682-08f8511d44e0",
      "29e3ee4c-897f-473d-bc2e-9c6ee42963dc");
}
TypeMapRow SizeOverLifetimeModule() {
  return Row<VornEngine::ParticleSizeOverLifetimeModule, PersistentParticleSystemNestedSizeOverLifetimeModule>("6e4b7819-3d15-41df-8253-5723d9b79b78",
      "c0e7fbc3-7155-46f4-a5ae-b126517e3cd7");
}
TypeMapRow SubEmittersModule() {
  return Row<VornEngine::ParticleSubEmittersModule, PersistentParticleSystemNestedSubEmittersModule>("aeca48f3-7042-4af1-9718-e06a2caf5574",
      "33c2003f-3bd4-401c-bb2e-2beb53d7de8a");
}
TypeMapRow TrailModule() {
  return Row<VornEngine::ParticleTrailModule, PersistentParticleSystemNestedTrailModule>("2ee1e7ba-9412-4c19-9bab-7a38d8dc06a0",
      "7458ea24-d786-4016-b398-4672e2525807");
}
// TriggerModule and TrailModule sit side by side and look alike at a glance, but their records and
// Guids differ. Change the Guids of neither once files carry them, since a map finds a type by the
// exact Guid.
TypeMapRow TriggerModule() {
  return Row<VornEngine::ParticleTriggerModule, PersistentParticleSystemNestedTriggerModule>("0d5e9f53-9b90-4048-a36b-471f7cb22f36",
      "ed7d70aa-0e5c-46ab-bb66-3138f0c9fe39");
}
TypeMapRow VelocityOverLifetimeModule() {
  return Row<VornEngine::ParticleVelocityOverLifetimeModule, PersistentParticleSystemNestedVelocityOverLifetimeModule>("3b613b0c-51a0-4cd0-a227-a65a95c8e227",
      "9bcfdb0d-6478-4d4f-8d3f-a632c81009db");
}
TypeMapRow TextureSheetAnimationModule() {
  return Row<VornEngine::ParticleTextureSheetAnimationModule, PersistentParticleSystemNestedTextureSheetAnimationModule>("7599b00e-22b7-48b6-bfe6-f92bf1ee8152",
      "62b18796-120a-46ce-81fd-f716722d6c79");
}
// The saved type is ParticleBurst, so it keeps the Particle prefix though it is not a module.
// Adding a function like this one does not by itself change what a map holds: a table has to call
// it, and its place in that table, not in this file, decides when it is registered.
TypeMapRow Burst() {
  return Row<VornEngine::ParticleBurst, PersistentParticleSystemNestedBurst>("6e28fe87-baaf-4bb0-a36d-b759673fe3ca",
      "d09cac8e-cd51-4889-9465-2596386214fc");
}

}  // namespace Arbelt::QvSL::TypeMapRows

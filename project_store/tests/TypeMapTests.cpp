/*
 * Checks TypeMap, the two-way table between a saved type, the record class that stores it and a
 * Guid for each of them. A map takes its rows from a filler found through IOC, where a registered
 * service wins over the fallback, or from its own default table when there is no filler; a few
 * built-in entries are added in each case. The expected rows are written out below as literal
 * tables, and ExpectRow compares one row with every lookup of a map. IOC registrations are shared
 * by the whole process, so tests set them before they construct a map and TearDown puts the
 * start-up state back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Component.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/Keyframe.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/formats/Guid.h"
#include "platform/graphics/BoneWeight.h"
#include "platform/graphics/LightBakingOutput.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"
#include "platform/terrain/DetailPrototype.h"
#include "platform/terrain/TreeInstance.h"
#include "platform/terrain/TreePrototype.h"
#include "platform/ui/AnimationTriggers.h"
#include "platform/ui/BaseInputModule.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Button.h"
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
#include "project_store/ITypeMapCreator.h"
#include "project_store/RuntimeBinaryAsset.h"
#include "project_store/RuntimePrefab.h"
#include "project_store/RuntimeScene.h"
#include "project_store/RuntimeTextAsset.h"
#include "project_store/TypeMap.h"
#include "project_store/TypeMapCreator.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;
using QvCommon::IOC;
using Reflection::TypeInfo;
using Reflection::TypeOf;

// Finds a record class by name, so that no header of a record class has to be included here.
// Named("PersistentVector2<TID>") looks up "Arbelt.QvSL.PersistentVector2<TID>", the open family,
// which is the form TypeMap::Register and Unregister are given in these tests. A misspelt name
// shows up only at run time, which is why the row checks test the pointer before they use it.
const TypeInfo* Named(const std::string& name) {
  return Reflection::Registry::FindTypeByFullName("Arbelt.QvSL." + name);
}

// The record class of a family for an identifier type, by its registered name.
template <class TID>
const TypeInfo* Record(const std::string& family) {
  // Adds the suffix of the closed class: "PersistentTransform" becomes
  // "PersistentTransform<Int64>" for std::int64_t and "PersistentTransform<Guid>" otherwise.
  // Lookups by type give and take these closed classes, whereas rows are registered with the open
  // "<TID>" family.
  return Named(family + (std::is_same_v<TID, std::int64_t> ? "<Int64>" : "<Guid>"));
}

// A row as the tables state it: the saved type, the record family's name and both Guids.
struct Row {
  // May be null where the table finds the type by its registered name and that name is unknown, so
  // such rows are checked before use.
  const TypeInfo* saved;
  // The family's bare name, without namespace or suffix; Record adds both for the identifier type
  // under test.
  const char* record;
  const char* savedGuid;
  // Belongs to the family and not to one closed class: the Int64 and the Guid variant both answer
  // with it.
  const char* recordGuid;
};

// Rows expected both without a filler and in the full table. The Guids are spelled out instead of
// being read from the map, so a Guid changed in a table fails a test and cannot simply agree with
// itself. Record names are spelled out too, since they do not always follow the saved type:
// RuntimePrefab is stored as PersistentRuntimeTemplate. Vector2 and Mesh have to stay out of this
// list, because other tests use them as unmapped. The order matters as well: the unregistering
// test takes SceneObject as rows[1] and Transform as rows[2].
std::vector<Row> DefaultRows() {
  return {
      {&TypeOf<RuntimePrefab>(), "PersistentRuntimeTemplate", "430451d7-d09d-45e0-8fac-3d061e10f654",
       "6c20bf67-8156-4e43-99f9-025d03e7d0a5"},
      {&TypeOf<VornEngine::SceneObject>(), "PersistentSceneObject", "2e76e2f0-289d-4c48-936f-56033397359c",
       "163584cb-bfc6-423c-ab02-e43c961af6d6"},
      {&TypeOf<VornEngine::Transform>(), "PersistentTransform", "b542d079-2da8-4468-80b4-ba4c6adaa225",
       "3b5d0310-44df-44a1-8689-245048c8151a"},
      {&TypeOf<VornEngine::Object>(), "PersistentObject", "9cdd70ef-9948-4b85-8432-09eaf0faf4b7",
       "b4abccaa-7fd8-4035-8c90-2d46ac7278ed"},
      {&TypeOf<VornEngine::Component>(), "PersistentComponent", "d19c5e1f-80d6-4294-9be4-713150ba5152",
       "f7be1b4c-1306-4074-8076-f8bef011ab72"},
      {&TypeOf<VornEngine::UI::VornEvent<>>(), "PersistentVornEvent", "3ed54cee-4405-475c-8954-a5eaed086ad7",
       "9f432f32-23f3-432c-992d-6cc43b8edbad"},
      {&TypeOf<VornEngine::UI::VornEventBase>(), "PersistentVornEventBase", "9e9f6774-aeb8-4cc5-b149-597a62077a89",
       "1f0e42fc-2817-49d9-af67-1fd15dd6f9ed"},
      {&TypeOf<VornEngine::Color>(), "PersistentColor", "c5aaef8c-fce2-4ce9-8474-7094e24e7ea6",
       "baea5d8e-ae9a-4eb7-bbf4-e6e80e0c85d3"},
      {&TypeOf<VornEngine::Vector3>(), "PersistentVector3", "28d91efe-0de0-478d-9e7b-c76f1ba91807",
       "d1b8fcf4-3b8a-48f1-836f-86666243ece8"},
      {&TypeOf<VornEngine::Vector4>(), "PersistentVector4", "210fd541-e678-45dc-bb96-69333099ddf4",
       "dce295a4-7b33-408c-b87e-6b85a3358dbf"},
      {&TypeOf<VornEngine::Quaternion>(), "PersistentQuaternion", "a2c70442-63fd-4b71-a7ff-ce1749c513f3",
       "7e0cfd74-0fa9-4160-bdba-2498f6069b4b"},
  };
}

// The full table's rows of the engine's components, found by their registered names.
std::vector<Row> ComponentRows() {
  // The lookups run on each call and not during static initialization, so the types only have to
  // be registered by the time a test asks for the rows. An unknown name yields a row without a
  // saved type, and the test that walks these rows stops there with the record's name. The last
  // rows come from other namespaces than VornEngine, among them the mesh types that need their own
  // registration at start.
  return {
      {Reflection::Registry::FindTypeByFullName("VornEngine.Renderer"), "PersistentRenderer", "f1dfaeb4-b9fa-478f-bdca-727ec97a168a",
       "c716ad96-5627-42f1-ac75-79300fc1108a"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.MeshRenderer"), "PersistentMeshRenderer", "162edc93-7a69-42b1-9ec6-edb6d4764bcf",
       "d9b869b4-c6a7-4e4f-ac21-19c099422c3c"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.MeshFilter"), "PersistentMeshFilter", "de3cc1af-9a13-4316-a25b-ac89d589cc73",
       "f5decd90-0f6e-49dd-991b-2c5b91a667a7"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.SkinnedMeshRenderer"), "PersistentSkinnedMeshRenderer", "4951f63f-0f7c-48db-b508-547df3631dac",
       "adcb3b5c-1d7c-454c-9561-88dfe9694c8c"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.Rigidbody"), "PersistentRigidbody", "68ea7b64-1181-4f9c-b1fc-d64afc94cc22",
       "584ec703-e314-497d-9bb6-818a42029c15"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.BoxCollider"), "PersistentBoxCollider", "bd9b4701-fbfb-400d-871f-e684803c5c0d",
       "81402f4d-d352-49e8-a8bf-04a859570b6b"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.SphereCollider"), "PersistentSphereCollider", "2ad48e76-c71f-4f7b-94f6-26b20478e7a8",
       "da683200-8e37-4fff-b948-6c3f582717af"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.CapsuleCollider"), "PersistentCapsuleCollider", "4b187125-84a4-4d1f-9c9c-3bc9a09ae6e8",
       "212e10af-d29b-41dc-9393-e4df2ae15e17"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.MeshCollider"), "PersistentMeshCollider", "845c3d2a-f3c7-4623-b2c9-d6a8431d2be8",
       "0d620673-26bb-4238-a502-0adf44470060"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.Behaviour"), "PersistentBehaviour", "bbdb823c-8f8c-487b-ab85-e57e198a3e17",
       "b090805d-8f47-4a0e-ad0a-5db713785bd6"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.Collider"), "PersistentCollider", "4e801d25-0939-4f11-85d1-7333857ba4d8",
       "35bea91e-2a33-411c-9d80-456075b797db"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.LineRenderer"), "PersistentLineRenderer", "3c98469b-9e39-448c-9ff3-9b9e5adfeb42",
       "73564288-2d94-4185-9aea-96421aa3f822"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ScriptBehaviour"), "PersistentScriptBehaviour", "3c2cb586-2aa2-41de-8217-feb5ee657a88",
       "dcf52a74-a56a-4a8c-8ced-b58449048238"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystemRenderer"), "PersistentParticleSystemRenderer", "61dcd32d-71de-48f5-94de-1ce69c0b4e34",
       "ce87ba6b-b8fe-4cee-ad4e-14850b754ad3"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.SpriteRenderer"), "PersistentSpriteRenderer", "477e85f4-b660-41ff-a55d-541d344b9db8",
       "12e20ef4-2981-47d8-b3e9-c1d2f895c070"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.TerrainCollider"), "PersistentTerrainCollider", "a96ef4d0-b22b-4893-9e1d-73ea300ae37f",
       "282e1caa-06f9-4b35-a18a-2836a901c370"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.Camera"), "PersistentCamera", "217d8696-170b-4b9a-9415-a650b746cc55",
       "c521e926-6054-4d81-87d5-367e7f2dfc03"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.AudioSource"), "PersistentAudioSource", "eb28f84a-45f1-4d07-b951-af6bfef01e49",
       "7b533938-269f-4cbb-b0eb-871dd4b9bf91"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.Light"), "PersistentLight", "8c5e751c-9a72-4884-84f1-024304006164",
       "4d2567d1-c19d-46e1-a54d-5e8a0afa57c4"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.Animator"), "PersistentAnimator", "2fc02b2a-54f6-43ca-a089-142e32b14658",
       "18cfbcd0-e521-4604-b3ce-f961374c732f"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.AudioListener"), "PersistentAudioListener", "cd162e82-dd9c-4cb2-9f1b-30a5a5f971f0",
       "81781849-0267-4233-a43c-d5ca9d6e349d"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.Skybox"), "PersistentSkybox", "9780962f-b211-440c-bd14-0c2e61bd9031",
       "ab1b9ce6-4e26-4e60-a240-66c4496d3444"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.Canvas"), "PersistentCanvas", "98a04272-13a1-441a-a643-e84df035a0be",
       "e3c5d9ec-dc39-4721-8509-b3afd628516a"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.Terrain"), "PersistentTerrain", "6031dbed-0a73-4995-9e5f-5790872fe843",
       "6c0be383-3224-4765-a580-58daf474bfea"},
      {Reflection::Registry::FindTypeByFullName("Arbelt.QvCommon.ExposeToEditor"), "PersistentExposeToEditor",
       "12399260-6318-4e55-b8c8-6f519bf8a915", "357b6657-9ad9-458b-8890-953b32d99abd"},
      {Reflection::Registry::FindTypeByFullName("Arbelt.QvSL.QvSLInclude"), "PersistentQvSLInclude",
       "82743521-6ecf-4587-b867-ee02b75ffef6", "3c704b52-0a5f-43e6-88ff-a7edd028984b"},
      {Reflection::Registry::FindTypeByFullName("Arbelt.DeDudaziv.MaterialPalette"), "PersistentMaterialPalette",
       "dea324f6-ea3e-4ae7-85aa-ffc36dbe5347", "17abdc60-3561-4ef2-9d7c-aa7d37910ba9"},
      {Reflection::Registry::FindTypeByFullName("Arbelt.QvCommon.RuntimeAnimation"), "PersistentRuntimeAnimation",
       "09550078-15d9-4fa1-a2ff-dd6337e2ed28", "fc55b185-bf52-485e-a0db-b2c392d36ba6"},
      {Reflection::Registry::FindTypeByFullName("Arbelt.QvCommon.RuntimeAnimationClip"), "PersistentRuntimeAnimationClip",
       "99121706-f71d-445f-8927-6ad3322bb36e", "ab31b75d-e42c-4293-8cd4-a3deea8b1b46"},
      {Reflection::Registry::FindTypeByFullName("Arbelt.PlykitIntegration.PKMesh"), "PersistentPKMesh",
       "c314a5a5-b065-4558-912e-1f594d1db207", "aa8b394e-62f4-4ec5-8548-63c56415dfed"},
      {Reflection::Registry::FindTypeByFullName("Arbelt.PlykitIntegration.PKPolyShape"), "PersistentPKPolyShape",
       "6742de5d-ddf2-4645-8c79-e9819072ba57", "9a456345-051f-477f-95ab-c18c652f2626"},
  };
}

// The full table's rows of the particle system, force field, modules and values.
std::vector<Row> ParticleRows() {
  // Types nested in ParticleSystem are registered with a dot, and their records have "Nested" at
  // that place: "VornEngine.ParticleSystem.Burst" belongs to
  // "PersistentParticleSystemNestedBurst". A new module needs a row with both spellings, and two
  // Guids that no other row uses.
  return {
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem"), "PersistentParticleSystem", "509eda2d-4238-44a2-ae29-9934e9e0bc31",
       "c3cbbe8a-ace6-4e4b-af3f-df3f0f9a34aa"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystemForceField"), "PersistentParticleSystemForceField", "1c527d7c-8b0c-4ba9-8c5d-1e74218d0b84",
       "e737a6c3-2fa9-4236-9d55-2e887b4c9b8b"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.CollisionModule"), "PersistentParticleSystemNestedCollisionModule", "4b8816f6-6a05-4da3-b8d8-3b3b8b8dd501",
       "56d1570e-15db-4d36-a198-142dfc51f44b"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.ColorBySpeedModule"), "PersistentParticleSystemNestedColorBySpeedModule", "8c539223-ddaa-4284-9e9b-78fec6f0e316",
       "aa5e687d-ffea-4a3d-82aa-c8fdaddaa0dd"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.ColorOverLifetimeModule"), "PersistentParticleSystemNestedColorOverLifetimeModule", "2cb6eb51-83d5-4b23-906f-512bf397f95b",
       "0767de08-786c-4e8d-b892-b0daa302fa0c"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.CustomDataModule"), "PersistentParticleSystemNestedCustomDataModule", "82251343-2a29-4b4e-98d8-dfd4ed45ba3a",
       "6d9ff9f9-58d9-4e78-84fb-f31386579654"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.EmissionModule"), "PersistentParticleSystemNestedEmissionModule", "b8a99134-96fb-43a1-87ad-118c092ad916",
       "cd2aa54e-cc6e-4bb1-bb3c-86c70b49c85f"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.ExternalForcesModule"), "PersistentParticleSystemNestedExternalForcesModule", "43b927a7-4e67-42ae-af9a-a93c53501a0f",
       "de2dbb9e-9364-4498-95c6-4a1010714e64"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.ForceOverLifetimeModule"), "PersistentParticleSystemNestedForceOverLifetimeModule", "084ee678-127d-4c0d-9a08-465c1f068e00",
       "c44452b3-d9af-463e-ab15-a7c5fba40d15"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.InheritVelocityModule"), "PersistentParticleSystemNestedInheritVelocityModule", "8028abc1-76f4-4812-bf6e-80a4870ddb61",
       "47ba8ef1-f712-440d-bc89-ebc7bf75fe5c"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.LightsModule"), "PersistentParticleSystemNestedLightsModule", "a7ed6b10-8a74-489e-a509-6d0a89e2d137",
       "c7d1e9a2-ae07-4d5c-9b27-b0f65f856394"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.LimitVelocityOverLifetimeModule"), "PersistentParticleSystemNestedLimitVelocityOverLifetimeModule", "8f82a1f8-3c8d-4c4c-9af9-7da6f8a6476f",
       "0fbdc8af-4311-4bf7-9888-709ef7cb0051"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.MainModule"), "PersistentParticleSystemNestedMainModule", "32484f43-1852-406b-89f3-9097cde29c24",
       "eb9a094d-654f-4cf4-ba7e-ade2059327ea"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.MinMaxCurve"), "PersistentParticleSystemNestedMinMaxCurve", "290cb6d4-7107-416d-9d24-f14d0fbfb379",
       "2c5612e7-eb80-4919-a2d8-350abfff902c"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.MinMaxGradient"), "PersistentParticleSystemNestedMinMaxGradient", "3f88f443-083b-47f4-80c6-b8e0ebc60930",
       "83f9b469-a540-40fb-9b1d-a1dfe97b12f4"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.NoiseModule"), "PersistentParticleSystemNestedNoiseModule", "8a7a36c5-7621-4562-ba01-94f3cda2c684",
       "a194fa70-09d2-4b27-88fe-2b67bb9e413a"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.RotationBySpeedModule"), "PersistentParticleSystemNestedRotationBySpeedModule", "0917fa01-3a78-4570-bac8-1865a97e3d56",
       "4a642dc6-9ebd-4817-a2e5-5ea8fea28d29"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.RotationOverLifetimeModule"), "PersistentParticleSystemNestedRotationOverLifetimeModule", "4d2bc88c-b48a-44be-9f2e-b9dd252013e9",
       "d5e76df3-53f9-4c1b-b209-383a89460200"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.ShapeModule"), "PersistentParticleSystemNestedShapeModule", "96ab3974-76a8-4166-98bd-e12170620daa",
       "f523baf4-f27d-44c7-b385-5aeaf93e6b30"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.SizeBySpeedModule"), "PersistentParticleSystemNestedSizeBySpeedModule", "d19f29f7-abc9-428b-8682-08f8511d44e0",
       "29e3ee4c-897f-473d-bc2e-9c6ee42963dc"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.SizeOverLifetimeModule"), "PersistentParticleSystemNestedSizeOverLifetimeModule", "6e4b7819-3d15-41df-8253-5723d9b79b78",
       "c0e7fbc3-7155-46f4-a5ae-b126517e3cd7"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.SubEmittersModule"), "PersistentParticleSystemNestedSubEmittersModule", "aeca48f3-7042-4af1-9718-e06a2caf5574",
       "33c2003f-3bd4-401c-bb2e-2beb53d7de8a"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.TrailModule"), "PersistentParticleSystemNestedTrailModule", "2ee1e7ba-9412-4c19-9bab-7a38d8dc06a0",
       "7458ea24-d786-4016-b398-4672e2525807"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.TriggerModule"), "PersistentParticleSystemNestedTriggerModule", "0d5e9f53-9b90-4048-a36b-471f7cb22f36",
       "ed7d70aa-0e5c-46ab-bb66-3138f0c9fe39"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.VelocityOverLifetimeModule"), "PersistentParticleSystemNestedVelocityOverLifetimeModule", "3b613b0c-51a0-4cd0-a227-a65a95c8e227",
       "9bcfdb0d-6478-4d4f-8d3f-a632c81009db"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.TextureSheetAnimationModule"), "PersistentParticleSystemNestedTextureSheetAnimationModule", "7599b00e-22b7-48b6-bfe6-f92bf1ee8152",
       "62b18796-120a-46ce-81fd-f716722d6c79"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.ParticleSystem.Burst"), "PersistentParticleSystemNestedBurst", "6e28fe87-baaf-4bb0-a36d-b759673fe3ca",
       "d09cac8e-cd51-4889-9465-2596386214fc"},
  };
}

// The full table's rows of the assets saved by name and hide flags only, and of the humanoid values.
std::vector<Row> AssetRows() {
  // The record's name takes only the last part of the saved type's name, so
  // "Vesk.Text.Vesk_FontAsset" is stored as "PersistentVesk_FontAsset" in the same namespace as
  // the other records. Mesh has its row here and not in DefaultRows; the test of unknown types
  // depends on that difference.
  return {
      {Reflection::Registry::FindTypeByFullName("VornEngine.AudioMixer"), "PersistentAudioMixer", "a914f83b-c166-45af-a597-f0f70fba1531",
       "82f9a5f2-0aee-4a39-b09c-f9584003de35"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.AudioMixerGroup"), "PersistentAudioMixerGroup", "aec0c341-877e-448b-8cc3-c6df80202f7e",
       "c0b13e9e-0589-46d4-9878-da8b461246b9"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.Avatar"), "PersistentAvatar", "7884ad60-1a88-4d58-8e64-da1b8b25344b",
       "30432757-8412-4046-903f-d14d7eeb0dd4"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.Flare"), "PersistentFlare", "a4691d5a-5fbf-4961-84fc-95a71d0a3b0b",
       "2c1039d5-35df-4160-8527-341740e58bef"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.Font"), "PersistentFont", "6d3cf77d-dd69-4385-b71c-931ec05085cb",
       "30ce0b0e-2583-4cb9-9b3f-8c81439d7650"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.PhysicMaterial"), "PersistentPhysicMaterial", "1e21fa8c-4bf4-4642-b8e9-7eb3179e536e",
       "3906ca45-a64d-4fe3-9f05-84dd8259cee9"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.RenderTexture"), "PersistentRenderTexture", "e9b64d35-60f8-45ca-8e64-6873386540b4",
       "c246334a-6092-40e1-b75c-622827e9ea8e"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.RuntimeAnimatorController"), "PersistentRuntimeAnimatorController", "8553dddb-bd20-4bc8-8780-6e3b929c7f86",
       "a50f21c0-7d25-4254-9905-9e14448c194c"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.Texture"), "PersistentTexture", "b24f0966-2ad9-4179-a4bd-34c144e7aa4c",
       "6746287d-d028-4b09-b1b2-3a547a54d026"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.Texture3D"), "PersistentTexture3D", "0932ede0-462f-4b21-b6c8-37c5525ec003",
       "fe978eb8-9026-47d2-80b8-16cbc8437503"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.HumanBone"), "PersistentHumanBone", "28c34995-0856-4e2d-b58d-203336a02fe4",
       "b65c167d-4368-462e-ac79-cb1f143a3413"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.HumanDescription"), "PersistentHumanDescription", "a4a7faa3-6f1a-425b-afd4-8c5d481cf21b",
       "810abc95-b920-42c2-b71f-1bb17a9bd3a3"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.HumanLimit"), "PersistentHumanLimit", "09047ca2-8e1a-44e3-851b-e46683ac24ef",
       "12349f2b-d11d-4783-8540-a91edd14ba9d"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.SkeletonBone"), "PersistentSkeletonBone", "f5171a9d-68e2-4685-a37c-66804e4de481",
       "db5e24b0-1ce6-4ab1-a1fd-4ac4a9aa103a"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.Mesh"), "PersistentMesh", "da182e8c-905c-4268-9fb8-046d6b8925f9",
       "03a3a21d-3bd0-4a86-a644-502d4ed3b796"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.Material"), "PersistentMaterial", "a6f07a9d-f0f0-4f2b-a989-178e6dbda96a",
       "9a14c3c9-6724-4a71-a321-b3bd20c565f4"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.AudioClip"), "PersistentAudioClip", "2ef24dcd-4017-4c73-9632-8f8564375ff6",
       "c8fa8dac-1ff9-417c-8c53-c2a795fd9a4e"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.Texture2D"), "PersistentTexture2D", "cd54cf15-b10a-49a4-95da-11d82972c2c0",
       "927ad952-4ffb-46aa-a524-87c7f4ec46dc"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.Sprite"), "PersistentSprite", "57543350-6ec3-487b-8d05-45cdcf063648",
       "92056e03-a6b7-4454-acab-32eaa38a578e"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.TerrainData"), "PersistentTerrainData", "941bbdec-4ca8-469a-afdf-7e6ee6b12114",
       "3dc1985f-45f1-40e4-ad61-05483217d6e8"},
      {Reflection::Registry::FindTypeByFullName("VornEngine.TerrainLayer"), "PersistentTerrainLayer", "8b2b4521-0273-40c3-8df7-b2283e437579",
       "9bb30907-fdc3-447b-bf11-ad6bf71cb46c"},
      {Reflection::Registry::FindTypeByFullName("Vesk.Text.Vesk_Asset"), "PersistentVesk_Asset", "d4fdf287-8625-408f-933a-61e6939f9cfd",
       "b9195cbd-47ec-4ac8-93b7-a2beb61eb0af"},
      {Reflection::Registry::FindTypeByFullName("Vesk.Text.Vesk_ColorGradient"), "PersistentVesk_ColorGradient", "06ba6a6b-b71f-49de-b362-8d961983d8a4",
       "9b014ded-c385-4f76-bf07-ff43becac654"},
      {Reflection::Registry::FindTypeByFullName("Vesk.Text.Vesk_FontAsset"), "PersistentVesk_FontAsset", "cb3eb8c6-092c-4ec6-affb-94e6b4699b53",
       "d66088b0-c28f-49fc-bd05-6a12170fe193"},
      {Reflection::Registry::FindTypeByFullName("Vesk.Text.Vesk_SpriteAsset"), "PersistentVesk_SpriteAsset", "d1e1eb47-1fb0-4747-ac4f-b2837fd9318c",
       "195800ee-541d-4b9d-815d-12dc0e6e59e3"},
      {Reflection::Registry::FindTypeByFullName("Vesk.Text.Vesk_StyleSheet"), "PersistentVesk_StyleSheet", "c4f723e6-3ee0-461f-a6e6-6ad8aab8311e",
       "9e676f11-7fb6-4376-8916-2090443d1c64"},
  };
}

// The full table's rows of the UI toolkit's behaviours, the scroll view's event and the rectangle transform.
std::vector<Row> UIRows() {
  // These types are named through TypeOf, so a missing one stops the build, where the tables above
  // would give null at run time. Events nested in a control follow the same "Nested" spelling as
  // the particle modules: ScrollRect::ScrollRectEvent is stored as
  // PersistentScrollRectNestedScrollRectEvent.
  return {
      {&TypeOf<VornEngine::UI::BaseInputModule>(), "PersistentBaseInputModule", "a6498033-96df-46c4-83d8-3c1b01841441",
       "ed057f7e-eade-4285-9210-09bc4d1dc5f8"},
      {&TypeOf<VornEngine::UI::BaseMeshEffect>(), "PersistentBaseMeshEffect", "28147700-e7e3-44b7-820f-18656c2d2569",
       "94cd542e-34bd-4492-b63a-42e7f50d00a2"},
      {&TypeOf<VornEngine::UI::BaseRaycaster>(), "PersistentBaseRaycaster", "066bb43d-ae18-4527-b12f-35d8e1e043c2",
       "2d9317a3-40e8-4af9-b822-af56d4ee98c2"},
      {&TypeOf<VornEngine::UI::EventSystem>(), "PersistentEventSystem", "bfd3052b-d301-418f-bd0c-ebf8820da28e",
       "13768ca0-597d-410d-86b8-1493641becca"},
      {&TypeOf<VornEngine::UI::GraphicRaycaster>(), "PersistentGraphicRaycaster", "17495d1f-7e9f-4266-9f0c-ccf9081f46d6",
       "12a317c3-5d6f-4711-b139-0b0ece49bc95"},
      {&TypeOf<VornEngine::UI::Outline>(), "PersistentOutline", "10aba627-59a3-415b-bba8-f77f87d08342",
       "604a4915-a9dd-4ab2-b31f-4d3ea42b2b34"},
      {&TypeOf<VornEngine::UI::PointerInputModule>(), "PersistentPointerInputModule", "54e65148-b994-4253-a321-4ce4885ff6ba",
       "c6e9847c-1385-4d44-a1ca-5462a754a82e"},
      {&TypeOf<VornEngine::UI::RectTransform>(), "PersistentRectTransform", "fd899b62-4655-4d56-95e6-9c589ecd983f",
       "655433b0-f8c8-4cc9-90b4-500c2d01aa26"},
      {&TypeOf<VornEngine::UI::Shadow>(), "PersistentShadow", "2bc9e5d9-b349-40ee-bacc-c1e4f8f04930",
       "6dbef562-0723-45a7-8d87-1f3545e5b6e5"},
      {&TypeOf<VornEngine::UI::StandaloneInputModule>(), "PersistentStandaloneInputModule", "0882ea6e-4eaf-4463-9f27-c8c653e92b40",
       "4e0f370f-77a0-4d33-bab6-33531e588935"},
      {&TypeOf<VornEngine::UI::GridLayoutGroup>(), "PersistentGridLayoutGroup", "8317c95c-692f-46ca-80e7-af2d155c973a",
       "0a439954-30b5-430c-9fe0-b76923690fd8"},
      {&TypeOf<VornEngine::UI::HorizontalLayoutGroup>(), "PersistentHorizontalLayoutGroup", "01e651af-5823-4562-96d1-a3004df3e828",
       "6c4f2095-0937-477c-b977-2ec25f5a5f2a"},
      {&TypeOf<VornEngine::UI::HorizontalOrVerticalLayoutGroup>(), "PersistentHorizontalOrVerticalLayoutGroup", "80cd347f-84ff-430d-aa14-9bef0108bf15",
       "ff3f315f-48b2-4729-85ef-146ef8184a7a"},
      {&TypeOf<VornEngine::UI::LayoutElement>(), "PersistentLayoutElement", "c00f8788-8bdf-4227-b458-e66dc5130e68",
       "dbec6233-fab7-41d5-8226-c21613052576"},
      {&TypeOf<VornEngine::UI::LayoutGroup>(), "PersistentLayoutGroup", "2226d949-9eeb-4331-972e-947f94200bd5",
       "9f11e03f-2336-4c3c-a83c-7be9d61ca636"},
      {&TypeOf<VornEngine::UI::VerticalLayoutGroup>(), "PersistentVerticalLayoutGroup", "f8ae3007-46ae-4025-81e6-682fa0c0aa1b",
       "faa91d78-7e3a-4d53-a50f-c61f631834ef"},
      {&TypeOf<VornEngine::UI::ToggleGroup>(), "PersistentToggleGroup", "9b05a907-7422-4b00-a4d5-2cffb8583f66",
       "d355b359-6203-4ae9-b56f-0551785b4baf"},
      {&TypeOf<VornEngine::UI::Mask>(), "PersistentMask", "110405e8-6c90-4a5c-a4ad-13204dd19677",
       "b36305d6-f22a-47f0-bc90-86b56db12ad8"},
      {&TypeOf<VornEngine::UI::ScrollRect>(), "PersistentScrollRect", "795e6903-760f-470d-ae9f-aca6689d84ca",
       "c5b285a7-af5f-4ef1-a998-fb4ffd66b178"},
      {&TypeOf<VornEngine::UI::UIBehaviour>(), "PersistentUIBehaviour", "ae5b31ed-f6c1-420e-9955-cf75075d7f1a",
       "7cc757fb-e7f0-46b2-9e8c-68ab253d2ca8"},
      {&TypeOf<VornEngine::UI::ScrollRect::ScrollRectEvent>(), "PersistentScrollRectNestedScrollRectEvent", "6f1f32fc-a17a-4afb-9e65-1b0b52fbefeb",
       "288cc65b-b4fa-4cc5-a5a4-1cb409c3a44e"},
      {&TypeOf<VornEngine::UI::Graphic>(), "PersistentGraphic", "1e7fded1-ae42-4c90-8dc2-7833ac72af19",
       "e0b2b0c3-bd5b-42dd-9baf-af6254a9f9ed"},
      {&TypeOf<VornEngine::UI::Image>(), "PersistentImage", "3c916967-565e-455c-bc97-0cc8e594b516",
       "336a1e0f-86fd-4a38-b267-fd5cd5075785"},
      {&TypeOf<VornEngine::UI::Text>(), "PersistentText", "8e734665-0a23-4f49-8335-f49f8037ce92",
       "6136551a-b60f-4191-b030-edcc55024cbc"},
      {&TypeOf<VornEngine::UI::MaskableGraphic>(), "PersistentMaskableGraphic", "19036c9e-8350-4781-aa00-c1f43b719ccb",
       "2c6deea6-df16-4e93-95ce-8521888a6ae6"},
      {&TypeOf<VornEngine::UI::MaskableGraphic::CullStateChangedEvent>(), "PersistentMaskableGraphicNestedCullStateChangedEvent", "cbf06703-2278-42df-be9e-b96bc2959739",
       "a82a7750-0b5a-4f1c-9d64-6bf369004ae7"},
      {&TypeOf<VornEngine::UI::Vesk_Text>(), "PersistentVesk_Text", "a185a570-b1d3-465d-9a0f-4540ca5231ef",
       "a9fa1f78-aa7e-4049-92dc-37c6923237d9"},
      {&TypeOf<VornEngine::UI::TyxoVui>(), "PersistentTyxoVui", "ccf75f56-4d07-4a01-bc01-9a26dabe633e",
       "13359ac8-c7d3-461e-9820-a985f7d7b113"},
      {&TypeOf<VornEngine::UI::Button>(), "PersistentButton", "f2e7a8f4-3671-4a1d-b175-c9210144f079",
       "10ac9e96-1fd4-410f-9c40-0aa3ee945c62"},
      {&TypeOf<VornEngine::UI::Toggle>(), "PersistentToggle", "16950ed9-e0ab-4611-a593-c7b5d5af880b",
       "650b26a2-7840-4c18-ab5d-481f2d78d569"},
      {&TypeOf<VornEngine::UI::Dropdown>(), "PersistentDropdown", "5bb4cadd-1001-40d3-a60f-b0cada6e094d",
       "445b3d64-64a3-476b-b4f3-bc1df2506e5c"},
      {&TypeOf<VornEngine::UI::Scrollbar>(), "PersistentScrollbar", "45996d60-9e7f-4983-90d1-811d254c5fa2",
       "0791cf1a-f52c-4340-a377-fa02c832cd48"},
      {&TypeOf<VornEngine::UI::Selectable>(), "PersistentSelectable", "85170858-a958-4cad-a071-17bdd7f9dbc9",
       "e8f75291-a2cd-4bc6-8491-7b110b6f6464"},
      {&TypeOf<VornEngine::UI::Toggle::ToggleEvent>(), "PersistentToggleNestedToggleEvent", "29aca4a8-7a7d-4e13-b1b4-f81abb06b892",
       "6a4369f8-ad08-4573-b795-d01bb60855f9"},
      {&TypeOf<VornEngine::UI::Button::ButtonClickedEvent>(), "PersistentButtonNestedButtonClickedEvent", "9f7a326f-9fb7-4052-aef0-31bf89ae0fc0",
       "5850c0ad-7d5e-4446-9486-2a33e5f154e0"},
      {&TypeOf<VornEngine::UI::Dropdown::DropdownEvent>(), "PersistentDropdownNestedDropdownEvent", "118e1326-7b0c-4acc-a60b-7fd6ee76ef7d",
       "dd39da66-d9b9-4752-86a3-c73fd87353e5"},
      {&TypeOf<VornEngine::UI::Scrollbar::ScrollEvent>(), "PersistentScrollbarNestedScrollEvent", "d268e8b9-33c0-4b57-866b-efd32cbe3ee6",
       "9ef42052-49d5-4fa7-a667-07ad7570759a"},
  };
}

// A filler registered as a service: it wins over the fallback.
class OneRowCreator : public ITypeMapCreator {
 public:
  // Enters a single row, and Vector2 is a telling choice: the default table has no row for it, so
  // finding it shows that this filler ran. The two Guids merely have to differ from each other and
  // from those already in the map, since Register refuses a Guid that is in use. The record is
  // given as the open family, which makes the row serve maps of both identifier types.
  void Create(ITypeMap<>& typeMap) override {
    typeMap.Register(&TypeOf<VornEngine::Vector2>(), Named("PersistentVector2<TID>"),
                     Guid::Parse("00000000-0000-0000-0000-000000000001"),
                     Guid::Parse("00000000-0000-0000-0000-000000000002"));
  }
};

// Runs each test once for every identifier type. A test sets up IOC as it needs, constructs its
// own map and changes only that map, so what carries over between tests is the IOC state alone,
// and TearDown restores it. The helpers are static and are called through TestFixture, because
// names from a dependent base class are not found unqualified in a typed test.
template <class TID>
class TypeMapTest : public Tavrin::Testing::EngineTest {
 protected:
  void TearDown() override {
    // The start-up state for the next test: the full table as the fallback, no service.
    IOC::Unregister<ITypeMapCreator>();
    // DefaultMap takes the fallback away, and some tests construct a map without calling Register
    // themselves, for example the one for the engine values. Without this line their outcome would
    // depend on which test ran before them. The service is dropped first because the filler behind
    // it is a local variable of its test and no longer exists at this point.
    TypeMapCreator::Register();
    EngineTest::TearDown();
  }

  // Gives a map that has to fall back on its own default table. The fallback has to be gone before
  // the map is constructed, and it stays gone for the rest of the test, so maps constructed later
  // in the same test see no fallback either. A service that a test registered would not be removed
  // here.
  static TypeMap<TID> DefaultMap() {
    IOC::UnregisterFallback<ITypeMapCreator>();
    return TypeMap<TID>();
  }

  // Every lookup of the row, both ways, the other identifier type's record looked up as its family.
  static void ExpectRow(TypeMap<TID>& map, const Row& row) {
    using Other = std::conditional_t<std::is_same_v<TID, std::int64_t>, Guid, std::int64_t>;
    // The closed class for the map's own identifier type. In a TypeMap<std::int64_t> the Transform
    // row expects "PersistentTransform<Int64>", and Other is then Guid.
    const TypeInfo* record = Record<TID>(row.record);
    // A failed ASSERT leaves only this helper, not the test that called it, so the remaining rows
    // are still checked. Without the check a misspelt record name would compare null against the
    // lookups and hide the real cause.
    ASSERT_NE(record, nullptr) << row.record;
    // Rows are checked in loops, so the trace adds the record's name to each failure below; the
    // line number alone would not tell which row failed.
    SCOPED_TRACE(row.record);
    EXPECT_EQ(map.ToPersistentType(row.saved), record);
    EXPECT_EQ(map.ToVornType(record), row.saved);
    // The record of the other identifier type leads to the same saved type. A
    // TypeMap<std::int64_t> asked about "PersistentTransform<Guid>" answers Transform, so the map
    // has to reduce a closed record to its family before it looks it up.
    EXPECT_EQ(map.ToVornType(Record<Other>(row.record)), row.saved);
    EXPECT_EQ(map.ToGuid(row.saved), Guid::Parse(row.savedGuid));
    EXPECT_EQ(map.ToGuid(record), Guid::Parse(row.recordGuid));
    EXPECT_EQ(map.ToGuid(Record<Other>(row.record)), Guid::Parse(row.recordGuid));
    EXPECT_EQ(map.ToType(Guid::Parse(row.savedGuid)), row.saved);
    // The way back from a Guid is narrower than the way to it: both closed classes give the
    // family's Guid, but the Guid gives the class of the map's own identifier type. In a
    // TypeMap<Guid> the Transform record's Guid yields "PersistentTransform<Guid>".
    EXPECT_EQ(map.ToType(Guid::Parse(row.recordGuid)), record);
  }
};
using IdentifierTypes = ::testing::Types<std::int64_t, Guid>;
// Each TYPED_TEST below is instantiated twice, with TypeParam as std::int64_t and as Guid, so an
// expectation has to be written with Record<TypeParam> and not with one closed name.
TYPED_TEST_SUITE(TypeMapTest, IdentifierTypes);

// The engine's Scene has two Guids. This one is built into every map and is what ToGuid answers,
// with or without the full table.
const Guid kSceneGuid = Guid::Parse("d144fbe0-d2c0-4bcf-aa9f-251376262202");
// The second Guid for Scene comes from the full table. It can still be read there, but ToGuid does
// not hand it out; a map with the default table does not know it at all.
const Guid kFullTableSceneGuid = Guid::Parse("ffa60660-cd3c-452f-8b3b-45f9e9d8024c");

// Shows what a map contains when IOC offers no filler: the rows of DefaultRows and the built-in
// scene entry. The scene is an uneven row, which is why it is not checked with ExpectRow: Scene
// has a Guid and a record, but that record has no Guid of its own here. RuntimeScene is not mapped
// either, although its name resembles the record's; that row comes with the full table.
TYPED_TEST(TypeMapTest, WithoutAFillerTheDefaultTableAndTheSceneBuiltInAreMapped) {
  TypeMap<TypeParam> map = TestFixture::DefaultMap();
  for (const Row& row : DefaultRows()) TestFixture::ExpectRow(map, row);

  const TypeInfo* scene = &TypeOf<VornEngine::Scene>();
  const TypeInfo* sceneRecord = Record<TypeParam>("PersistentRuntimeScene");
  EXPECT_EQ(map.ToPersistentType(scene), sceneRecord);
  EXPECT_EQ(map.ToVornType(sceneRecord), scene);
  EXPECT_EQ(map.ToGuid(scene), kSceneGuid);
  EXPECT_EQ(map.ToType(kSceneGuid), scene);
  EXPECT_EQ(map.ToGuid(sceneRecord), Guid()) << "only the full table gives the scene record a Guid";
  EXPECT_EQ(map.ToType(kFullTableSceneGuid), nullptr);
  EXPECT_EQ(map.ToPersistentType(&TypeOf<RuntimeScene>()), nullptr);
}

// Registers the fallback twice on purpose, since the start-up hook and the tests may both do it
// and a second call must not fail or double any row. The default rows have to hold here as well
// with unchanged Guids, so the same type is identified alike whether or not a filler was present.
TYPED_TEST(TypeMapTest, TheStartUpHookGivesTheFullTableWithTheSceneBuiltInReplacingItsEntries) {
  TypeMapCreator::Register();
  TypeMapCreator::Register();
  EXPECT_TRUE(IOC::IsFallbackRegistered<ITypeMapCreator>());
  TypeMap<TypeParam> map;
  for (const Row& row : DefaultRows()) TestFixture::ExpectRow(map, row);

  const TypeInfo* scene = &TypeOf<VornEngine::Scene>();
  const TypeInfo* runtimeScene = &TypeOf<RuntimeScene>();
  const TypeInfo* sceneRecord = Record<TypeParam>("PersistentRuntimeScene");
  // Two saved types share one record: RuntimeScene and Scene are both stored as
  // PersistentRuntimeScene. The way back can name only one of them, and the built-in entry decides
  // for Scene. Code that stores a RuntimeScene can therefore not learn that type from the record.
  EXPECT_EQ(map.ToPersistentType(runtimeScene), sceneRecord);
  EXPECT_EQ(map.ToPersistentType(scene), sceneRecord);
  EXPECT_EQ(map.ToVornType(sceneRecord), scene) << "the scene, not RuntimeScene";
  EXPECT_EQ(map.ToGuid(runtimeScene), Guid::Parse("7d355140-dcf2-431e-a143-50d4354d9bf3"));
  EXPECT_EQ(map.ToGuid(sceneRecord), Guid::Parse("1e5a33ea-0f86-40fd-9ce4-296811265fd0"));
  EXPECT_EQ(map.ToType(Guid::Parse("1e5a33ea-0f86-40fd-9ce4-296811265fd0")), sceneRecord);
  // The built-in Guid wins for writing, while both Guids are understood for reading. ToGuid(Scene)
  // gives kSceneGuid, and ToType gives Scene for kSceneGuid as well as for kFullTableSceneGuid.
  EXPECT_EQ(map.ToGuid(scene), kSceneGuid);
  EXPECT_EQ(map.ToType(kSceneGuid), scene);
  EXPECT_EQ(map.ToType(kFullTableSceneGuid), scene);
  // The full table has a second record for Scene, PersistentScene. The built-in entry takes over
  // only the direction from Scene to its record; PersistentScene keeps its Guid and still leads
  // back to Scene. Forward and backward lookups are therefore not mirror images for this type.
  const TypeInfo* sceneValueRecord = Record<TypeParam>("PersistentScene");
  EXPECT_EQ(map.ToGuid(sceneValueRecord), Guid::Parse("471f41e7-c60a-458a-b0ff-d9ed0728e45d"));
  EXPECT_EQ(map.ToVornType(sceneValueRecord), scene);
}

// For these types the Guids are not spelled out. What is checked is that each saved type and each
// record has one, that none is shared, and that each leads back to its type. A Guid that is
// changed to another unused value passes here, unlike in the tables above.
TYPED_TEST(TypeMapTest, TheFullTableMapsEachEngineValueToItsRecordUnderItsOwnGuids) {
  using namespace VornEngine;
  const struct {
    const TypeInfo* saved;
    const char* record;
  } values[] = {
      {&TypeOf<UI::FontAssetCreationSettings>(), "PersistentFontAssetCreationSettings"},
      {&TypeOf<UI::VertexGradient>(), "PersistentVertexGradient"},
      {&TypeOf<UI::ColorBlock>(), "PersistentColorBlock"},
      {&TypeOf<Vector2>(), "PersistentVector2"},
      {&TypeOf<Color32>(), "PersistentColor32"},
      {&TypeOf<Matrix4x4>(), "PersistentMatrix4x4"},
      {&TypeOf<AnimationCurve>(), "PersistentAnimationCurve"},
      {&TypeOf<UI::AnimationTriggers>(), "PersistentAnimationTriggers"},
      {&TypeOf<BoneWeight>(), "PersistentBoneWeight"},
      {&TypeOf<Bounds>(), "PersistentBounds"},
      {&TypeOf<DetailPrototype>(), "PersistentDetailPrototype"},
      {&TypeOf<Gradient>(), "PersistentGradient"},
      {&TypeOf<GradientAlphaKey>(), "PersistentGradientAlphaKey"},
      {&TypeOf<GradientColorKey>(), "PersistentGradientColorKey"},
      {&TypeOf<Keyframe>(), "PersistentKeyframe"},
      {&TypeOf<LayerMask>(), "PersistentLayerMask"},
      {&TypeOf<LightBakingOutput>(), "PersistentLightBakingOutput"},
      {&TypeOf<UI::Navigation>(), "PersistentNavigation"},
      {&TypeOf<Rect>(), "PersistentRect"},
      {&TypeOf<UI::SpriteState>(), "PersistentSpriteState"},
      {&TypeOf<TreeInstance>(), "PersistentTreeInstance"},
      {&TypeOf<TreePrototype>(), "PersistentTreePrototype"},
      {&TypeOf<UI::OptionData>(), "PersistentDropdownNestedOptionData"},
      {&TypeOf<UI::RectOffset>(), "PersistentRectOffset"},
  };
  // No filler is registered in this test: it counts on the full table being the fallback at start
  // and after each TearDown.
  TypeMap<TypeParam> map;
  // Collects the Guids seen so far. With 24 types and two Guids each, it holds 48 once every row
  // has passed.
  std::vector<Guid> guids;
  for (const auto& value : values) {
    SCOPED_TRACE(value.record);
    const TypeInfo* record = Record<TypeParam>(value.record);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(map.ToPersistentType(value.saved), record);
    EXPECT_EQ(map.ToVornType(record), value.saved);
    for (const Guid guid : {map.ToGuid(value.saved), map.ToGuid(record)}) {
      // ToGuid gives the empty Guid for a type it does not know, so two unmapped types would look
      // alike; this separates "missing" from "used twice".
      EXPECT_NE(guid, Guid());
      // The search comes before the push, so a Guid is compared with all earlier rows, and a
      // record's Guid also with that of its own saved type.
      EXPECT_EQ(std::find(guids.begin(), guids.end(), guid), guids.end()) << "a Guid used twice";
      guids.push_back(guid);
    }
    EXPECT_EQ(map.ToType(map.ToGuid(value.saved)), value.saved);
    EXPECT_EQ(map.ToType(map.ToGuid(record)), record);
  }
  // Closes the gap to the other table: the default rows are part of the same map, so their Guids
  // must not appear among the collected ones either. They are not in the list themselves, which is
  // why a hit would mean reuse.
  for (const Row& row : DefaultRows()) {
    EXPECT_EQ(std::find(guids.begin(), guids.end(), Guid::Parse(row.savedGuid)), guids.end());
    EXPECT_EQ(std::find(guids.begin(), guids.end(), Guid::Parse(row.recordGuid)), guids.end());
  }
}

// Walks the four large tables against one map, so the rows are also shown to live side by side.
// Adding a row to the full table calls for the same row in one of these lists; a type that is in
// the map but in none of the lists goes unnoticed here.
TYPED_TEST(TypeMapTest, TheFullTableMapsTheEngineComponentsAssetsHumanoidValuesAndUIToTheirRecordsWithFixedGuids) {
  TypeMapCreator::Register();
  TypeMap<TypeParam> map;
  for (const auto& rows : {ComponentRows(), AssetRows(), UIRows(), ParticleRows()}) {
    for (const Row& row : rows) {
      // Stops the whole test at the first saved type whose name is not registered. If the row went
      // on, the lookups would run with null, which gives null and the empty Guid, and the failures
      // would point at the map instead of at the missing registration.
      ASSERT_NE(row.saved, nullptr) << row.record;
      TestFixture::ExpectRow(map, row);
    }
  }
}

// A registered service replaces the table and does not add to it. The full table is still the
// fallback during this test and would map Transform; that Transform is unknown shows the fallback
// was not used at all. The built-in scene entry remains, because it does not come from a filler.
TYPED_TEST(TypeMapTest, AFillerRegisteredAsAServiceIsUsedInsteadOfTheTable) {
  OneRowCreator creator;
  // Has to come before the map is constructed, as with the fallback. The service is passed as a
  // pointer to a local variable, so the map is used only while that variable is alive, and
  // TearDown removes the registration.
  IOC::Register<ITypeMapCreator>(&creator);
  TypeMap<TypeParam> map;
  EXPECT_EQ(map.ToPersistentType(&TypeOf<VornEngine::Vector2>()), Record<TypeParam>("PersistentVector2"));
  EXPECT_EQ(map.ToPersistentType(&TypeOf<VornEngine::Transform>()), nullptr);
  EXPECT_EQ(map.ToType(kSceneGuid), &TypeOf<VornEngine::Scene>()) << "the built-ins are the map's own";
}

// The built-ins are checked on a default map so that no filler can have supplied them. The text
// and binary assets are complete rows. The record for serializable objects is half a row: it has a
// Guid, but no saved type that it could lead back to, since different types can be stored with it.
TYPED_TEST(TypeMapTest, TheTextAndBinaryAssetsAndTheSerializableObjectRecordAreBuiltIn) {
  TypeMap<TypeParam> map = TestFixture::DefaultMap();
  const Row assets[] = {
      {&TypeOf<RuntimeTextAsset>(), "PersistentRuntimeTextAsset", "cbe0eb96-429b-4231-85e4-e25644b6c145",
       "82b9517d-9b1e-494d-a398-f20a084e7f14"},
      {&TypeOf<RuntimeBinaryAsset>(), "PersistentRuntimeBinaryAsset", "4be06fec-1084-4e90-a179-1bf0e8c0e970",
       "22af8a02-307a-4a7f-97e4-139efce7006a"},
  };
  for (const Row& row : assets) TestFixture::ExpectRow(map, row);

  const Guid serializableGuid = Guid::Parse("be030c1e-582e-4ffa-8bc9-5c3a3018b033");
  const TypeInfo* serializable = Record<TypeParam>("PersistentRuntimeSerializableObject");
  EXPECT_EQ(map.ToType(serializableGuid), serializable);
  EXPECT_EQ(map.ToGuid(serializable), serializableGuid);
  // Written as try and catch and not as EXPECT_THROW because the message is compared too.
  // ADD_FAILURE is reached only if the call returns. This lookup throws where an unknown record
  // gives null: the record is known, but the type it stands for cannot be told from it.
  try {
    map.ToVornType(serializable);
    ADD_FAILURE() << "no saved type for the serializable-object record";
  } catch (const VornEngine::InvalidOperationException& e) {
    // The message names the open family "<TID>", although the lookup was given the closed class,
    // so the text is the same for both identifier types.
    EXPECT_STREQ(e.what(),
                 "Unable to resolve type. PersistentType: Arbelt.QvSL.PersistentRuntimeSerializableObject<TID>");
  }
}

// Types registered at run time have no record class of their own; they all share the record for
// serializable objects and differ by their Guid alone. The way back therefore goes through the
// Guid: ToType(guid) gives Vector2, while asking the shared record for its saved type throws.
// Vector2 is free for this because the default table does not map it.
TYPED_TEST(TypeMapTest, ARuntimeSerializableTypeIsSavedAsTheSerializableObjectRecordUntilUnregistered) {
  TypeMap<TypeParam> map = TestFixture::DefaultMap();
  const TypeInfo* vector2 = &TypeOf<VornEngine::Vector2>();
  const TypeInfo* transform = &TypeOf<VornEngine::Transform>();
  const Guid guid = Guid::Parse("5b0f3c51-0b7e-4b6e-9c43-3a1d5f3c2e10");
  map.RegisterRuntimeSerializableType(vector2, guid);
  EXPECT_EQ(map.ToPersistentType(vector2), Record<TypeParam>("PersistentRuntimeSerializableObject"));
  EXPECT_EQ(map.ToGuid(vector2), guid);
  EXPECT_EQ(map.ToType(guid), vector2);
  EXPECT_THROW(map.ToVornType(map.ToPersistentType(vector2)), VornEngine::InvalidOperationException);

  const Guid other = Guid::Parse("5b0f3c51-0b7e-4b6e-9c43-3a1d5f3c2e11");
  // Transform already has a row, so this call is ignored without an exception: Transform keeps its
  // Guid and its record, and the new Guid is not entered. A caller cannot tell this from the call
  // itself and has to ask ToGuid afterwards. A Guid that is already taken is treated differently
  // and throws, as the test of refused registrations shows.
  map.RegisterRuntimeSerializableType(transform, other);
  EXPECT_EQ(map.ToGuid(transform), Guid::Parse("b542d079-2da8-4468-80b4-ba4c6adaa225")) << "a mapped type keeps its Guid";
  EXPECT_EQ(map.ToType(other), nullptr);
  EXPECT_EQ(map.ToPersistentType(transform), Record<TypeParam>("PersistentTransform"));

  // Undoes all three entries of the type: its record, its Guid and the way back from that Guid.
  // The shared record itself is not affected by one type leaving.
  map.UnregisterRuntimeSerialzableType(vector2);
  EXPECT_EQ(map.ToPersistentType(vector2), nullptr);
  EXPECT_EQ(map.ToGuid(vector2), Guid());
  EXPECT_EQ(map.ToType(guid), nullptr);
  // A type without a Guid here is left as it is, and so is everything else.
  map.UnregisterRuntimeSerialzableType(vector2);
  // float was not registered in this map at all, whereas Vector2 just above had been registered
  // and removed; neither call may throw or touch another row. The walk over the default rows then
  // confirms that nothing else was lost.
  map.UnregisterRuntimeSerialzableType(&TypeOf<float>());
  for (const Row& row : DefaultRows()) TestFixture::ExpectRow(map, row);
}

// Unknown input is answered and not thrown: lookups for types give null, lookups for Guids give
// the empty Guid. Callers can thus chain two lookups and test only the last result. A default map
// is needed, since the full table has rows for Vector2 and for the Mesh record.
TYPED_TEST(TypeMapTest, UnknownTypesNullAndTheEmptyGuidGiveNone) {
  TypeMap<TypeParam> map = TestFixture::DefaultMap();
  const TypeInfo* vector2 = &TypeOf<VornEngine::Vector2>();
  EXPECT_EQ(map.ToGuid(vector2), Guid());
  EXPECT_EQ(map.ToPersistentType(vector2), nullptr);
  // An existing record class without a row in this map, which is a different case from the null
  // passed further down. It gives null, unlike the record for serializable objects, which is known
  // to the map and throws.
  EXPECT_EQ(map.ToVornType(Record<TypeParam>("PersistentMesh")), nullptr);
  // The empty Guid is the answer for "not mapped", so it must not lead to any type. For Vector2
  // here, ToGuid gives Guid() and ToType(Guid()) then gives null; otherwise every unmapped type
  // would be read back as one and the same wrong type.
  EXPECT_EQ(map.ToType(Guid()), nullptr);
  EXPECT_EQ(map.ToType(Guid::Parse("5b0f3c51-0b7e-4b6e-9c43-3a1d5f3c2e10")), nullptr);
  EXPECT_EQ(map.ToPersistentType(nullptr), nullptr);
  EXPECT_EQ(map.ToVornType(nullptr), nullptr);
  EXPECT_EQ(map.ToGuid(nullptr), Guid());
}

// A row is spread over several lookups, so a refusal that came halfway could leave some of them
// filled. Each case breaks one rule, with unused values elsewhere as far as possible, and
// afterwards every lookup is asked again. The rules are that a saved type, a record family and a
// Guid may each be present once in a map, and that one row must not use the same type or the same
// Guid for both of its halves.
TYPED_TEST(TypeMapTest, ARefusedRegistrationChangesNothing) {
  const TypeInfo* vector2 = &TypeOf<VornEngine::Vector2>();
  const TypeInfo* family = Named("PersistentVector2<TID>");
  const TypeInfo* transform = &TypeOf<VornEngine::Transform>();
  const TypeInfo* transformFamily = Named("PersistentTransform<TID>");
  const Guid savedGuid = Guid::Parse("5b0f3c51-0b7e-4b6e-9c43-3a1d5f3c2e10");
  const Guid recordGuid = Guid::Parse("5b0f3c51-0b7e-4b6e-9c43-3a1d5f3c2e11");
  const Guid transformGuid = Guid::Parse("b542d079-2da8-4468-80b4-ba4c6adaa225");
  const Guid transformRecordGuid = Guid::Parse("3b5d0310-44df-44a1-8689-245048c8151a");
  struct Case {
    const char* what;
    const TypeInfo* saved;
    const TypeInfo* record;
    Guid savedGuid;
    Guid recordGuid;
  };
  // The first four cases collide with the Transform row, one through each of its four values. The
  // last two collide within the new row itself, so looking only at what the map already holds
  // would let them pass. In "one Guid twice", savedGuid is unknown to the map and is still refused
  // because it stands for both halves.
  const Case cases[] = {
      {"saved type present", transform, family, savedGuid, recordGuid},
      {"record family present", vector2, transformFamily, savedGuid, recordGuid},
      {"record family's Guid present", vector2, family, savedGuid, transformRecordGuid},
      {"saved type's Guid present", vector2, family, transformGuid, recordGuid},
      {"one Guid twice", vector2, family, savedGuid, savedGuid},
      {"one type twice", family, family, savedGuid, recordGuid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh map for each case: entries left by one refused row could otherwise make the next
    // case throw for the wrong reason.
    TypeMap<TypeParam> map = TestFixture::DefaultMap();
    EXPECT_THROW(map.Register(c.saved, c.record, c.savedGuid, c.recordGuid), VornEngine::ArgumentException);
    // These lookups cover both halves of the attempted row, by type and by Guid. Vector2 and its
    // family are asked even in the cases that name other types, and they have to be unmapped there
    // as well.
    EXPECT_EQ(map.ToPersistentType(vector2), nullptr);
    EXPECT_EQ(map.ToVornType(Record<TypeParam>("PersistentVector2")), nullptr);
    EXPECT_EQ(map.ToGuid(vector2), Guid());
    EXPECT_EQ(map.ToGuid(family), Guid());
    EXPECT_EQ(map.ToType(savedGuid), nullptr);
    EXPECT_EQ(map.ToType(recordGuid), nullptr);
    // Covers the values a case borrowed from Transform. In the case "saved type's Guid present",
    // Transform's Guid must still lead to Transform and not to Vector2.
    for (const Row& row : DefaultRows()) TestFixture::ExpectRow(map, row);
  }

  TypeMap<TypeParam> map = TestFixture::DefaultMap();
  // A type that is new to the map but comes with a taken Guid is refused, and the Guid keeps its
  // owner. Silently ignoring it, as for a type that is already mapped, would leave the caller with
  // a type that has neither record nor Guid.
  EXPECT_THROW(map.RegisterRuntimeSerializableType(vector2, transformGuid), VornEngine::ArgumentException);
  EXPECT_EQ(map.ToPersistentType(vector2), nullptr);
  EXPECT_EQ(map.ToGuid(vector2), Guid());
  EXPECT_EQ(map.ToType(transformGuid), transform);
  // Null is refused by the registering calls, although the lookups accept it and answer with null
  // or the empty Guid. Each call has one null and otherwise unused values, so null is the sole
  // reason for the refusal.
  EXPECT_THROW(map.RegisterRuntimeSerializableType(nullptr, savedGuid), VornEngine::ArgumentNullException);
  EXPECT_THROW(map.Register(nullptr, family, savedGuid, recordGuid), VornEngine::ArgumentNullException);
  EXPECT_THROW(map.Register(vector2, nullptr, savedGuid, recordGuid), VornEngine::ArgumentNullException);
  // All three refused calls carried savedGuid, so finding it unmapped shows that none of them
  // entered the Guid before noticing the null.
  EXPECT_EQ(map.ToType(savedGuid), nullptr);
}

// First removes a pair that is not in the map, which has to pass without an exception and leave
// all rows in place, and then removes a real row. Removal takes the saved type and the open family
// together.
TYPED_TEST(TypeMapTest, UnregisteringRemovesBothHalvesOfARowAndSkipsWhatIsMissing) {
  TypeMap<TypeParam> map = TestFixture::DefaultMap();
  map.Unregister(&TypeOf<VornEngine::Vector2>(), Named("PersistentVector2<TID>"));
  const std::vector<Row> rows = DefaultRows();
  for (const Row& row : rows) TestFixture::ExpectRow(map, row);

  // Index 2 of DefaultRows is Transform. The reference stays valid because rows is a named vector
  // that lives to the end of the test and is not changed.
  const Row& transform = rows[2];
  map.Unregister(transform.saved, Named("PersistentTransform<TID>"));
  // After one call all six lookups of the row are empty: both types, both of their Guids, and the
  // way back from each Guid. The closed record is asked although the open family was passed, so
  // removing a family also removes what its closed classes answered.
  EXPECT_EQ(map.ToPersistentType(transform.saved), nullptr);
  EXPECT_EQ(map.ToVornType(Record<TypeParam>("PersistentTransform")), nullptr);
  EXPECT_EQ(map.ToGuid(transform.saved), Guid());
  EXPECT_EQ(map.ToGuid(Record<TypeParam>("PersistentTransform")), Guid());
  EXPECT_EQ(map.ToType(Guid::Parse(transform.savedGuid)), nullptr);
  EXPECT_EQ(map.ToType(Guid::Parse(transform.recordGuid)), nullptr);
  // SceneObject, the row just before Transform in the table, has to survive; this catches a
  // removal that takes out more than the row it was given.
  TestFixture::ExpectRow(map, rows[1]);

  // The row can be entered again once it is out.
  map.Register(transform.saved, Named("PersistentTransform<TID>"), Guid::Parse(transform.savedGuid),
               Guid::Parse(transform.recordGuid));
  // Register throws for any type or Guid that is still present, so getting this far already shows
  // that the removal left no half behind. The check then confirms that the row works in both
  // directions again, under the same Guids as before.
  TestFixture::ExpectRow(map, transform);
}

}  // namespace
}  // namespace Arbelt::QvSL

// The component records: their chains under the component record, the rules of their own fields beyond the golden
// rows, and their copying from a live component through the bytes into a fresh one, in both identifier families.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireDataException.h"
#include "platform/graphics/AudioListener.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "project_store/tests/AssetDBFixture.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/RecordBytes.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;
using QvCommon::IOC;
using Testing::Hex;
using TestIds::Id;
using VornEngine::Object;
using VornEngine::SceneObject;

template <class TID>
using Root = PersistentObject<TID>;

// Writes the record through the object root and reads the bytes back from none.
template <class TID>
std::shared_ptr<Root<TID>> ThroughBytes(const Root<TID>& record) {
  return Testing::ReadWith<QvSLTypeModel>(Testing::WriteWith<QvSLTypeModel>(record), std::shared_ptr<Root<TID>>());
}

// Subclasses no subtype table lists.
template <class TID>
struct UnlistedTransform : PersistentTransform<TID> {};
template <class TID>
struct UnlistedBehaviour : PersistentBehaviour<TID> {};
template <class TID>
struct UnlistedScriptBehaviour : PersistentScriptBehaviour<TID> {};
template <class TID>
struct UnlistedMeshRenderer : PersistentMeshRenderer<TID> {};

template <class TID>
class ComponentRecordTest : public TestIds::AssetDBFixture<TID> {
 protected:
  void SetUp() override {
    TestIds::AssetDBFixture<TID>::SetUp();
    IOC::Register<IAssetDB<TID>>(&this->db);
    owner = SceneObject::Create("owner");
    mesh = VornEngine::Mesh::Create();
    red = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
    blue = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
    anchor = SceneObject::Create("anchor");
    this->db.RegisterDynamicResource(Id<TID>(3), mesh);
    this->db.RegisterDynamicResource(Id<TID>(4), red);
    this->db.RegisterDynamicResource(Id<TID>(5), blue);
    this->db.RegisterDynamicResource(Id<TID>(6), anchor);
    this->db.RegisterDynamicResource(Id<TID>(7), anchor->Transform());
  }
  void TearDown() override {
    for (Object* object : std::initializer_list<Object*>{owner, restoredOwner, mesh, red, blue, anchor})
      if (object) Object::DestroyImmediate(object);
    IOC::Unregister<IAssetDB<TID>>(&this->db);
    TestIds::AssetDBFixture<TID>::TearDown();
  }

  // The live component copied into a record of R, written and read as bytes, and written into a new component of
  // the same type on a new scene object (the transform the object has).
  template <class R, class C>
  C* CopyIntoFresh(C& saved) {
    R record;
    record.ReadFrom(Reflection::Value(static_cast<Object*>(&saved)));
    const std::shared_ptr<Root<TID>> back = ThroughBytes<TID>(record);
    const Root<TID>& read = *back;
    EXPECT_EQ(typeid(read), typeid(R));
    restoredOwner = SceneObject::Create();
    C* fresh = nullptr;
    if constexpr (std::is_same_v<C, VornEngine::Transform>) {
      fresh = restoredOwner->Transform();
    } else {
      fresh = restoredOwner->AddComponent<C>();
    }
    back->WriteTo(Reflection::Value(static_cast<Object*>(fresh)));
    return fresh;
  }

  SceneObject* owner = nullptr;
  SceneObject* restoredOwner = nullptr;
  VornEngine::Mesh* mesh = nullptr;
  VornEngine::Material* red = nullptr;
  VornEngine::Material* blue = nullptr;
  SceneObject* anchor = nullptr;
};
using IdentifierTypes = ::testing::Types<std::int64_t, Guid>;
TYPED_TEST_SUITE(ComponentRecordTest, IdentifierTypes);

TYPED_TEST(ComponentRecordTest, EachSubtypeReadsBackAsItsOwnClassFromNoneAndFromTheLevelAbove) {
  using TID = TypeParam;
  const std::vector<std::pair<std::function<std::shared_ptr<Root<TID>>()>, std::function<std::shared_ptr<Root<TID>>()>>>
      cases = {
          {[] { return std::make_shared<PersistentTransform<TID>>(); },
           [] { return std::make_shared<PersistentComponent<TID>>(); }},
          {[] { return std::make_shared<PersistentMeshFilter<TID>>(); },
           [] { return std::make_shared<PersistentComponent<TID>>(); }},
          {[] { return std::make_shared<PersistentBehaviour<TID>>(); },
           [] { return std::make_shared<PersistentComponent<TID>>(); }},
          {[] { return std::make_shared<PersistentScriptBehaviour<TID>>(); },
           [] { return std::make_shared<PersistentBehaviour<TID>>(); }},
          {[] { return std::make_shared<PersistentRenderer<TID>>(); },
           [] { return std::make_shared<PersistentComponent<TID>>(); }},
          {[] { return std::make_shared<PersistentMeshRenderer<TID>>(); },
           [] { return std::make_shared<PersistentRenderer<TID>>(); }},
      };
  for (const auto& [build, above] : cases) {
    const std::shared_ptr<Root<TID>> record = build();
    record->name = "kept";
    const Testing::Bytes bytes = Testing::WriteWith<QvSLTypeModel>(*record);
    const Root<TID>& built = *record;
    const auto fromNone = Testing::ReadWith<QvSLTypeModel>(bytes, std::shared_ptr<Root<TID>>());
    EXPECT_EQ(typeid(*fromNone.get()), typeid(built));
    // Merged: a record of the level above becomes the subtype, keeping what it held.
    std::shared_ptr<Root<TID>> upper = above();
    upper->hideFlags = 3;
    const auto merged = Testing::ReadWith<QvSLTypeModel>(bytes, upper);
    EXPECT_EQ(typeid(*merged.get()), typeid(built));
    EXPECT_EQ(merged->hideFlags, 3);
    EXPECT_EQ(merged->name, "kept");
  }
}

TYPED_TEST(ComponentRecordTest, UnlistedSubclassesFailInTheirLevelAndPendingLevelsRefuse) {
  using TID = TypeParam;
  const std::vector<std::function<std::shared_ptr<Root<TID>>()>> unlisted = {
      [] { return std::make_shared<UnlistedTransform<TID>>(); },
      [] { return std::make_shared<UnlistedBehaviour<TID>>(); },
      [] { return std::make_shared<UnlistedScriptBehaviour<TID>>(); },
      [] { return std::make_shared<UnlistedMeshRenderer<TID>>(); },
  };
  for (const auto& build : unlisted) {
    try {
      Testing::WriteWith<QvSLTypeModel>(*build());
      ADD_FAILURE() << "an unlisted subclass was written";
    } catch (const VornEngine::InvalidOperationException& error) {
      EXPECT_NE(std::string(error.what()).find("Unexpected sub-type: "), std::string::npos) << error.what();
    }
  }
  // The rectangle transform, the camera and the script behaviour's own subtypes have no layout yet.
  EXPECT_THROW(Testing::WriteWith<QvSLTypeModel>(static_cast<const Root<TID>&>(PersistentRectTransform<TID>())),
               VornEngine::NotSupportedException);
  EXPECT_THROW(Testing::WriteWith<QvSLTypeModel>(static_cast<const Root<TID>&>(PersistentCamera<TID>())),
               VornEngine::NotSupportedException);
  EXPECT_THROW(Testing::WriteWith<QvSLTypeModel>(static_cast<const Root<TID>&>(PersistentPKMesh<TID>())),
               VornEngine::NotSupportedException);
}

TYPED_TEST(ComponentRecordTest, UnusedFieldsAndBehaviourTagsAreSkipped) {
  using TID = TypeParam;
  // A behaviour carrying 1028 and 1029 (no behaviour), a transform 257, a renderer 256 and 278: each skipped.
  auto behaviour = Testing::ReadWith<QvSLTypeModel>(Hex("AA 40 0C A2 40 09 A2 40 00 AA 40 00 80 10 01"),
                                                    std::shared_ptr<Root<TID>>());
  ASSERT_EQ(typeid(*behaviour.get()), typeid(PersistentBehaviour<TID>));
  EXPECT_TRUE(static_cast<PersistentBehaviour<TID>&>(*behaviour).enabled);
  auto transform = Testing::ReadWith<QvSLTypeModel>(Hex("AA 40 06 92 40 03 88 10 01"), std::shared_ptr<Root<TID>>());
  EXPECT_EQ(typeid(*transform.get()), typeid(PersistentTransform<TID>));
  auto renderer = Testing::ReadWith<QvSLTypeModel>(Hex("AA 40 09 8A 40 06 80 10 01 B0 11 01"),
                                                   std::shared_ptr<Root<TID>>());
  EXPECT_EQ(typeid(*renderer.get()), typeid(PersistentRenderer<TID>));
}

TYPED_TEST(ComponentRecordTest, SharedMaterialsAppendToTheArrayHeldAndAnEmptyArrayWritesNothing) {
  using TID = TypeParam;
  PersistentRenderer<TID> renderer;
  renderer.sharedMaterials = std::vector<TID>{Id<TID>(5), TID{}, Id<TID>(7)};
  const Testing::Bytes bytes = Testing::WriteWith<QvSLTypeModel>(renderer);
  auto held = std::make_shared<PersistentRenderer<TID>>();
  held->sharedMaterials = std::vector<TID>{Id<TID>(1), Id<TID>(2)};
  const auto back = Testing::ReadWith<QvSLTypeModel>(bytes, held);
  EXPECT_EQ(back->sharedMaterials,
            (std::vector<TID>{Id<TID>(1), Id<TID>(2), Id<TID>(5), TID{}, Id<TID>(7)}));

  renderer.sharedMaterials = std::vector<TID>{};
  EXPECT_TRUE(Testing::WriteWith<QvSLTypeModel>(renderer).empty());
  EXPECT_FALSE(Testing::ReadWith<QvSLTypeModel>(Testing::Bytes{}, std::shared_ptr<PersistentRenderer<TID>>())
                   ->sharedMaterials);
  if constexpr (std::is_same_v<TID, std::int64_t>) {
    // Packed, as other writers keep them.
    const auto packed = Testing::ReadWith<QvSLTypeModel>(Hex("CA 11 03 05 00 07"), held);
    EXPECT_EQ(packed->sharedMaterials,
              (std::vector<TID>{1, 2, 5, 0, 7, 5, 0, 7}));
  }
}

TYPED_TEST(ComponentRecordTest, ARotationOfFourZerosIsKeptInTheRecordButSetsTheIdentityWithAWarning) {
  using TID = TypeParam;
  // A transform message with a position and a scale but no rotation.
  const auto read = Testing::ReadWith<QvSLTypeModel>(Hex("AA 40 0F 92 40 0C 82 10 00 CA 10 06 85 10 00 00 80 3F"),
                                                     std::shared_ptr<Root<TID>>());
  auto& record = static_cast<PersistentTransform<TID>&>(*read);
  EXPECT_TRUE(record.rotation.x == 0 && record.rotation.y == 0 && record.rotation.z == 0 && record.rotation.w == 0);
  this->owner->Transform()->SetLocalRotation(VornEngine::Quaternion{0, 0.6f, 0, 0.8f});
  record.name = "owner";
  record.WriteTo(Reflection::Value(static_cast<Object*>(this->owner->Transform())));
  EXPECT_EQ(this->owner->Transform()->LocalRotation(), VornEngine::Quaternion::identity);
  EXPECT_TRUE(this->TakeLog(VornEngine::LogType::Warning, "owner"));
  EXPECT_FALSE(this->TakeLog(VornEngine::LogType::Warning, "owner"));
  // Any other rotation is set as it is.
  record.rotation = VornEngine::Quaternion{0, 0.6f, 0, 0.8f};
  record.WriteTo(Reflection::Value(static_cast<Object*>(this->owner->Transform())));
  EXPECT_EQ(this->owner->Transform()->LocalRotation(), (VornEngine::Quaternion{0, 0.6f, 0, 0.8f}));
}

TYPED_TEST(ComponentRecordTest, TheTransformMeshFilterAndBehaviourCopyTheirMembersThroughTheBytes) {
  using TID = TypeParam;
  VornEngine::Transform& transform = *this->owner->Transform();
  transform.SetLocalPosition({1, 2, 3});
  transform.SetLocalRotation(VornEngine::Quaternion{0, 0.6f, 0, 0.8f});
  transform.SetLocalScale({2, 0, 4});
  VornEngine::Transform* restored =
      this->template CopyIntoFresh<PersistentTransform<TID>>(transform);
  EXPECT_EQ(restored->LocalPosition(), transform.LocalPosition());
  EXPECT_EQ(restored->LocalRotation(), transform.LocalRotation());
  EXPECT_EQ(restored->LocalScale(), transform.LocalScale());

  auto* filter = this->owner->template AddComponent<VornEngine::MeshFilter>();
  filter->SetSharedMesh(this->mesh);
  EXPECT_EQ(this->template CopyIntoFresh<PersistentMeshFilter<TID>>(*filter)->SharedMesh(), this->mesh);
  // An identifier of no live object keeps the mesh the filter has.
  PersistentMeshFilter<TID> unknown;
  unknown.sharedMesh = Id<TID>(42);
  auto* kept = this->anchor->template AddComponent<VornEngine::MeshFilter>();
  kept->SetSharedMesh(this->mesh);
  unknown.WriteTo(Reflection::Value(static_cast<Object*>(kept)));
  EXPECT_EQ(kept->SharedMesh(), this->mesh);

  auto* listener = this->owner->template AddComponent<VornEngine::AudioListener>();
  listener->SetEnabled(false);
  EXPECT_FALSE(this->template CopyIntoFresh<PersistentBehaviour<TID>>(*listener)->Enabled());
}

TYPED_TEST(ComponentRecordTest, TheMeshRendererCopiesEveryMemberOfItsBaseAndItsOwn) {
  using TID = TypeParam;
  auto* saved = this->owner->template AddComponent<VornEngine::MeshRenderer>();
  saved->SetEnabled(false);
  saved->SetShadowCastingMode(VornEngine::ShadowCastingMode::TwoSided);
  saved->SetReceiveShadows(false);
  saved->SetMotionVectorGenerationMode(VornEngine::MotionVectorGenerationMode::ForceNoMotion);
  saved->SetLightProbeUsage(VornEngine::LightProbeUsage::CustomProvided);
  saved->SetReflectionProbeUsage(VornEngine::ReflectionProbeUsage::Simple);
  saved->SetRenderingLayerMask(0xFFFFFFFFu);
  saved->SetSortingLayerName("");
  saved->SetSortingLayerID(-4);
  saved->SetSortingOrder(12);
  saved->SetAllowOcclusionWhenDynamic(false);
  saved->SetLightProbeProxyVolumeOverride(this->anchor);
  saved->SetProbeAnchor(this->anchor->Transform());
  saved->SetLightmapIndex(2);
  saved->SetRealtimeLightmapIndex(0);
  saved->SetLightmapScaleOffset({0.5f, 0.5f, 0.25f, 0});
  saved->SetRealtimeLightmapScaleOffset({0, 0, 0, 0});
  saved->SetSharedMaterials({this->red, nullptr, this->blue});
  saved->SetAdditionalVertexStreams(this->mesh);

  auto* restored = this->template CopyIntoFresh<PersistentMeshRenderer<TID>>(*saved);
  EXPECT_EQ(restored->Enabled(), saved->Enabled());
  EXPECT_EQ(restored->ShadowCastingMode(), saved->ShadowCastingMode());
  EXPECT_EQ(restored->ReceiveShadows(), saved->ReceiveShadows());
  EXPECT_EQ(restored->MotionVectorGenerationMode(), saved->MotionVectorGenerationMode());
  EXPECT_EQ(restored->LightProbeUsage(), saved->LightProbeUsage());
  EXPECT_EQ(restored->ReflectionProbeUsage(), saved->ReflectionProbeUsage());
  EXPECT_EQ(restored->RenderingLayerMask(), saved->RenderingLayerMask());
  EXPECT_EQ(restored->SortingLayerName(), "");
  EXPECT_EQ(restored->SortingLayerID(), saved->SortingLayerID());
  EXPECT_EQ(restored->SortingOrder(), saved->SortingOrder());
  EXPECT_EQ(restored->AllowOcclusionWhenDynamic(), saved->AllowOcclusionWhenDynamic());
  EXPECT_EQ(restored->LightProbeProxyVolumeOverride(), this->anchor);
  EXPECT_EQ(restored->ProbeAnchor(), this->anchor->Transform());
  EXPECT_EQ(restored->LightmapIndex(), saved->LightmapIndex());
  EXPECT_EQ(restored->RealtimeLightmapIndex(), saved->RealtimeLightmapIndex());
  EXPECT_EQ(restored->LightmapScaleOffset(), saved->LightmapScaleOffset());
  EXPECT_EQ(restored->RealtimeLightmapScaleOffset(), saved->RealtimeLightmapScaleOffset());
  EXPECT_EQ(restored->SharedMaterials(), saved->SharedMaterials());
  EXPECT_EQ(restored->AdditionalVertexStreams(), this->mesh);

  // The references are its dependencies, in member order.
  PersistentMeshRenderer<TID> record;
  record.ReadFrom(Reflection::Value(static_cast<Object*>(saved)));
  GetDepsContext<TID> ids;
  record.GetDeps(ids);
  EXPECT_EQ(ids.Dependencies.Items(),
            (std::vector<TID>{Id<TID>(6), Id<TID>(7), Id<TID>(4), Id<TID>(5), Id<TID>(3)}));
}

TYPED_TEST(ComponentRecordTest, TwoSiblingSubtypesInOneComponentFail) {
  using TID = TypeParam;
  // A renderer and a transform tag in one component message.
  EXPECT_THROW(Testing::ReadWith<QvSLTypeModel>(Hex("AA 40 06 8A 40 00 92 40 00"), std::shared_ptr<Root<TID>>()),
               Formats::WireDataException);
}

}  // namespace
}  // namespace Arbelt::QvSL

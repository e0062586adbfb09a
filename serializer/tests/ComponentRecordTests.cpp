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
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Gradient.h"
#include "platform/graphics/AudioListener.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystemRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "project_store/tests/AssetDBFixture.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/RecordBytes.h"
#include "serializer/tests/UnlistedSubtypes.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;
using QvCommon::IOC;
using Testing::Hex;
using VornEngine::Object;
using VornEngine::SceneObject;

// Reading as Root starts at the outermost message, so the bytes nest one message per class level:
// field 1029 holds the component part and inside it a field such as 1026 holds the transform part.
// Reading or writing with a static type further down, as some tests do with PersistentRenderer or
// PersistentRigidbody, starts directly at that class's own fields without these wrappers.
template <class TID>
using Root = PersistentObject<TID>;

// Writes the record through the object root and reads the bytes back from none.
template <class TID>
std::shared_ptr<Root<TID>> ThroughBytes(const Root<TID>& record) {
  // The argument's static type is the root, so the runtime class of the record has to be carried
  // by the nested subtype tags. Passing a null pointer means nothing is merged: the reader has to
  // create the object, and its class, from the bytes alone.
  return Testing::ReadWith<QvSLTypeModel>(Testing::WriteWith<QvSLTypeModel>(record), std::shared_ptr<Root<TID>>());
}

// Subclasses no subtype table lists.
template <class TID>
struct UnlistedTransform : PersistentTransform<TID> {};
template <class TID>
struct UnlistedBehaviour : PersistentBehaviour<TID> {};
// This one derives from a class that itself sits below the behaviour record, so its refusal has to
// come from one level deeper than the one for UnlistedBehaviour.
template <class TID>
struct UnlistedScriptBehaviour : PersistentScriptBehaviour<TID> {};
template <class TID>
struct UnlistedMeshRenderer : PersistentMeshRenderer<TID> {};
template <class TID>
struct UnlistedCollider : PersistentCollider<TID> {};
template <class TID>
struct UnlistedRigidbody : PersistentRigidbody<TID> {};

// Holds a small scene whose objects are registered in the asset database under fixed identifiers,
// so that references can travel through a record as identifiers and be resolved again. It depends
// on TID, hence the tests reach inherited members through this-> and call member templates with
// the template keyword.
template <class TID>
class ComponentRecordTest : public TestIds::AssetDBFixture<TID> {
 protected:
  // The base goes first because it owns db. The tests pass no database to a record's ReadFrom or
  // WriteTo, so registering db under its interface is what offers it to them, and it has to happen
  // before the first copy.
  void SetUp() override {
    TestIds::AssetDBFixture<TID>::SetUp();
    IOC::Register<IAssetDB<TID>>(&this->db);
    owner = SceneObject::Create("owner");
    mesh = VornEngine::Mesh::Create();
    red = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
    blue = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
    anchor = SceneObject::Create("anchor");
    // The numbers matter to the tests: 3 is the mesh, 4 and 5 the red and blue materials, 6 the
    // anchor, 7 its transform, 8 the physics material, 9 the terrain data and 10 the owner's
    // transform. The dependency check lists 6, 7, 4, 5, 3 literally, and 42 has to stay free
    // because a test uses it as an identifier of nothing.
    this->db.RegisterDynamicResource(TestIds::Id<TID>(3), mesh);
    this->db.RegisterDynamicResource(TestIds::Id<TID>(4), red);
    this->db.RegisterDynamicResource(TestIds::Id<TID>(5), blue);
    this->db.RegisterDynamicResource(TestIds::Id<TID>(6), anchor);
    this->db.RegisterDynamicResource(TestIds::Id<TID>(7), anchor->Transform());
    physicMaterial = VornEngine::DataAsset::Create<VornEngine::PhysicMaterial>();
    terrainData = VornEngine::DataAsset::Create<VornEngine::TerrainData>();
    this->db.RegisterDynamicResource(TestIds::Id<TID>(8), physicMaterial);
    this->db.RegisterDynamicResource(TestIds::Id<TID>(9), terrainData);
    // Registered so that a bone list can refer to the transform of the object that carries the
    // skinned renderer itself.
    this->db.RegisterDynamicResource(TestIds::Id<TID>(10), owner->Transform());
  }
  // Undoes SetUp in reverse: objects go while the database is still registered, then the
  // registration, then the base that owns db. Leaving the registration behind would leave IOC with
  // a pointer to a fixture that no longer exists.
  void TearDown() override {
    // Objects from Made() stand at the front and go first. Some of the pointers added here can be
    // null, for instance restoredOwner in a test that never calls CopyIntoFresh, so the loop
    // checks each one.
    made.insert(made.end(), {owner, restoredOwner, mesh, red, blue, anchor, physicMaterial, terrainData});
    for (Object* object : made)
      if (object) Object::DestroyImmediate(object);
    IOC::Unregister<IAssetDB<TID>>(&this->db);
    TestIds::AssetDBFixture<TID>::TearDown();
  }

  // A scene object of its own, destroyed after the test.
  SceneObject* Made() { return static_cast<SceneObject*>(made.emplace_back(SceneObject::Create())); }

  // The live component copied into a record of R, written and read as bytes, and written into a new component of
  // the same type on a new scene object (the transform the object has), which replaces the last one made so.
  template <class R, class C>
  C* CopyIntoFresh(C& saved) {
    // R cannot be deduced and is named by the caller; C comes from the argument. R may belong to a
    // base of C, as when a behaviour record copies an audio listener, and then only the members
    // that record knows are carried over.
    R record;
    // The cast makes the Value hold an Object* whatever C is, the same form that WriteTo is given
    // below.
    record.ReadFrom(Reflection::Value(static_cast<Object*>(&saved)));
    const std::shared_ptr<Root<TID>> back = ThroughBytes<TID>(record);
    // typeid on a reference to a polymorphic class yields the runtime class, so this catches a
    // record that came back as one of its bases and lost its own fields.
    const Root<TID>& read = *back;
    EXPECT_EQ(typeid(read), typeid(R));
    // A component returned by an earlier call goes with its scene object here. Callers therefore
    // finish their checks on one result before they ask for the next; only the last object is left
    // for TearDown.
    if (restoredOwner) Object::DestroyImmediate(restoredOwner);
    restoredOwner = SceneObject::Create();
    C* fresh = nullptr;
    // A scene object already has its transform, so that one is filled instead of a new one being
    // added. With if constexpr the AddComponent call is not even instantiated for Transform.
    if constexpr (std::is_same_v<C, VornEngine::Transform>) {
      fresh = restoredOwner->Transform();
    } else {
      fresh = restoredOwner->AddComponent<C>();
    }
    // Called through the root, so it has to dispatch to R's override to reach the component's
    // members. The fresh component starts with its own defaults, which means a member the record
    // failed to write shows up as a difference to the saved one.
    back->WriteTo(Reflection::Value(static_cast<Object*>(fresh)));
    return fresh;
  }

  // Owns the extra scene objects until TearDown, which also appends the fixture's named objects to
  // it.
  std::vector<Object*> made;
  SceneObject* owner = nullptr;
  // Null until the first CopyIntoFresh, then the object made by the latest call.
  SceneObject* restoredOwner = nullptr;
  VornEngine::Mesh* mesh = nullptr;
  VornEngine::Material* red = nullptr;
  VornEngine::Material* blue = nullptr;
  // A target outside the component's own scene object, used for references to a scene object (the
  // anchor) and to a component (its transform).
  SceneObject* anchor = nullptr;
  VornEngine::PhysicMaterial* physicMaterial = nullptr;
  VornEngine::TerrainData* terrainData = nullptr;
};
using IdentifierTypes = ::testing::Types<std::int64_t, Guid>;
// Instantiates each test below twice, once with 64-bit integer identifiers and once with Guid.
// Code that holds for one family only needs an if constexpr on TID.
TYPED_TEST_SUITE(ComponentRecordTest, IdentifierTypes);

// Checks the subtype tags for each listed class, both when the reader has to create the object and
// when it is given one of the parent class that has to be replaced by the more derived class.
TYPED_TEST(ComponentRecordTest, EachSubtypeReadsBackAsItsOwnClassFromNoneAndFromTheLevelAbove) {
  using TID = TypeParam;
  // Each pair holds a factory for the record under test and one for a record of the class directly
  // above it. A new component record should get a pair here; the second factory has to name its
  // direct parent, such as PersistentCollider for a box collider and PersistentComponent for a
  // rigid body.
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
          {[] { return std::make_shared<PersistentSkinnedMeshRenderer<TID>>(); },
           [] { return std::make_shared<PersistentRenderer<TID>>(); }},
          {[] { return std::make_shared<PersistentParticleSystemRenderer<TID>>(); },
           [] { return std::make_shared<PersistentRenderer<TID>>(); }},
          {[] { return std::make_shared<PersistentSpriteRenderer<TID>>(); },
           [] { return std::make_shared<PersistentRenderer<TID>>(); }},
          {[] { return std::make_shared<PersistentLineRenderer<TID>>(); },
           [] { return std::make_shared<PersistentRenderer<TID>>(); }},
          {[] { return std::make_shared<PersistentRigidbody<TID>>(); },
           [] { return std::make_shared<PersistentComponent<TID>>(); }},
          {[] { return std::make_shared<PersistentCollider<TID>>(); },
           [] { return std::make_shared<PersistentComponent<TID>>(); }},
          {[] { return std::make_shared<PersistentBoxCollider<TID>>(); },
           [] { return std::make_shared<PersistentCollider<TID>>(); }},
          {[] { return std::make_shared<PersistentSphereCollider<TID>>(); },
           [] { return std::make_shared<PersistentCollider<TID>>(); }},
          {[] { return std::make_shared<PersistentCapsuleCollider<TID>>(); },
           [] { return std::make_shared<PersistentCollider<TID>>(); }},
          {[] { return std::make_shared<PersistentMeshCollider<TID>>(); },
           [] { return std::make_shared<PersistentCollider<TID>>(); }},
          {[] { return std::make_shared<PersistentTerrainCollider<TID>>(); },
           [] { return std::make_shared<PersistentCollider<TID>>(); }},
      };
  for (const auto& [build, above] : cases) {
    const std::shared_ptr<Root<TID>> record = build();
    record->name = "kept";
    const Testing::Bytes bytes = Testing::WriteWith<QvSLTypeModel>(*record);
    // Bound to the root type on purpose of the comparison: typeid still reports the class that
    // build() made, so both sides compare runtime classes.
    const Root<TID>& built = *record;
    const auto fromNone = Testing::ReadWith<QvSLTypeModel>(bytes, std::shared_ptr<Root<TID>>());
    EXPECT_EQ(typeid(*fromNone.get()), typeid(built));
    // Merged: a record of the level above becomes the subtype, keeping what it held.
    std::shared_ptr<Root<TID>> upper = above();
    // The written record leaves hideFlags at its default, while its name is set. After the merge 3
    // must therefore come from the upper record and "kept" from the bytes; if the default were
    // written, it would overwrite the 3.
    upper->hideFlags = 3;
    const auto merged = Testing::ReadWith<QvSLTypeModel>(bytes, upper);
    EXPECT_EQ(typeid(*merged.get()), typeid(built));
    EXPECT_EQ(merged->hideFlags, 3);
    EXPECT_EQ(merged->name, "kept");
  }
}

TYPED_TEST(ComponentRecordTest, UnlistedSubclassesFailInTheirLevel) {
  using TID = TypeParam;
  // The classes hang at different depths: transform, behaviour, collider and rigid body sit
  // directly below the component, the script behaviour below the behaviour and the mesh renderer
  // below the renderer. Refusal is thus checked at a component's children and at deeper levels,
  // where falling back to the listed base would silently drop the subclass.
  Testing::ExpectUnlistedSubtypesRefused(std::vector<std::shared_ptr<Root<TID>>>{
      std::make_shared<UnlistedTransform<TID>>(), std::make_shared<UnlistedBehaviour<TID>>(),
      std::make_shared<UnlistedScriptBehaviour<TID>>(), std::make_shared<UnlistedMeshRenderer<TID>>(),
      std::make_shared<UnlistedCollider<TID>>(), std::make_shared<UnlistedRigidbody<TID>>()});
}

// The inputs are written by hand because the records themselves do not produce these fields. A tag
// is a varint of field number times 8 plus wire type: AA 40 is 0x2A + (0x40 << 7) = 8234, which is
// field 1029 with wire type 2, a length-prefixed message.
TYPED_TEST(ComponentRecordTest, UnusedFieldsAndBehaviourTagsAreSkipped) {
  using TID = TypeParam;
  // A behaviour carrying 1028 and 1029 (no behaviour), a transform 257, a renderer 256 and 278: each skipped.
  auto behaviour = Testing::ReadWith<QvSLTypeModel>(Hex("AA 40 0C A2 40 09 A2 40 00 AA 40 00 80 10 01"),
                                                    std::shared_ptr<Root<TID>>());
  // The bytes nest 1029 (12 bytes) and 1028 (9 bytes), which makes a behaviour. Inside come an
  // empty 1028, an empty 1029 and then 80 10 01, field 256 with value 1. The same numbers that
  // select a subtype at the outer levels mean nothing at this one, and they must not change the
  // class.
  ASSERT_EQ(typeid(*behaviour.get()), typeid(PersistentBehaviour<TID>));
  // The flag stands after both skipped tags, so it is true only if reading went on correctly
  // behind them.
  EXPECT_TRUE(static_cast<PersistentBehaviour<TID>&>(*behaviour).enabled);
  // Field 1029 holds 1026, the transform, whose only content is 88 10 01: field 257 as a varint 1.
  // The reader has to step over the value and still return a transform.
  auto transform = Testing::ReadWith<QvSLTypeModel>(Hex("AA 40 06 92 40 03 88 10 01"), std::shared_ptr<Root<TID>>());
  EXPECT_EQ(typeid(*transform.get()), typeid(PersistentTransform<TID>));
  // Field 1029 holds 1025, the renderer, with 80 10 01 for field 256 and B0 11 01 for field 278.
  // B0 11 is 0x30 + (0x11 << 7) = 2224, and 2224 / 8 = 278 with wire type 0.
  auto renderer = Testing::ReadWith<QvSLTypeModel>(Hex("AA 40 09 8A 40 06 80 10 01 B0 11 01"),
                                                   std::shared_ptr<Root<TID>>());
  EXPECT_EQ(typeid(*renderer.get()), typeid(PersistentRenderer<TID>));
}

// Covers the rules for a repeated field: elements are added to those already held, an empty
// identifier inside the list keeps its place, and a list without elements leaves no trace in the
// bytes.
TYPED_TEST(ComponentRecordTest, SharedMaterialsAppendToTheArrayHeldAndAnEmptyArrayWritesNothing) {
  using TID = TypeParam;
  PersistentRenderer<TID> renderer;
  renderer.sharedMaterials = std::vector<TID>{TestIds::Id<TID>(5), TID{}, TestIds::Id<TID>(7)};
  const Testing::Bytes bytes = Testing::WriteWith<QvSLTypeModel>(renderer);
  auto held = std::make_shared<PersistentRenderer<TID>>();
  held->sharedMaterials = std::vector<TID>{TestIds::Id<TID>(1), TestIds::Id<TID>(2)};
  const auto back = Testing::ReadWith<QvSLTypeModel>(bytes, held);
  // The two held identifiers stay in front and the three read ones follow. The empty one in the
  // middle must survive, since a renderer's material slots are told apart by position.
  EXPECT_EQ(back->sharedMaterials,
            (std::vector<TID>{TestIds::Id<TID>(1), TestIds::Id<TID>(2), TestIds::Id<TID>(5), TID{}, TestIds::Id<TID>(7)}));

  // An empty list and an unset one produce the same bytes, namely none. Reading those gives an
  // unset list, so the difference between the two is lost on the way through the bytes.
  renderer.sharedMaterials = std::vector<TID>{};
  EXPECT_TRUE(Testing::WriteWith<QvSLTypeModel>(renderer).empty());
  EXPECT_FALSE(Testing::ReadWith<QvSLTypeModel>(Testing::Bytes{}, std::shared_ptr<PersistentRenderer<TID>>())
                   ->sharedMaterials);
  // Packing puts numbers back to back in one length-prefixed block, which protobuf allows for
  // scalar numeric elements only, so this part runs for the integer identifiers alone.
  if constexpr (std::is_same_v<TID, std::int64_t>) {
    // Packed, as other writers keep them.
    const auto packed = Testing::ReadWith<QvSLTypeModel>(Hex("CA 11 03 05 00 07"), held);
    // The first read filled held itself, which by now contains 1, 2, 5, 0, 7. The packed block
    // appends 5, 0, 7 to that, hence eight elements.
    EXPECT_EQ(packed->sharedMaterials,
              (std::vector<TID>{1, 2, 5, 0, 7, 5, 0, 7}));
  }
}

TYPED_TEST(ComponentRecordTest, ARotationOfFourZerosIsKeptInTheRecordButSetsTheIdentityWithAWarning) {
  using TID = TypeParam;
  // A transform message with a position and a scale but no rotation.
  const auto read = Testing::ReadWith<QvSLTypeModel>(Hex("AA 40 0F 92 40 0C 82 10 00 CA 10 06 85 10 00 00 80 3F"),
                                                     std::shared_ptr<Root<TID>>());
  // The cast relies on the tags above having produced a transform record; its class is not checked
  // here, as an earlier test does that.
  auto& record = static_cast<PersistentTransform<TID>&>(*read);
  EXPECT_TRUE(record.rotation.x == 0 && record.rotation.y == 0 && record.rotation.z == 0 && record.rotation.w == 0);
  // The transform starts out turned, so finding the identity afterwards proves that WriteTo set it
  // and did not merely skip the rotation. The value has length one: 0.36 + 0.64 = 1.
  this->owner->Transform()->SetLocalRotation(VornEngine::Quaternion{0, 0.6f, 0, 0.8f});
  record.name = "owner";
  record.WriteTo(Reflection::Value(static_cast<Object*>(this->owner->Transform())));
  EXPECT_EQ(this->owner->Transform()->LocalRotation(), VornEngine::Quaternion::identity);
  // TakeLog removes the entry it finds, so the second call failing shows that the warning was
  // logged once and not repeated.
  EXPECT_TRUE(this->TakeLog(VornEngine::LogType::Warning, "owner"));
  EXPECT_FALSE(this->TakeLog(VornEngine::LogType::Warning, "owner"));
  // Any other rotation is set as it is.
  record.rotation = VornEngine::Quaternion{0, 0.6f, 0, 0.8f};
  record.WriteTo(Reflection::Value(static_cast<Object*>(this->owner->Transform())));
  EXPECT_EQ(this->owner->Transform()->LocalRotation(), (VornEngine::Quaternion{0, 0.6f, 0, 0.8f}));
}

// Compares the restored members with the live originals. The middle scale component is 0 and the
// listener is disabled, so zero and false also have to reach the fresh component instead of being
// taken for missing values.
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
  // The fixture registers nothing under 42, so the lookup in WriteTo finds no object. The filter
  // is given a mesh first, because keeping null could not be told from clearing it.
  unknown.sharedMesh = TestIds::Id<TID>(42);
  auto* kept = this->anchor->template AddComponent<VornEngine::MeshFilter>();
  kept->SetSharedMesh(this->mesh);
  unknown.WriteTo(Reflection::Value(static_cast<Object*>(kept)));
  EXPECT_EQ(kept->SharedMesh(), this->mesh);

  // PersistentBehaviour is used with a live AudioListener: the record of the base class is enough
  // to carry the enabled flag of a derived component.
  auto* listener = this->owner->template AddComponent<VornEngine::AudioListener>();
  listener->SetEnabled(false);
  EXPECT_FALSE(this->template CopyIntoFresh<PersistentBehaviour<TID>>(*listener)->Enabled());
}

// Sets the members kept by the renderer base and the one of the mesh renderer itself, then checks
// them all on the copy. A member added to either record should be set and compared here too, as
// otherwise its loss goes unnoticed.
TYPED_TEST(ComponentRecordTest, TheMeshRendererCopiesEveryMemberOfItsBaseAndItsOwn) {
  using TID = TypeParam;
  auto* saved = this->owner->template AddComponent<VornEngine::MeshRenderer>();
  saved->SetEnabled(false);
  saved->SetShadowCastingMode(VornEngine::ShadowCastingMode::TwoSided);
  saved->SetReceiveShadows(false);
  saved->SetMotionVectorGenerationMode(VornEngine::MotionVectorGenerationMode::ForceNoMotion);
  saved->SetLightProbeUsage(VornEngine::LightProbeUsage::CustomProvided);
  saved->SetReflectionProbeUsage(VornEngine::ReflectionProbeUsage::Simple);
  // All 32 bits set and, further down, a negative layer identifier show that neither value is
  // narrowed or changes its sign on the way.
  saved->SetRenderingLayerMask(0xFFFFFFFFu);
  saved->SetSortingLayerName("");
  saved->SetSortingLayerID(-4);
  saved->SetSortingOrder(12);
  saved->SetAllowOcclusionWhenDynamic(false);
  saved->SetLightProbeProxyVolumeOverride(this->anchor);
  saved->SetProbeAnchor(this->anchor->Transform());
  saved->SetLightmapIndex(2);
  // Zero is a meaningful index here and has to arrive as zero, and so does the all-zero realtime
  // scale and offset below.
  saved->SetRealtimeLightmapIndex(0);
  saved->SetLightmapScaleOffset({0.5f, 0.5f, 0.25f, 0});
  saved->SetRealtimeLightmapScaleOffset({0, 0, 0, 0});
  // The null between the two materials checks that an empty slot keeps its position; dropping it
  // would move blue from the third slot to the second.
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
  // The expected order is volume override (6), probe anchor (7), the materials (4, 5) and the
  // additional vertex streams (3), so the base's references come before the record's own. The null
  // material slot adds no entry, although the copied material list keeps it.
  record.GetDeps(ids);
  EXPECT_EQ(ids.Dependencies.Items(),
            (std::vector<TID>{TestIds::Id<TID>(6), TestIds::Id<TID>(7), TestIds::Id<TID>(4), TestIds::Id<TID>(5), TestIds::Id<TID>(3)}));
}

TYPED_TEST(ComponentRecordTest, ARigidBodyLeavesOutZerosAndAbsentRecordsAndAMeshColliderSkips258) {
  using TID = TypeParam;
  // Only the velocity record and the gravity flag: mass 0 and the missing rotation record are left out.
  PersistentRigidbody<TID> body;
  // The vector's components are all zero, so its message has no content. The record still exists,
  // and that alone has to be visible in the bytes.
  body.velocity = std::make_shared<PersistentVector3<TID>>();
  body.useGravity = true;
  // 82 10 00 is field 256, the velocity, with length 0; A8 10 01 is field 261, the gravity flag,
  // with value 1. A nested record is thus left out only when its pointer is null, while a plain
  // number is left out when it is zero.
  EXPECT_EQ(Testing::WriteWith<QvSLTypeModel>(body), Hex("82 10 00 A8 10 01"));
  // Reading restores the same distinction: velocity is an existing record, rotation a null
  // pointer, and mass falls back to 0.
  const auto back = Testing::ReadWith<QvSLTypeModel>(Hex("82 10 00 A8 10 01"), std::shared_ptr<PersistentRigidbody<TID>>());
  EXPECT_EQ(back->mass, 0);
  EXPECT_FALSE(back->rotation);
  ASSERT_TRUE(back->velocity);
  // 268 and 269 of the rigid body, 258 of the mesh collider: skipped.
  EXPECT_FALSE(Testing::ReadWith<QvSLTypeModel>(Hex("E0 10 01 E8 10 01"), std::shared_ptr<PersistentRigidbody<TID>>())
                   ->isKinematic);
  // The path is 1029 to the component, 1030 (B2 40) to the collider and 1028 (A2 40) to the mesh
  // collider. 90 10 01 is then field 258 with value 1. The number 1028 chose a behaviour directly
  // below the component, so a tag has meaning only within its level.
  const auto meshCollider = Testing::ReadWith<QvSLTypeModel>(Hex("AA 40 09 B2 40 06 A2 40 03 90 10 01"),
                                                             std::shared_ptr<Root<TID>>());
  ASSERT_EQ(typeid(*meshCollider.get()), typeid(PersistentMeshCollider<TID>));
  // Still 0, so the 1 of field 258 was not taken for the cooking options.
  EXPECT_EQ(static_cast<PersistentMeshCollider<TID>&>(*meshCollider).cookingOptions, 0);
}

// One body and five shapes are added to the same owner and copied one after another. Each restored
// component is checked before the next copy destroys it.
TYPED_TEST(ComponentRecordTest, TheRigidBodyAndTheCollidersCopyTheirMembersThroughTheBytes) {
  using TID = TypeParam;
  auto* body = this->owner->template AddComponent<VornEngine::Rigidbody>();
  body->SetVelocity({1, 0, -1});
  body->SetAngularVelocity({0, 2, 0});
  body->SetDrag(0.5f);
  // A zero is left out of the record's bytes, so the 0 expected below has to be written to the
  // fresh body from the record's default rather than skipped as absent.
  body->SetAngularDrag(0);
  body->SetMass(3);
  body->SetUseGravity(false);
  body->SetMaxDepenetrationVelocity(4);
  body->SetIsKinematic(true);
  body->SetFreezeRotation(true);
  body->SetConstraints(VornEngine::RigidbodyConstraints::FreezePositionY);
  body->SetCollisionDetectionMode(static_cast<VornEngine::CollisionDetectionMode>(1));
  body->SetCenterOfMass({0, 0.5f, 0});
  body->SetDetectCollisions(false);
  body->SetPosition({5, 6, 7});
  body->SetRotation(VornEngine::Quaternion{0, 0.6f, 0, 0.8f});
  body->SetInterpolation(VornEngine::RigidbodyInterpolation::Extrapolate);
  body->SetSolverIterations(12);
  body->SetSleepThreshold(0.25f);
  body->SetMaxAngularVelocity(50);
  body->SetSolverVelocityIterations(3);
  auto* restored = this->template CopyIntoFresh<PersistentRigidbody<TID>>(*body);
  // Most expectations compare with what the saved body reports after all setters have run, not
  // with the literals above. They therefore stay valid where one setter affects what another
  // getter returns.
  EXPECT_EQ(restored->Velocity(), body->Velocity());
  EXPECT_EQ(restored->AngularVelocity(), body->AngularVelocity());
  EXPECT_EQ(restored->Drag(), body->Drag());
  EXPECT_EQ(restored->AngularDrag(), 0);
  EXPECT_EQ(restored->Mass(), body->Mass());
  EXPECT_EQ(restored->UseGravity(), body->UseGravity());
  EXPECT_EQ(restored->MaxDepenetrationVelocity(), body->MaxDepenetrationVelocity());
  EXPECT_EQ(restored->IsKinematic(), body->IsKinematic());
  EXPECT_EQ(restored->FreezeRotation(), body->FreezeRotation());
  EXPECT_EQ(restored->Constraints(), body->Constraints());
  EXPECT_EQ(restored->CollisionDetectionMode(), body->CollisionDetectionMode());
  EXPECT_EQ(restored->CenterOfMass(), body->CenterOfMass());
  EXPECT_EQ(restored->DetectCollisions(), body->DetectCollisions());
  EXPECT_EQ(restored->Position(), body->Position());
  EXPECT_EQ(restored->Rotation(), body->Rotation());
  EXPECT_EQ(restored->Interpolation(), body->Interpolation());
  EXPECT_EQ(restored->SolverIterations(), body->SolverIterations());
  EXPECT_EQ(restored->SleepThreshold(), body->SleepThreshold());
  EXPECT_EQ(restored->MaxAngularVelocity(), body->MaxAngularVelocity());
  EXPECT_EQ(restored->SolverVelocityIterations(), body->SolverVelocityIterations());

  // The base's members, on each shape.
  const auto setBase = [this](VornEngine::Collider& collider) {
    collider.SetEnabled(false);
    collider.SetIsTrigger(true);
    collider.SetContactOffset(0.125f);
    collider.SetSharedMaterial(this->physicMaterial);
  };
  // Compares with fixed values instead of the saved collider, so these have to be changed together
  // with the ones in setBase. The shared material is a reference and must resolve to the very same
  // object through identifier 8.
  const auto expectBase = [this](const VornEngine::Collider& collider) {
    EXPECT_FALSE(collider.Enabled());
    EXPECT_TRUE(collider.IsTrigger());
    EXPECT_EQ(collider.ContactOffset(), 0.125f);
    EXPECT_EQ(collider.SharedMaterial(), this->physicMaterial);
  };
  auto* box = this->owner->template AddComponent<VornEngine::BoxCollider>();
  setBase(*box);
  box->SetCenter({1, 2, 3});
  // The zero extent in the middle checks that one zero component does not get lost between two
  // others that are written.
  box->SetSize({4, 0, 6});
  auto* restoredBox = this->template CopyIntoFresh<PersistentBoxCollider<TID>>(*box);
  expectBase(*restoredBox);
  EXPECT_EQ(restoredBox->Center(), box->Center());
  EXPECT_EQ(restoredBox->Size(), box->Size());

  auto* sphere = this->owner->template AddComponent<VornEngine::SphereCollider>();
  setBase(*sphere);
  sphere->SetCenter({0, -1, 0});
  sphere->SetRadius(2.5f);
  auto* restoredSphere = this->template CopyIntoFresh<PersistentSphereCollider<TID>>(*sphere);
  expectBase(*restoredSphere);
  EXPECT_EQ(restoredSphere->Center(), sphere->Center());
  EXPECT_EQ(restoredSphere->Radius(), sphere->Radius());

  auto* capsule = this->owner->template AddComponent<VornEngine::CapsuleCollider>();
  setBase(*capsule);
  capsule->SetCenter({0, 1, 0});
  capsule->SetRadius(0.25f);
  capsule->SetHeight(3);
  capsule->SetDirection(2);
  auto* restoredCapsule = this->template CopyIntoFresh<PersistentCapsuleCollider<TID>>(*capsule);
  expectBase(*restoredCapsule);
  EXPECT_EQ(restoredCapsule->Center(), capsule->Center());
  EXPECT_EQ(restoredCapsule->Radius(), capsule->Radius());
  EXPECT_EQ(restoredCapsule->Height(), capsule->Height());
  EXPECT_EQ(restoredCapsule->Direction(), capsule->Direction());

  auto* meshCollider = this->owner->template AddComponent<VornEngine::MeshCollider>();
  setBase(*meshCollider);
  meshCollider->SetSharedMesh(this->mesh);
  meshCollider->SetConvex(true);
  // Set and compared as an enum, while the record holds the options as a number.
  meshCollider->SetCookingOptions(VornEngine::MeshColliderCookingOptions::EnableMeshCleaning);
  auto* restoredMeshCollider = this->template CopyIntoFresh<PersistentMeshCollider<TID>>(*meshCollider);
  expectBase(*restoredMeshCollider);
  EXPECT_EQ(restoredMeshCollider->SharedMesh(), this->mesh);
  EXPECT_TRUE(restoredMeshCollider->Convex());
  EXPECT_EQ(restoredMeshCollider->CookingOptions(), VornEngine::MeshColliderCookingOptions::EnableMeshCleaning);

  // Its only own member is a reference, resolved through identifier 9.
  auto* terrain = this->owner->template AddComponent<VornEngine::TerrainCollider>();
  setBase(*terrain);
  terrain->SetTerrainData(this->terrainData);
  auto* restoredTerrain = this->template CopyIntoFresh<PersistentTerrainCollider<TID>>(*terrain);
  expectBase(*restoredTerrain);
  EXPECT_EQ(restoredTerrain->TerrainData(), this->terrainData);
}

// Looks at the members each renderer record adds to the base, whose own members are covered by the
// mesh renderer test. The skinned renderer also sets one base member, the sorting order, to see
// both levels in one record.
TYPED_TEST(ComponentRecordTest, TheOtherRenderersCopyTheirOwnMembersThroughTheBytes) {
  using TID = TypeParam;
  auto* skinned = this->owner->template AddComponent<VornEngine::SkinnedMeshRenderer>();
  skinned->SetQuality(VornEngine::SkinQuality::Bone2);
  skinned->SetUpdateWhenOffscreen(true);
  skinned->SetRootBone(this->anchor->Transform());
  // Bones are found by their index in this list, so the null has to stay between the two
  // transforms. They resolve through identifiers 7 and 10, the latter being the saved object's own
  // transform and not that of the restored one.
  skinned->SetBones({this->anchor->Transform(), nullptr, this->owner->Transform()});
  skinned->SetSharedMesh(this->mesh);
  skinned->SetSkinnedMotionVectors(false);
  skinned->SetSortingOrder(3);
  auto* restoredSkinned = this->template CopyIntoFresh<PersistentSkinnedMeshRenderer<TID>>(*skinned);
  EXPECT_EQ(restoredSkinned->Quality(), VornEngine::SkinQuality::Bone2);
  EXPECT_TRUE(restoredSkinned->UpdateWhenOffscreen());
  EXPECT_EQ(restoredSkinned->RootBone(), this->anchor->Transform());
  EXPECT_EQ(restoredSkinned->BoneTransforms(), skinned->BoneTransforms());
  EXPECT_EQ(restoredSkinned->SharedMesh(), this->mesh);
  EXPECT_FALSE(restoredSkinned->SkinnedMotionVectors());
  EXPECT_EQ(restoredSkinned->SortingOrder(), 3);

  // The owner already carries the skinned renderer, so the particle, sprite and line renderers
  // each get a scene object of their own, which TearDown destroys.
  auto* particles = this->Made()->template AddComponent<VornEngine::ParticleSystemRenderer>();
  particles->SetMesh(this->mesh);
  particles->SetAlignment(VornEngine::ParticleSystemRenderSpace::Velocity);
  particles->SetRenderMode(VornEngine::ParticleSystemRenderMode::Mesh);
  particles->SetSortMode(VornEngine::ParticleSystemSortMode::YoungestInFront);
  // Zero, a negative sorting fudge and two switched-off flags are among the values here, so
  // omitted defaults have to be applied to the fresh renderer as well.
  particles->SetLengthScale(0);
  particles->SetVelocityScale(1.5f);
  particles->SetCameraVelocityScale(2.5f);
  particles->SetNormalDirection(0.5f);
  particles->SetSortingFudge(-1);
  particles->SetMinParticleSize(0.125f);
  particles->SetMaxParticleSize(4);
  particles->SetPivot({0, 1, 0});
  particles->SetMaskInteraction(VornEngine::SpriteMaskInteraction::VisibleOutsideMask);
  particles->SetTrailMaterial(this->red);
  particles->SetEnableGPUInstancing(false);
  particles->SetShadowBias(0.75f);
  particles->SetFlip({1, 0, 0});
  particles->SetAllowRoll(false);
  auto* restoredParticles = this->template CopyIntoFresh<PersistentParticleSystemRenderer<TID>>(*particles);
  EXPECT_EQ(restoredParticles->Mesh(), this->mesh);
  EXPECT_EQ(restoredParticles->Alignment(), particles->Alignment());
  EXPECT_EQ(restoredParticles->RenderMode(), particles->RenderMode());
  EXPECT_EQ(restoredParticles->SortMode(), particles->SortMode());
  EXPECT_EQ(restoredParticles->LengthScale(), 0);
  EXPECT_EQ(restoredParticles->VelocityScale(), particles->VelocityScale());
  EXPECT_EQ(restoredParticles->CameraVelocityScale(), particles->CameraVelocityScale());
  EXPECT_EQ(restoredParticles->NormalDirection(), particles->NormalDirection());
  EXPECT_EQ(restoredParticles->SortingFudge(), particles->SortingFudge());
  EXPECT_EQ(restoredParticles->MinParticleSize(), particles->MinParticleSize());
  EXPECT_EQ(restoredParticles->MaxParticleSize(), particles->MaxParticleSize());
  EXPECT_EQ(restoredParticles->Pivot(), particles->Pivot());
  EXPECT_EQ(restoredParticles->MaskInteraction(), particles->MaskInteraction());
  EXPECT_EQ(restoredParticles->TrailMaterial(), this->red);
  EXPECT_FALSE(restoredParticles->EnableGPUInstancing());
  EXPECT_EQ(restoredParticles->ShadowBias(), particles->ShadowBias());
  EXPECT_EQ(restoredParticles->Flip(), particles->Flip());
  EXPECT_FALSE(restoredParticles->AllowRoll());

  auto* sprite = this->Made()->template AddComponent<VornEngine::SpriteRenderer>();
  sprite->SetDrawMode(VornEngine::SpriteDrawMode::Tiled);
  sprite->SetSize({2, 3});
  sprite->SetAdaptiveModeThreshold(0.25f);
  sprite->SetTileMode(VornEngine::SpriteTileMode::Adaptive);
  sprite->SetColor({1, 0, 0, 0.5f});
  sprite->SetMaskInteraction(VornEngine::SpriteMaskInteraction::VisibleInsideMask);
  sprite->SetFlipX(true);
  sprite->SetFlipY(true);
  sprite->SetSpriteSortPoint(VornEngine::SpriteSortPoint::Pivot);
  auto* restoredSprite = this->template CopyIntoFresh<PersistentSpriteRenderer<TID>>(*sprite);
  // No sprite was ever assigned, so an empty reference has to pass through the record and leave
  // the fresh renderer without one.
  EXPECT_EQ(restoredSprite->Sprite(), nullptr);
  EXPECT_EQ(restoredSprite->DrawMode(), sprite->DrawMode());
  EXPECT_EQ(restoredSprite->Size(), sprite->Size());
  EXPECT_EQ(restoredSprite->AdaptiveModeThreshold(), sprite->AdaptiveModeThreshold());
  EXPECT_EQ(restoredSprite->TileMode(), sprite->TileMode());
  EXPECT_EQ(restoredSprite->Color(), sprite->Color());
  EXPECT_EQ(restoredSprite->MaskInteraction(), sprite->MaskInteraction());
  EXPECT_TRUE(restoredSprite->FlipX());
  EXPECT_TRUE(restoredSprite->FlipY());
  EXPECT_EQ(restoredSprite->SpriteSortPoint(), sprite->SpriteSortPoint());

  auto* line = this->Made()->template AddComponent<VornEngine::LineRenderer>();
  line->SetStartWidth(0.5f);
  line->SetEndWidth(0.25f);
  line->SetWidthMultiplier(2);
  line->SetNumCornerVertices(4);
  line->SetNumCapVertices(2);
  line->SetUseWorldSpace(false);
  line->SetLoop(true);
  line->SetStartColor({1, 0, 0, 1});
  line->SetEndColor({0, 0, 1, 0});
  line->SetPositionCount(5);
  line->SetGenerateLightingData(true);
  line->SetTextureMode(VornEngine::LineTextureMode::Tile);
  line->SetAlignment(VornEngine::LineAlignment::TransformZ);
  // Curve and gradient are not registered in the database, unlike meshes and materials: they
  // travel by content, as nested records, and not by identifier.
  auto curve = std::make_shared<VornEngine::AnimationCurve>();
  curve->SetKeys({VornEngine::Keyframe{0, 1}, VornEngine::Keyframe{1, 0.5f}});
  line->SetWidthCurve(curve);
  auto gradient = std::make_shared<VornEngine::Gradient>();
  gradient->SetColorKeys({VornEngine::GradientColorKey{VornEngine::Color{0, 1, 0, 1}, 0.5f}});
  line->SetColorGradient(gradient);
  line->SetShadowBias(0);
  auto* restoredLine = this->template CopyIntoFresh<PersistentLineRenderer<TID>>(*line);
  // The line's getters are read after the curve and the gradient have been set, so the widths and
  // colours expected are those it reports in the end, whatever the earlier setters were given.
  EXPECT_EQ(restoredLine->StartWidth(), line->StartWidth());
  EXPECT_EQ(restoredLine->EndWidth(), line->EndWidth());
  EXPECT_EQ(restoredLine->WidthMultiplier(), line->WidthMultiplier());
  EXPECT_EQ(restoredLine->NumCornerVertices(), line->NumCornerVertices());
  EXPECT_EQ(restoredLine->NumCapVertices(), line->NumCapVertices());
  EXPECT_FALSE(restoredLine->UseWorldSpace());
  EXPECT_TRUE(restoredLine->Loop());
  EXPECT_EQ(restoredLine->StartColor(), line->StartColor());
  EXPECT_EQ(restoredLine->EndColor(), line->EndColor());
  EXPECT_EQ(restoredLine->PositionCount(), line->PositionCount());
  EXPECT_TRUE(restoredLine->GenerateLightingData());
  EXPECT_EQ(restoredLine->TextureMode(), line->TextureMode());
  EXPECT_EQ(restoredLine->Alignment(), line->Alignment());
  EXPECT_EQ(restoredLine->WidthCurve()->keys(), curve->keys());
  // Equal keys but a different object: the restored line must have a curve of its own, as sharing
  // one would let a change to either line show in the other.
  EXPECT_NE(restoredLine->WidthCurve(), curve);
  EXPECT_EQ(restoredLine->ColorGradient()->colorKeys(), gradient->colorKeys());
  // A shadow bias of 0 again has to replace the fresh component's value even though a zero may
  // leave no bytes.
  EXPECT_EQ(restoredLine->ShadowBias(), 0);
}

}  // namespace
}  // namespace Arbelt::QvSL

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/formats/Guid.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"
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

const TypeInfo* Named(const std::string& name) {
  return Reflection::Registry::FindTypeByFullName("Arbelt.QvSL." + name);
}

// The record class of a family for an identifier type, by its registered name.
template <class TID>
const TypeInfo* Record(const std::string& family) {
  return Named(family + (std::is_same_v<TID, std::int64_t> ? "<Int64>" : "<Guid>"));
}

// A row as the tables state it: the saved type, the record family's name and both Guids.
struct Row {
  const TypeInfo* saved;
  const char* record;
  const char* savedGuid;
  const char* recordGuid;
};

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

// A filler registered as a service: it wins over the fallback.
class OneRowCreator : public ITypeMapCreator {
 public:
  void Create(ITypeMap<>& typeMap) override {
    typeMap.Register(&TypeOf<VornEngine::Vector2>(), Named("PersistentVector2<TID>"),
                     Guid::Parse("00000000-0000-0000-0000-000000000001"),
                     Guid::Parse("00000000-0000-0000-0000-000000000002"));
  }
};

template <class TID>
class TypeMapTest : public Tavrin::Testing::EngineTest {
 protected:
  void TearDown() override {
    // The start-up state for the next test: the full table as the fallback, no service.
    IOC::Unregister<ITypeMapCreator>();
    TypeMapCreator::Register();
    EngineTest::TearDown();
  }

  static TypeMap<TID> DefaultMap() {
    IOC::UnregisterFallback<ITypeMapCreator>();
    return TypeMap<TID>();
  }

  // Every lookup of the row, both ways, the other identifier type's record looked up as its family.
  static void ExpectRow(TypeMap<TID>& map, const Row& row) {
    using Other = std::conditional_t<std::is_same_v<TID, std::int64_t>, Guid, std::int64_t>;
    const TypeInfo* record = Record<TID>(row.record);
    ASSERT_NE(record, nullptr) << row.record;
    SCOPED_TRACE(row.record);
    EXPECT_EQ(map.ToPersistentType(row.saved), record);
    EXPECT_EQ(map.ToVornType(record), row.saved);
    EXPECT_EQ(map.ToVornType(Record<Other>(row.record)), row.saved);
    EXPECT_EQ(map.ToGuid(row.saved), Guid::Parse(row.savedGuid));
    EXPECT_EQ(map.ToGuid(record), Guid::Parse(row.recordGuid));
    EXPECT_EQ(map.ToGuid(Record<Other>(row.record)), Guid::Parse(row.recordGuid));
    EXPECT_EQ(map.ToType(Guid::Parse(row.savedGuid)), row.saved);
    EXPECT_EQ(map.ToType(Guid::Parse(row.recordGuid)), record);
  }
};
using IdentifierTypes = ::testing::Types<std::int64_t, Guid>;
TYPED_TEST_SUITE(TypeMapTest, IdentifierTypes);

const Guid kSceneGuid = Guid::Parse("d144fbe0-d2c0-4bcf-aa9f-251376262202");
const Guid kFullTableSceneGuid = Guid::Parse("ffa60660-cd3c-452f-8b3b-45f9e9d8024c");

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

TYPED_TEST(TypeMapTest, TheStartUpHookGivesTheFullTableWithTheSceneBuiltInReplacingItsEntries) {
  TypeMapCreator::Register();
  TypeMapCreator::Register();
  EXPECT_TRUE(IOC::IsFallbackRegistered<ITypeMapCreator>());
  TypeMap<TypeParam> map;
  for (const Row& row : DefaultRows()) TestFixture::ExpectRow(map, row);

  const TypeInfo* scene = &TypeOf<VornEngine::Scene>();
  const TypeInfo* runtimeScene = &TypeOf<RuntimeScene>();
  const TypeInfo* sceneRecord = Record<TypeParam>("PersistentRuntimeScene");
  EXPECT_EQ(map.ToPersistentType(runtimeScene), sceneRecord);
  EXPECT_EQ(map.ToPersistentType(scene), sceneRecord);
  EXPECT_EQ(map.ToVornType(sceneRecord), scene) << "the scene, not RuntimeScene";
  EXPECT_EQ(map.ToGuid(runtimeScene), Guid::Parse("7d355140-dcf2-431e-a143-50d4354d9bf3"));
  EXPECT_EQ(map.ToGuid(sceneRecord), Guid::Parse("1e5a33ea-0f86-40fd-9ce4-296811265fd0"));
  EXPECT_EQ(map.ToType(Guid::Parse("1e5a33ea-0f86-40fd-9ce4-296811265fd0")), sceneRecord);
  EXPECT_EQ(map.ToGuid(scene), kSceneGuid);
  EXPECT_EQ(map.ToType(kSceneGuid), scene);
  EXPECT_EQ(map.ToType(kFullTableSceneGuid), scene);
  const TypeInfo* sceneValueRecord = Record<TypeParam>("PersistentScene");
  EXPECT_EQ(map.ToGuid(sceneValueRecord), Guid::Parse("471f41e7-c60a-458a-b0ff-d9ed0728e45d"));
  EXPECT_EQ(map.ToVornType(sceneValueRecord), scene);
}

TYPED_TEST(TypeMapTest, AFillerRegisteredAsAServiceIsUsedInsteadOfTheTable) {
  OneRowCreator creator;
  IOC::Register<ITypeMapCreator>(&creator);
  TypeMap<TypeParam> map;
  EXPECT_EQ(map.ToPersistentType(&TypeOf<VornEngine::Vector2>()), Record<TypeParam>("PersistentVector2"));
  EXPECT_EQ(map.ToPersistentType(&TypeOf<VornEngine::Transform>()), nullptr);
  EXPECT_EQ(map.ToType(kSceneGuid), &TypeOf<VornEngine::Scene>()) << "the built-ins are the map's own";
}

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
  try {
    map.ToVornType(serializable);
    ADD_FAILURE() << "no saved type for the serializable-object record";
  } catch (const VornEngine::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(),
                 "Unable to resolve type. PersistentType: Arbelt.QvSL.PersistentRuntimeSerializableObject<TID>");
  }
}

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
  map.RegisterRuntimeSerializableType(transform, other);
  EXPECT_EQ(map.ToGuid(transform), Guid::Parse("b542d079-2da8-4468-80b4-ba4c6adaa225")) << "a mapped type keeps its Guid";
  EXPECT_EQ(map.ToType(other), nullptr);
  EXPECT_EQ(map.ToPersistentType(transform), Record<TypeParam>("PersistentTransform"));

  map.UnregisterRuntimeSerialzableType(vector2);
  EXPECT_EQ(map.ToPersistentType(vector2), nullptr);
  EXPECT_EQ(map.ToGuid(vector2), Guid());
  EXPECT_EQ(map.ToType(guid), nullptr);
  // A type without a Guid here is left as it is, and so is everything else.
  map.UnregisterRuntimeSerialzableType(vector2);
  map.UnregisterRuntimeSerialzableType(&TypeOf<float>());
  for (const Row& row : DefaultRows()) TestFixture::ExpectRow(map, row);
}

TYPED_TEST(TypeMapTest, UnknownTypesNullAndTheEmptyGuidGiveNone) {
  TypeMap<TypeParam> map = TestFixture::DefaultMap();
  const TypeInfo* vector2 = &TypeOf<VornEngine::Vector2>();
  EXPECT_EQ(map.ToGuid(vector2), Guid());
  EXPECT_EQ(map.ToPersistentType(vector2), nullptr);
  EXPECT_EQ(map.ToVornType(Record<TypeParam>("PersistentMesh")), nullptr);
  EXPECT_EQ(map.ToType(Guid()), nullptr);
  EXPECT_EQ(map.ToType(Guid::Parse("5b0f3c51-0b7e-4b6e-9c43-3a1d5f3c2e10")), nullptr);
  EXPECT_EQ(map.ToPersistentType(nullptr), nullptr);
  EXPECT_EQ(map.ToVornType(nullptr), nullptr);
  EXPECT_EQ(map.ToGuid(nullptr), Guid());
}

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
    TypeMap<TypeParam> map = TestFixture::DefaultMap();
    EXPECT_THROW(map.Register(c.saved, c.record, c.savedGuid, c.recordGuid), VornEngine::ArgumentException);
    EXPECT_EQ(map.ToPersistentType(vector2), nullptr);
    EXPECT_EQ(map.ToVornType(Record<TypeParam>("PersistentVector2")), nullptr);
    EXPECT_EQ(map.ToGuid(vector2), Guid());
    EXPECT_EQ(map.ToGuid(family), Guid());
    EXPECT_EQ(map.ToType(savedGuid), nullptr);
    EXPECT_EQ(map.ToType(recordGuid), nullptr);
    for (const Row& row : DefaultRows()) TestFixture::ExpectRow(map, row);
  }

  TypeMap<TypeParam> map = TestFixture::DefaultMap();
  EXPECT_THROW(map.RegisterRuntimeSerializableType(vector2, transformGuid), VornEngine::ArgumentException);
  EXPECT_EQ(map.ToPersistentType(vector2), nullptr);
  EXPECT_EQ(map.ToGuid(vector2), Guid());
  EXPECT_EQ(map.ToType(transformGuid), transform);
  EXPECT_THROW(map.RegisterRuntimeSerializableType(nullptr, savedGuid), VornEngine::ArgumentNullException);
  EXPECT_THROW(map.Register(nullptr, family, savedGuid, recordGuid), VornEngine::ArgumentNullException);
  EXPECT_THROW(map.Register(vector2, nullptr, savedGuid, recordGuid), VornEngine::ArgumentNullException);
  EXPECT_EQ(map.ToType(savedGuid), nullptr);
}

TYPED_TEST(TypeMapTest, UnregisteringRemovesBothHalvesOfARowAndSkipsWhatIsMissing) {
  TypeMap<TypeParam> map = TestFixture::DefaultMap();
  map.Unregister(&TypeOf<VornEngine::Vector2>(), Named("PersistentVector2<TID>"));
  const std::vector<Row> rows = DefaultRows();
  for (const Row& row : rows) TestFixture::ExpectRow(map, row);

  const Row& transform = rows[2];
  map.Unregister(transform.saved, Named("PersistentTransform<TID>"));
  EXPECT_EQ(map.ToPersistentType(transform.saved), nullptr);
  EXPECT_EQ(map.ToVornType(Record<TypeParam>("PersistentTransform")), nullptr);
  EXPECT_EQ(map.ToGuid(transform.saved), Guid());
  EXPECT_EQ(map.ToGuid(Record<TypeParam>("PersistentTransform")), Guid());
  EXPECT_EQ(map.ToType(Guid::Parse(transform.savedGuid)), nullptr);
  EXPECT_EQ(map.ToType(Guid::Parse(transform.recordGuid)), nullptr);
  TestFixture::ExpectRow(map, rows[1]);

  // The row can be entered again once it is out.
  map.Register(transform.saved, Named("PersistentTransform<TID>"), Guid::Parse(transform.savedGuid),
               Guid::Parse(transform.recordGuid));
  TestFixture::ExpectRow(map, transform);
}

}  // namespace
}  // namespace Arbelt::QvSL

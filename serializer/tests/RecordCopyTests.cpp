// The generated copying between live objects and their records, over the test model's records of the small types
// of CopyTestTypes.h, in both identifier families.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/Guid.h"
#include "platform/reflection/ModuleBuilder.h"
#include "project_store/tests/AssetDBFixture.h"
#include "serializer/TestModelRoutines.h"
#include "serializer/base/RecordCopiers.h"
#include "serializer/tests/CopyTestTypes.h"
#include "serializer/tests/RecordBytes.h"

namespace Arbelt::QvSL {
namespace {

using CopyTests::CopyAsset;
using CopyTests::CopyComponent;
using CopyTests::Finish;
using QvCommon::IOC;
using VornEngine::Object;
using VornEngine::Ref;
using VornEngine::Vector3;

// Each test starts with text under identifier 1, binary under 2, and a new component, live, on a
// scene object. The record calls take no database argument, so db is also registered with IOC for
// the length of the test. The pointers holder and live are usable only between SetUp and TearDown.
template <class TID>
class RecordCopyTest : public TestIds::AssetDBFixture<TID> {
 protected:
  void SetUp() override {
    TestIds::AssetDBFixture<TID>::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("RecordCopyTests");
    module.Component<CopyComponent, VornEngine::Component>("Tests", "CopyComponent");
    module.Component<CopyAsset, VornEngine::DataAsset>("Tests", "CopyAsset");
    IOC::Register<IAssetDB<TID>>(&this->db);
    this->db.RegisterDynamicResource(TestIds::Id<TID>(1), this->text);
    this->db.RegisterDynamicResource(TestIds::Id<TID>(2), this->binary);
    holder = VornEngine::SceneObject::Create("holder");
    live = holder->AddComponent<CopyComponent>();
  }
  // Undoes SetUp in reverse: the base is torn down last, so db is unregistered, by the same
  // address it was registered with, before the base cleans up.
  void TearDown() override {
    Object::DestroyImmediate(holder);
    IOC::Unregister<IAssetDB<TID>>(&this->db);
    TestIds::AssetDBFixture<TID>::TearDown();
  }

  // A component with every copied member set, and a call on its event.
  void Fill(CopyComponent& component) {
    component.SetCount(7);
    component.finish = Finish::Gloss;
    component.SetCaption("lid");
    component.SetTarget(this->text);
    // The empty reference in the middle checks that a null keeps its place: it must become TID{}
    // in the record and a null element again when written back.
    component.targets = {Ref<Object>(this->binary), Ref<Object>(), Ref<Object>(this->text)};
    component.SetOffset({1, 2, 3});
    component.SetPath({{4, 5, 6}, {7, 8, 9}});
    CopyTests::SetMethods(component.OnPress(), {"Open", "Close"});
    component.weights = {0.5f, 0.25f};
    // The record's copying leaves this member out, so it is set here to prove that the value does
    // not travel.
    component.SetNote("kept by hand");
  }

  VornEngine::SceneObject* holder = nullptr;
  CopyComponent* live = nullptr;
};
using IdentifierTypes = ::testing::Types<std::int64_t, Formats::Guid>;
// Each test below runs once with 64-bit identifiers and once with Guids, so expected identifiers
// are built with TestIds::Id<TID>(n) instead of being written as literals.
TYPED_TEST_SUITE(RecordCopyTest, IdentifierTypes);

// Follows one object along the whole path: ReadFrom fills the record, the record becomes bytes,
// the bytes fill a second record, and WriteTo fills a second component. Checking the first record
// as well tells a failure in reading the object from one in the bytes or in WriteTo.
TYPED_TEST(RecordCopyTest, ALiveObjectCopiedThroughItsRecordAndItsBytesGivesBackEveryCopiedMember) {
  using TID = TypeParam;
  this->Fill(*this->live);
  TestComponentRecord<TID> record;
  record.ReadFrom(Reflection::Value(this->live));
  EXPECT_EQ(record.count, 7);
  EXPECT_EQ(record.finish, 5);
  EXPECT_EQ(record.target, TestIds::Id<TID>(1));
  EXPECT_EQ(record.targets, (std::vector<TID>{TestIds::Id<TID>(2), TID{}, TestIds::Id<TID>(1)}));
  ASSERT_NE(record.onPress, nullptr);
  EXPECT_EQ(record.onPress->methods, (std::vector<std::optional<std::string>>{"Open", "Close"}));
  EXPECT_EQ(record.note, std::nullopt);  // nocopy: only hand-written steps fill it

  const auto back = Testing::ReadWith<TestModelRoutines>(Testing::WriteWith<TestModelRoutines>(record),
                                                        std::make_shared<TestComponentRecord<TID>>());
  // A new component, so that no value checked below can be left over from Fill.
  auto* restored = this->holder->template AddComponent<CopyComponent>();
  EXPECT_EQ(back->WriteTo(Reflection::Value(restored)).EngineObject(), restored);
  EXPECT_EQ(restored->Count(), 7);
  EXPECT_EQ(restored->finish, Finish::Gloss);
  EXPECT_EQ(restored->Caption(), "lid");
  EXPECT_EQ(restored->Target(), this->text);
  ASSERT_EQ(restored->targets.size(), 3u);
  EXPECT_EQ(restored->targets[0].Get(), this->binary);
  EXPECT_EQ(restored->targets[1].Get(), nullptr);
  EXPECT_EQ(restored->targets[2].Get(), this->text);
  EXPECT_EQ(restored->Offset(), (Vector3{1, 2, 3}));
  EXPECT_EQ(restored->Path(), (std::vector<Vector3>{{4, 5, 6}, {7, 8, 9}}));
  EXPECT_EQ(CopyTests::MethodsOf(restored->OnPress()), (std::vector<std::string>{"Open", "Close"}));
  EXPECT_EQ(restored->weights, (std::vector<float>{0.5f, 0.25f}));
  EXPECT_EQ(restored->Note(), "");
}

TYPED_TEST(RecordCopyTest, WritingResolvesReferencesWithTheCurrentMemberAsFallback) {
  using TID = TypeParam;
  auto* gone = VornEngine::DataAsset::Create<CopyAsset>();
  this->db.RegisterDynamicResource(TestIds::Id<TID>(3), gone);
  // Registered first and destroyed afterwards, so identifier 3 was mapped once, unlike 9, which
  // this test never registers.
  Object::DestroyImmediate(gone);
  struct Case {
    const char* what;
    TID id;
    Object* expected;
  };
  const Case cases[] = {
      {"mapped", TestIds::Id<TID>(2), this->binary},
      {"unmapped keeps the current value", TestIds::Id<TID>(9), this->other},
      {"destroyed keeps the current value", TestIds::Id<TID>(3), this->other},
      {"the null identifier clears", TID{}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestComponentRecord<TID> record;
    // The same identifier goes through the single member and through an array, and both are reset
    // to other before each write so that a fallback shows. Identifier 9 leaves other in element 0,
    // while TID{} sets it to null: an identifier that cannot be resolved is not treated as a null
    // one.
    record.target = c.id;
    record.targets = std::vector<TID>{c.id};
    this->live->SetTarget(this->other);
    this->live->targets = {Ref<Object>(this->other)};
    record.WriteTo(Reflection::Value(this->live));
    EXPECT_EQ(this->live->Target(), c.expected);
    ASSERT_EQ(this->live->targets.size(), 1u);
    EXPECT_EQ(this->live->targets[0].Get(), c.expected);
  }
}

TYPED_TEST(RecordCopyTest, AMissingTextLeavesTheMemberAndAMissingArrayEmptiesIt) {
  using TID = TypeParam;
  this->Fill(*this->live);
  TestComponentRecord<TID> record;  // nothing read: every text and array is missing
  record.WriteTo(Reflection::Value(this->live));
  EXPECT_EQ(this->live->Caption(), "lid");
  EXPECT_TRUE(this->live->targets.empty());
  EXPECT_TRUE(this->live->Path().empty());
  EXPECT_TRUE(this->live->weights.empty());
  EXPECT_EQ(this->live->Offset(), Vector3{});  // a missing nested value is the value's default
  // An empty text is present, unlike the missing one above, so it overwrites "lid".
  record.caption = "";
  record.WriteTo(Reflection::Value(this->live));
  EXPECT_EQ(this->live->Caption(), "");
}

TYPED_TEST(RecordCopyTest, DependenciesAreCollectedInDeclarationOrder) {
  using TID = TypeParam;
  // target is declared before targets, whose field number is lower.
  TestComponentRecord<TID> record;
  // target gives 4, then targets gives 5, null, 4 and 6: the null is dropped and the second 4
  // ignored, which leaves 4, 5, 6 in order of first appearance.
  record.target = TestIds::Id<TID>(4);
  record.targets = std::vector<TID>{TestIds::Id<TID>(5), TID{}, TestIds::Id<TID>(4), TestIds::Id<TID>(6)};
  GetDepsContext<TID> ids;
  record.GetDeps(ids);
  EXPECT_EQ(ids.Dependencies.Items(), (std::vector<TID>{TestIds::Id<TID>(4), TestIds::Id<TID>(5), TestIds::Id<TID>(6)}));

  auto* gone = VornEngine::DataAsset::Create<CopyAsset>();
  this->live->SetTarget(this->other);
  this->live->targets = {Ref<Object>(this->binary), Ref<Object>(gone), Ref<Object>(this->other)};
  Object::DestroyImmediate(gone);
  GetDepsFromContext objects;
  // The identifiers 4 to 6 in the record play no part here: GetDepsFrom takes the references from
  // the live object, where target gives other and targets then adds binary.
  record.GetDepsFrom(Reflection::Value(this->live), objects);
  ASSERT_EQ(objects.Dependencies.Count(), 2u);  // the destroyed one skipped, the repeated one once
  EXPECT_EQ(objects.Dependencies.Items()[0].Get(), this->other);
  EXPECT_EQ(objects.Dependencies.Items()[1].Get(), this->binary);
}

TYPED_TEST(RecordCopyTest, ARecordGivenAnObjectOfAnotherTypeFails) {
  using TID = TypeParam;
  TestComponentRecord<TID> record;
  const Reflection::Value asset(this->text);
  GetDepsFromContext context;
  EXPECT_THROW(record.ReadFrom(asset), VornEngine::InvalidCastException);
  EXPECT_THROW(record.WriteTo(asset), VornEngine::InvalidCastException);
  EXPECT_THROW(record.GetDepsFrom(asset, context), VornEngine::InvalidCastException);
}

// The test copier of the asset record: the weight, and the asset itself as a dependency.
template <class TID>
class AssetCopier : public RecordCopier<TestAssetRecord<TID>> {
  using Base = RecordCopier<TestAssetRecord<TID>>;

 public:
  // Cast throws InvalidCastException for an object that is not a CopyAsset, and does so before the
  // record is changed.
  void ReadFrom(TestAssetRecord<TID>& record, const Reflection::Value& object) override {
    record.weight = Base::template Cast<CopyAsset>(object).weight;
  }
  void WriteTo(TestAssetRecord<TID>& record, const Reflection::Value& object) override {
    Base::template Cast<CopyAsset>(object).weight = record.weight;
  }
  // Adds a fixed identifier that does not come from the record, so finding 8 in the context proves
  // that this copier was called.
  void GetDeps(TestAssetRecord<TID>& record, GetDepsContext<TID>& context) override {
    Base::AddDep(record, TestIds::Id<TID>(8), context);
  }
  void GetDepsFrom(TestAssetRecord<TID>& record, const Reflection::Value& object,
                   GetDepsFromContext& context) override {
    Base::AddDep(record, &Base::template Cast<CopyAsset>(object), context);
  }
};

TYPED_TEST(RecordCopyTest, ASavedTypeAboveTheRecordLayerIsCopiedByItsRegisteredCopier) {
  using TID = TypeParam;
  auto* asset = VornEngine::DataAsset::Create<CopyAsset>();
  asset->weight = 2.5f;
  TestAssetRecord<TID> record;
  // The message spells out the record's type argument, so the expected text differs between the
  // two identifier runs.
  const std::string name = std::is_same_v<TID, std::int64_t> ? "<Int64>" : "<Guid>";
  try {
    record.ReadFrom(Reflection::Value(asset));
    ADD_FAILURE() << "no copier is registered";
  } catch (const VornEngine::NotSupportedException& error) {
    EXPECT_STREQ(error.what(), ("No copier is registered for Arbelt.QvSL.TestAssetRecord" + name +
                                ", which saves CopyTests.CopyAsset.")
                                   .c_str());
  }

  // Copiers are held per record type, so the 64-bit run and the Guid run each register their own,
  // and a record that already exists picks it up on its next call.
  RecordCopiers::Register<TestAssetRecord<TID>>(std::make_shared<AssetCopier<TID>>());
  record.ReadFrom(Reflection::Value(asset));
  EXPECT_EQ(record.weight, 2.5f);
  record.weight = 4.0f;
  record.WriteTo(Reflection::Value(asset));
  EXPECT_EQ(asset->weight, 4.0f);
  GetDepsContext<TID> ids;
  record.GetDeps(ids);
  EXPECT_EQ(ids.Dependencies.Items(), std::vector<TID>{TestIds::Id<TID>(8)});
  GetDepsFromContext objects;
  record.GetDepsFrom(Reflection::Value(asset), objects);
  ASSERT_EQ(objects.Dependencies.Count(), 1u);
  EXPECT_EQ(objects.Dependencies.Items()[0].Get(), asset);
  EXPECT_THROW(record.ReadFrom(Reflection::Value(this->text)), VornEngine::InvalidCastException);

  // Registering null removes the copier. The registration outlives the record, so leaving it in
  // place would make the opening check for a missing copier fail if this test ran again in the
  // same process.
  RecordCopiers::Register<TestAssetRecord<TID>>(nullptr);
  EXPECT_THROW(record.WriteTo(Reflection::Value(asset)), VornEngine::NotSupportedException);
  Object::DestroyImmediate(asset);
}

}  // namespace
}  // namespace Arbelt::QvSL

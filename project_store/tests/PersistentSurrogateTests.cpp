/*
 * Exercises what PersistentSurrogate offers its records: collecting dependencies, translating
 * between objects and identifiers, reaching private fields and caching references. NodeRecord
 * opens the protected helpers and counts its walks, which shows whether a context let a record be
 * visited again. The fixture registers its asset database in the IOC container for the identifier
 * lookups and clears the reference cache after each test, because neither belongs to a single
 * record.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Ref.h"
#include "platform/formats/Guid.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/AssetDB.h"
#include "project_store/RuntimeBinaryAsset.h"
#include "project_store/RuntimeTextAsset.h"
#include "serializer/base/PersistentSurrogate.h"
#include "serializer/base/PrimitiveContract.h"
#include "project_store/tests/AssetDBFixture.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;
using VornEngine::Object;
using VornEngine::Ref;
using QvCommon::IOC;


// A record graph node that refers to identifiers, nested records and live objects, with the protected helpers
// opened for the tests.
template <class TID>
class NodeRecord : public PersistentSurrogate<TID> {
  using Base = PersistentSurrogate<TID>;

 public:
  using Base::AddDep;
  using Base::AddSurrogateDeps;
  using Base::Assign;
  using Base::ClearReferencesCache;
  using Base::GetPrivate;
  using Base::ResolveReference;
  using Base::SetPrivate;

  // A default TID is the null identifier, which AddDep skips.
  TID Target{};
  std::optional<std::vector<TID>> Targets;
  // Two records can own each other through this pointer and would then never be freed, so a test
  // that builds a cycle has to break it at its end.
  std::shared_ptr<NodeRecord> Child;
  // Read by the object-side walk alone. Elements may be null or refer to an object that has since
  // been destroyed.
  std::vector<Ref<Object>> Links;
  // Counts both kinds of walk. A call that leaves it unchanged was stopped before it reached the
  // overrides below.
  int walks = 0;

 protected:
  // The order of these calls sets the order of the collected identifiers: Target, then Targets,
  // then whatever the child adds when it is walked in turn.
  void GetDepsImpl(GetDepsContext<TID>& context) override {
    ++walks;
    AddDep(Target, context);
    AddDep(Targets, context);
    AddSurrogateDeps(Child, context);
  }
  // The object passed in is not read here. It matters to GetDepsFrom, which uses it to tell
  // whether the walk was already done.
  void GetDepsFromImpl(const Reflection::Value&, GetDepsFromContext& context) override {
    ++walks;
    AddDep(Links, context);
  }
};

// A class with a field that only its own code sees.
struct Vault {
  // Plain C++ access lets the tests read this field directly, while the reflection data marks it
  // as private.
  int m_secret = 7;
  int open = 1;
};

template <class TID>
class PersistentSurrogateTest : public TestIds::AssetDBFixture<TID> {
 protected:
  void SetUp() override {
    TestIds::AssetDBFixture<TID>::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("PersistentSurrogateTests");
    // The isPublic flag given here, and not the C++ access, decides what GetPrivate and SetPrivate
    // accept.
    module.Class<Vault>("Tests", "Vault").Field("m_secret", &Vault::m_secret, {.isPublic = false}).Field(
        "open", &Vault::open);
    // ToID and FromID reach the database through this registration. A test that removes it has to
    // put it back, because TearDown unregisters it again.
    IOC::Register<IAssetDB<TID>>(&this->db);
  }
  void TearDown() override {
    IOC::Unregister<IAssetDB<TID>>(&this->db);
    // The cache belongs to the record class, so without this a later test could be given an object
    // resolved for an earlier one.
    NodeRecord<TID>::ClearReferencesCache();
    TestIds::AssetDBFixture<TID>::TearDown();
  }
};
using IdentifierTypes = ::testing::Types<std::int64_t, Guid>;
TYPED_TEST_SUITE(PersistentSurrogateTest, IdentifierTypes);

TYPED_TEST(PersistentSurrogateTest, GetDepsVisitsEachRecordOnceAndEndsOnACycle) {
  using TID = TypeParam;
  auto first = std::make_shared<NodeRecord<TID>>();
  auto second = std::make_shared<NodeRecord<TID>>();
  // Walking first collects 3 and 1, passes over the null identifier, meets 3 again, adds 2, and
  // then gets 4 from the child, which gives 3, 1, 2, 4.
  first->Target = TestIds::Id<TID>(3);
  first->Targets = std::vector<TID>{TestIds::Id<TID>(1), TID{}, TestIds::Id<TID>(3), TestIds::Id<TID>(2)};
  first->Child = second;
  second->Target = TestIds::Id<TID>(4);
  second->Child = first;  // a cycle

  GetDepsContext<TID> context;
  first->GetDeps(context);
  // The context already lists first as visited, so this call walks nothing. The same check keeps
  // second from going back into first and ends the cycle.
  first->GetDeps(context);
  EXPECT_EQ(first->walks, 1);
  EXPECT_EQ(second->walks, 1);
  // The null identifier is skipped; the rest in the order met, each once.
  EXPECT_EQ(context.Dependencies.Items(), (std::vector<TID>{TestIds::Id<TID>(3), TestIds::Id<TID>(1), TestIds::Id<TID>(2), TestIds::Id<TID>(4)}));
  EXPECT_EQ(context.VisitedObjects.Count(), 2u);

  // Clear drops the visited records along with the identifiers. If they stayed, a new walk with
  // this context would collect nothing.
  context.Clear();
  EXPECT_EQ(context.Dependencies.Count(), 0u);
  EXPECT_EQ(context.VisitedObjects.Count(), 0u);
  second->Child.reset();  // break the cycle so the records can go
}

TYPED_TEST(PersistentSurrogateTest, GetDepsFromVisitsLiveObjectsOnceAndValuesEveryTime) {
  using TID = TypeParam;
  NodeRecord<TID> record;
  auto* gone = VornEngine::DataAsset::Create<RuntimeTextAsset>();
  // The object called gone is still alive when it is linked and is destroyed on the next line, so
  // the walk itself has to notice that it is dead.
  record.Links = {this->other, nullptr, gone, this->binary, this->other};
  Object::DestroyImmediate(gone);

  GetDepsFromContext context;
  record.GetDepsFrom(Reflection::Value(this->text), context);
  // The same live object again, so the call ends at the visited check.
  record.GetDepsFrom(Reflection::Value(this->text), context);
  EXPECT_EQ(record.walks, 1);
  // Null and destroyed objects are skipped, duplicates added once, in order.
  ASSERT_EQ(context.Dependencies.Count(), 2u);
  EXPECT_EQ(context.Dependencies.Items()[0].Get(), this->other);
  EXPECT_EQ(context.Dependencies.Items()[1].Get(), this->binary);

  // A boxed value structure has no identity: it is walked each time.
  record.GetDepsFrom(Reflection::Value(5), context);
  record.GetDepsFrom(Reflection::Value(5), context);
  // One walk came from the text object and one from each of the two calls with 5.
  EXPECT_EQ(record.walks, 3);
  // Nothing to walk.
  record.GetDepsFrom(Reflection::Value(), context);
  EXPECT_EQ(record.walks, 3);
}

TYPED_TEST(PersistentSurrogateTest, NestedValuesCollectThroughTheirRecordsWhenPresent) {
  using TID = TypeParam;
  auto nested = std::make_shared<NodeRecord<TID>>();
  nested->Links = {this->binary};
  int converted = 0;
  // Hands out the same nested record for whatever value comes in, and counts how many values got
  // this far.
  auto toRecord = [&](const auto&) {
    ++converted;
    return nested;
  };
  GetDepsFromContext context;
  // Value structures are always present and walked each time; a null reference is skipped.
  NodeRecord<TID>::AddSurrogateDeps(std::vector<int>{1, 1}, toRecord, context);
  NodeRecord<TID>::AddSurrogateDeps(static_cast<RuntimeTextAsset*>(nullptr), toRecord, context);
  NodeRecord<TID>::AddSurrogateDeps(std::optional<std::vector<int>>(), toRecord, context);
  // Both conversions come from the two equal ints. The null pointer and the unset vector end
  // before toRecord is called, and the binary asset is added once although its record was walked
  // twice.
  EXPECT_EQ(converted, 2);
  EXPECT_EQ(nested->walks, 2);
  ASSERT_EQ(context.Dependencies.Count(), 1u);
  EXPECT_EQ(context.Dependencies.Items()[0].Get(), this->binary);

  // Nested records collect their identifiers, present elements only.
  GetDepsContext<TID> ids;
  nested->Target = TestIds::Id<TID>(5);
  // This context has a visited list of its own, so the earlier walks of nested do not stop it from
  // giving its identifier.
  NodeRecord<TID>::AddSurrogateDeps(std::vector<std::shared_ptr<NodeRecord<TID>>>{nullptr, nested}, ids);
  EXPECT_EQ(ids.Dependencies.Items(), std::vector<TID>{TestIds::Id<TID>(5)});
}

TYPED_TEST(PersistentSurrogateTest, ToIDTranslatesObjectsAndCollectionsInOrder) {
  using TID = TypeParam;
  // The fixture's other object is left out of the map, so it translates to the null identifier
  // wherever it appears below.
  this->db.RegisterDynamicResource(TestIds::Id<TID>(1), this->text);
  this->db.RegisterDynamicResource(TestIds::Id<TID>(2), this->binary);
  NodeRecord<TID> record;
  EXPECT_EQ(record.ToID(this->text), TestIds::Id<TID>(1));
  EXPECT_EQ(record.ToID(nullptr), TID{});
  EXPECT_EQ(record.ToID(this->other), TID{});  // not mapped

  std::vector<Object*> pointers{this->binary, nullptr, this->text};
  // A null element keeps its place as the null identifier, so the positions of the two collections
  // match.
  EXPECT_EQ(record.ToID(pointers), (std::vector<TID>{TestIds::Id<TID>(2), TID{}, TestIds::Id<TID>(1)}));
  std::optional<std::vector<Ref<RuntimeTextAsset>>> refs = std::vector<Ref<RuntimeTextAsset>>{this->text, this->other};
  EXPECT_EQ(record.ToID(refs), (std::vector<TID>{TestIds::Id<TID>(1), TID{}}));
  // An unset collection stays unset and does not become an empty one.
  EXPECT_EQ(record.ToID(std::optional<std::vector<Object*>>()), std::nullopt);
}

TYPED_TEST(PersistentSurrogateTest, FromIDClearsOnTheNullIdentifierAndKeepsTheFallbackOnAnUnknownOne) {
  using TID = TypeParam;
  auto* gone = VornEngine::DataAsset::Create<RuntimeTextAsset>();
  this->db.RegisterDynamicResource(TestIds::Id<TID>(1), this->text);
  this->db.RegisterDynamicResource(TestIds::Id<TID>(2), this->binary);
  this->db.RegisterDynamicResource(TestIds::Id<TID>(3), gone);
  // Destroyed after it was registered, which leaves identifier 3 mapped to a dead object.
  Object::DestroyImmediate(gone);
  NodeRecord<TID> record;
  // Plays the part of the value a field already holds. FromID gives it back when an identifier
  // leads to no live object of the requested type, so a reference that cannot be resolved is not
  // lost.
  RuntimeTextAsset* fallback = this->other;

  struct Case {
    const char* what;
    TID id;
    RuntimeTextAsset* expected;
  };
  const std::array<Case, 5> cases{{
      {"null identifier clears", TID{}, nullptr},
      {"found", TestIds::Id<TID>(1), this->text},
      {"unknown keeps", TestIds::Id<TID>(9), fallback},
      {"another type keeps", TestIds::Id<TID>(2), fallback},
      {"destroyed keeps", TestIds::Id<TID>(3), fallback},
  }};
  for (const Case& c : cases) {
    EXPECT_EQ(record.template FromID<RuntimeTextAsset>(c.id, fallback), c.expected) << c.what;
  }
  this->TakeAllLogs(VornEngine::LogType::Warning);  // the wrong-type warning

  // Collections: a longer id array than the fallback uses null for the extra elements.
  std::optional<std::vector<TID>> ids = std::vector<TID>{TestIds::Id<TID>(9), TID{}, TestIds::Id<TID>(1), TestIds::Id<TID>(9)};
  std::vector<RuntimeTextAsset*> current{this->other, this->other};
  // Position by position: 9 is unknown and keeps the first current element, the null identifier
  // clears the second, 1 is found although current has no third element, and the last 9 has no
  // fallback left and gives null.
  EXPECT_EQ(record.template FromID<RuntimeTextAsset>(ids, current),
            (std::vector<RuntimeTextAsset*>{this->other, nullptr, this->text, nullptr}));
  EXPECT_EQ(record.template FromID<RuntimeTextAsset>(ids),
            (std::vector<RuntimeTextAsset*>{nullptr, nullptr, this->text, nullptr}));
  // An unset array of identifiers gives an unset result even though there are current elements to
  // fall back on.
  EXPECT_EQ(record.template FromID<RuntimeTextAsset>(std::optional<std::vector<TID>>(), current), std::nullopt);
}

TYPED_TEST(PersistentSurrogateTest, TheIdentifierMapIsResolvedOnFirstUseNotWhenARecordIsMade) {
  using TID = TypeParam;
  IOC::Unregister<IAssetDB<TID>>(&this->db);
  NodeRecord<TID> made;  // nothing registered yet: making a record must not need the map
  // This is the first moment the map is needed, and its absence is an error, not a null
  // identifier.
  EXPECT_THROW(made.ToID(this->text), VornEngine::InvalidOperationException);

  // Made while no map is registered, this record still works once there is one, because the search
  // for it waits until ToID.
  NodeRecord<TID> record;
  IOC::Register<IAssetDB<TID>>(&this->db);
  this->db.RegisterDynamicResource(TestIds::Id<TID>(1), this->text);
  EXPECT_EQ(record.ToID(this->text), TestIds::Id<TID>(1));
}

TYPED_TEST(PersistentSurrogateTest, AssignConvertsCollectionsInOrderAndKeepsNull) {
  using TID = TypeParam;
  auto twice = [](int n) { return 2 * n; };
  EXPECT_EQ(NodeRecord<TID>::Assign(std::vector<int>{1, 2, 3}, twice), (std::vector<int>{2, 4, 6}));
  // Unset and empty are kept apart: the one stays unset, the other becomes an empty vector.
  EXPECT_EQ(NodeRecord<TID>::Assign(std::optional<std::vector<int>>(), twice), std::nullopt);
  EXPECT_EQ(NodeRecord<TID>::Assign(std::optional<std::vector<int>>(std::vector<int>{}), twice),
            std::vector<int>{});
}

TYPED_TEST(PersistentSurrogateTest, PrivateFieldsAreReadAndWrittenOnlyWhenTheTypeItselfDeclaresThem) {
  using TID = TypeParam;
  using Record = NodeRecord<TID>;
  auto vault = std::make_shared<Vault>();
  // The box shares the vault and does not copy it, so writes through object can be read back from
  // vault.
  const Reflection::Value object(vault);
  EXPECT_EQ((Record::template GetPrivate<Vault, int>(object, "m_secret")), 7);
  // A lookup that fails gives the default of the requested type and does not throw. The vault's
  // fields hold 7 and 1, so a wrong hit would not pass for the expected 0.
  EXPECT_EQ((Record::template GetPrivate<Vault, int>(object, "open")), 0);        // public: not a private field
  EXPECT_EQ((Record::template GetPrivate<Vault, int>(object, "missing")), 0);
  EXPECT_EQ((Record::template GetPrivate<Vault, std::string>(object, "m_secret")), "");  // holds no string

  Record::template SetPrivate<Vault, int>(object, "m_secret", 9);
  EXPECT_EQ(vault->m_secret, 9);
  // This write and the two after it must change nothing: m_secret keeps the 9 just written and
  // open its initial 1.
  Record::template SetPrivate<Vault, std::string>(object, "m_secret", "nine");  // the field takes no string
  Record::template SetPrivate<Vault, int>(object, "open", 5);
  Record::template SetPrivate<Vault, int>(object, "missing", 5);
  EXPECT_EQ(vault->m_secret, 9);
  EXPECT_EQ(vault->open, 1);
}

TYPED_TEST(PersistentSurrogateTest, TheReferenceCacheMakesOneObjectPerValueUntilItIsCleared) {
  using TID = TypeParam;
  using Record = NodeRecord<TID>;
  int made = 0;
  // Counts its calls, which tells a freshly made object from one taken out of the cache, since the
  // returned object is the same either way.
  auto maker = [&] {
    ++made;
    return static_cast<Object*>(this->other);
  };
  // A null value resolves to null at once, without a call to the maker.
  EXPECT_EQ(Record::template ResolveReference<Object*>(static_cast<Object*>(nullptr), maker), nullptr);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(Record::template ResolveReference<Object*>(static_cast<Object*>(this->text), maker), this->other);
  EXPECT_EQ(Record::template ResolveReference<Object*>(static_cast<Object*>(this->text), maker), this->other);
  EXPECT_EQ(made, 1);

  // The other identifier type keeps a cache of its own.
  using OtherTID = std::conditional_t<std::is_same_v<TID, Guid>, std::int64_t, Guid>;
  // Clearing that cache must leave this one alone, so the next lookup is still answered without
  // the maker.
  NodeRecord<OtherTID>::ClearReferencesCache();
  EXPECT_EQ(Record::template ResolveReference<Object*>(static_cast<Object*>(this->text), maker), this->other);
  EXPECT_EQ(made, 1);

  // Without this the text object would come out of the cache, and index 0 would be missing from
  // indices below.
  Record::ClearReferencesCache();
  std::vector<Object*> values{this->text, nullptr, this->binary};
  std::vector<int> indices;
  auto byIndex = [&](int index) {
    indices.push_back(index);
    return static_cast<Object*>(this->binary);
  };
  // For a collection the maker receives the position of the element. The null at 1 is passed over,
  // so it sees 0 and 2, while the result keeps all three places.
  EXPECT_EQ(Record::template ResolveReference<Object*>(values, byIndex),
            (std::vector<Object*>{this->binary, nullptr, this->binary}));
  EXPECT_EQ(indices, (std::vector<int>{0, 2}));
  EXPECT_EQ(Record::template ResolveReference<Object*>(std::optional<std::vector<Object*>>(), byIndex), std::nullopt);
}

TYPED_TEST(PersistentSurrogateTest, NullObjectsAreGuardedAndInstantiateMakesEmptyObjects) {
  using TID = TypeParam;
  NodeRecord<TID> record;
  // Reading from an empty value and writing to one do nothing and do not throw. WriteTo hands the
  // empty value back.
  record.ReadFrom(Reflection::Value());
  EXPECT_TRUE(record.WriteTo(Reflection::Value()).IsEmpty());
  EXPECT_EQ(record.WriteTo(Reflection::Value(this->text)).EngineObject(), this->text);
  PersistentSurrogateBase::WriteSurrogateTo(nullptr, Reflection::Value(this->text));

  const Reflection::TypeInfo& textType = Reflection::TypeOf<RuntimeTextAsset>();
  // For a null type this answers false where Instantiate throws, so a caller can ask before making
  // an object.
  EXPECT_FALSE(record.CanInstantiate(nullptr));
  EXPECT_FALSE(record.CanInstantiate(&Reflection::TypeOf<PrimitiveContract<>>()));  // abstract
  EXPECT_TRUE(record.CanInstantiate(&textType));
  EXPECT_THROW(record.Instantiate(nullptr), VornEngine::ArgumentNullException);
  Reflection::Value made = record.Instantiate(&textType);
  ASSERT_NE(made.ReferenceAs<RuntimeTextAsset>(), nullptr);
  EXPECT_NE(made.EngineObject(), this->text);
  // The fixture does not know of this object, so the test has to destroy it.
  Object::DestroyImmediate(made.EngineObject());
}

}  // namespace
}  // namespace Arbelt::QvSL

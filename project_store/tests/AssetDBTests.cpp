/*
 * Runs the same checks over an AssetDB keyed by 64-bit integers and one keyed by Guids. A test
 * registers the fixture's assets under small ids as dynamic, static or scene objects, then asks in
 * both directions: ToID goes from object to id, FromID from id to object. The two directions are
 * separate entries, and several tests rely on their coming apart or being removed together. The
 * database is a member of the fixture, so each test starts with an empty one.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/formats/Guid.h"
#include "project_store/AssetDB.h"
#include "project_store/RegisterProjectStoreTypes.h"
#include "project_store/RuntimeBinaryAsset.h"
#include "project_store/RuntimeTextAsset.h"
#include "project_store/tests/AssetDBFixture.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;
using VornEngine::LogType;
using VornEngine::Object;


template <class TID>
class AssetDBTest : public TestIds::AssetDBFixture<TID> {};
using IdentifierTypes = ::testing::Types<std::int64_t, Guid>;
TYPED_TEST_SUITE(AssetDBTest, IdentifierTypes);

TYPED_TEST(AssetDBTest, NullAndUnknownIdentifiers) {
  using TID = TypeParam;
  auto& db = this->db;
  EXPECT_EQ(db.NullID(), TID{});
  EXPECT_TRUE(db.IsNullID(TID{}));
  EXPECT_FALSE(db.IsNullID(TestIds::Id<TID>(1)));
  // Null is the zero value alone, so a negative integer is an ordinary id. Guid has no counterpart
  // to check.
  if constexpr (std::is_same_v<TID, std::int64_t>) {
    EXPECT_FALSE(db.IsNullID(-1));
  }
  // CreateID only hands out an id, here the fixture's 99. It registers nothing, which is why text
  // still counts as unmapped below.
  EXPECT_EQ(db.CreateID(this->text), TestIds::Id<TID>(99));
  // Nobody registered it: it counts as dynamic and maps nothing.
  EXPECT_TRUE(db.IsDynamicResourceID(TestIds::Id<TID>(5)));
  EXPECT_FALSE(db.IsMapped(TestIds::Id<TID>(5)));
  EXPECT_FALSE(db.IsMapped(this->text));
  EXPECT_FALSE(db.IsMapped(static_cast<Object*>(nullptr)));
  EXPECT_EQ(db.ToID(this->text), TID{});
  EXPECT_EQ(db.ToID(nullptr), TID{});
  EXPECT_EQ(FromID<RuntimeTextAsset>(db, TestIds::Id<TID>(5)), nullptr);
}

TYPED_TEST(AssetDBTest, DynamicStaticAndSceneObjectsAreFoundButSceneObjectsAreNotMapped) {
  using TID = TypeParam;
  auto& db = this->db;
  db.RegisterDynamicResource(TestIds::Id<TID>(1), this->text);
  db.RegisterStaticResource(7, TestIds::Id<TID>(2), this->binary);
  db.RegisterSceneObject(TestIds::Id<TID>(3), this->other);

  EXPECT_EQ(db.ToID(this->text), TestIds::Id<TID>(1));
  EXPECT_EQ(db.ToID(this->binary), TestIds::Id<TID>(2));
  EXPECT_EQ(db.ToID(this->other), TestIds::Id<TID>(3));
  EXPECT_EQ(FromID<RuntimeTextAsset>(db, TestIds::Id<TID>(1)), this->text);
  EXPECT_EQ(FromID<RuntimeBinaryAsset>(db, TestIds::Id<TID>(2)), this->binary);
  EXPECT_EQ(FromID<RuntimeTextAsset>(db, TestIds::Id<TID>(3)), this->other);
  EXPECT_TRUE(db.IsStaticResourceID(TestIds::Id<TID>(2)));
  EXPECT_FALSE(db.IsDynamicResourceID(TestIds::Id<TID>(2)));
  EXPECT_EQ(db.GetAssetLibraryID(TestIds::Id<TID>(2)), 7);
  // Id 1 is dynamic and belongs to no library, which is reported as -1; the 7 above is the number
  // given at static registration.
  EXPECT_EQ(db.GetAssetLibraryID(TestIds::Id<TID>(1)), -1);

  for (Object* mapped : {static_cast<Object*>(this->text), static_cast<Object*>(this->binary)}) {
    EXPECT_TRUE(db.IsMapped(mapped));
    EXPECT_TRUE(db.IsMapped(db.ToID(mapped)));
  }
  // The scene object was found by ToID and FromID above, yet both forms of IsMapped deny it: being
  // found and being mapped are separate questions.
  EXPECT_FALSE(db.IsMapped(this->other));
  EXPECT_FALSE(db.IsMapped(TestIds::Id<TID>(3)));

  db.UnregisterSceneObjects();
  EXPECT_EQ(db.ToID(this->other), TID{});
  EXPECT_EQ(db.GetDynamicResources().size(), 1u);
  db.UnregisterStaticResource(TestIds::Id<TID>(2));
  EXPECT_EQ(db.ToID(this->binary), TID{});
  EXPECT_EQ(db.GetAssetLibraryID(TestIds::Id<TID>(2)), -1);
  db.UnregisterDynamicResource(TestIds::Id<TID>(1));
  EXPECT_EQ(db.ToID(this->text), TID{});
  EXPECT_TRUE(db.GetDynamicResources().empty());
}

TYPED_TEST(AssetDBTest, AWrongTypeWarnsAndTheLookupGoesOnToTheLibraryObjects) {
  using TID = TypeParam;
  auto& db = this->db;
  db.RegisterDynamicResource(TestIds::Id<TID>(1), this->text);
  // The same id may be held by a dynamic and a static object at once. The lookup meets the dynamic
  // text asset first, warns about its type, then goes on and returns the static binary one.
  db.RegisterStaticResource(4, TestIds::Id<TID>(1), this->binary);
  EXPECT_EQ(FromID<RuntimeBinaryAsset>(db, TestIds::Id<TID>(1)), this->binary);
  std::string idText;
  if constexpr (std::is_same_v<TID, std::int64_t>) {
    idText = "1";
  } else {
    idText = TestIds::Id<TID>(1).ToString();
  }
  this->ExpectLog(LogType::Warning, "AssetDB: asset with id " + idText +
                                        " has wrong type RuntimeTextAsset. Expected type is RuntimeBinaryAsset");

  db.UnregisterDynamicResource(TestIds::Id<TID>(1));
  // With the dynamic entry gone, only the binary asset answers to id 1. Its type is wrong and
  // nothing is left to try, so the result is null, again with a warning.
  EXPECT_EQ(FromID<RuntimeTextAsset>(db, TestIds::Id<TID>(1)), nullptr);
  // The integer form's warning about a library object also names the library, 4, and the asset id;
  // the Guid form's has the same wording as for a dynamic object.
  if constexpr (std::is_same_v<TID, std::int64_t>) {
    this->ExpectLog(LogType::Warning,
                    "AssetDB: asset 1 has wrong type RuntimeBinaryAsset. Expected type is RuntimeTextAsset. Asset "
                    "Library ID 4. Asset ID 1");
  } else {
    this->ExpectLog(LogType::Warning, "AssetDB: asset with id " + idText +
                                          " has wrong type RuntimeBinaryAsset. Expected type is RuntimeTextAsset");
  }
}

TYPED_TEST(AssetDBTest, ADuplicateIsRefusedWithNothingChanged) {
  using TID = TypeParam;
  using Map = typename AssetDB<TID>::ObjectMap;
  auto& db = this->db;
  db.RegisterDynamicResource(TestIds::Id<TID>(1), this->text);

  // The same identifier with a new object, and a new identifier with an object already registered.
  EXPECT_THROW(db.RegisterDynamicResource(TestIds::Id<TID>(1), this->other), VornEngine::ArgumentException);
  EXPECT_THROW(db.RegisterDynamicResource(TestIds::Id<TID>(2), this->text), VornEngine::ArgumentException);
  // An object has one instance entry whatever its kind, so a dynamic object cannot become a scene
  // object too.
  EXPECT_THROW(db.RegisterSceneObject(TestIds::Id<TID>(3), this->text), VornEngine::ArgumentException);
  EXPECT_EQ(db.ToID(this->other), TID{});
  EXPECT_FALSE(db.IsMapped(TestIds::Id<TID>(2)));
  EXPECT_FALSE(db.IsMapped(TestIds::Id<TID>(3)));
  EXPECT_TRUE(db.IsMapped(this->text));

  // A batch with one bad entry registers none of its good ones.
  EXPECT_THROW(db.RegisterDynamicResources(Map{{TestIds::Id<TID>(4), this->binary}, {TestIds::Id<TID>(5), this->text}}),
               VornEngine::ArgumentException);
  // This batch fails on a taken id, the one before it on an already registered object. Id 4 is
  // free and good in both, so a leftover would show in the checks that follow.
  EXPECT_THROW(db.RegisterSceneObjects(Map{{TestIds::Id<TID>(4), this->binary}, {TestIds::Id<TID>(1), this->other}}),
               VornEngine::ArgumentException);
  EXPECT_EQ(db.ToID(this->binary), TID{});
  EXPECT_EQ(FromID<RuntimeBinaryAsset>(db, TestIds::Id<TID>(4)), nullptr);
  EXPECT_EQ(db.GetDynamicResources().size(), 1u);

  db.RegisterStaticResource(1, TestIds::Id<TID>(6), this->binary);
  EXPECT_THROW(db.RegisterStaticResource(1, TestIds::Id<TID>(6), this->other), VornEngine::ArgumentException);
  db.RegisterStaticResource(2, TestIds::Id<TID>(7), this->binary);  // an object mapped already is tolerated
  // The first id, 6, stays the answer for the object, while id 7 is still recorded for library 2.
  EXPECT_EQ(db.ToID(this->binary), TestIds::Id<TID>(6));
  EXPECT_EQ(db.GetAssetLibraryID(TestIds::Id<TID>(7)), 2);
}

TYPED_TEST(AssetDBTest, ReplacingAnIdentifierChangesOnlyTheInstanceEntry) {
  using TID = TypeParam;
  auto& db = this->db;
  db.RegisterDynamicResource(TestIds::Id<TID>(1), this->text);
  // Each of these asks for id 1, which text already holds; binary is also unregistered and the
  // last object is null. A refusal returns false and does not throw.
  EXPECT_FALSE(db.TryToReplaceID(this->text, TestIds::Id<TID>(1)));
  EXPECT_FALSE(db.TryToReplaceID(this->binary, TestIds::Id<TID>(1)));
  EXPECT_FALSE(db.TryToReplaceID(nullptr, TestIds::Id<TID>(1)));
  EXPECT_TRUE(db.TryToReplaceID(this->text, TestIds::Id<TID>(2)));
  EXPECT_EQ(db.ToID(this->text), TestIds::Id<TID>(2));
  // Only the way from object to id has changed: text now answers 2, but the object is still stored
  // under 1 and nothing is stored under 2.
  EXPECT_EQ(FromID<RuntimeTextAsset>(db, TestIds::Id<TID>(1)), this->text);
  EXPECT_FALSE(db.IsMapped(TestIds::Id<TID>(2)));
}

TYPED_TEST(AssetDBTest, UnregisteringWarnsForDeadObjectsAndTheBatchFormsDoNot) {
  using TID = TypeParam;
  using Map = typename AssetDB<TID>::ObjectMap;
  auto& db = this->db;
  RuntimeTextAsset* doomed = VornEngine::DataAsset::Create<RuntimeTextAsset>();
  db.RegisterDynamicResource(TestIds::Id<TID>(1), doomed);
  db.RegisterDynamicResource(TestIds::Id<TID>(2), this->text);
  db.RegisterDynamicResource(TestIds::Id<TID>(3), nullptr);
  Object::DestroyImmediate(doomed);
  EXPECT_EQ(db.GetDynamicResources().size(), 3u);  // every registered one, the dead included

  db.UnregisterDynamicResource(TestIds::Id<TID>(1));
  this->ExpectLog(LogType::Warning, "obj with persistent id ");
  db.UnregisterDynamicResource(TestIds::Id<TID>(8));  // absent: nothing
  db.UnregisterDynamicResources(Map{{TestIds::Id<TID>(2), this->text}, {TestIds::Id<TID>(3), nullptr}});
  // Neither the absent id 8 nor the batch with its null object may warn.
  EXPECT_EQ(this->TakeAllLogs(LogType::Warning), 0);
  EXPECT_TRUE(db.GetDynamicResources().empty());
  EXPECT_EQ(db.ToID(this->text), TID{});
  db.RegisterDynamicResource(TestIds::Id<TID>(2), this->text);  // the instance entry went too
}

TYPED_TEST(AssetDBTest, UnloadingUnusedAssetsCallsBackOnceWhenDone) {
  int calls = 0;
  auto operation = this->db.UnloadUnusedAssets([&](VornEngine::AsyncOperation& done) {
    EXPECT_TRUE(done.IsDone());
    ++calls;
  });
  ASSERT_TRUE(operation);
  // The callback holds a reference to calls, so the operation has to finish before this test
  // returns.
  EXPECT_TRUE(this->TickUntil([&] { return operation->IsDone(); }));
  this->Tick(2, 1.0f / 30.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(operation->Completed.HasSubscribers(), false);
  // Once done, a new caller is called back at once.
  auto again = this->db.UnloadUnusedAssets(nullptr);
  EXPECT_TRUE(again);
}

}  // namespace
}  // namespace Arbelt::QvSL

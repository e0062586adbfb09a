/*
 * Checks how project identifiers are generated, composed and mapped, for 64-bit integers and for
 * GUIDs. The integer tests put a counter into the shared project state, ask the store for
 * identifiers and compare them with values built by the small bit helpers. Further tests follow
 * those identifiers into dependency lists and asset library maps. The GUID test needs no store: it
 * runs the generator and the creation functions handed to AssetDB directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/LogType.h"
#include "project_store/AssetFolderInfo.h"
#include "project_store/AssetInfo.h"
#include "project_store/GuidGenerator.h"
#include "project_store/ResourceIDs.h"
#include "project_store/tests/ProjectAsyncFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using Store64 = ProjectAsyncImpl<>;
using VornEngine::LogType;

// The one is widened before the shift because the flags used here, bits 33, 34 and 36, lie beyond
// a 32-bit integer.
constexpr std::int64_t Bit(int n) { return std::int64_t{1} << n; }
constexpr std::int32_t Counter(int high, int low) { return static_cast<std::int32_t>((high << 16) | low); }
// An ordinal sits in bits 16 to 31 and a local number in bits 0 to 15, so both must fit 16 bits or
// they would spill into their neighbours.
std::int64_t Dynamic(int ordinal, int local) { return Bit(36) | (std::int64_t{ordinal} << 16) | local; }

class Int64IdentifierTest : public ProjectAsyncTest<std::int64_t> {
 protected:
  // The open project's record with its counter at the value.
  std::shared_ptr<ProjectInfo> OpenWithCounter(std::int32_t counter) {
    // The state and the caller share this record, which lets a test read the advanced counter
    // through the returned pointer.
    auto info = std::make_shared<ProjectInfo>();
    info->AssetIdentifier = counter;
    state->SetProjectInfo(info);
    return info;
  }
};

// The counter's high half is added to 44535 to give the ordinal and its low half is the local
// number. Counter 65535 gives (44535, 65535), and the next one, 65536, gives (44536, 0). A request
// is all or nothing: when it can't be met in full, the counter stays where it was.
TEST_F(Int64IdentifierTest, IdentifiersComeFromTheCounterUntilTheDynamicRangeIsExhausted) {
  struct Case {
    std::string name;
    std::int32_t counter;
    int count;
    std::optional<std::vector<std::int64_t>> ids;  // none: exhausted
    std::int32_t counterAfter;
  };
  // The highest usable counter: 44535 + 20999 = 65534, so ordinal 65535 is never handed out.
  const std::int32_t last = Counter(20999, 65535);
  const std::vector<Case> cases = {
      {"a new project", 1, 1, std::vector{Dynamic(44535, 1)}, 2},
      {"the ordinal rolls over", 65535, 2, std::vector{Dynamic(44535, 65535), Dynamic(44536, 0)}, 65537},
      {"the last identifier", last, 1, std::vector{Dynamic(65534, 65535)}, last + 1},
      {"none left", last + 1, 1, std::nullopt, last + 1},
      {"three asked, two left", last - 1, 3, std::nullopt, last - 1},
      {"a damaged negative counter", -5, 1, std::nullopt, -5},
      {"none asked", 7, 0, std::vector<std::int64_t>{}, 7},
  };
  VornEngine::CancellationTokenSource cancelled;
  cancelled.Cancel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto info = OpenWithCounter(c.counter);
    if (c.ids) {
      // Complete at once, whatever the token says.
      auto task = store->GenerateIdentifiersAsync(c.count, cancelled.Token());
      ASSERT_TRUE(task.IsCompletedSuccessfully());
      EXPECT_EQ(task.Result(), *c.ids);
    } else {
      // Exhaustion is thrown by the call itself and not carried in the returned task, so the
      // result needs no waiting for.
      try {
        (void)store->GenerateIdentifiersAsync(c.count, {});
        ADD_FAILURE() << "no failure";
      } catch (const VornEngine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Identifiers Exhausted");
      }
      EXPECT_TRUE(TakeLog(LogType::Error, "Unable to generate identifier. Allotted Identifiers range was exhausted"));
    }
    EXPECT_EQ(info->AssetIdentifier, c.counterAfter);
  }
  // With no project open there is no counter to draw from, and the call throws as well.
  state->SetProjectInfo(nullptr);
  EXPECT_THROW((void)store->GenerateIdentifiersAsync(1, {}), VornEngine::InvalidOperationException);
}

// Parts are cut to 16 bits before they are joined, so 65536 + 7 composes like 7 and -1 becomes
// 65535. An instance ID keeps 32 bits instead, and a negative one must not extend its sign into
// the flag bits.
TEST(IdentifierComposition, KeepsTheLowSixteenBitsOfEachPartUnderItsFlag) {
  struct Case {
    std::int64_t got, expected;
  };
  const std::vector<Case> cases = {
      {Store64::ToStaticResourceID(21000, 5), Bit(34) | (std::int64_t{21000} << 16) | 5},
      {Store64::ToStaticResourceID(65536 + 7, 5), Store64::ToStaticResourceID(7, 5)},
      {Store64::ToStaticResourceID(3, 65536 + 9), Store64::ToStaticResourceID(3, 9)},
      // Ordinals of 32768 and above stay below the flag: composed unsigned.
      {Store64::ToStaticResourceID(40000, 1), Bit(34) | (std::int64_t{40000} << 16) | 1},
      {Store64::ToDynamicResourceID(65534, 65535), Bit(36) | (std::int64_t{65534} << 16) | 65535},
      {Store64::ToDynamicResourceID(-1, -1), Bit(36) | 0xFFFFFFFFll},
      {ToInstanceID(-1), Bit(33) | 0xFFFFFFFFll},
      {ToInstanceID(12), Bit(33) | 12},
      {Store64::ToOrdinal(-1), 65535},
      {Store64::ToOrdinal(AssetLibraryInfo::ToPersistentID(3, 9)), 3},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST_F(Int64IdentifierTest, DependenciesNameTheirOrdinalsOnceInTheOrderMet) {
  auto item = TextItem("Uses", 1);
  // Ordinals 3, 44535 and 3 again: the repeat is dropped and the first position kept, giving {3,
  // 44535}.
  item->DependencyIDs = std::vector<std::int64_t>{Store64::ToStaticResourceID(3, 1), Dynamic(44535, 4),
                                                  Store64::ToStaticResourceID(3, 2)};
  auto none = TextItem("Alone", 2);
  none->DependencyIDs = std::vector<std::int64_t>{};
  auto folder = std::make_shared<ProjectItem>(std::string("Folder"));
  auto task = store->ResolveDependenciesAsync({item, none, folder}, {}, {});
  // The ordinals are already filled in when the call returns; only the rest of the work waits for
  // Settle.
  EXPECT_EQ(item->AssetLibraryIDs, (std::vector<std::int32_t>{3, 44535}));
  // An empty dependency list leaves the library list unset, not set to an empty one.
  EXPECT_FALSE(none->AssetLibraryIDs);
  Settle(task);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  // The library layer loads the static library the list does not name: it says so and goes on.
  EXPECT_TRUE(TakeLog(LogType::Error, "Unable to load static library 3"));
  EXPECT_TRUE(TakeLog(LogType::Warning, "Asset Library '' was not loaded"));
}

TEST_F(Int64IdentifierTest, ALibrarysIdentifiersFollowFromItsOrdinal) {
  auto* library = VornEngine::DataAsset::Create<AssetLibraryAsset>();
  library->SetOrdinal(5);
  const std::array<RuntimeTextAsset*, 2> objects{VornEngine::DataAsset::Create<RuntimeTextAsset>(),
                                                 VornEngine::DataAsset::Create<RuntimeTextAsset>()};
  auto entry = std::make_shared<AssetInfo>("E", 0, 10);
  entry->Object = objects[0];
  // The prefab part has its own persistent ID, 20, so the one asset contributes two entries to the
  // map.
  entry->PrefabParts.push_back(PrefabPartInfo{-1, 20, objects[1], 0});
  (*library->AssetLibrary()->Folders)[1]->Assets = {entry};

  auto loaded = Await(store->LoadIDsForAssetLibraryAsync(5, library, {}));
  const std::int32_t entryID = AssetLibraryInfo::ToPersistentID(5, 10), partID = AssetLibraryInfo::ToPersistentID(5, 20);
  // Keys are persistent IDs and values are static resource IDs, both composed from ordinal 5 and
  // the same local number.
  EXPECT_EQ(loaded, (Store64::IDMap{{entryID, Store64::ToStaticResourceID(5, 10)},
                                    {partID, Store64::ToStaticResourceID(5, 20)}}));
  VornEngine::CancellationTokenSource cts;
  cts.Cancel();
  // Loading honours a cancelled token, unlike generating integer identifiers, which completes
  // regardless.
  auto refused = store->LoadIDsForAssetLibraryAsync(5, library, cts.Token());
  Settle(refused);
  EXPECT_TRUE(refused.IsCanceled());
  auto saved = store->SaveIDsForAssetLibraryAsync(5, loaded, {});
  EXPECT_FALSE(saved.IsCompleted());
  Settle(saved);
  EXPECT_TRUE(saved.IsCompletedSuccessfully());

  // The test created the library and both objects, so it destroys them itself.
  VornEngine::Object::DestroyImmediate(library);
  for (RuntimeTextAsset* object : objects) VornEngine::Object::DestroyImmediate(object);
}

class GuidIdentifierTest : public Tavrin::Testing::EngineTest {};

TEST_F(GuidIdentifierTest, TheSourceGivesFreshGuidsAFrameLaterAndTheMapsCreationFunctionsDiffer) {
  GuidGenerator generator;
  auto task = generator.GenerateAsync(3, {});
  EXPECT_FALSE(task.IsCompleted());
  // The generator finishes later, so the result may only be read after this wait; the assertion
  // stops the test if it times out.
  ASSERT_TRUE(task.Wait(std::chrono::seconds(5)));
  const auto ids = task.Result();
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(std::set<Formats::Guid>(ids.begin(), ids.end()).size(), 3u);
  // A default GUID must not appear among the results, as uniqueness alone would let one through.
  EXPECT_EQ(std::count(ids.begin(), ids.end(), Formats::Guid()), 0);
  VornEngine::CancellationTokenSource cts;
  cts.Cancel();
  auto cancelled = generator.GenerateAsync(1, cts.Token());
  ASSERT_TRUE(cancelled.Wait(std::chrono::seconds(5)));
  EXPECT_TRUE(cancelled.IsCanceled());
  // A negative count is reported through the task, which has already failed when it is returned.
  auto negative = generator.GenerateAsync(-1, {});
  EXPECT_THROW(negative.ThrowIfFailed(), VornEngine::ArgumentOutOfRangeException);

  auto* object = VornEngine::DataAsset::Create<RuntimeTextAsset>();
  AssetDB<Formats::Guid> guids(CreateGuidID);
  // The same object gets a different GUID on each call, so a GUID can't be recomputed from its
  // object, whereas the integer ID below follows from the instance ID and repeats.
  EXPECT_NE(guids.CreateID(object), guids.CreateID(object));
  AssetDB<std::int64_t> numbers(CreateInstanceID);
  EXPECT_EQ(numbers.CreateID(object), ToInstanceID(object->InstanceId()));
  EXPECT_EQ(numbers.CreateID(object), AssetDB<>().CreateID(object)) << "one composition for both maps";
  EXPECT_THROW((void)numbers.CreateID(nullptr), VornEngine::ArgumentNullException);
  VornEngine::Object::DestroyImmediate(object);
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting

// The 64-bit store's library layer: ordinals, library names, the static library list and the project's bundle
// descriptions.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "project_store/tests/BundleFixture.h"
#include "project_store/tests/ProjectAsyncFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using Layer = ProjectAsyncWithAssetLibraries<std::int64_t>;

// Checks how the 64-bit store turns an ordinal into a library kind, a name and an identifier. The
// ranges are 0 to 20999 for static libraries, 21000 to 21034 for built-in, 21035 to 23534 for
// scene and 23535 to 44534 for bundled ones. The tests on bundle descriptions save them through
// storage before opening the project, because opening is when the store takes them in.
class LibraryLayerTest : public ProjectAsyncTest<std::int64_t> {
 protected:
  // Serves as an argument to SetStaticAssetLibraries and as the body of a resource factory. The
  // order of the entries matters where two share an ordinal.
  static AssetLibrariesListAsset* List(std::vector<AssetLibraryListEntry> entries) {
    auto* list = VornEngine::DataAsset::Create<AssetLibrariesListAsset>();
    list->List = std::move(entries);
    return list;
  }
};

TEST_F(LibraryLayerTest, OrdinalKindsMeetAtTheirRangeEdges) {
  struct Case {
    std::int32_t ordinal;
    bool isStatic, builtIn, scene, bundled;
  };
  // Each kind is probed at its first and last ordinal, so a bound moved by one fails here. 44535
  // and -1 lie outside and belong to no kind.
  const std::vector<Case> cases = {
      {0, true, false, false, false},      {20999, true, false, false, false}, {21000, false, true, false, false},
      {21034, false, true, false, false},  {21035, false, false, true, false}, {23534, false, false, true, false},
      {23535, false, false, false, true},  {44534, false, false, false, true}, {44535, false, false, false, false},
      {-1, false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Layer::IsStaticLibrary(c.ordinal), c.isStatic) << c.ordinal;
    EXPECT_EQ(Layer::IsBuiltinLibrary(c.ordinal), c.builtIn) << c.ordinal;
    EXPECT_EQ(Layer::IsSceneLibrary(c.ordinal), c.scene) << c.ordinal;
    EXPECT_EQ(Layer::IsBundledLibrary(c.ordinal), c.bundled) << c.ordinal;
  }
  // The ordinal takes the upper 16 bits and the local identifier the lower 16: 21000 * 65536 + 5 =
  // 1376256005.
  EXPECT_EQ(Layer::ToPersistentID(21000, 5), 21000 * 65536 + 5);
  // 44534 is 0xADF6, which sets the sign bit, so the identifier is negative. Code that handles
  // persistent identifiers can't count on positive values.
  EXPECT_EQ(Layer::ToPersistentID(44534, 65535), static_cast<std::int32_t>(0xADF6FFFFu)) << "wraps, never overflows";
}

TEST_F(LibraryLayerTest, LibraryNamesFollowTheSettingsTheActiveSceneAndTheStaticList) {
  Layer& layer = *store;
  // The name of 7 is cut at its last ".asset", which takes ".old" along and leaves the earlier
  // ".asset" in place.
  layer.SetStaticAssetLibraries(
      List({{"Libraries/Props.asset", 3}, {"Libraries/Props.asset.asset.old", 7}, {"Libraries/Other.asset", 3}}));
  const std::string scene = "Scenes/" + VornEngine::SceneManager::GetActiveScene().Name() + "/SceneAssetLibrary";
  // The suffix is the distance from the start of the range plus one, left out for the first
  // library: 21034 - 21000 + 1 = 35. An ordinal without a name gives an empty string, not an
  // exception.
  const std::vector<std::pair<std::int32_t, std::string>> cases = {
      {3, "Libraries/Props"},  // the first entry of an ordinal wins
      {7, "Libraries/Props.asset"},
      {4, ""},
      {21000, "BuiltInAssets/BuiltInAssetLibrary"},
      {21001, "BuiltInAssets/BuiltInAssetLibrary2"},
      {21034, "BuiltInAssets/BuiltInAssetLibrary35"},
      {21035, scene},
      {21036, scene + "2"},
      {23535, ""},  // no bundle description
      {44535, ""},
  };
  for (const auto& [ordinal, name] : cases) EXPECT_EQ(layer.LibraryName(ordinal), name) << ordinal;
  // The settings replace the base name and keep the numbering: 21037 - 21035 + 1 = 3 gives
  // "Deps3".
  layer.SetBuiltInLibraryName("Built");
  layer.SetSceneDepsAssetLibraryName("Deps");
  EXPECT_EQ(layer.LibraryName(21002), "Built3");
  EXPECT_EQ(layer.LibraryName(21037), "Deps3");
  EXPECT_EQ(Await(layer.GetStaticAssetLibrariesAsync({})),
            (std::vector<std::string>{"Libraries/Props", "Libraries/Props.asset"}));
}

TEST_F(LibraryLayerTest, WithoutAListTheStaticNamesAreEmptyAndLookedForAgain) {
  Layer& layer = *store;
  // This empty result must not be remembered, since the list is registered after it and the lookup
  // below has to find it.
  EXPECT_TRUE(layer.AssetLibraryIDToLibraryName().empty());
  VornEngine::Resources::Register<AssetLibrariesListAsset>("Lists/AssetLibrariesList",
                                                          [] { return List({{"Shipped.asset", 1}}); });
  EXPECT_EQ(layer.LibraryName(1), "Shipped");
}

TEST_F(LibraryLayerTest, TwoDescriptionsOfOneOrdinalKeepTheFirstAndTheProjectStillOpens) {
  auto info = Await(storage->GetOrCreateProjectAsync("Demo", {})).first;
  for (const char* name : {"alpha", "beta"}) {
    auto bundle = std::make_shared<AssetBundleInfo>();
    bundle->UniqueName = name;
    bundle->Ordinal = 23542;
    Await(storage->SaveAsync("Demo", bundle, info, {}));
  }
  ASSERT_TRUE(Await(store->OpenProjectAsync("Demo", OpenProjectFlags::None, {})));
  EXPECT_EQ(store->LibraryName(23542), "alpha");
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Warning, "beta.qvbundle has the ordinal 23542 of alpha.qvbundle"));

  Await(store->CloseProjectAsync({}));
  EXPECT_EQ(store->LibraryName(23542), "") << "closing forgets the descriptions";
}

TEST_F(LibraryLayerTest, ABundlesOwnNumberGivesItsOrdinalOnlyInRangeAndUntakenElseTheCounterDoes) {
  auto info = Await(storage->GetOrCreateProjectAsync("Demo", {})).first;
  // "seven" holds 23535 + 7 and "zero" holds 23535 + 0, so both a bundle's own number and the
  // counter's first number run into a taken ordinal.
  for (auto [name, ordinal] : {std::pair{"seven", 23542}, std::pair{"zero", 23535}}) {
    auto bundle = std::make_shared<AssetBundleInfo>();
    bundle->UniqueName = name;
    bundle->Ordinal = ordinal;
    Await(storage->SaveAsync("Demo", bundle, info, {}));
  }
  ASSERT_TRUE(Await(store->OpenProjectAsync("Demo", OpenProjectFlags::None, {})));
  // The number in BundleID.txt is added to 23535: "8\r\n" gives 23543, its line ending ignored. A
  // number that is taken, out of range or unreadable brings a warning and an ordinal from the
  // counter; a missing one brings the counter without a warning. The cases share one store, so
  // their order decides the expected ordinals.
  struct Case {
    std::optional<std::string> bundleID;  // none: the bundle has no such asset
    std::int32_t ordinal;
    bool warned;
  };
  // In order: the counter starts at 0, whose ordinal "zero" has, and grows past what is taken.
  const std::vector<Case> cases = {
      {"7", 23536, true},  // "seven" has 23542
      {"8\r\n", 23543, false},
      {std::nullopt, 23537, false},
      {"21000", 23538, true},  // past the bundled range
      {"-3", 23539, true},
      {"x7", 23540, true},
      {"99999999999", 23541, true},
      {"20999", 44534, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "b" + std::to_string(++n);
    std::map<std::string, std::string> entries{{"note.txt", "x"}};
    if (c.bundleID) entries["BundleID.txt"] = *c.bundleID;
    BundleTesting::WriteBundle(DataFolder() / name, DataFolder() / (name + "-source"), entries);
    std::shared_ptr<VornEngine::AssetBundle> bundle = BundleTesting::OpenBundle(DataFolder() / name);
    ASSERT_TRUE(bundle) << name;
    EXPECT_EQ(store->AssignBundleOrdinal(*bundle, name), c.ordinal) << c.bundleID.value_or("none");
    EXPECT_EQ(TakeLog(VornEngine::LogType::Warning, "The asset bundle " + name + " gives the number"), c.warned)
        << c.bundleID.value_or("none");
  }
  // Six cases fell back on the counter and got the numbers 1 to 6, so 7 is next. The two bundles
  // that kept their own number did not move it.
  EXPECT_EQ(store->ProjectInfo()->BundleIdentifier, 7);

  // Number 20999 means 44534, which the last case holds, and 21000 is past the range, so the call
  // throws instead of handing out an ordinal twice.
  store->ProjectInfo()->BundleIdentifier = 20999;
  BundleTesting::WriteBundle(DataFolder() / "last", DataFolder() / "last-source", {{"note.txt", "x"}});
  std::shared_ptr<VornEngine::AssetBundle> last = BundleTesting::OpenBundle(DataFolder() / "last");
  ASSERT_TRUE(last);
  EXPECT_THROW((void)store->AssignBundleOrdinal(*last, "last"), VornEngine::InvalidOperationException);
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting

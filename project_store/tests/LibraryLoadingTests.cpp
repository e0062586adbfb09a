// Loading the libraries a project depends on: library assets by resource name, the built-in and scene chains.

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <string>

#include "platform/engine/DataAsset.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "project_store/tests/LibraryFixture.h"
#include "project_store/tests/StoreRoadsFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using VornEngine::LogType;

class LibraryLoadingTest : public StoreRoadsTest<std::int64_t> {
 protected:
  void SetUp() override {
    StoreRoadsTest<std::int64_t>::SetUp();
    Open();
  }
  static void Shipped(const std::string& name, std::vector<int> localIDs = {5}) {
    VornEngine::Resources::Register<AssetLibraryAsset>(name, [localIDs] { return LibraryObjects::Make(localIDs); });
  }
  static std::string SceneLibrary() {
    return "Scenes/" + VornEngine::SceneManager::GetActiveScene().Name() + "/SceneAssetLibrary";
  }
};

TEST_F(LibraryLoadingTest, TheChainsLoadAndRegisterEachLibraryUntilTheFirstMissingOne) {
  Shipped("BuiltInAssets/BuiltInAssetLibrary");
  Shipped("BuiltInAssets/BuiltInAssetLibrary2", {5, 6});
  Shipped("BuiltInAssets/BuiltInAssetLibrary4");  // past the gap: never reached
  Shipped(SceneLibrary());
  Await(store->LoadLibraryWithSceneDependenciesAsync({}));
  for (auto [ordinal, loaded] : {std::pair{21000, true}, {21001, true}, {21002, false}, {21003, false},
                                 {21035, true}, {21036, false}}) {
    EXPECT_EQ(store->IsLibraryLoaded(ordinal), loaded) << ordinal;
  }
  auto* second = VornEngine::Resources::Load<AssetLibraryAsset>("BuiltInAssets/BuiltInAssetLibrary2");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Ordinal(), 21001);
  EXPECT_EQ(db.ToID(LibraryObjects::Entry(*second, 1)), ProjectAsyncImpl<>::ToStaticResourceID(21001, 6));
  EXPECT_FALSE(TakeLog(LogType::Warning, "not")) << "a chain's end is no warning";

  // Both first links are loaded: nothing is loaded again.
  Await(store->LoadLibraryWithSceneDependenciesAsync({}));
  EXPECT_EQ(db.ToID(LibraryObjects::Entry(*second, 1)), ProjectAsyncImpl<>::ToStaticResourceID(21001, 6));
}

TEST_F(LibraryLoadingTest, MissingFirstLibrariesAreWarnedAboutAndNothingElseIsLoaded) {
  Await(store->LoadLibraryWithSceneDependenciesAsync({}));
  EXPECT_TRUE(TakeLog(LogType::Warning,
                      "Asset Library was not found : BuiltInAssets/BuiltInAssetLibrary. Click Tools->Qv "
                      "SaveLoad->Update Libraries."));
  EXPECT_TRUE(TakeLog(LogType::Warning, "Builtin library was not loaded"));
  EXPECT_TRUE(TakeLog(LogType::Warning, "Library with scene dependencies was not loaded"));
  EXPECT_FALSE(TakeLog(LogType::Warning, "not found")) << "the scene chain's first link has no hint";
  EXPECT_FALSE(store->IsLibraryLoaded(21000));
  EXPECT_FALSE(store->IsLibraryLoaded(21035));
}

TEST_F(LibraryLoadingTest, ALibraryAssetLoadsByNameAndRefusesALoadedOrdinalAndAResourceOfAnotherKind) {
  Shipped("Libraries/Props");
  VornEngine::Resources::Register<RuntimeTextAsset>("Libraries/Text",
                                                    [] { return VornEngine::DataAsset::Create<RuntimeTextAsset>(); });
  AssetLibraryAsset* props = Await(store->LoadAssetLibraryAsync("Libraries/Props", 3, {}));
  ASSERT_TRUE(props);
  EXPECT_FALSE(store->IsLibraryLoaded(3)) << "loading is not registering";
  EXPECT_EQ(Await(store->LoadAssetLibraryAsync("Libraries/None", 4, {})), nullptr);
  EXPECT_TRUE(TakeLog(LogType::Warning, "Asset Library was not found : Libraries/None"));
  EXPECT_EQ(Await(store->LoadAssetLibraryAsync("Libraries/None", 21002, {})), nullptr);
  EXPECT_FALSE(TakeLog(LogType::Warning, "not found")) << "a later built-in link ends its chain quietly";

  EXPECT_THROW(std::rethrow_exception(Failure(store->LoadAssetLibraryAsync("Libraries/Text", 4, {}))),
               VornEngine::InvalidCastException);
  Await(store->RegisterAssetLibraryAsync(3, props, true, {}));
  EXPECT_THROW(std::rethrow_exception(Failure(store->LoadAssetLibraryAsync("Libraries/Props", 3, {}))),
               VornEngine::ArgumentException);
  VornEngine::CancellationTokenSource cancel;
  auto cancelled = store->LoadAssetLibraryAsync("Libraries/Props", 5, cancel.Token());
  cancel.Cancel();
  Settle(cancelled);
  EXPECT_TRUE(cancelled.IsCanceled());
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting

// The 64-bit callback component's libraries: loading one by ordinal, a set side by side, and the built-in and scene
// chains a save or a dependency query waits for.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "project_store/AssetBundleLoader.h"
#include "project_store/AssetDB.h"
#include "project_store/BundleIdentifiers.h"
#include "project_store/tests/BundleFixture.h"
#include "project_store/AssetLibrariesListAsset.h"
#include "project_store/AssetItem.h"
#include "project_store/RuntimeTextAsset.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/Project.h"
#include "project_store/tests/CallbackFormFixture.h"
#include "project_store/tests/LibraryFixture.h"
#include "project_store/tests/StoreRoadsFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using VornEngine::LogType;

// The component over a library-aware asset database of its own, with two static libraries listed (4 "Trees",
// 9 "Rocks") and the scene chain named "Scenes/Demo/SceneAssetLibrary".
class ComponentLibraryTest : public WithLibraryComponent<StoreRoadsTest<std::int64_t>> {
 protected:
  // No project is opened here. Tests ship their libraries first and open one themselves where they
  // need it.
  void SetUp() override {
    WithLibraryComponent::SetUp();
    ListLibraries({{"Trees.asset", 4}, {"Rocks.asset", 9}});
    project->SetSceneDepsAssetLibraryName("Scenes/Demo/SceneAssetLibrary");
  }
  static void ShipLibrary(const std::string& name, std::vector<int> localIDs = {5}) {
    // The list is captured by copy because the library is made later, when something loads it, and
    // by then the argument is gone.
    VornEngine::Resources::Register<AssetLibraryAsset>(name, [localIDs] { return LibraryObjects::Make(localIDs); });
  }
  // The component's answer for the ordinal, once it came.
  std::optional<bool> LoadThroughComponent(std::int32_t ordinal) {
    // Stays empty if no answer comes. An empty optional equals neither true nor false, so the
    // caller's comparison fails as well.
    std::optional<bool> answer;
    project->LoadLibrary(ordinal, true, true, [&](bool loaded) { answer = loaded; });
    EXPECT_TRUE(Eventually([&] { return answer.has_value(); })) << ordinal;
    return answer;
  }
  // A dependency query, which waits for the built-in and scene chains first.
  void QueryDependencies() {
    auto* material = Made(VornEngine::Material::Create(VornEngine::Shader::Find("Standard")), "Wood");
    auto query = project->GetDependencies(material, false, {});
    // The answer to the query does not matter here, only that the chains have run by the time it
    // is done.
    Done(query);
  }
};

TEST_F(ComponentLibraryTest, ALibraryLoadsByOrdinalAndSaysWhyItDidNot) {
  ShipLibrary("Trees");
  // The number in a chain's names is the ordinal's distance from the first link plus one: 21001 -
  // 21000 + 1 = 2 gives BuiltInAssetLibrary2, and the scene chain counts in the same way from
  // 21035. The first link has no number.
  ShipLibrary("BuiltInAssets/BuiltInAssetLibrary2", {5, 6});
  ShipLibrary("Scenes/Demo/SceneAssetLibrary2");
  const struct {
    std::int32_t ordinal;
    bool loaded;
    LogType type;
    std::string log;
  } cases[] = {{4, true, LogType::Log, ""},
               {4, false, LogType::Error, "Already loaded"},
               {5, false, LogType::Error, "Unable to load static library 5"},
               {9, false, LogType::Warning, "Asset Library was not found : Rocks"},
               {21001, true, LogType::Log, ""},
               {21036, true, LogType::Log, ""}};
  // The cases share one component and depend on their order: ordinal 4 loads in the first and is
  // refused as already loaded in the second.
  for (const auto& c : cases) {
    EXPECT_EQ(LoadThroughComponent(c.ordinal), c.loaded) << c.ordinal;
    if (!c.log.empty()) {
      EXPECT_TRUE(TakeLog(c.type, c.log)) << c.ordinal;
    }
    // This asks for the state after the call and not for its answer. The refused second load of 4
    // answers false, yet the library stays loaded.
    EXPECT_EQ(libraries.IsLibraryLoaded(c.ordinal), c.ordinal != 5 && c.ordinal != 9) << c.ordinal;
  }
  auto* second = VornEngine::Resources::Load<AssetLibraryAsset>("BuiltInAssets/BuiltInAssetLibrary2");
  ASSERT_TRUE(second);
  // Index 1 is the second of the local identifiers 5 and 6 the library was shipped with, so the
  // expected identifier is made of 21001 and 6.
  EXPECT_EQ(libraries.ToID(LibraryObjects::Entry(*second, 1)), libraries.ToStaticResourceID(21001, 6));

  // A bundled ordinal the project never imported, and ordinals of no library kind, are the caller's faults.
  auto ignored = [](bool) {};
  // These faults are thrown by the call itself and do not reach the callback.
  EXPECT_THROW(project->LoadLibrary(23540, true, true, ignored), VornEngine::InvalidOperationException);
  for (std::int32_t ordinal : {44535, 65535, -1}) {
    EXPECT_THROW(project->LoadLibrary(ordinal, true, true, ignored), VornEngine::ArgumentException) << ordinal;
  }
}

TEST_F(ComponentLibraryTest, ASetOfLibrariesLoadsSideBySideAndCompletesOnceWhenAllAnswered) {
  ShipLibrary("Trees");
  ShipLibrary("BuiltInAssets/BuiltInAssetLibrary");
  int done = 0;
  project->DoLoadAssetLibraries({}, [&] { ++done; });
  // An empty set calls back before the function returns, so no tick is needed in between.
  EXPECT_EQ(done, 1) << "no ordinals complete at once";
  // 5 has no name and counts as done; 9 is named but missing.
  project->DoLoadAssetLibraries({4, 5, 9, 21000}, [&] { ++done; });
  // One callback stands for all four ordinals, and those that cannot be loaded must still count,
  // or it would never come.
  ASSERT_TRUE(Eventually([&] { return done == 2; }));
  EXPECT_TRUE(libraries.IsLibraryLoaded(4));
  EXPECT_TRUE(libraries.IsLibraryLoaded(21000));
  EXPECT_FALSE(libraries.IsLibraryLoaded(9));
  EXPECT_TRUE(TakeLog(LogType::Warning, "Asset Library 'Rocks' was not loaded"));
  // TakeLog removes the line it finds, so a second match would have to come from another library.
  EXPECT_FALSE(TakeLog(LogType::Warning, "' was not loaded")) << "only the missing library is warned about";
  EXPECT_FALSE(TakeLog(LogType::Error, "Unable to load static library 5")) << "an unnamed ordinal is not asked for";
  (void)this->TickUntil([] { return false; }, 5);
  // After some more ticks the count is unchanged, so a late answer does not complete the set a
  // second time.
  EXPECT_EQ(done, 2);
}

TEST_F(ComponentLibraryTest, TheChainsLoadEachLinkUntilTheFirstMissingOneAndWarnOnlyAboutAMissingFirst) {
  ShipLibrary("BuiltInAssets/BuiltInAssetLibrary");
  ShipLibrary("BuiltInAssets/BuiltInAssetLibrary2", {5, 6});
  ShipLibrary("BuiltInAssets/BuiltInAssetLibrary4");  // past the gap: never reached
  ShipLibrary("Scenes/Demo/SceneAssetLibrary");
  OpenThrough(*project, "P");
  QueryDependencies();
  // The link for 21002 would be BuiltInAssetLibrary3, which was not shipped. The chain ends there,
  // and 21003 stays unloaded although its library exists. The scene chain ends after its first
  // link.
  for (auto [ordinal, loaded] : {std::pair{21000, true}, {21001, true}, {21002, false}, {21003, false},
                                 {21035, true}, {21036, false}}) {
    EXPECT_EQ(libraries.IsLibraryLoaded(ordinal), loaded) << ordinal;
  }
  EXPECT_FALSE(TakeLog(LogType::Warning, "was not loaded")) << "a chain's end is no warning";
  // Loaded first links skip their chains.
  QueryDependencies();
  EXPECT_FALSE(TakeLog(LogType::Warning, "already loaded"));

  // Closing the project unloads its libraries.
  project->CloseProject();
  EXPECT_FALSE(libraries.IsLibraryLoaded(21000));
}

// Nothing is shipped, so both chains fail at their first link, and the query still completes.
TEST_F(ComponentLibraryTest, MissingFirstLinksAreWarnedAboutOnceEach) {
  OpenThrough(*project, "P");
  QueryDependencies();
  for (const char* warning : {"Builtin library was not loaded", "Library with scene dependencies was not loaded"}) {
    EXPECT_TRUE(TakeLog(LogType::Warning, warning));
    EXPECT_FALSE(TakeLog(LogType::Warning, warning)) << "once";
  }
}

TEST_F(ComponentLibraryTest, ALoadFirstLoadsTheLibrariesOfUnresolvedDependenciesAndCachesTheirObjects) {
  ShipLibrary("Trees", {5, 6});
  OpenThrough(*project, "P");
  auto* wood = Made(VornEngine::Material::Create(VornEngine::Shader::Find("Standard")), "Wood");
  auto saved = project->Save({Root()}, {{}}, {wood}, std::nullopt, {});
  Done(saved);
  ASSERT_FALSE(saved->HasError());
  ASSERT_EQ(saved->Result().size(), 1u);
  ProjectItem::Ptr item = saved->Result()[0];
  // The asset refers to a library object nothing has loaded, and (a damaged file) to an ordinal no library has.
  const std::int64_t leaf = libraries.ToStaticResourceID(4, 6);
  const std::int64_t damaged = libraries.ToStaticResourceID(50000, 1);
  std::dynamic_pointer_cast<AssetItem<>>(item)->SetDependencies(std::vector<std::int64_t>{leaf, damaged});
  // The item is unloaded so that the load below has work to do and must resolve the dependencies
  // set above.
  project->Unload({item});
  ProjectItem::Ptr cached;
  // Makes sure the object is not known beforehand, as otherwise finding it after the load would
  // prove nothing.
  ASSERT_FALSE(state->TryGetProjectItemFromCache(leaf, cached));

  auto loaded = project->Load({item}, {});
  Done(loaded);
  // An ordinal that belongs to no library kind makes LoadLibrary throw, so the load has to pass
  // over the damaged reference and still succeed.
  EXPECT_FALSE(loaded->HasError()) << loaded->Error().ErrorText;
  EXPECT_TRUE(libraries.IsLibraryLoaded(4));
  ASSERT_TRUE(state->TryGetProjectItemFromCache(leaf, cached));
  EXPECT_EQ(cached->m_name, "entry6");
  EXPECT_EQ(cached->GetTypeGuid(), project->ToGuid(&Reflection::TypeOf<RuntimeTextAsset>()));
  EXPECT_FALSE(libraries.IsLibraryLoaded(21000)) << "a load waits for no chain";
}

TEST_F(ComponentLibraryTest, ABundledLibraryLoadsFromTheProjectsDescriptionAndGoesWithItsObjectsOnClose) {
  std::filesystem::create_directories(DataFolder() / "streaming");
  AssetBundleLoader loader(DataFolder() / "streaming");
  QvCommon::IOC::Register<IAssetBundleLoader>(&loader);
  // Declared after the loader and therefore destroyed before it, so the container is not left with
  // a pointer to a dead object, even if an assertion ends the test early.
  VornEngine::ScopeGuard unregister([&loader] { QvCommon::IOC::Unregister<IAssetBundleLoader>(&loader); });
  std::shared_ptr<AssetBundleInfo> props = BundleTesting::ShipPropsBundle(DataFolder(), "props", 23542);
  {
    std::shared_ptr<VornEngine::AssetBundle> bundle = BundleTesting::OpenBundle(DataFolder() / "streaming" / "props");
    ASSERT_TRUE(bundle);
    // The bundle is opened here just to fill the description with identifiers. It is unloaded
    // together with its objects, so that the component later opens it afresh.
    GenerateIdentifiers(*bundle, *props);
    bundle->Unload(true);
  }
  // A project file naming a bundle outside the streaming folder.
  std::ofstream(DataFolder() / "outside.manifest") << "";
  BundleTesting::WriteBundle(DataFolder() / "outside", DataFolder() / "outside-source", {{"note.txt", "n"}});
  auto outside = std::make_shared<AssetBundleInfo>();
  outside->UniqueName = "../outside";
  outside->Ordinal = 23543;
  auto info = this->Await(this->storage->GetOrCreateProjectAsync("P", {})).first;
  // Both descriptions are stored before the project is opened. The component knows a bundled
  // ordinal through them, and one without a description makes LoadLibrary throw.
  for (const auto& description : {props, outside}) this->Await(this->storage->SaveAsync("P", description, info, {}));
  OpenThrough(*project, "P");

  EXPECT_EQ(LoadThroughComponent(23542), true);
  std::int32_t chairID = -1;
  for (const auto& item : *props->AssetBundleItems) {
    if (item->Path == "chair.obj") chairID = item->Id;
  }
  VornEngine::Ref<VornEngine::Object> chair =
      libraries.FromID(libraries.ToStaticResourceID(23542, chairID), Reflection::TypeOf<VornEngine::Object>());
  ASSERT_TRUE(dynamic_cast<VornEngine::SceneObject*>(chair.Get())) << "the chair by its description's identifier";

  // The project does name this ordinal, so the call does not throw. It answers false and logs an
  // error, because the bundle lies outside the streaming folder.
  EXPECT_EQ(LoadThroughComponent(23543), false);
  EXPECT_TRUE(TakeLog(LogType::Error, "Unable to load asset bundle ../outside"));
  EXPECT_FALSE(libraries.IsLibraryLoaded(23543));

  project->CloseProject();
  EXPECT_FALSE(libraries.IsLibraryLoaded(23542));
  // The reference does not keep the chair alive, so it turns false once closing the project has
  // unloaded the bundle.
  EXPECT_FALSE(chair) << "the bundle's objects went with it";
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting

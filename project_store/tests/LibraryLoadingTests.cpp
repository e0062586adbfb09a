// Loading the libraries a project depends on: library assets by resource name, the built-in and scene chains.

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <string>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "project_store/AssetBundleLoader.h"
#include "project_store/BundleIdentifiers.h"
#include "project_store/tests/BundleFixture.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "project_store/tests/LibraryFixture.h"
#include "project_store/tests/StoreRoadsFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using VornEngine::LogType;

// Follows a library from its resource name or bundle to registered objects and back out again.
// Loading by name yields the asset alone, while loading by ordinal finds the name, loads the asset
// and registers its entries in db under identifiers made from ordinal and local identifier. The
// chain tests walk the built-in and scene ranges link by link; the later ones save and reload an
// object that refers to library entries, and take libraries from bundles through a loader. Log
// checks depend on their order, because TakeLog removes the message it finds.
class LibraryLoadingTest : public StoreRoadsTest<std::int64_t> {
 protected:
  void SetUp() override {
    StoreRoadsTest<std::int64_t>::SetUp();
    Open();
  }
  static void Shipped(const std::string& name, std::vector<int> localIDs = {5}) {
    // The engine gets a factory, not a finished library, so the identifiers are captured by value:
    // the factory can run after this call has returned.
    VornEngine::Resources::Register<AssetLibraryAsset>(name, [localIDs] { return LibraryObjects::Make(localIDs); });
  }
  // The name the store gives to ordinal 21035, the first link of the scene chain. Later links add
  // a number, so 21036 is this name followed by "2".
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
  // 21002 has no resource and ends the built-in chain, so 21003 stays unloaded although
  // "BuiltInAssetLibrary4" is there for it. The scene chain starts afresh at 21035 and ends at
  // 21036.
  for (auto [ordinal, loaded] : {std::pair{21000, true}, {21001, true}, {21002, false}, {21003, false},
                                 {21035, true}, {21036, false}}) {
    EXPECT_EQ(store->IsLibraryLoaded(ordinal), loaded) << ordinal;
  }
  // Loading the name again gives the library the store registered, which the ordinal set on it
  // confirms.
  auto* second = VornEngine::Resources::Load<AssetLibraryAsset>("BuiltInAssets/BuiltInAssetLibrary2");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Ordinal(), 21001);
  // Index 1 is the entry with the local identifier 6, as the library was shipped with {5, 6}.
  EXPECT_EQ(db.ToID(LibraryObjects::Entry(*second, 1)), ProjectAsyncImpl<>::ToStaticResourceID(21001, 6));
  EXPECT_FALSE(TakeLog(LogType::Warning, "not")) << "a chain's end is no warning";

  // Both first links are loaded: nothing is loaded again.
  Await(store->LoadLibraryWithSceneDependenciesAsync({}));
  // The same object still has the same identifier, so the second call neither replaced the library
  // nor numbered its entries anew.
  EXPECT_EQ(db.ToID(LibraryObjects::Entry(*second, 1)), ProjectAsyncImpl<>::ToStaticResourceID(21001, 6));
}

TEST_F(LibraryLoadingTest, MissingFirstLibrariesAreWarnedAboutAndNothingElseIsLoaded) {
  Await(store->LoadLibraryWithSceneDependenciesAsync({}));
  // The built-in chain gives two warnings, one with the hint about the resource and one about the
  // chain as a whole. The scene chain gives just the second kind.
  EXPECT_TRUE(TakeLog(LogType::Warning,
                      "Asset Library was not found : BuiltInAssets/BuiltInAssetLibrary. Click Tools->Qv "
                      "SaveLoad->Update Libraries."));
  EXPECT_TRUE(TakeLog(LogType::Warning, "Builtin library was not loaded"));
  EXPECT_TRUE(TakeLog(LogType::Warning, "Library with scene dependencies was not loaded"));
  // The built-in message also contains "not found", but the first check above has already taken it
  // from the log, so a match here could only come from another message.
  EXPECT_FALSE(TakeLog(LogType::Warning, "not found")) << "the scene chain's first link has no hint";
  EXPECT_FALSE(store->IsLibraryLoaded(21000));
  EXPECT_FALSE(store->IsLibraryLoaded(21035));
}

TEST_F(LibraryLoadingTest, ALibraryAssetLoadsByNameAndRefusesALoadedOrdinalAndAResourceOfAnotherKind) {
  Shipped("Libraries/Props");
  VornEngine::Resources::Register<RuntimeTextAsset>("Libraries/Text",
                                                    [] { return VornEngine::DataAsset::Create<RuntimeTextAsset>(); });
  // The ordinal passed along does not number anything yet. It decides whether the load is refused
  // as a duplicate and whether a missing resource is worth a warning.
  AssetLibraryAsset* props = Await(store->LoadAssetLibraryAsync("Libraries/Props", 3, {}));
  ASSERT_TRUE(props);
  EXPECT_FALSE(store->IsLibraryLoaded(3)) << "loading is not registering";
  EXPECT_EQ(Await(store->LoadAssetLibraryAsync("Libraries/None", 4, {})), nullptr);
  EXPECT_TRUE(TakeLog(LogType::Warning, "Asset Library was not found : Libraries/None"));
  // 21002 is the third built-in link, and a chain finds its end by missing a resource, so null
  // comes back without the warning that static ordinal 4 got.
  EXPECT_EQ(Await(store->LoadAssetLibraryAsync("Libraries/None", 21002, {})), nullptr);
  EXPECT_FALSE(TakeLog(LogType::Warning, "not found")) << "a later built-in link ends its chain quietly";

  // The resource exists but is a text asset. That is an error and not a missing library, so the
  // task fails instead of giving null.
  EXPECT_THROW(std::rethrow_exception(Failure(store->LoadAssetLibraryAsync("Libraries/Text", 4, {}))),
               VornEngine::InvalidCastException);
  // Once 3 is registered, the same call that succeeded at the top of the test fails with an
  // ArgumentException.
  Await(store->RegisterAssetLibraryAsync(3, props, true, {}));
  EXPECT_THROW(std::rethrow_exception(Failure(store->LoadAssetLibraryAsync("Libraries/Props", 3, {}))),
               VornEngine::ArgumentException);
  VornEngine::CancellationTokenSource cancel;
  // Ordinal 5 is free and the resource exists, so nothing but the token can end this load. The
  // cancel comes after the call has started it and before Settle waits for it.
  auto cancelled = store->LoadAssetLibraryAsync("Libraries/Props", 5, cancel.Token());
  cancel.Cancel();
  Settle(cancelled);
  EXPECT_TRUE(cancelled.IsCanceled());
}

// A library of a mesh (local 5) and a material (local 6), for a resource factory.
AssetLibraryAsset* MeshAndMaterialLibrary() {
  auto* library = VornEngine::DataAsset::Create<AssetLibraryAsset>();
  auto* mesh = VornEngine::Mesh::Create();
  mesh->SetName("Blade");
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  auto* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  material->SetName("Steel");
  int local = 5;
  // The vector names Object* as its element type because mesh and material have different pointer
  // types. Its order fixes the identifiers and positions the test relies on: mesh 5 at index 0,
  // material 6 at index 1.
  for (VornEngine::Object* object : std::vector<VornEngine::Object*>{mesh, material}) {
    auto asset = std::make_shared<AssetInfo>(object->Name(), 0, local++);
    asset->Object = object;
    LibraryObjects::Entries(*library).push_back(asset);
  }
  return library;
}

TEST_F(LibraryLoadingTest, AnAssetDependingOnLibraryObjectsLoadsAfterReopeningWithItsLibraryFirst) {
  // The list gives ordinal 3 its resource name. It is used before and after the reopening, so the
  // test keeps it and destroys it at the very end.
  auto list = VornEngine::DataAsset::Create<AssetLibrariesListAsset>();
  list->List = {{"Libraries/Props.asset", 3}};
  store->SetStaticAssetLibraries(list);
  VornEngine::Resources::Register<AssetLibraryAsset>("Libraries/Props", &MeshAndMaterialLibrary);
  ASSERT_TRUE(Await(store->LoadLibraryAsync(3, {})));
  auto* props = VornEngine::Resources::Load<AssetLibraryAsset>("Libraries/Props");
  auto* mesh = static_cast<VornEngine::Mesh*>(LibraryObjects::Entries(*props)[0]->Object.Get());
  auto* steel = static_cast<VornEngine::Material*>(LibraryObjects::Entries(*props)[1]->Object.Get());

  auto* rig = VornEngine::SceneObject::Create("Rig");
  auto* arm = VornEngine::SceneObject::Create("Arm");
  arm->Transform()->SetParent(rig->Transform(), false);
  // The shared setters keep the reference to the library's own mesh and material. A copy would
  // have no library identifier, and the saved item would not depend on library 3.
  arm->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
  arm->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(steel);
  const ProjectItems saved = Await(store->SaveAsync({Root()}, {}, {rig}, std::nullopt, false, {}));
  // With the original gone, the rig found after loading must have been built from the saved data.
  VornEngine::Object::DestroyImmediate(rig);
  ASSERT_EQ(saved.size(), 1u);
  // Two lists are kept with the item: the ordinals of the libraries to load first, and the
  // identifiers of the single objects it refers to.
  EXPECT_EQ(saved[0]->GetAssetLibraryIDs(), (std::optional<std::vector<std::int32_t>>{{3}}));
  EXPECT_EQ(storage->GetDependencyIDs(saved[0]),
            (std::optional<std::vector<std::int64_t>>{
                {ProjectAsyncImpl<>::ToStaticResourceID(3, 5), ProjectAsyncImpl<>::ToStaticResourceID(3, 6)}}));

  // Closing releases the library; loading the template loads it again before the records are written.
  (void)Await(store->CloseProjectAsync({}));
  EXPECT_FALSE(store->IsLibraryLoaded(3));
  Open();
  store->SetStaticAssetLibraries(list);
  // Taken from the tree of the reopened project, since the saved item came from the one that was
  // closed.
  ProjectItem::Ptr item = (*Root()->Children)[0];
  const VornObjects loaded = Await(store->LoadAsync({item}, {}));
  EXPECT_TRUE(store->IsLibraryLoaded(3));
  // Closing released the library, so the earlier props, mesh and steel pointers are stale. The
  // comparisons below need the entries of the newly loaded one.
  props = VornEngine::Resources::Load<AssetLibraryAsset>("Libraries/Props");
  ASSERT_EQ(loaded.size(), 1u);
  auto* rigBack = dynamic_cast<VornEngine::SceneObject*>(loaded[0].Get());
  ASSERT_TRUE(rigBack);
  VornEngine::SceneObject* armBack = rigBack->Transform()->GetChild(0)->SceneObject();
  EXPECT_EQ(armBack->GetComponent<VornEngine::MeshFilter>()->SharedMesh(),
            LibraryObjects::Entries(*props)[0]->Object.Get());
  EXPECT_EQ(armBack->GetComponent<VornEngine::MeshRenderer>()->SharedMaterial(),
            LibraryObjects::Entries(*props)[1]->Object.Get());
  // The library objects the template refers to have items in the cache, so loading could name them.
  ProjectItem::Ptr blade;
  ASSERT_TRUE(state->TryGetProjectItemFromCache(ProjectAsyncImpl<>::ToStaticResourceID(3, 5), blade));
  EXPECT_EQ(blade->m_name, "Blade");
  EXPECT_EQ(blade->GetTypeGuid(), store->ToGuid(&Reflection::TypeOf<VornEngine::Mesh>()));
  VornEngine::Object::DestroyImmediate(list);
}

TEST_F(LibraryLoadingTest, LoadingALibraryByOrdinalSaysWhyItDidNot) {
  Shipped("BuiltInAssets/BuiltInAssetLibrary");
  ASSERT_TRUE(Await(store->LoadLibraryAsync(21000, {})));
  // A second load under the same ordinal returns false with an error and leaves the loaded library
  // in place, so callers must check the result.
  EXPECT_FALSE(Await(store->LoadLibraryAsync(21000, {})));
  EXPECT_TRUE(TakeLog(LogType::Error, "Already loaded"));
  // No static list names ordinal 4, so there is no resource to look for.
  EXPECT_FALSE(Await(store->LoadLibraryAsync(4, {})));
  EXPECT_TRUE(TakeLog(LogType::Error, "Unable to load static library 4"));
  EXPECT_FALSE(Await(store->LoadLibraryAsync(21036, {})));
  // 23600 is in the bundled range but has no description. This case throws, where the static and
  // scene ordinals above return false.
  EXPECT_THROW(std::rethrow_exception(Failure(store->LoadLibraryAsync(23600, {}))),
               VornEngine::InvalidOperationException);
  // Loading a list of ordinals reports a library that fails as a warning with its name, and the
  // call itself still completes.
  Await(store->LoadAssetLibrariesAsync({21036}, {}));
  EXPECT_TRUE(TakeLog(LogType::Warning, "Asset Library '" + SceneLibrary() + "2' was not loaded"));

  // Unloading takes the objects out of the identifier map and lets the resource go.
  auto* built = VornEngine::Resources::Load<AssetLibraryAsset>("BuiltInAssets/BuiltInAssetLibrary");
  VornEngine::Ref<VornEngine::Object> entry = LibraryObjects::Entries(*built)[0]->Object;
  ASSERT_TRUE(db.IsMapped(entry.Get()));
  Await(store->UnloadAssetLibraryAsync(21000, {}));
  EXPECT_FALSE(store->IsLibraryLoaded(21000));
  // Looked up by identifier, because the entry may no longer exist to be asked about.
  EXPECT_FALSE(db.IsMapped(ProjectAsyncImpl<>::ToStaticResourceID(21000, 5)));
  EXPECT_FALSE(VornEngine::Ref<AssetLibraryAsset>(built)) << "the resource was unloaded";
  Await(store->UnloadAssetLibraryAsync(21000, {}));  // not loaded: nothing
}

// Adds a bundle loader that reads from the "streaming" folder under the test's data folder. The
// store finds it through IOC, which is given a plain pointer, while the fixture owns the loader.
class BundleLibraryLoadingTest : public LibraryLoadingTest {
 protected:
  void SetUp() override {
    LibraryLoadingTest::SetUp();
    std::filesystem::create_directories(DataFolder() / "streaming");
    loader = std::make_unique<AssetBundleLoader>(DataFolder() / "streaming");
    QvCommon::IOC::Register<IAssetBundleLoader>(loader.get());
  }
  void TearDown() override {
    // Unregistered first, so that nothing can look up the loader any more, and destroyed after the
    // base has been torn down, so that it outlives whatever the base still closes.
    QvCommon::IOC::Unregister<IAssetBundleLoader>(loader.get());
    LibraryLoadingTest::TearDown();
    loader.reset();
  }
  // A shipped bundle of a text asset and a model, and its description saved with the project under the ordinal.
  std::shared_ptr<AssetBundleInfo> Describe(const std::string& name, std::int32_t ordinal) {
    return BundleTesting::ShipPropsBundle(DataFolder(), name, ordinal);
  }
  std::unique_ptr<AssetBundleLoader> loader;
};

TEST_F(BundleLibraryLoadingTest, ABundledLibraryLoadsFromItsDescriptionAndUnloadsWithWhatItMade) {
  std::shared_ptr<AssetBundleInfo> description = Describe("props", 23542);
  {
    std::shared_ptr<VornEngine::AssetBundle> bundle = BundleTesting::OpenBundle(DataFolder() / "streaming" / "props");
    ASSERT_TRUE(bundle);
    // Writes the identifiers of the bundle's contents into the description. The bundle is unloaded
    // right after, before the store opens the same file itself.
    GenerateIdentifiers(*bundle, *description);
    bundle->Unload(true);
  }
  Await(storage->SaveAsync("P", description, store->ProjectInfo(), {}));
  // Opened again after the save, so that the store reads the description with its identifiers.
  Open();
  ASSERT_TRUE(Await(store->LoadLibraryAsync(23542, {})));
  EXPECT_EQ(store->LibraryName(23542), "props");
  std::int32_t chairID = -1;
  for (const auto& item : *description->AssetBundleItems) {
    if (item->Path == "chair.obj") chairID = item->Id;
  }
  // The item's Id serves as the local identifier, combined with ordinal 23542 just as an entry's
  // is in a library asset.
  const std::int64_t chairStoreID = ProjectAsyncImpl<>::ToStaticResourceID(23542, chairID);
  auto* chair =
      dynamic_cast<VornEngine::SceneObject*>(db.FromID(chairStoreID, Reflection::TypeOf<VornEngine::Object>()));
  ASSERT_TRUE(chair) << "the chair's identifier from its description";
  // The Ref turns false once the object is destroyed, which the plain chair pointer could not show
  // after the unload.
  VornEngine::Ref<VornEngine::SceneObject> held = chair;
  EXPECT_TRUE(db.IsMapped(chair->Transform()));

  Await(store->UnloadAssetLibraryAsync(23542, {}));
  EXPECT_FALSE(store->IsLibraryLoaded(23542));
  EXPECT_FALSE(held) << "the bundle's objects went with it";
  EXPECT_FALSE(db.IsMapped(chairStoreID));
}

TEST_F(BundleLibraryLoadingTest, ABundleNameFromAProjectFileNeverLeavesTheStreamingFolder) {
  Describe("props", 23542);
  // The bundle and its manifest really exist beside "streaming", where "../outside" would lead.
  // The load below therefore fails because of the name and not for want of a file.
  std::ofstream(DataFolder() / "outside.manifest") << "";
  BundleTesting::WriteBundle(DataFolder() / "outside", DataFolder() / "outside-source", {{"note.txt", "n"}});
  auto description = std::make_shared<AssetBundleInfo>();
  description->UniqueName = "../outside";
  description->Ordinal = 23543;
  Await(storage->SaveAsync("P", description, store->ProjectInfo(), {}));
  Open();
  EXPECT_FALSE(Await(store->LoadLibraryAsync(23543, {})));
  // Two messages are expected: a warning that names the path and the error of the failed library
  // load.
  EXPECT_TRUE(TakeLog(LogType::Warning, "../outside"));
  EXPECT_TRUE(TakeLog(LogType::Error, "Unable to load asset bundle ../outside"));
  EXPECT_FALSE(store->IsLibraryLoaded(23543));
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting

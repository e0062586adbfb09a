// Import trees of what a library or a bundle holds, and importing their entries as project assets.

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "project_store/AssetBundleLoader.h"
#include "project_store/ImportAssetItem.h"
#include "project_store/ImportTree.h"
#include "project_store/tests/BundleFixture.h"
#include "project_store/tests/LibraryFixture.h"
#include "project_store/tests/StoreRoadsFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using Strings = std::vector<std::string>;
using VornEngine::LogType;

// The tests share a store opened by SetUp and one library listed under ordinal 3. Identifiers
// built with ToStaticResourceID(3, n) point into that library, so a different ordinal in the list
// has to be matched in the tests.
class ImportTest : public StoreRoadsTest<std::int64_t> {
 protected:
  void SetUp() override {
    StoreRoadsTest<std::int64_t>::SetUp();
    // Runs ahead of Open, so a service that a derived fixture swaps here is in place when the
    // store opens.
    BeforeOpen();
    list = VornEngine::DataAsset::Create<AssetLibrariesListAsset>();
    // The list holds the path with its extension, while Resources and LoadImportItemsAsync use the
    // same path without it.
    list->List = {{"Libraries/Paints.asset", 3}};
    VornEngine::Resources::Register<AssetLibraryAsset>("Libraries/Paints", &PaintsLibrary);
    Open();
    store->SetStaticAssetLibraries(list);
    (void)store->Events().ImportCompleted().Subscribe(
        [this](IProjectAsync*, const ProjectEventArgs<ProjectItems>& args) {
          imported.push_back(args.Payload.size());
        });
  }
  virtual void BeforeOpen() {}
  // The true argument asks for a library found through Resources; the bundle tests pass false
  // together with a bundle's name.
  ProjectItem::Ptr Tree() { return Await(store->LoadImportItemsAsync("Libraries/Paints", true, {})); }
  static Strings Describe(const ProjectItem::Ptr& root) { return DescribeImportTree<ImportAssetItem>(root); }
  // Entries come in the order Describe prints them, without the folders: in a fresh Paints tree
  // index 0 is Blue and index 1 is Red.
  static ProjectItems Entries(const ProjectItem::Ptr& root) { return ImportEntriesOf<ImportAssetItem>(root); }

  AssetLibrariesListAsset* list = nullptr;
  // Gains one element per ImportCompleted event, the number of items that event reported, so an
  // import that is refused leaves it unchanged.
  std::vector<std::size_t> imported;
};

TEST_F(ImportTest, ATreeListsNewEntriesLeavesOutImportedOnesAndNamesConflictsAfterTheProjectsAsset) {
  ProjectItem::Ptr tree = Tree();
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->Name(), "Assets");
  // A folder is described by its path alone, an entry by its path and the number of its status: 1
  // for a new entry, 2 further down for one whose identifier is taken.
  EXPECT_EQ(Describe(tree), (Strings{"Sub", "Sub/Blue.qvmat 1", "Empty", "Red.qvmat 1"}));
  EXPECT_FALSE(store->IsLibraryLoaded(3)) << "a tree does not load the library for the project";
  // Edits the tree in place; folders that still hold an entry, such as Sub, stay.
  RemoveEmptyFolders(tree);
  EXPECT_EQ(Describe(tree), (Strings{"Sub", "Sub/Blue.qvmat 1", "Red.qvmat 1"}));

  // Red imported, Blue's identifier taken by an asset of another type.
  ASSERT_EQ(Await(store->ImportAsync({Entries(tree)[1]}, {})).size(), 1u);
  store->UnloadImportItems(tree);
  // Blue has local id 6 in library 3 and Red has 5, so this is the identifier Blue would bring
  // into the project.
  const std::int64_t blue = ProjectAsyncImpl<>::ToStaticResourceID(3, 6);
  auto clash = storage->CreateAssetItem(blue, store->ToGuid(&Reflection::TypeOf<RuntimeTextAsset>()), "Clash", ".txt",
                                        Root());
  // The cache is where the store finds the project's assets by identifier, so the clash needs no
  // file on disk.
  state->AddProjectItemToCache(blue, clash);
  tree = Tree();
  // Red is gone because it is now imported under its own identifier. Blue keeps its library folder
  // and extension but shows the name of the project asset that holds its identifier.
  EXPECT_EQ(Describe(tree), (Strings{"Sub", "Sub/Clash.qvmat 2", "Empty"}));
  store->UnloadImportItems(tree);
  // Unloading releases the objects the entries refer to, while the tree and its entries remain
  // usable.
  for (const ProjectItem::Ptr& entry : Entries(tree)) EXPECT_FALSE(static_cast<ImportAssetItem&>(*entry).Object);
}

TEST_F(ImportTest, ImportingSavesEntriesInTheirFoldersOverwritesWhatTheProjectHasAndUnloadsTheLibraryAfter) {
  ProjectItem::Ptr tree = Tree();
  const ProjectItems first = Await(store->ImportAsync(Entries(tree), {}));
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0]->ToString(), "/Assets/Sub/Blue.qvmat");
  EXPECT_EQ(first[1]->ToString(), "/Assets/Red.qvmat");
  EXPECT_TRUE(Files::FileExists(P("P") + "/Assets/Sub/Blue.qvmat"));
  EXPECT_TRUE(Files::FileExists(P("P") + "/Assets/Red.qvmat.qvmeta"));
  // The saved asset keeps the library's identifier instead of getting a fresh one. That is how a
  // later import recognises it, even after a rename or a move.
  EXPECT_EQ(storage->GetID(first[1]), ProjectAsyncImpl<>::ToStaticResourceID(3, 5));
  EXPECT_FALSE(store->IsLibraryLoaded(3)) << "loaded for the import only";
  // With the library unloaded its identifier no longer resolves in the map, although the project
  // now has an asset with that identifier.
  EXPECT_FALSE(db.IsMapped(ProjectAsyncImpl<>::ToStaticResourceID(3, 5)));
  EXPECT_EQ(imported, (std::vector<std::size_t>{2}));

  // The project's Red was renamed and moved: importing it again overwrites it where it is, and its old files go
  // once the new ones are written.
  const ProjectItem::Ptr red = first[1];
  (void)Await(store->RenameAsync({red}, {"Crimson"}, {}));
  (void)Await(store->MoveAsync({red}, first[0]->Parent.lock(), {}));
  (void)Await(store->ImportAsync({Entries(tree)[1]}, {}));
  // The item held since the first import is updated rather than replaced. Its path went from
  // /Assets/Red.qvmat through /Assets/Sub/Crimson.qvmat to this one: the library's name comes
  // back, the folder chosen in the project stays.
  EXPECT_EQ(red->ToString(), "/Assets/Sub/Red.qvmat");
  // The one child left at the root is the folder Sub, since Red was moved into it.
  EXPECT_EQ(Root()->Children->size(), 1u) << "no second asset";
  EXPECT_TRUE(Files::FileExists(P("P") + "/Assets/Sub/Red.qvmat"));
  EXPECT_FALSE(Files::FileExists(P("P") + "/Assets/Red.qvmat"));
  EXPECT_FALSE(Files::FileExists(P("P") + "/Assets/Sub/Crimson.qvmat"));
  EXPECT_FALSE(Files::FileExists(P("P") + "/Assets/Sub/Crimson.qvmat.qvmeta"));
  store->UnloadImportItems(tree);
}

TEST_F(ImportTest, ANewEntryTakesANameNoOtherAssetOfItsFolderHas) {
  auto* own = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  // Same name as the library's Red but a different identifier, so the import must treat the two as
  // separate assets and cannot overwrite this one.
  own->SetName("Red");
  (void)Await(store->SaveAsync({Root()}, {}, {own}, std::nullopt, false, {}));
  VornEngine::Object::DestroyImmediate(own);
  ProjectItem::Ptr tree = Tree();
  const ProjectItems saved = Await(store->ImportAsync({Entries(tree)[1]}, {}));
  ASSERT_EQ(saved.size(), 1u);
  // The number that makes the name unique goes before the extension.
  EXPECT_EQ(saved[0]->ToString(), "/Assets/Red 1.qvmat");
  store->UnloadImportItems(tree);
}

TEST_F(ImportTest, AFailingSaveKeepsTheOldFilesAndTheTree) {
  ProjectItem::Ptr tree = Tree();
  const ProjectItems first = Await(store->ImportAsync({Entries(tree)[1]}, {}));
  const ProjectItem::Ptr red = first[0];
  (void)Await(store->RenameAsync({red}, {"Crimson"}, {}));
  // The import that follows holds Blue, which is new and needs the folder Sub, and Red, which
  // would turn Crimson back into Red. One failed write therefore has both an addition and an
  // overwrite to undo.
  serializer->FailNextRecordWrite();
  EXPECT_THROW(std::rethrow_exception(Failure(store->ImportAsync(Entries(tree), {}))), VornEngine::IOException);
  EXPECT_TRUE(Files::FileExists(P("P") + "/Assets/Crimson.qvmat")) << "nothing deleted before the save";
  EXPECT_TRUE(Files::FileExists(P("P") + "/Assets/Crimson.qvmat.qvmeta"));
  // The item's name is put back as well, so the tree and the files on disk still agree.
  EXPECT_EQ(red->ToString(), "/Assets/Crimson.qvmat");
  Strings names;
  for (const auto& child : *Root()->Children) names.push_back(child->NameExt());
  EXPECT_EQ(names, (Strings{"Crimson.qvmat"})) << "the new entry and its folder taken out again";
  store->UnloadImportItems(tree);
}

TEST_F(ImportTest, ImportRefusesBeforeWritingAnything) {
  ProjectItem::Ptr tree = Tree();
  // Copies of a valid entry with a single field changed, so the refusal can come from that field
  // alone and the tree's own entry stays intact.
  auto other = std::make_shared<ImportAssetItem>(*static_cast<ImportAssetItem*>(Entries(tree)[0].get()));
  // The first entry belongs to library 3, so this makes a request that mixes two libraries, which
  // is refused as a whole.
  other->AssetLibraryID = 4;
  auto unknown = std::make_shared<ImportAssetItem>(*static_cast<ImportAssetItem*>(Entries(tree)[0].get()));
  // A newly generated identifier matches no registered type, so the entry cannot be resolved to
  // one.
  unknown->SetTypeGuid(Formats::Guid::NewGuid());
  const auto before = Disk();
  for (const ProjectItems& entries : {ProjectItems{Entries(tree)[0], other}, ProjectItems{unknown}}) {
    EXPECT_THROW(std::rethrow_exception(Failure(store->ImportAsync(entries, {}))),
                 VornEngine::InvalidOperationException);
  }
  EXPECT_EQ(Disk(), before);
  // With a project open, a request without entries succeeds with an empty result and raises no
  // completion event.
  EXPECT_TRUE(Await(store->ImportAsync({tree}, {})).empty()) << "folders are no entries";
  EXPECT_TRUE(imported.empty());
  store->UnloadImportItems(tree);
  (void)Await(store->CloseProjectAsync({}));
  // The same kind of empty request fails once the project is closed, so the check for an open
  // project must come before the shortcut for having nothing to import.
  EXPECT_THROW(std::rethrow_exception(Failure(store->ImportAsync({}, {}))), VornEngine::InvalidOperationException);
  EXPECT_THROW(std::rethrow_exception(Failure(store->LoadImportItemsAsync("Libraries/Paints", true, {}))),
               VornEngine::InvalidOperationException);
}

// The samples' and the editor's 64-bit store resolves the library-aware map, not the generic one.
class LibraryMapImportTest : public ImportTest {
 protected:
  void BeforeOpen() override {
    QvCommon::IOC::Unregister<IAssetDB<std::int64_t>>(&db);
    QvCommon::IOC::Register<IAssetDB<std::int64_t>>(&libraryDB);
  }
  // The store keeps the map it found, so the fixture's own can go back before the store is disposed.
  void TearDown() override {
    // Mirrors BeforeOpen, so the base TearDown finds the registration that its own SetUp left.
    QvCommon::IOC::Unregister<IAssetDB<std::int64_t>>(&libraryDB);
    QvCommon::IOC::Register<IAssetDB<std::int64_t>>(&db);
    ImportTest::TearDown();
  }
  // A member of the fixture, so it is still alive when the base TearDown disposes of the store
  // that holds it.
  AssetDB<> libraryDB;
};

TEST_F(LibraryMapImportTest, ALibrarysEntriesImportAndTheMapGivesThemBackWhenTheLibraryGoes) {
  ProjectItem::Ptr tree = Tree();
  const ProjectItems saved = Await(store->ImportAsync(Entries(tree), {}));
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(storage->GetID(saved[1]), ProjectAsyncImpl<>::ToStaticResourceID(3, 5));
  EXPECT_TRUE(Files::FileExists(P("P") + "/Assets/Sub/Blue.qvmat"));
  EXPECT_TRUE(Files::FileExists(P("P") + "/Assets/Red.qvmat"));
  EXPECT_FALSE(store->IsLibraryLoaded(3));
  // Asked of the library-aware map, since that is the one the store used for this import.
  EXPECT_FALSE(libraryDB.IsMapped(ProjectAsyncImpl<>::ToStaticResourceID(3, 5)));
  store->UnloadImportItems(tree);
}

class BundleImportTest : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    const std::filesystem::path streaming = DataFolder() / "streaming";
    std::filesystem::create_directories(streaming);
    // The model has three groups, leg, seat and leg again, so chair becomes a template with parts
    // and one part name occurs twice.
    BundleTesting::WriteBundle(
        streaming / "props", DataFolder() / "props-source",
        {{"BundleID.txt", "7"},
         {"chair.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\ng leg\nf 1 2 3\ng seat\nf 1 2 3\ng leg\nf 1 2 3\n"}});
    // Opening the stream is what creates the file; its content stays empty.
    std::ofstream(streaming / "props.manifest") << "";
    loader = std::make_unique<AssetBundleLoader>(streaming);
    QvCommon::IOC::Register<IAssetBundleLoader>(loader.get());
  }
  void TearDown() override {
    // The loader is unregistered first and destroyed last, because the store is still being torn
    // down in between.
    QvCommon::IOC::Unregister<IAssetBundleLoader>(loader.get());
    ImportTest::TearDown();
    loader.reset();
  }
  std::unique_ptr<AssetBundleLoader> loader;
};

TEST_F(BundleImportTest, ABundlesTreeTakesItsOrdinalOnceAndItsTemplateStaysListedAfterImport) {
  ProjectItem::Ptr tree = Await(store->LoadImportItemsAsync("props", false, {}));
  // 23542 lies in the range 23535 to 44534, which the library map treats as bundled libraries.
  EXPECT_TRUE(TakeLog(LogType::Log, "Asset bundle props has been assigned ID 23542"));
  const Strings described = Describe(tree);
  ASSERT_FALSE(described.empty());
  ProjectItem::Ptr chair;
  for (const ProjectItem::Ptr& entry : Entries(tree)) {
    if (entry->m_name == "chair") chair = entry;
  }
  ASSERT_TRUE(chair) << ::testing::PrintToString(described);
  EXPECT_EQ(static_cast<ImportAssetItem&>(*chair).Status, ImportStatus::New);
  EXPECT_FALSE(static_cast<ImportAssetItem&>(*chair).AssetInfo->PrefabParts.empty());
  // Read straight from storage, to show that the ordinal was saved with the project when the tree
  // was loaded, before any import.
  auto stored = Await(storage->LoadAsync("P", "props", {}));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Ordinal, 23542);

  const ProjectItems saved = Await(store->ImportAsync({chair}, {}));
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_FALSE(store->IsLibraryLoaded(23542));
  EXPECT_EQ(saved[0]->ToString(), "/Assets/chair.qvprefab");
  EXPECT_TRUE(Files::FileExists(P("P") + "/Assets/chair.qvprefab"));
  store->UnloadImportItems(tree);

  // Reopened, the stored description gives the ordinal again; the template is listed, its parts the same asset's.
  (void)Await(store->CloseProjectAsync({}));
  Open();
  tree = Await(store->LoadImportItemsAsync("props", false, {}));
  // No assignment is logged the second time, because the ordinal comes from the saved description.
  EXPECT_FALSE(TakeLog(LogType::Log, "has been assigned ID"));
  // Cleared so that the entry found in the first tree cannot satisfy the assertion below.
  chair = nullptr;
  for (const ProjectItem::Ptr& entry : Entries(tree)) {
    if (entry->m_name == "chair") chair = entry;
  }
  ASSERT_TRUE(chair);
  // Still New after its import, unlike the Paints materials, which drop out of the tree once the
  // project has them.
  EXPECT_EQ(static_cast<ImportAssetItem&>(*chair).Status, ImportStatus::New);
  store->UnloadImportItems(tree);
}

TEST_F(BundleImportTest, ABundleThatCannotBeOpenedFailsTheTree) {
  // The first name has no bundle in the streaming folder; the second climbs out of that folder.
  for (const char* name : {"missing", "../props"}) {
    EXPECT_TRUE(Failure(store->LoadImportItemsAsync(name, false, {}))) << name;
  }
  (void)TakeLog(LogType::Warning, "../props");
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting

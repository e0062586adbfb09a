// The 64-bit callback component's import: trees of what a library or a bundle holds, importing their entries as
// project assets, and letting the tree's objects go.

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "project_store/AssetBundleLoader.h"
#include "project_store/AssetDB.h"
#include "project_store/AssetLibrariesListAsset.h"
#include "project_store/ImportAssetItem.h"
#include "project_store/ImportItem.h"
#include "project_store/PersistentRuntimeTextAsset.h"
#include "project_store/Project.h"
#include "project_store/ProjectAsyncImpl64.h"
#include "project_store/tests/BundleFixture.h"
#include "project_store/tests/CallbackFormFixture.h"
#include "project_store/tests/LibraryFixture.h"
#include "project_store/tests/StoreRoadsFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using VornEngine::LogType;
using ImportLines = std::vector<std::string>;

// The component over a library-aware asset database of its own, with the static library 3 "Libraries/Paints"
// listed and shipped, and the project "P" open.
class ComponentImportTest : public WithLibraryComponent<StoreRoadsTest<std::int64_t>> {
 protected:
  // Derived fixtures run this first, so their tests too start with the library list set, the
  // Paints library registered as a resource and project "P" open.
  void SetUp() override {
    WithLibraryComponent::SetUp();
    ListLibraries({{"Libraries/Paints.asset", 3}});
    VornEngine::Resources::Register<AssetLibraryAsset>("Libraries/Paints", &PaintsLibrary);
    OpenThrough(*project, "P");
    (void)project->ImportCompleted().Subscribe([this](const Error& e, const ProjectItems& items) {
      // An event is kept as its error code, a space and the item count, so a failed import, which
      // hands over no items, reads as the code followed by 0.
      events.push_back(std::to_string(e.ErrorCode) + " " + std::to_string(items.size()));
    });
  }
  // isBuiltIn picks where the path is looked up: true means an asset library among the resources,
  // false a bundle in the streaming folder. A failed load is recorded but does not stop the test,
  // so a caller that goes on to use the tree should assert it first.
  ProjectItem::Ptr TreeOf(const std::string& path, bool isBuiltIn) {
    auto tree = project->LoadImportItems(path, isBuiltIn, {});
    Done(tree);
    EXPECT_FALSE(tree->HasError()) << tree->Error().ErrorText;
    return tree->Result();
  }
  ProjectItem::Ptr Tree() { return TreeOf("Libraries/Paints", true); }
  // For imports that are meant to succeed. Tests of failing imports call Import themselves,
  // because an error here already counts as a test failure.
  ProjectItems ImportNow(const ProjectItems& entries) {
    auto imported = project->Import(entries, {});
    Done(imported);
    EXPECT_FALSE(imported->HasError()) << imported->Error().ErrorText;
    return imported->Result();
  }
  static ImportLines Lines(const ProjectItem::Ptr& root) { return DescribeImportTree<ImportItem>(root); }
  static ProjectItems EntriesOf(const ProjectItem::Ptr& root) { return ImportEntriesOf<ImportItem>(root); }
  // The cast is unchecked, so the item must come from the component's own tree. The task store's
  // trees hold ImportAssetItem entries, and code that meets both forms has to try a dynamic_cast
  // first, as ChairParts does.
  static ImportItem& AsEntry(const ProjectItem::Ptr& item) { return static_cast<ImportItem&>(*item); }

  // Filled by the subscription made in SetUp and never emptied by the fixture; a test that
  // compares the whole list clears it before the import it looks at.
  std::vector<std::string> events;
};

// The same library is listed against two states of the project: first with nothing imported, then
// with Red imported and Blue's identifier in use. The number behind an entry changes from 1 to 2
// when its identifier is taken by an asset of another type.
TEST_F(ComponentImportTest, ATreeListsNewEntriesWithoutEmptyFoldersLeavesOutImportedOnesAndNamesConflicts) {
  ProjectItem::Ptr tree = Tree();
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->Name(), "Assets");
  // A folder comes before what it holds, and Sub comes before Red. EntriesOf skips the folders, so
  // index 0 is Blue (local identifier 6) and index 1 is Red (local identifier 5), an order the
  // other tests rely on.
  EXPECT_EQ(Lines(tree), (ImportLines{"Sub", "Sub/Blue.qvmat 1", "Red.qvmat 1"})) << "the empty folder is removed";
  const ProjectItems entries = EntriesOf(tree);
  EXPECT_EQ(entries[1]->ItemID(), ProjectAsyncImpl<>::ToStaticResourceID(3, 5));
  EXPECT_FALSE(libraries.IsLibraryLoaded(3)) << "a tree does not load the library for the project";

  // Red imported, Blue's identifier taken by an asset of another type.
  ASSERT_EQ(ImportNow({entries[1]}).size(), 1u);
  project->UnloadImportItems(tree);
  // The test's own pointers keep the entries alive past the unload, which shows that unloading
  // clears Object on the entries themselves and does not merely drop the tree.
  for (const ProjectItem::Ptr& entry : entries) EXPECT_FALSE(AsEntry(entry).Object);
  const std::int64_t blue = ProjectAsyncImpl<>::ToStaticResourceID(3, 6);
  // The clashing asset is put into the identifier cache alone, with no file and no place in the
  // folder tree. That is enough for a conflict, since the new tree finds the taken identifier
  // through the cache.
  auto clash = std::make_shared<AssetItem<std::int64_t>>();
  clash->SetItemID(blue);
  clash->SetName("Clash");
  clash->SetTypeGuid(project->ToGuid(&Reflection::TypeOf<RuntimeTextAsset>()));
  state->AddProjectItemToCache(blue, clash);
  tree = Tree();
  // Red is gone because the project already has it with the same type. Blue's entry takes the name
  // of the asset that holds its identifier but keeps its own extension, hence Clash.qvmat.
  EXPECT_EQ(Lines(tree), (ImportLines{"Sub", "Sub/Clash.qvmat 2"}));
  project->UnloadImportItems(tree);

  // A null root is reported in the log and does not throw.
  project->UnloadImportItems(nullptr);
  EXPECT_TRUE(TakeLog(LogType::Error, "importItemsRoot == null"));
}

// Each faulty entry is a copy of Blue with one property changed, so every case fails for a single
// reason and the entries of the tree itself stay as they were loaded.
TEST_F(ComponentImportTest, TreesAndImportsThatCannotRunCompleteWithTheirErrorsEventIncluded) {
  ProjectItem::Ptr tree = Tree();
  const ProjectItems entries = EntriesOf(tree);
  auto other = std::make_shared<ImportItem>(AsEntry(entries[0]));
  // entries[0] belongs to ordinal 3 and this copy to ordinal 4, so importing the two together
  // mixes two libraries.
  other->SetItemID(ProjectAsyncImpl<>::ToStaticResourceID(4, 6));
  auto unknown = std::make_shared<ImportItem>(AsEntry(entries[0]));
  unknown->SetTypeGuid(Formats::Guid::NewGuid());
  auto badPart = std::make_shared<ImportItem>(AsEntry(entries[0]));
  auto part = std::make_shared<PrefabPart>();
  // The part's identifier lies in the entry's own library 3. What makes it unfit is its type,
  // which is left unset.
  part->PartID = ProjectAsyncImpl<>::ToStaticResourceID(3, 9);
  badPart->SetParts(std::vector<std::shared_ptr<PrefabPart>>{part});
  auto missing = std::make_shared<ImportItem>(AsEntry(entries[0]));
  missing->SetItemID(ProjectAsyncImpl<>::ToStaticResourceID(7, 1));  // a static ordinal the list does not name
  // Compared again after the loop, to show that none of the four failures wrote or removed a file.
  const auto before = Disk();
  const struct {
    ProjectItems entries;
    std::int32_t code;
    std::string text;
  } cases[] = {{{entries[0], other}, Error::E_InvalidOperation, "Unable to import more then one AssetLibrary"},
               {{unknown}, Error::E_InvalidOperation, "Type of import item is invalid"},
               {{badPart}, Error::E_InvalidOperation, "Type of import item part is invalid"},
               {{missing}, Error::E_NotFound, "Unable to load library with ordinal 7"}};
  // A failure has to arrive by three ways with the same error: the callback, the handle and the
  // ImportCompleted event.
  for (const auto& c : cases) {
    events.clear();
    std::string called;
    auto imported = project->Import(c.entries, [&](const Error& e, const ProjectItems&) { called = e.ErrorText; });
    Done(imported);
    EXPECT_EQ(imported->Error().ErrorCode, c.code) << c.text;
    EXPECT_EQ(imported->Error().ErrorText, c.text);
    EXPECT_EQ(called, c.text);
    // Comparing the whole list also proves that a failed import raises its event exactly once.
    EXPECT_EQ(events, (std::vector<std::string>{std::to_string(c.code) + " 0"})) << c.text;
  }
  EXPECT_EQ(Disk(), before);
  (void)TakeLog(LogType::Error, "Unable to load static library 7");
  // The tree's root is a folder. It is passed over, which leaves nothing to import, and an import
  // of nothing succeeds with an empty result.
  auto folders = project->Import({tree}, {});
  Done(folders);
  EXPECT_FALSE(folders->HasError());
  EXPECT_TRUE(folders->Result().empty()) << "folders are no entries";

  auto notFound = project->LoadImportItems("Libraries/Nothing", true, {});
  Done(notFound);
  EXPECT_EQ(notFound->Error().ErrorCode, Error::E_NotFound);
  EXPECT_EQ(notFound->Error().ErrorText, "Built-in asset library Libraries/Nothing not found");
  project->UnloadImportItems(tree);

  // Neither operation is waited for below: without an open project both must already carry their
  // error when the call returns. The import list is empty, so the check for an open project comes
  // before any look at the entries.
  project->CloseProject();
  auto closedTree = project->LoadImportItems("Libraries/Paints", true, {});
  auto closedImport = project->Import({}, {});
  for (const Error& error : {closedTree->Error(), closedImport->Error()}) {
    EXPECT_EQ(error.ErrorCode, Error::E_InvalidOperation);
    EXPECT_EQ(error.ErrorText, "Unable to load asset library. Open project first");
  }
}

TEST_F(ComponentImportTest, ImportingSavesEntriesInTheirFoldersOverwritesInPlaceAndUnloadsTheLibraryAfter) {
  ProjectItem::Ptr tree = Tree();
  // With a preview on each entry the first import has no reason to log "Preview is null", which is
  // checked further down. The second import clears Red's preview to bring that warning about.
  for (const ProjectItem::Ptr& entry : EntriesOf(tree)) entry->SetPreview(std::vector<std::uint8_t>{1});
  // The completion order: callback, handle, event, then the next operation.
  std::vector<std::string> order;
  // Declared ahead of the two lambdas, which capture it by reference to ask whether the handle has
  // completed. They test it for null because it stays empty until Import has returned.
  IProject::Handle<ProjectItems> imported;
  (void)project->ImportCompleted().Subscribe([&](const Error&, const ProjectItems&) {
    // The handle must already be completed when the event is raised, so that a subscriber can read
    // the result from it.
    order.push_back(imported && imported->IsCompleted() ? "event" : "early event");
  });
  imported = project->Import(EntriesOf(tree), [&](const Error&, const ProjectItems&) {
    // The reverse holds for the callback, which runs while the handle is still open.
    order.push_back(imported && imported->IsCompleted() ? "late callback" : "callback");
  });
  // This is queued right behind the import. Operations run in turn, so waiting for this one covers
  // the import as well, and its result can be read below without a wait of its own.
  auto next = project->GetAssetItemsIn({Root()}, [&](const Error&, const ProjectItems&) { order.push_back("next"); });
  Done(next);
  EXPECT_EQ(order, (std::vector<std::string>{"callback", "event", "next"}));
  const ProjectItems first = imported->Result();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0]->ToString(), "/Assets/Sub/Blue.qvmat");
  EXPECT_EQ(first[1]->ToString(), "/Assets/Red.qvmat");
  EXPECT_TRUE(Files::FileExists(P("P") + "/Assets/Red.qvmat.qvmeta"));
  EXPECT_EQ(first[1]->ItemID(), ProjectAsyncImpl<>::ToStaticResourceID(3, 5));
  EXPECT_FALSE(libraries.IsLibraryLoaded(3)) << "loaded for the import only";
  EXPECT_FALSE(TakeLog(LogType::Warning, "Preview is null"));

  // The project's Red was renamed: importing it again overwrites it where it is, and its old files go once the new
  // ones are written.
  const ProjectItem::Ptr red = first[1];
  // Rename takes the old name as its argument and the new one from the item, so the name has to be
  // set before the call.
  red->SetName("Crimson");
  auto renamed = project->Rename(red, "Red", {});
  Done(renamed);
  ASSERT_FALSE(renamed->HasError());
  AsEntry(EntriesOf(tree)[1]).SetPreview(std::nullopt);
  (void)ImportNow({EntriesOf(tree)[1]});
  EXPECT_TRUE(TakeLog(LogType::Warning, "Preview is null. Import item: Red Id: " +
                                            std::to_string(ProjectAsyncImpl<>::ToStaticResourceID(3, 5))));
  // The test still holds the item from the first import, and that same item now has the entry's
  // name again. The import found it by identifier and wrote into it, although its name had become
  // Crimson.
  EXPECT_EQ(red->ToString(), "/Assets/Red.qvmat");
  // The two children are the folder Sub and Red.
  EXPECT_EQ(Root()->Children->size(), 2u) << "no second asset";
  EXPECT_TRUE(Files::FileExists(P("P") + "/Assets/Red.qvmat"));
  EXPECT_FALSE(Files::FileExists(P("P") + "/Assets/Crimson.qvmat"));
  EXPECT_FALSE(Files::FileExists(P("P") + "/Assets/Crimson.qvmat.qvmeta"));
  project->UnloadImportItems(tree);
}

// Each form imports the same two entries into a project of its own, and the files under Assets are
// then compared.
TEST_F(ComponentImportTest, TheComponentAndTheTaskStoreImportTheSameFiles) {
  // The task store is given the component's list, so that both resolve the library path to the
  // same ordinal and give the assets the same identifiers.
  store->SetStaticAssetLibraries(project->StaticAssetLibraries());
  Open("ByTask");
  ProjectItem::Ptr byTask = Await(store->LoadImportItemsAsync("Libraries/Paints", true, {}));
  ASSERT_EQ(Await(store->ImportAsync(ImportEntriesOf<ImportAssetItem>(byTask), {})).size(), 2u);
  store->UnloadImportItems(byTask);
  OpenThrough(*project, "ByComponent");
  ProjectItem::Ptr byComponent = Tree();
  ASSERT_EQ(ImportNow(EntriesOf(byComponent)).size(), 2u);
  project->UnloadImportItems(byComponent);

  // The project records differ in their counters; the assets are alike, byte for byte.
  auto assetsOf = [this](const std::string& name) {
    std::map<std::string, std::string> files = ProjectFiles(name);
    std::erase_if(files, [](const auto& file) { return !file.first.starts_with("Assets"); });
    return files;
  };
  const auto expected = assetsOf("ByTask");
  EXPECT_EQ(assetsOf("ByComponent"), expected);
  // Two assets with a data file and a record each make four files. Without this lower bound two
  // empty projects would also compare equal.
  EXPECT_GE(expected.size(), 4u);
}

// The import that fails holds both kinds of work: Blue is new and needs the folder Sub, while Red
// overwrites an asset since renamed to Crimson. Both must be undone in memory and on disk.
TEST_F(ComponentImportTest, AFailingSaveKeepsTheOldFilesAndTheTreeAndStillUnloadsTheLibrary) {
  ProjectItem::Ptr tree = Tree();
  const ProjectItem::Ptr red = ImportNow({EntriesOf(tree)[1]})[0];
  red->SetName("Crimson");
  auto renamed = project->Rename(red, "Red", {});
  Done(renamed);
  // Set after the rename has finished, because it strikes the next record write, whichever
  // operation makes it.
  serializer->FailNextRecordWrite();
  auto failed = project->Import(EntriesOf(tree), {});
  Done(failed);
  EXPECT_TRUE(failed->HasError());
  EXPECT_TRUE(TakeLog(LogType::Error, "Unable to create asset"));
  EXPECT_TRUE(Files::FileExists(P("P") + "/Assets/Crimson.qvmat")) << "nothing deleted before the save";
  EXPECT_TRUE(Files::FileExists(P("P") + "/Assets/Crimson.qvmat.qvmeta"));
  // The overwrite had set the item's name to Red, so the undo has to restore the name as well as
  // the files.
  EXPECT_EQ(red->ToString(), "/Assets/Crimson.qvmat");
  ImportLines names;
  for (const auto& child : *Root()->Children) names.push_back(child->NameExt());
  EXPECT_EQ(names, (ImportLines{"Crimson.qvmat"})) << "the new entry and its folder taken out again";
  EXPECT_FALSE(libraries.IsLibraryLoaded(3));
  project->UnloadImportItems(tree);
}

// A bundle of a model and its number "BundleID" 7 in the streaming folder.
class ComponentBundleImportTest : public ComponentImportTest {
 protected:
  // The source files go to a folder beside the streaming folder, so that the loader finds just the
  // built bundle. The model has two groups, leg and seat.
  void SetUp() override {
    ComponentImportTest::SetUp();
    const std::filesystem::path streaming = DataFolder() / "streaming";
    std::filesystem::create_directories(streaming);
    BundleTesting::WriteBundle(streaming / "props", DataFolder() / "props-source",
                               {{"BundleID.txt", "7"},
                                {"chair.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\ng leg\nf 1 2 3\ng seat\nf 1 2 3\n"}});
    std::ofstream(streaming / "props.manifest") << "";
    loader = std::make_unique<AssetBundleLoader>(streaming);
    // The container is given a plain pointer, so the fixture keeps ownership and must keep the
    // loader alive for as long as it is registered.
    QvCommon::IOC::Register<IAssetBundleLoader>(loader.get());
  }
  // The loader is unregistered first but destroyed last, so it still exists while the base fixture
  // shuts down.
  void TearDown() override {
    QvCommon::IOC::Unregister<IAssetBundleLoader>(loader.get());
    ComponentImportTest::TearDown();
    loader.reset();
  }
  // The entry of either form's tree.
  static ProjectItem::Ptr Named(const ProjectItem::Ptr& tree, const std::string& name) {
    ProjectItem::Ptr named;
    ProjectItem::Foreach(tree, [&](const ProjectItem::Ptr& item) {
      if (!item->IsFolder() && item->m_name == name) named = item;
    });
    return named;
  }
  // The chair's parts as the entry of either form names them.
  static std::vector<std::int64_t> ChairParts(const ProjectItem::Ptr& chair) {
    // The task store's entry holds a part's number within its library, which has to be joined with
    // the library's ordinal. The component's entry holds the full identifier already. Both come
    // out as full identifiers and can be compared.
    std::vector<std::int64_t> parts;
    if (auto* byTask = dynamic_cast<ImportAssetItem*>(chair.get())) {
      for (const PrefabPartInfo& part : byTask->AssetInfo->PrefabParts) {
        parts.push_back(ProjectAsyncImpl<>::ToStaticResourceID(byTask->AssetLibraryID, part.PersistentID));
      }
    } else {
      const AssetItem<>::PartList list = AsEntry(chair).Parts();
      for (const auto& part : *list) parts.push_back(part->PartID);
    }
    return parts;
  }
  // An earlier import of the chair under an identifier the bundle no longer gives it: the template where the chair
  // goes, holding the chair's parts, written into the open project's files.
  void WriteOlderChair(const std::string& name, const std::vector<std::int64_t>& parts) {
    // This goes straight to the storage, past both stores, so an open project does not know of the
    // chair until it is opened again.
    auto older = Asset("chair", ".qvprefab", ProjectAsyncImpl<>::ToStaticResourceID(23542, 900));
    // The embedded identifiers are what ties the older chair to the bundle's. Its own identifier
    // ends in local number 900 and would match nothing.
    older->EmbeddedIDs = parts;
    auto record = std::make_shared<PersistentRuntimeTextAsset<std::int64_t>>();
    record->Text = "the older chair";
    auto info = Await(storage->GetOrCreateProjectAsync(name, {})).first;
    Await(storage->SaveAsync(name, {"/Assets"}, {older}, {record}, info, false, {}));
  }
  // How many of the project's assets hold each part, as the task store reads them on opening.
  std::map<std::int64_t, int> HoldersOf(const std::string& name, const std::vector<std::int64_t>& parts) {
    // This opens the named project in the task store and leaves it open. A part that no asset
    // holds is missing from the result instead of counting 0, so callers also check that the map
    // is not empty.
    Open(name);
    std::map<std::int64_t, int> holders;
    for (const ProjectItem::Ptr& item : Root()->Flatten(true, false)) {
      // An asset holds its own identifier and the embedded ones. Both are looked at, as a part may
      // be recorded either way.
      std::vector<std::int64_t> held{storage->GetID(item)};
      if (auto embedded = storage->GetEmbeddedIDs(item)) held.insert(held.end(), embedded->begin(), embedded->end());
      for (std::int64_t id : held) {
        if (std::find(parts.begin(), parts.end(), id) != parts.end()) ++holders[id];
      }
    }
    return holders;
  }
  std::unique_ptr<AssetBundleLoader> loader;
};

// Both forms over the one library-aware map, as the application sets them up: the task store then knows the
// bundle's parts by their library identifiers too. A template saved whole writes its parts' identifiers.
class SharedMapBundleImportTest : public ComponentBundleImportTest {
 protected:
  void SetUp() override {
    ComponentBundleImportTest::SetUp();
    QvSLSettings::SerializeAssetLibraryPrefabs = true;
    // The registration is swapped after the base fixture has set itself up, and swapped back
    // before the base teardown, which thus meets the registration its own setup left.
    QvCommon::IOC::Unregister<IAssetDB<std::int64_t>>(&db);
    QvCommon::IOC::Register<IAssetDB<std::int64_t>>(&libraries);
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<IAssetDB<std::int64_t>>(&libraries);
    QvCommon::IOC::Register<IAssetDB<std::int64_t>>(&db);
    ComponentBundleImportTest::TearDown();
  }
};

TEST_F(SharedMapBundleImportTest, AConflictingTemplateReplacesTheAssetHoldingItsPartsAlikeInBothForms) {
  // Each form: the project holds an older chair; the bundle's chair is listed as a conflict and imported.
  struct Form {
    // Serves as the name of the project the form works in and as the label in failure messages.
    std::string name;
    std::function<void()> open;
    std::function<ProjectItem::Ptr()> tree;
    std::function<ProjectItems(const ProjectItems&)> import;
    std::function<void(const ProjectItem::Ptr&)> unload;
  };
  const Form forms[] = {
      {"ByTask", [this] { Open("ByTask"); },
       [this] { return Await(store->LoadImportItemsAsync("props", false, {})); },
       [this](const ProjectItems& entries) { return Await(store->ImportAsync(entries, {})); },
       [this](const ProjectItem::Ptr& tree) { store->UnloadImportItems(tree); }},
      {"ByComponent", [this] { OpenThrough(*project, "ByComponent"); }, [this] { return TreeOf("props", false); },
       [this](const ProjectItems& entries) { return ImportNow(entries); },
       [this](const ProjectItem::Ptr& tree) { project->UnloadImportItems(tree); }},
  };
  // Declared outside the loop because the reopened projects are checked with it afterwards. The
  // last form's list serves for both, as the two forms give the parts the same identifiers.
  std::vector<std::int64_t> parts;
  for (const Form& form : forms) {
    form.open();
    ProjectItem::Ptr tree = form.tree();
    ASSERT_TRUE(Named(tree, "chair")) << form.name;
    // The first tree is loaded just to learn the part identifiers. It is unloaded before the older
    // chair is written, and the project is then reopened to read that chair.
    parts = ChairParts(Named(tree, "chair"));
    ASSERT_FALSE(parts.empty());
    form.unload(tree);
    WriteOlderChair(form.name, parts);
    form.open();
    tree = form.tree();
    ProjectItem::Ptr chair = Named(tree, "chair");
    ASSERT_TRUE(chair) << form.name;
    const auto* entry = dynamic_cast<ImportAssetItem*>(chair.get());
    EXPECT_EQ(entry ? entry->Status : AsEntry(chair).Status, ImportStatus::Conflict) << form.name;
    const ProjectItems saved = form.import({chair});
    ASSERT_EQ(saved.size(), 1u) << form.name;
    // The new path is chosen while chair.qvprefab still exists, so the asset gets a numbered name.
    // The older files are removed after the new ones are saved.
    EXPECT_EQ(saved[0]->ToString(), "/Assets/chair 1.qvprefab") << "the older chair's files are no place to write";
    EXPECT_EQ(state->RootFolder()->Children->size(), 1u) << form.name << ": the older chair left the tree";
    for (std::int64_t part : parts) {
      ProjectItem::Ptr cached;
      // A part may be absent from the cache, but if it is there it must lead to the new asset and
      // no longer to the older chair.
      EXPECT_TRUE(!state->TryGetProjectItemFromCache(part, cached) || cached == saved[0]) << form.name;
    }
    form.unload(tree);
    EXPECT_FALSE(Files::FileExists(P(form.name) + "/Assets/chair.qvprefab")) << form.name;
    EXPECT_FALSE(Files::FileExists(P(form.name) + "/Assets/chair.qvprefab.qvmeta")) << form.name;
  }
  for (const Form& form : forms) {
    const std::map<std::int64_t, int> holders = HoldersOf(form.name, parts);
    EXPECT_FALSE(holders.empty()) << form.name << ": the chair holds its parts";
    // A count of 2 would mean that the replaced chair or its record survived on disk and claims
    // the part beside the new one.
    for (const auto& [part, count] : holders) EXPECT_EQ(count, 1) << form.name << ": part " << part << " once reopened";
  }
  auto assetsOf = [this](const std::string& name) {
    std::map<std::string, std::string> files = ProjectFiles(name);
    std::erase_if(files, [](const auto& file) { return !file.first.starts_with("Assets"); });
    return files;
  };
  EXPECT_EQ(assetsOf("ByComponent"), assetsOf("ByTask"));
}

// The older chair is taken out of the project to make room for the new one. If the save then
// fails, the folder, the identifier cache and the files must all have it back.
TEST_F(SharedMapBundleImportTest, AFailingImportGivesTheReplacedAssetBackWithItsFiles) {
  Open("P");
  ProjectItem::Ptr tree = Await(store->LoadImportItemsAsync("props", false, {}));
  const std::vector<std::int64_t> parts = ChairParts(Named(tree, "chair"));
  store->UnloadImportItems(tree);
  WriteOlderChair("P", parts);
  Open("P");
  tree = Await(store->LoadImportItemsAsync("props", false, {}));
  // Taken once the tree is loaded, because loading a bundle's tree stores the bundle's description
  // in the project.
  const auto before = Disk();
  auto listed = [this] {
    ImportLines names;
    for (const auto& child : *Root()->Children) names.push_back(child->NameExt());
    return names;
  };
  const ImportLines listedBefore = listed();
  serializer->FailNextRecordWrite();
  EXPECT_TRUE(Failure(store->ImportAsync({Named(tree, "chair")}, {})));
  store->UnloadImportItems(tree);
  EXPECT_EQ(listed(), listedBefore) << "the older chair back in its place, nothing new";
  for (std::int64_t part : parts) {
    ProjectItem::Ptr cached;
    // The parts must be in the cache again and lead to the older chair, whose name has no number.
    EXPECT_TRUE(state->TryGetProjectItemFromCache(part, cached) && cached->NameExt() == "chair.qvprefab");
  }
  // The searched text is the start of both the data file's name and its record's, so one filter
  // keeps the pair and drops the rest of the disk.
  auto olderFiles = [](std::map<std::string, std::string> files) {
    std::erase_if(files,
                  [](const auto& file) { return file.first.find("/Assets/chair.qvprefab") == std::string::npos; });
    return files;
  };
  EXPECT_EQ(olderFiles(Disk()), olderFiles(before));
  EXPECT_GE(olderFiles(before).size(), 2u) << "the data file and its record";
}

// Runs through the life of a bundle's ordinal: assigned and stored when the tree is first loaded,
// used for the import, then read back after reopening.
TEST_F(ComponentBundleImportTest, ABundlesTreeTakesItsOrdinalOnceListsTemplatePartsAndItsObjectsGoWithTheTree) {
  ProjectItem::Ptr tree = TreeOf("props", false);
  EXPECT_TRUE(TakeLog(LogType::Log, "Asset bundle props has been assigned ID 23542"));
  ProjectItem::Ptr chair = Named(tree, "chair");
  ASSERT_TRUE(chair) << ::testing::PrintToString(Lines(tree));
  EXPECT_EQ(AsEntry(chair).Status, ImportStatus::New);
  const AssetItem<>::PartList parts = AsEntry(chair).Parts();
  ASSERT_TRUE(parts && !parts->empty());
  for (const auto& part : *parts) {
    // ToOrdinal works on 32 bits, so the 64-bit identifier is cut to its lower half first.
    EXPECT_EQ(ProjectAsyncImpl<>::ToOrdinal(static_cast<std::int32_t>(part->PartID)), 23542);
    EXPECT_FALSE(part->TypeGuid.IsEmpty());
  }
  EXPECT_EQ((*parts)[0]->ParentID, chair->ItemID()) << "the first part sits on the template's own object";
  // This reference does not keep the object alive. It turns false once the object is destroyed,
  // which is how the end of the test's first half sees the object go with the tree.
  VornEngine::Ref<VornEngine::Object> made = AsEntry(chair).Object;
  ASSERT_TRUE(made);
  // The description is in the project before anything has been imported, so loading the tree is
  // enough to fix the ordinal.
  auto stored = Await(storage->LoadAsync("P", "props", {}));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Ordinal, 23542);

  const ProjectItems saved = ImportNow({chair});
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]->ToString(), "/Assets/chair.qvprefab");
  EXPECT_TRUE(Files::FileExists(P("P") + "/Assets/chair.qvprefab"));
  EXPECT_FALSE(libraries.IsLibraryLoaded(23542));
  project->UnloadImportItems(tree);
  EXPECT_FALSE(made) << "the bundle's object went with the tree";

  // Reopened, the stored description gives the ordinal again.
  OpenThrough(*project, "P");
  tree = TreeOf("props", false);
  // No new assignment is logged. A different ordinal would give the entries other identifiers and
  // cut them off from the assets already imported.
  EXPECT_FALSE(TakeLog(LogType::Log, "has been assigned ID"));
  chair = Named(tree, "chair");
  ASSERT_TRUE(chair) << "a template stays listed";
  EXPECT_EQ(ProjectAsyncImpl<>::ToOrdinal(static_cast<std::int32_t>(chair->ItemID())), 23542);
  // An imported material drops out of the tree, but a template is listed again. Finding its parts
  // in the project is no conflict as long as the asset holding them is this same template.
  EXPECT_EQ(AsEntry(chair).Status, ImportStatus::New) << "its parts are the project's same asset";
  project->UnloadImportItems(tree);
}

TEST_F(ComponentBundleImportTest, ABundleThatCannotBeOpenedEndsTheTreeWithNotFound) {
  // The first name has no file, and the second leads out of the streaming folder. The caller gets
  // the same error for both.
  for (const char* name : {"missing", "../props"}) {
    auto tree = project->LoadImportItems(name, false, {});
    Done(tree);
    EXPECT_EQ(tree->Error().ErrorCode, Error::E_NotFound) << name;
    EXPECT_EQ(tree->Error().ErrorText, "Unable to load asset bundle") << name;
  }
  (void)TakeLog(LogType::Warning, "../props");
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting

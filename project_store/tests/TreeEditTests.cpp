#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneManager.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "project_store/base/BoxedScene.h"
#include "project_store/base/StoreID.h"
#include "project_store/tests/StoreRoadsFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using Strings = std::vector<std::string>;

// An open project "P" holding the folders A (with the material asset Cube, its object loaded) and B.
template <class TID>
class TreeEditTest : public StoreRoadsTest<TID> {
 protected:
  void SetUp() override {
    StoreRoadsTest<TID>::SetUp();
    this->Open();
    a = Folder("A");
    b = Folder("B");
    cubeObject = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
    cubeObject->SetName("Cube");
    VornObjects objects{cubeObject};
    cube = this->Await(this->store->SaveAsync({a}, {}, objects, std::nullopt, false, {}))[0];
    this->db.RegisterDynamicResource(CubeID(), cubeObject.Get());
  }
  void TearDown() override {
    if (cubeObject) VornEngine::Object::DestroyImmediate(cubeObject.Get());
    StoreRoadsTest<TID>::TearDown();
  }
  ProjectItem::Ptr Folder(const std::string& name) {
    Files::CreateDirectory(this->P("P") + "/Assets/" + name);
    return this->Root()->GetOrCreateFolder(name);
  }
  TID CubeID() { return this->storage->GetID(cube); }
  // The tree's paths, each asset marked when the cache holds it.
  Strings Tree() {
    Strings paths;
    for (const auto& item : this->Root()->Flatten(false, false)) {
      const bool cached = !item->IsFolder() && this->state->ContainsProjectItemWithKey(this->storage->GetID(item));
      paths.push_back(item->ToString() + (cached ? " cached" : ""));
    }
    return paths;
  }
  // The files below the project's assets folder.
  Strings Disk() {
    Strings files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(this->P("P") + "/Assets")) {
      files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
  }

  ProjectItem::Ptr a, b, cube;
  VornEngine::Ref<VornEngine::Material> cubeObject;
};

TYPED_TEST_SUITE(TreeEditTest, IdentifierTypes);

TYPED_TEST(TreeEditTest, FoldersAreCreatedAndItemsRenamedMovedAndDeletedInTreeAndOnDisk) {
  IProjectAsync& store = *this->store;
  const std::string assets = this->P("P") + "/Assets";
  ProjectItems created = this->Await(store.CreateFoldersAsync({this->b, this->b}, {"New", "Other"}, {}));
  ASSERT_EQ(created.size(), 2u);
  EXPECT_EQ(created[0]->ToString(), "/Assets/B/New");
  EXPECT_TRUE(Files::DirectoryExists(assets + "/B/Other"));

  // The loaded object takes the new name with its item.
  this->Await(store.RenameAsync({this->cube}, {"Ball"}, {}));
  EXPECT_EQ(this->cube->NameExt(), "Ball.qvmat");
  EXPECT_EQ(this->cubeObject->Name(), "Ball");
  EXPECT_TRUE(Files::FileExists(assets + "/A/Ball.qvmat.qvmeta"));

  ProjectItem::Ptr oldParent;
  (void)store.Events().MoveCompleted().Subscribe(
      [&](IProjectAsync*, const ProjectEventArgs<std::pair<ProjectItems, ProjectItems>>& args) {
        oldParent = args.Payload.first.at(0);
      });
  this->Await(store.MoveAsync({this->cube}, created[0], {}));
  EXPECT_EQ(this->cube->ToString(), "/Assets/B/New/Ball.qvmat");
  EXPECT_EQ(oldParent, this->a);
  EXPECT_TRUE(Files::FileExists(assets + "/B/New/Ball.qvmat"));

  // Deleting the folder takes the asset out of the cache and the map, destroys its object and clears the loaded
  // scene it stood for; its embedded identifiers go too.
  const TypeParam id = this->CubeID();
  auto* asset = dynamic_cast<AssetItem<TypeParam>*>(this->cube.get());
  ASSERT_NE(asset, nullptr);
  asset->EmbeddedIDs = std::vector<TypeParam>{TestIds::Id<TypeParam>(5)};
  VornEngine::Ref<VornEngine::Object> part = this->Loaded(5);
  this->state->AddProjectItemToCache(TestIds::Id<TypeParam>(5), this->cube);
  this->state->SetLoadedScene(this->cube);
  this->Await(store.DeleteAsync({this->b}, {}));
  EXPECT_EQ(this->Tree(), (Strings{"/Assets", "/Assets/A"}));
  EXPECT_FALSE(Files::DirectoryExists(assets + "/B"));
  EXPECT_FALSE(this->state->ContainsProjectItemWithKey(id));
  EXPECT_FALSE(this->state->ContainsProjectItemWithKey(TestIds::Id<TypeParam>(5)));
  EXPECT_FALSE(this->db.IsMapped(this->cubeObject.Get()));
  EXPECT_FALSE(this->db.IsMapped(TestIds::Id<TypeParam>(5)));
  EXPECT_EQ(this->state->LoadedScene(), nullptr);
  EXPECT_TRUE(this->TickUntil([&] { return !this->cubeObject; }));
  if (part) VornEngine::Object::DestroyImmediate(part.Get());
}

TYPED_TEST(TreeEditTest, RefusedEditsAndStorageFailuresChangeNothing) {
  IProjectAsync& store = *this->store;
  const Strings tree = this->Tree();
  const Strings disk = this->Disk();
  const ProjectItem::Ptr root = this->Root();
  struct Case {
    const char* name;
    std::function<VornEngine::Task<>()> edit;
    std::string message;
  };
  // Built outside the await: a braced temporary inside a co_await expression is freed twice by this compiler.
  const auto folders = [&store](ProjectItem::Ptr parent) -> VornEngine::Task<> {
    auto created = store.CreateFoldersAsync({parent}, {"New"}, {});
    (void)co_await std::move(created);
  };
  const std::vector<Case> refusals = {
      {"a folder under an asset", [&] { return folders(this->cube); }, "/Assets/A/Cube.qvmat is not a folder"},
      {"deleting the root", [&] { return store.DeleteAsync({this->cube, root}, {}); }, "Unable to remove root folder"},
      {"a name the rule refuses", [&] { return store.RenameAsync({this->cube}, {".."}, {}); }, "Invalid name: .."},
      {"a folder into itself", [&] { return store.MoveAsync({this->a}, this->a, {}); }, "into itself"},
  };
  for (const Case& c : refusals) {
    EXPECT_NE(FailureMessage(this->Failure(c.edit())).find(c.message), std::string::npos) << c.name;
  }
  // A storage that refuses the call: the project path it is handed is no valid name.
  const std::string path = this->state->ProjectPath();
  this->state->SetProjectPath("..");
  const std::vector<Case> failures = {
      {"create", [&] { return folders(this->b); }, ""},
      {"rename", [&] { return store.RenameAsync({this->cube}, {"Ball"}, {}); }, ""},
      {"move", [&] { return store.MoveAsync({this->cube}, this->b, {}); }, ""},
      {"delete", [&] { return store.DeleteAsync({this->a}, {}); }, ""},
  };
  for (const Case& c : failures) EXPECT_NE(this->Failure(c.edit()), nullptr) << c.name;
  this->state->SetProjectPath(path);

  EXPECT_EQ(this->Tree(), tree);
  EXPECT_EQ(this->Disk(), disk);
  EXPECT_EQ(this->cube->NameExt(), "Cube.qvmat");
  EXPECT_EQ(this->cubeObject->Name(), "Cube");
  EXPECT_TRUE(this->db.IsMapped(this->cubeObject.Get()));
}

TYPED_TEST(TreeEditTest, ThumbnailsAreSavedAloneAndReadPerItemAndPerFolderByAContainedName) {
  IProjectAsync& store = *this->store;
  Strings saves;
  (void)store.Events().BeginSave().Subscribe([&](IProjectAsync*, const ProjectEventArgs<std::vector<SavedObject>>& e) {
    saves.push_back("begin " + std::to_string(e.Payload.size()));
  });
  (void)store.Events().SaveCompleted().Subscribe(
      [&](IProjectAsync*, const ProjectEventArgs<std::pair<ProjectItems, bool>>& e) {
        saves.push_back(fmt::format("{0} {1}{2}", e.Payload.first.size(), e.Payload.second, e.HasError ? " failed" : ""));
      });
  const PreviewBytes thumbnail = std::vector<std::uint8_t>{1, 2, 3};
  this->cube->SetPreview(thumbnail);
  this->Await(store.SavePreviewsAsync({this->cube}, {}));
  EXPECT_EQ(saves, (Strings{"begin 0", "1 false"}));
  this->cube->SetPreview(PreviewBytes());
  EXPECT_EQ(this->Await(store.GetPreviewsAsync({this->cube}, {})), std::vector<PreviewBytes>{thumbnail});

  struct Case {
    std::string pattern;
    std::size_t found;
  };
  for (const Case& c : std::vector<Case>{{"ub", 1}, {"CUBE", 1}, {"", 1}, {"*", 0}, {"Ball", 0}}) {
    EXPECT_EQ(this->Await(store.GetAssetItemsAsync({this->a}, c.pattern, {})).size(), c.found) << c.pattern;
  }
  EXPECT_EQ(this->cube->GetPreview(), thumbnail);

  // The preview's identifier mapping no item, an item without parent, an item of another folder: logged, unset.
  const TypeParam id = this->CubeID();
  auto detached = std::make_shared<AssetItem<TypeParam>>();
  detached->SetName("Stray");
  auto stray = std::make_shared<AssetItem<TypeParam>>();
  stray->SetName("Stray");
  this->b->AddChild(stray);
  const std::vector<std::pair<ProjectItem::Ptr, std::string>> cases = {
      {nullptr, "AssetItem with ItemID " + IdText(id) + " does not exist"},
      {detached, "asset item " + detached->ToString() + " parent is null"},
      {stray, "asset item /Assets/B/Stray with wrong parent selected. Expected parent /Assets/A. "
              "Actual parent /Assets/B"},
  };
  for (const auto& [cached, message] : cases) {
    if (cached) {
      this->state->SetAt(id, cached);
    } else {
      this->state->RemoveProjectItemFromCache(id);
    }
    this->cube->SetPreview(PreviewBytes());
    (void)this->Await(store.GetAssetItemsAsync({this->a}, "", {}));
    EXPECT_TRUE(this->TakeLog(cached ? VornEngine::LogType::Error : VornEngine::LogType::Warning, message)) << message;
    EXPECT_EQ(this->cube->GetPreview(), PreviewBytes());
    if (cached) {
      EXPECT_EQ(cached->GetPreview(), PreviewBytes());
    }
  }

  // A failed previews-only save completes with no items and the error flag.
  saves.clear();
  const std::string path = this->state->ProjectPath();
  this->state->SetProjectPath("..");
  EXPECT_NE(this->Failure(store.SavePreviewsAsync({this->cube}, {})), nullptr);
  this->state->SetProjectPath(path);
  EXPECT_EQ(saves, (Strings{"begin 0", "0 true failed"}));
}

// A scene that holds the store can go while the editor's windows still wait for it: what is running or waiting
// then ends cancelled and raises nothing.
TYPED_TEST(TreeEditTest, AThumbnailListingRunningWhenTheStoreIsDisposedEndsCancelledAndRaisesNothing) {
  int released = 0;
  (void)this->store->Events().Released().Subscribe([&](IProjectAsync*, const ProjectEventArgs<>&) { ++released; });
  VornEngine::Task<ProjectItems> listing = this->store->Safe().GetAssetItemsAsync({this->a}, "", {});
  this->store->Dispose();
  this->Settle(listing);
  // The storage answers on a worker. Where it answered before Dispose (a slow checked build), the listing ends as
  // usual and releases its lock once; else it ends cancelled and raises nothing, never both.
  if (listing.IsCanceled()) {
    EXPECT_EQ(released, 0);
  } else {
    EXPECT_TRUE(listing.IsCompletedSuccessfully());
    EXPECT_EQ(released, 1);
  }
}

TYPED_TEST(TreeEditTest, AnOperationGivenTheLockJustBeforeTheStoreIsDisposedEndsCancelled) {
  // The test holds the lock itself, so the listing surely waits for it: an operation of its own could end at its
  // call when the storage's worker answers at once, and hand the lock on before anything waits.
  QvCommon::LockReleaser held = this->Await(this->store->LockAsync({}));
  VornEngine::Task<ProjectItems> waiting = this->store->Safe().GetAssetItemsAsync({this->a}, "", {});
  ASSERT_FALSE(waiting.IsCompleted());
  // Handing the lock on only queues the listing's resumption, so it goes on after the store was disposed.
  held.Dispose();
  this->store->Dispose();
  this->Settle(waiting);
  EXPECT_TRUE(waiting.IsCanceled());
}

TYPED_TEST(TreeEditTest, AValueAskedForWhileOrAfterTheStoreIsDisposedEndsCancelled) {
  const auto* type = &Reflection::TypeOf<RuntimeTextAsset>();
  VornEngine::Task<Reflection::Value> notFound = this->store->GetValueAsync("none", type, {});
  this->store->Dispose();
  this->Settle(notFound);
  // The storage answers on a worker: where its "not found" came before Dispose (a slow checked build), the read
  // rightly fails with it; else it ends cancelled.
  if (!notFound.IsCanceled()) {
    EXPECT_TRUE(IsStorageFailure(this->Failure(notFound), Error::E_NotFound, "Value none.txt was not found"));
  }
  VornEngine::Task<Reflection::Value> afterwards = this->store->GetValueAsync("none", type, {});
  this->Settle(afterwards);
  EXPECT_TRUE(afterwards.IsCanceled());
}

TYPED_TEST(TreeEditTest, ValuesOfTwoTypesShareAKeyAndRecordsComeBackAsObjects) {
  IProjectAsync& store = *this->store;
  const auto& textType = Reflection::TypeOf<RuntimeTextAsset>();
  const auto& recordType = Reflection::TypeOf<PersistentObject<TypeParam>>();
  auto* text = VornEngine::DataAsset::Create<RuntimeTextAsset>();
  text->Text = "hello";
  text->Ext = ".txt";
  auto record = std::make_shared<PersistentObject<TypeParam>>();
  record->name = "kept";
  this->Await(store.SetValueAsync("k", &textType, Reflection::Value(text), {}));
  this->Await(store.SetValueAsync("k", &recordType, Reflection::Value(record), {}));
  VornEngine::Object::DestroyImmediate(text);
  EXPECT_TRUE(Files::FileExists(this->P("P") + "/Values/k.txt"));

  // The text record comes back as a new text asset; the plain record as it was stored.
  Reflection::Value back = this->Await(store.GetValueAsync("k", &textType, {}));
  ASSERT_NE(back.ReferenceAs<RuntimeTextAsset>(), nullptr);
  EXPECT_EQ(back.ReferenceAs<RuntimeTextAsset>()->Text, "hello");
  VornEngine::Object::DestroyImmediate(back.EngineObject());
  EXPECT_EQ(this->Await(store.GetValueAsync("k", &recordType, {})).template Get<PersistentObject<TypeParam>>().name,
            "kept");
  std::vector<Reflection::Value> all = this->Await(store.GetValuesAsync("*.txt", &textType, {}));
  ASSERT_EQ(all.size(), 1u);
  VornEngine::Object::DestroyImmediate(all[0].EngineObject());

  this->Await(store.DeleteValueAsync("k", &textType, {}));
  EXPECT_TRUE(IsStorageFailure(this->Failure(store.GetValueAsync("k", &textType, {})), Error::E_NotFound,
                               "Value k.txt was not found"));
  EXPECT_EQ(this->Await(store.GetValueAsync("k", &recordType, {})).template Get<PersistentObject<TypeParam>>().name,
            "kept");
}

TYPED_TEST(TreeEditTest, DuplicatesAreNumberedFoldersCopiedOnceAndAssetsUnderNewIdentifiers) {
  IProjectAsync& store = *this->store;
  // A folder A beside A: the copy is "A 1"; A's subfolder Sub, also selected, is copied once with A.
  ProjectItems sub = this->Await(store.CreateFoldersAsync({this->a}, {"Sub"}, {}));
  std::pair<ProjectItems, ProjectItems> payload;
  (void)store.Events().DuplicateCompleted().Subscribe(
      [&](IProjectAsync*, const ProjectEventArgs<std::pair<ProjectItems, ProjectItems>>& e) { payload = e.Payload; });
  const ProjectItems copies = this->Await(store.DuplicateAsync({this->a, sub[0], this->cube}, {}));
  Strings paths;
  for (const auto& copy : copies) paths.push_back(copy->ToString());
  // In the expanded selection's order: A, then what lies below it in tree order.
  EXPECT_EQ(paths, (Strings{"/Assets/A 1", "/Assets/A 1/Cube.qvmat", "/Assets/A 1/Sub"}));
  EXPECT_EQ(payload.first.size(), 3u);
  EXPECT_EQ(payload.second, copies);
  Strings rootNames;
  for (const auto& child : *this->Root()->Children) rootNames.push_back(child->NameExt());
  EXPECT_EQ(rootNames, (Strings{"A", "A 1", "B"}));
  EXPECT_TRUE(Files::FileExists(this->P("P") + "/Assets/A 1/Cube.qvmat"));
  EXPECT_TRUE(Files::DirectoryExists(this->P("P") + "/Assets/A 1/Sub"));
  EXPECT_NE(this->storage->GetID(copies[1]), this->CubeID());
  EXPECT_EQ(this->state->At(this->storage->GetID(copies[1])), copies[1]);
  // The clone saved was destroyed: only the source's object stays mapped.
  EXPECT_TRUE(this->db.IsMapped(this->cubeObject.Get()));
  EXPECT_FALSE(this->db.IsMapped(this->storage->GetID(copies[1])));

  // A storage refusing the new folders: the copies leave the tree again.
  const Strings tree = this->Tree();
  const std::string path = this->state->ProjectPath();
  this->state->SetProjectPath("..");
  EXPECT_NE(this->Failure(store.DuplicateAsync({this->a}, {})), nullptr);
  this->state->SetProjectPath(path);
  EXPECT_EQ(this->Tree(), tree);
}

TYPED_TEST(TreeEditTest, ADuplicatedSceneKeepsItsRecordFileUnderANewIdentifier) {
  auto* box = BoxedScene::Create(VornEngine::SceneManager::GetActiveScene());
  box->SetName("Level");
  VornObjects objects{box};
  const ProjectItem::Ptr scene = this->Await(this->store->SaveAsync({this->b}, {}, objects, std::nullopt, false, {}))[0];
  VornEngine::Object::DestroyImmediate(box);
  const ProjectItems copies = this->Await(this->store->DuplicateAsync({scene}, {}));
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0]->ToString(), "/Assets/B/Level 1.qvscene");
  EXPECT_NE(this->storage->GetID(copies[0]), this->storage->GetID(scene));
  EXPECT_EQ(this->state->At(this->storage->GetID(copies[0])), copies[0]);
  const std::string folder = this->P("P") + "/Assets/B/";
  EXPECT_EQ(this->Read(folder + "Level 1.qvscene"), this->Read(folder + "Level.qvscene"));
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting

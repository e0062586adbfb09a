#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <memory>
#include <vector>

#include "core/IOC.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/QvStudio.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "project_store/AssetItem.h"
#include "project_store/ProjectItem.h"
#include "scene_view/IResourcePreviewUtility.h"
#include "testing/EngineTest.h"
#include "testing/ProjectAsyncDouble.h"

namespace Arbelt::QvCommon {
namespace {

using Items = QvSL::ProjectItems;
using VornEngine::SceneObject;

// A store that records the writes the commands ask for and lets them succeed.
class RecordingProject : public Tavrin::Testing::ProjectAsyncDouble {
 public:
  VornEngine::Task<> SaveAsync(Items items, Objects objects, bool userAction, Token) override {
    saves.push_back({items, objects, userAction});
    return VornEngine::Task<>::CompletedTask();
  }
  VornEngine::Task<> SavePreviewsAsync(Items items, Token) override {
    previewSaves.push_back(items);
    return VornEngine::Task<>::CompletedTask();
  }
  VornEngine::Task<Objects> LoadAsync(Items items, Token) override {
    loads.push_back(items);
    Objects loaded;
    for (const auto& item : items) {
      VornEngine::Object* object = nullptr;
      for (const auto& [stored, storedItem] : objectItems) {
        if (storedItem == item && !failingLoads.count(item)) object = stored;
      }
      loaded.emplace_back(object);
    }
    return VornEngine::Task<Objects>::FromResult(loaded);
  }
  VornEngine::Task<> DeleteAsync(Items items, Token) override {
    deletes.push_back(items);
    return VornEngine::Task<>::CompletedTask();
  }

  struct Save {
    Items items;
    Objects objects;
    bool userAction;
  };
  std::vector<Save> saves;
  std::vector<Items> previewSaves, loads, deletes;
  std::set<std::shared_ptr<QvSL::ProjectItem>> failingLoads;
};

// Previews are one byte: the object's name length, so each object's preview is told apart.
class RecordingPreviews : public IResourcePreviewUtility {
 public:
  VornEngine::Vector3 PreviewObjectScale() const override { return {}; }
  void SetPreviewObjectScale(const VornEngine::Vector3&) override {}
  float PreviewScale() const override { return 1; }
  void SetPreviewScale(float) override {}
  int PreviewWidth() const override { return 1; }
  void SetPreviewWidth(int) override {}
  int PreviewHeight() const override { return 1; }
  void SetPreviewHeight(int) override {}
  VornEngine::Camera* Camera() const override { return nullptr; }
  bool CanCreatePreview(const VornEngine::Object*) const override { return true; }
  std::vector<std::byte> CreatePreviewData(VornEngine::Object* object, bool instantiate) override {
    made.push_back({object, instantiate});
    return {static_cast<std::byte>(object->Name().size())};
  }
  VornEngine::Texture2D* CreatePreview(VornEngine::Object*, bool) override { return nullptr; }
  VornEngine::Texture2D* CreatePreview(VornEngine::SceneObject*, bool) override { return nullptr; }
  VornEngine::Texture2D* TakeSnapshot(VornEngine::SceneObject*) override { return nullptr; }

  std::vector<std::pair<VornEngine::Object*, bool>> made;
};

class AssetCommandsTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    IOC::Register<QvSL::IProjectAsync>(&project);
    IOC::Register<IResourcePreviewUtility>(&previews);
    editor = DaRevadi::EditorShellTemplates::CreateEditor({});
    studio = editor->GetComponent<QvStudio>();
    Tick();
  }
  void TearDown() override {
    SceneObject::DestroyImmediate(editor);
    IOC::Unregister<IResourcePreviewUtility>(&previews);
    IOC::Unregister<QvSL::IProjectAsync>(&project);
    EngineTest::TearDown();
  }

  // An object the store knows under a new item.
  std::shared_ptr<QvSL::ProjectItem> Stored(VornEngine::Object* object) {
    auto item = std::make_shared<QvSL::AssetItem<std::int64_t>>();
    project.objectItems[object] = item;
    return item;
  }
  static std::vector<std::uint8_t> Bytes(std::size_t nameLength) { return {static_cast<std::uint8_t>(nameLength)}; }

  template <class T>
  T Await(VornEngine::Task<T> task) {
    EXPECT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
    return task.Result();
  }

  RecordingProject project;
  RecordingPreviews previews;
  SceneObject* editor = nullptr;
  QvStudio* studio = nullptr;
};

TEST_F(AssetCommandsTest, SavingWritesOnlyTheKnownAssetsEachWithItsOwnPreviewThenTheDependents) {
  SceneObject* known = SceneObject::Create("Known");
  SceneObject* unknown = SceneObject::Create("Unknown asset");
  SceneObject* other = SceneObject::Create("Other one");
  auto knownItem = Stored(known);
  auto otherItem = Stored(other);
  SceneObject* user = SceneObject::Create("User");
  auto userItem = Stored(user);
  auto sceneItem = std::make_shared<QvSL::AssetItem<std::int64_t>>();
  project.scenes.insert(sceneItem);
  project.dependents[knownItem] = {sceneItem, userItem};

  Items saved = Await(studio->SaveAssetsAsync({known, unknown, other}));

  EXPECT_EQ(saved, (Items{knownItem, otherItem}));
  ASSERT_EQ(project.saves.size(), 1u);
  EXPECT_EQ(project.saves[0].items, saved);
  EXPECT_EQ(project.saves[0].objects.size(), 2u);
  EXPECT_FALSE(project.saves[0].userAction);
  EXPECT_EQ(knownItem->GetPreview(), Bytes(5));
  EXPECT_EQ(otherItem->GetPreview(), Bytes(9));
  // The dependents' refresh leaves the scene out and writes the user's renewed preview.
  ASSERT_EQ(project.loads.size(), 1u);
  EXPECT_EQ(project.loads[0], Items{userItem});
  EXPECT_EQ(userItem->GetPreview(), Bytes(4));
  EXPECT_EQ(project.previewSaves, (std::vector<Items>{saved, Items{userItem}}));
  EXPECT_TRUE(previews.made.front().second) << "previews are made of instances";
}

TEST_F(AssetCommandsTest, SavingAssetsTheStoreDoesNotKnowCallsNothingInTheStore) {
  Items saved = Await(studio->SaveAssetsAsync({SceneObject::Create("Loose")}));
  EXPECT_TRUE(saved.empty());
  EXPECT_TRUE(project.saves.empty());
  EXPECT_TRUE(project.previewSaves.empty());
}

TEST_F(AssetCommandsTest, ADependentThatFailsToLoadHasItsPreviewCleared) {
  SceneObject* material = SceneObject::Create("Material");
  auto materialItem = Stored(material);
  auto user = Stored(SceneObject::Create("User"));
  user->SetPreview(Bytes(1));
  project.dependents[materialItem] = {user};
  project.failingLoads.insert(user);
  Await(studio->SaveAssetsAsync({material}));
  EXPECT_FALSE(user->GetPreview().has_value());
  EXPECT_EQ(project.previewSaves.back(), Items{user});
}

TEST_F(AssetCommandsTest, DeletingErasesTheUndoReferencesFirstAndDeletesAssetsBeforeFolders) {
  SceneObject* prefab = SceneObject::Create("Prefab");
  SceneObject* child = SceneObject::Create("Child");
  child->Transform()->SetParent(prefab->Transform(), false);
  child->SetActive(false);
  auto prefabItem = Stored(prefab);
  auto folder = std::make_shared<QvSL::ProjectItem>("Folder");
  // A record that notes every reference the history is told to forget.
  std::vector<VornEngine::Object*> erased;
  IRuntimeUndo* undo = studio->Undo();
  undo->BeginRecord();
  undo->CreateRecord([](Record&) { return true; }, [](Record&) { return true; }, {},
                     [&](Record&, VornEngine::Object* oldReference, VornEngine::Object* newReference) {
                       EXPECT_EQ(newReference, nullptr);
                       erased.push_back(oldReference);
                       EXPECT_TRUE(project.deletes.empty()) << "erased before the store deletes";
                       return false;
                     });
  undo->EndRecord();

  Items result = Await(studio->DeleteAssetsAsync({folder, prefabItem, prefabItem}));

  EXPECT_EQ(result, (Items{folder, prefabItem, prefabItem}));
  ASSERT_EQ(project.deletes.size(), 1u);
  EXPECT_EQ(project.deletes[0], (Items{prefabItem, folder})) << "asset items first, none twice";
  // Every component of the object and of its inactive child, and each transform's object.
  for (VornEngine::Object* object : std::vector<VornEngine::Object*>{prefab->Transform(), prefab, child->Transform(), child}) {
    EXPECT_NE(std::find(erased.begin(), erased.end(), object), erased.end()) << object->Name();
  }
}

TEST_F(AssetCommandsTest, DeletingAFolderAloneRefreshesNoPreviews) {
  auto folder = std::make_shared<QvSL::ProjectItem>("Folder");
  Await(studio->DeleteAssetsAsync({folder}));
  EXPECT_EQ(project.deletes.size(), 1u);
  EXPECT_TRUE(project.loads.empty());
  EXPECT_TRUE(project.previewSaves.empty());
}

TEST_F(AssetCommandsTest, APreviewUpdateRenewsTheItemInMemoryUnderTheLockAndWritesNothing) {
  SceneObject* mesh = SceneObject::Create("Mesh");
  auto item = Stored(mesh);
  VornEngine::Task<LockReleaser> held = project.LockAsync({});
  ASSERT_TRUE(held.IsCompleted());
  auto pending = studio->UpdatePreviewAsync(mesh);
  Tick();
  EXPECT_FALSE(pending.IsCompleted()) << "waits for the store's lock";
  { LockReleaser release = held.Result(); }
  EXPECT_EQ(Await(pending), item);
  EXPECT_EQ(item->GetPreview(), Bytes(4));
  EXPECT_TRUE(project.previewSaves.empty());
  EXPECT_EQ(Await(studio->UpdatePreviewAsync(SceneObject::Create("Loose"))), nullptr);
}

TEST_F(AssetCommandsTest, WithoutAStoreEachCommandFailsAsNotInitialized) {
  IOC::Unregister<QvSL::IProjectAsync>(&project);
  SceneObject::DestroyImmediate(editor);
  editor = DaRevadi::EditorShellTemplates::CreateEditor({});
  studio = editor->GetComponent<QvStudio>();
  Tick();
  auto expectRefused = [&](auto task) {
    ASSERT_TRUE(task.IsFaulted());
    try {
      std::rethrow_exception(task.Exception());
    } catch (const VornEngine::InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "Project is not initialized");
    }
  };
  expectRefused(studio->SaveAssetsAsync({}));
  expectRefused(studio->DeleteAssetsAsync({}));
  expectRefused(studio->UpdatePreviewAsync(nullptr));
  IOC::Register<QvSL::IProjectAsync>(&project);
}

}  // namespace
}  // namespace Arbelt::QvCommon

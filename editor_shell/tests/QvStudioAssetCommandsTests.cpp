/*
 * Exercises QvStudio's commands for saving, deleting and previewing assets, making prefabs, and
 * creating and saving scenes. The fixtures put recording doubles into IOC, then build an editor
 * and take its QvStudio component; the tests compare what the doubles recorded with what the
 * command returned. Registration comes before the editor is made, so a test that changes a service
 * destroys the editor and makes another. The task-based commands run against the asynchronous
 * store double, while SaveAsset and UpdatePreview run against the callback-style one, which holds
 * a save until the test answers it.
 */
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
#include "platform/engine/LogType.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskCompletionSource.h"
#include "project_store/base/BoxedScene.h"
#include "project_store/Error.h"
#include "platform/engine/Transform.h"
#include "project_store/AssetItem.h"
#include "project_store/IRuntimeSceneManager.h"
#include "project_store/ProjectItem.h"
#include "scene_view/IResourcePreviewUtility.h"
#include "editor_shell/test_support/ObjectFactoryDouble.h"
#include "editor_shell/test_support/RecordingPreviews.h"
#include "editor_shell/test_support/RecordingProject.h"
#include "testing/EngineTest.h"
#include "core/ExposeToEditor.h"
#include "editor_shell/tests/RecordingCallbackProject.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "editor_shell/ThemeAsset.h"
#include "platform/engine/DataAsset.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/base/IVornObjectFactory.h"

namespace Arbelt::QvCommon {
namespace {

using Items = QvSL::ProjectItems;
using Tavrin::Testing::ObjectFactoryDouble;
using Tavrin::Testing::RecordingPreviews;
using Tavrin::Testing::RecordingProject;
using VornEngine::SceneObject;

// Counts the requests for a new scene and does nothing else. Neither event is raised here, so
// listeners to a new scene stay silent and the count alone shows that NewScene reached the
// manager.
class CountingSceneManager : public QvSL::IRuntimeSceneManager {
 public:
  VornEngine::Event<>& NewSceneCreating() override { return m_creating; }
  VornEngine::Event<>& NewSceneCreated() override { return m_created; }
  void CreateNewScene() override { ++created; }
  void ClearScene() override {}
  int created = 0;

 private:
  VornEngine::Event<> m_creating, m_created;
};

// Base fixture with an asynchronous store, a preview double and a started editor. The doubles are
// members, so they outlive the editor that uses them. A test may replace the editor, or destroy it
// and set the pointer to null; TearDown copes with both.
class AssetCommandsTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    IOC::Register<QvSL::IProjectAsync>(&project);
    IOC::Register<IResourcePreviewUtility>(&previews);
    // The store and the previews are registered by now because the editor picks up services as it
    // starts. The Tick below lets its first frame run before a test issues commands.
    editor = DaRevadi::EditorShellTemplates::CreateEditor({});
    studio = editor->GetComponent<QvStudio>();
    Tick();
  }
  void TearDown() override {
    // The editor goes before its services are unregistered, so nothing in it outlives the
    // registrations it was started with. The check is for tests that destroyed the editor
    // themselves and left null here.
    if (editor) SceneObject::DestroyImmediate(editor);
    IOC::Unregister<IResourcePreviewUtility>(&previews);
    IOC::Unregister<QvSL::IProjectAsync>(&project);
    EngineTest::TearDown();
  }

  // An object the store knows under a new item.
  std::shared_ptr<QvSL::ProjectItem> Stored(VornEngine::Object* object) {
    // The item has no name, preview or identifier of its own. Storing the same object a second
    // time replaces its entry, and the store then knows the object under the newer item.
    auto item = std::make_shared<QvSL::AssetItem<std::int64_t>>();
    project.objectItems[object] = item;
    return item;
  }
  // The preview the double is expected to make for an object whose name has this many characters:
  // a single byte holding the length. "Known" gives {5} and "Other one" gives {9}, so a preview
  // that lands on the wrong item shows up as a wrong number.
  static std::vector<std::uint8_t> Bytes(std::size_t nameLength) { return {static_cast<std::uint8_t>(nameLength)}; }

  template <class T>
  T Await(VornEngine::Task<T> task) {
    // Runs frames until the task ends. Running out of frames is reported as a test failure here,
    // ahead of the Result call, which also brings out the exception of a faulted task.
    EXPECT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
    return task.Result();
  }

  RecordingProject project;
  RecordingPreviews previews;
  SceneObject* editor = nullptr;
  QvStudio* studio = nullptr;
};

// Three objects go in and two of them are stored, so the unknown one in the middle must drop out
// without shifting the pairing of items, objects and previews. The names differ in length (5, 13
// and 9) to make such a shift visible.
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
  // One asset has two dependents: a scene, marked as such through project.scenes, and an ordinary
  // item. Just the ordinary one is expected to be loaded for a new preview.
  project.dependents[knownItem] = {sceneItem, userItem};

  Items saved = Await(studio->SaveAssetsAsync({known, unknown, other}));

  // The result keeps the order of the arguments with the gap closed: {known, unknown, other}
  // becomes {knownItem, otherItem}.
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
  // Two preview writes in this order: first the saved assets, then the dependents. The second
  // depends on the first save being through, since a dependent's picture is made from the saved
  // asset.
  EXPECT_EQ(project.previewSaves, (std::vector<Items>{saved, Items{userItem}}));
  EXPECT_TRUE(previews.made.front().second) << "previews are made of instances";
}

TEST_F(AssetCommandsTest, SavingAssetsTheStoreDoesNotKnowCallsNothingInTheStore) {
  // The object is created without Stored, so the lookup finds no item for it. The save list ends
  // up empty, and the command must finish with an empty result instead of passing an empty save to
  // the store.
  Items saved = Await(studio->SaveAssetsAsync({SceneObject::Create("Loose")}));
  EXPECT_TRUE(saved.empty());
  EXPECT_TRUE(project.saves.empty());
  EXPECT_TRUE(project.previewSaves.empty());
}

TEST_F(AssetCommandsTest, ADependentThatFailsToLoadHasItsPreviewCleared) {
  SceneObject* material = SceneObject::Create("Material");
  auto materialItem = Stored(material);
  auto user = Stored(SceneObject::Create("User"));
  // Gives the dependent an old preview first. Without it the check for a missing preview would
  // pass even if the command never touched the item.
  user->SetPreview(Bytes(1));
  project.dependents[materialItem] = {user};
  project.failingLoads.insert(user);
  Await(studio->SaveAssetsAsync({material}));
  EXPECT_FALSE(user->GetPreview().has_value());
  // The cleared preview is written too. If it were cleared in memory alone, the store would keep
  // the outdated picture of an asset that no longer loads.
  EXPECT_EQ(project.previewSaves.back(), Items{user});
}

// Covers three orders at once: undo references are erased before the store deletes, asset items
// are deleted before folders, and the returned list keeps the order and the duplicates of the
// request.
TEST_F(AssetCommandsTest, DeletingErasesTheUndoReferencesFirstAndDeletesAssetsBeforeFolders) {
  SceneObject* prefab = SceneObject::Create("Prefab");
  SceneObject* child = SceneObject::Create("Child");
  child->Transform()->SetParent(prefab->Transform(), false);
  // The child is inactive so that a search limited to active objects would miss it. References to
  // inactive children must be erased as well, since they vanish with the prefab.
  child->SetActive(false);
  auto prefabItem = Stored(prefab);
  // A plain ProjectItem stands for a folder, whereas Stored makes an AssetItem; the command tells
  // the two apart when it sorts the deletion.
  auto folder = std::make_shared<QvSL::ProjectItem>("Folder");
  // A record that notes every reference the history is told to forget.
  std::vector<VornEngine::Object*> erased;
  IRuntimeUndo* undo = studio->Undo();
  undo->BeginRecord();
  // The last callback is the one of interest: the history calls it for each reference being
  // erased, with the old object and null as its replacement. It also looks at project.deletes at
  // that moment, which is how the order of erasing and deleting is observed.
  undo->CreateRecord([](Record&) { return true; }, [](Record&) { return true; }, {},
                     [&](Record&, VornEngine::Object* oldReference, VornEngine::Object* newReference) {
                       EXPECT_EQ(newReference, nullptr);
                       erased.push_back(oldReference);
                       EXPECT_TRUE(project.deletes.empty()) << "erased before the store deletes";
                       return false;
                     });
  undo->EndRecord();

  // The folder comes first and the prefab twice. The store must receive {prefabItem, folder},
  // while the caller gets back the three entries just as given.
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
  // A folder has no object behind it and no dependents set up, so the single store call is the
  // deletion itself, with no load or preview write after it.
  Await(studio->DeleteAssetsAsync({folder}));
  EXPECT_EQ(project.deletes.size(), 1u);
  EXPECT_TRUE(project.loads.empty());
  EXPECT_TRUE(project.previewSaves.empty());
}

TEST_F(AssetCommandsTest, APreviewUpdateRenewsTheItemInMemoryUnderTheLockAndWritesNothing) {
  SceneObject* mesh = SceneObject::Create("Mesh");
  auto item = Stored(mesh);
  // Takes the free lock, which completes at once, and thereby blocks the command below. The lock
  // is given back when the releaser taken from held.Result() goes out of scope at the end of its
  // own small block; the braces there decide when the command may go on.
  VornEngine::Task<LockReleaser> held = project.LockAsync({});
  ASSERT_TRUE(held.IsCompleted());
  auto pending = studio->UpdatePreviewAsync(mesh);
  // Gives the command a frame in which it could wrongly finish. Without it the check for an
  // unfinished task would hold even for a command that ignores the lock but needs a frame.
  Tick();
  EXPECT_FALSE(pending.IsCompleted()) << "waits for the store's lock";
  { LockReleaser release = held.Result(); }
  EXPECT_EQ(Await(pending), item);
  EXPECT_EQ(item->GetPreview(), Bytes(4));
  EXPECT_TRUE(project.previewSaves.empty());
  // An object without an item is no error here: the task ends normally with a null item.
  EXPECT_EQ(Await(studio->UpdatePreviewAsync(SceneObject::Create("Loose"))), nullptr);
}

// The editor is rebuilt after the store is unregistered, because the one from SetUp started with a
// store. The commands must then refuse with a faulted task, not with an exception thrown from the
// call.
TEST_F(AssetCommandsTest, WithoutAStoreEachCommandFailsAsNotInitialized) {
  IOC::Unregister<QvSL::IProjectAsync>(&project);
  SceneObject::DestroyImmediate(editor);
  editor = DaRevadi::EditorShellTemplates::CreateEditor({});
  studio = editor->GetComponent<QvStudio>();
  Tick();
  // The parameter is generic since the three commands return tasks of different types. No frame
  // runs before IsFaulted is read, so the refusal has to be there as soon as the command returns.
  auto expectRefused = [&](auto task) {
    ASSERT_TRUE(task.IsFaulted());
    try {
      std::rethrow_exception(task.Exception());
    } catch (const VornEngine::InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "Project is not initialized");
    }
  };
  // Empty and null arguments are enough: the missing store is reported although there would be
  // nothing to save, delete or preview.
  expectRefused(studio->SaveAssetsAsync({}));
  expectRefused(studio->DeleteAssetsAsync({}));
  expectRefused(studio->UpdatePreviewAsync(nullptr));
  // Puts the store back so that TearDown finds the registration it is going to remove.
  IOC::Register<QvSL::IProjectAsync>(&project);
}

TEST_F(AssetCommandsTest, APrefabWithoutDependenciesIsOneItemInTheRootWithItsPreviewAndNoDataFolder) {
  SceneObject* cube = SceneObject::Create("Cube");
  auto* exposed = cube->AddComponent<ExposeToEditor>();
  // A null folder means the project root, as the recorded folders show. The explicit false
  // declines dependencies, so no question is asked and the store isn't searched for them.
  Items made = Await(studio->CreatePrefabAsync(nullptr, exposed, false));
  ASSERT_EQ(made.size(), 1u);
  ASSERT_EQ(project.newSaves.size(), 1u);
  EXPECT_EQ(project.newSaves[0].folders, Items{project.root});
  EXPECT_EQ(project.newSaves[0].objects.front().Get(), cube);
  EXPECT_EQ(project.newSaves[0].previews.front(), Bytes(4));
  EXPECT_TRUE(project.createdFolders.empty());
  EXPECT_TRUE(project.dependenciesAsked.empty());
}

// Makes the same prefab three times. The first call creates the "Data" folder, the second finds it
// again, and the third runs with the material's type refused by the factory, which leaves just the
// cube to save.
TEST_F(AssetCommandsTest, DependenciesGoIntoOneDataFolderMadeOnceWhileTheFactoryDecidesWhatIsKept) {
  ObjectFactoryDouble factory;
  IOC::Register<QvSL::IVornObjectFactory>(&factory);
  SceneObject* cube = SceneObject::Create("Cube");
  auto* exposed = cube->AddComponent<ExposeToEditor>();
  // A data asset stands for a material: it is no scene object, so it goes to "Data".
  VornEngine::Object* material = VornEngine::DataAsset::Create<DaRevadi::ThemeAsset>();
  // The store double reports this one object as the cube's dependency in all three calls; what
  // changes between them is the folder tree and the factory's answer.
  project.dependenciesOfObject = {VornEngine::Ref<VornEngine::Object>(material)};
  auto folder = project.root->AddChild(std::make_shared<QvSL::ProjectItem>("Models"));

  Await(studio->CreatePrefabAsync(folder, exposed, true));
  ASSERT_EQ(project.createdFolders.size(), 1u);
  auto data = project.createdFolders[0].front();
  EXPECT_EQ(data->Name(), std::optional<std::string>("Data"));
  const auto& save = project.newSaves.back();
  ASSERT_EQ(save.objects.size(), 2u) << "the object itself is appended last";
  EXPECT_EQ(save.objects[0].Get(), material);
  EXPECT_EQ(save.objects[1].Get(), cube);
  // Objects and folders are matched by index: the material at 0 goes to "Data", and the cube at 1
  // goes to the folder that was asked for.
  EXPECT_EQ(save.folders, (Items{data, folder}));

  Await(studio->CreatePrefabAsync(folder, exposed, true));
  EXPECT_EQ(project.createdFolders.size(), 1u) << "the Data folder is reused";

  // The factory refuses by type, so the dependency's runtime type is looked up and added to its
  // refused set.
  factory.refused.insert(Reflection::FindTypeOf(typeid(*material)));
  Await(studio->CreatePrefabAsync(folder, exposed, true));
  EXPECT_EQ(project.newSaves.back().objects.size(), 1u) << "a type the factory cannot make is left out";
  // Three calls, hence three recorded flags, each of them true.
  EXPECT_EQ(project.exceptMappedAsked, std::vector<bool>(3, true)) << "mapped dependencies left out";
  EXPECT_FALSE(project.newSaves.back().names.has_value()) << "the store names the new items";
  EXPECT_TRUE(project.newSaves.back().userAction);
  // The factory is a local variable, so its registration has to end before the test returns.
  IOC::Unregister<QvSL::IVornObjectFactory>(&factory);
}

TEST_F(AssetCommandsTest, UnsetDependenciesAskAndTheAnswerPicksThePath) {
  // The window manager must be registered before the editor starts, hence the rebuild below. It
  // records each question and lets the test press a button by index.
  Testing::RecordingWindowManager windows;
  IOC::Register<IWindowManager>(&windows);
  SceneObject::DestroyImmediate(editor);
  editor = DaRevadi::EditorShellTemplates::CreateEditor({});
  studio = editor->GetComponent<QvStudio>();
  Tick();
  auto* exposed = SceneObject::Create("Cube")->AddComponent<ExposeToEditor>();

  // Leaving out the last argument is what makes the dependencies unset. The question must be up as
  // soon as the call returns, while the task stays open until a button is pressed.
  auto answeredNo = studio->CreatePrefabAsync(nullptr, exposed);
  ASSERT_EQ(windows.asked.size(), 1u);
  EXPECT_EQ(windows.asked[0], (std::vector<std::string>{"Create Prefab", "Include dependencies?", "Yes", "No"}));
  EXPECT_FALSE(answeredNo.IsCompleted());
  // Buttons count from 0 in the order they are listed: 0 is "Yes" and 1 is "No". "No" must still
  // make the prefab, as one item and without asking the store for dependencies.
  windows.Press(1);
  EXPECT_EQ(Await(answeredNo).size(), 1u);
  EXPECT_TRUE(project.dependenciesAsked.empty());

  auto answeredYes = studio->CreatePrefabAsync(nullptr, exposed);
  windows.Press(0);
  Await(answeredYes);
  EXPECT_EQ(project.dependenciesAsked.size(), 1u);
  // The editor is destroyed here and not in TearDown because the window manager it uses is local
  // to this test. The null keeps TearDown from destroying it twice.
  SceneObject::DestroyImmediate(editor);
  editor = nullptr;
  IOC::Unregister<IWindowManager>(&windows);
}

// The question closed without an answer used to leave the command waiting for ever.
TEST_F(AssetCommandsTest, TheQuestionClosedWithoutAnAnswerEndsTheCommandAsItsCancelDoes) {
  auto* exposed = SceneObject::Create("Cube")->AddComponent<ExposeToEditor>();
  auto closed = studio->CreatePrefabAsync(nullptr, exposed);
  // The fixture registers no window manager, so the one resolved here comes with the editor. The
  // question is therefore a real dialog that can be closed without pressing a button.
  IWindowManager* windows = IOC::Resolve<IWindowManager>();
  ASSERT_NE(windows, nullptr);
  ASSERT_TRUE(windows->IsDialogOpened());
  windows->DestroyDialogWindow();
  EXPECT_EQ(Await(closed).size(), 1u) << "the path without dependencies, as No takes";
  EXPECT_TRUE(project.dependenciesAsked.empty());
}

// The two callback forms share one recorder, which gets one list per finished command. Each
// returned operation has to end with the same items its callback was handed.
TEST_F(AssetCommandsTest, TheCallbackFormsHandDoneTheAssetItemsAndCompleteTheOperationWithTheWholeResult) {
  auto folder = std::make_shared<QvSL::ProjectItem>("Folder");
  SceneObject* cube = SceneObject::Create("Cube");
  auto cubeItem = Stored(cube);
  std::vector<Items> handed;
  auto done = [&](const Items& items) { handed.push_back(items); };

  auto saved = studio->SaveAssets({cube}, done);
  ASSERT_TRUE(TickUntil([&] { return saved->IsCompleted(); }));
  EXPECT_EQ(saved->Result(), Items{cubeItem});

  auto deleted = studio->DeleteAssets({folder, cubeItem}, done);
  ASSERT_TRUE(TickUntil([&] { return deleted->IsCompleted(); }));
  EXPECT_EQ(deleted->Result(), (Items{folder, cubeItem}));
  EXPECT_EQ(handed, (std::vector<Items>{Items{cubeItem}, Items{folder, cubeItem}})) << "deletion hands every item";
}

// ---- The callback forms over the callback-style store ----

// The editor made again with a window manager and the services a test adds, which it finds as it starts.
class WindowedCommandsTest : public AssetCommandsTest {
 protected:
  // Builds on the base fixture, whose editor started without a window manager. That editor is
  // thrown away, the extra services are registered through the virtual hook, and a second editor
  // is made that finds them all.
  void SetUp() override {
    AssetCommandsTest::SetUp();
    SceneObject::DestroyImmediate(editor);
    IOC::Register<IWindowManager>(&windows);
    RegisterServices();
    editor = DaRevadi::EditorShellTemplates::CreateEditor({});
    studio = editor->GetComponent<QvStudio>();
    Tick();
  }
  void TearDown() override {
    SceneObject::DestroyImmediate(editor);
    // The base TearDown tests this pointer. Left set, it would destroy the editor a second time,
    // after the services are gone.
    editor = nullptr;
    UnregisterServices();
    IOC::Unregister<IWindowManager>(&windows);
    AssetCommandsTest::TearDown();
  }
  virtual void RegisterServices() {}
  virtual void UnregisterServices() {}

  Testing::RecordingWindowManager windows;
};

// Adds the callback-style store beside the asynchronous one. SaveAsset and UpdatePreview go
// through this store, so checks here look at callbackProject and not at project.
class CallbackAssetCommandsTest : public WindowedCommandsTest {
 protected:
  void RegisterServices() override { IOC::Register<QvSL::IProject>(&callbackProject); }
  void UnregisterServices() override { IOC::Unregister<QvSL::IProject>(&callbackProject); }
  // Like Stored, but for the callback store and with an identifier, which the preview double
  // records. It returns the typed item so that results and callbacks can be compared without a
  // cast.
  std::shared_ptr<QvSL::AssetItem<>> Known(VornEngine::Object* object, std::int64_t id) {
    auto item = std::make_shared<QvSL::AssetItem<std::int64_t>>();
    item->ID = id;
    callbackProject.objectItems[object] = item;
    return item;
  }
  // What done was handed, once per call.
  IQvStudio::AssetDone Recording() {
    return [this](const std::shared_ptr<QvSL::AssetItem<>>& item) {
      // A null item is recorded as well, which is how a failed or skipped command shows up in
      // handed.
      handed.push_back(item);
      EXPECT_FALSE(studio->IsBusy()) << "done comes after the busy mark is gone";
    };
  }

  Testing::RecordingCallbackProject callbackProject;
  std::vector<std::shared_ptr<QvSL::AssetItem<>>> handed;
};

// Follows one save from start to finish. The dependents cover three cases: one that loads, one
// whose load fails, and a scene that isn't to be loaded at all.
TEST_F(CallbackAssetCommandsTest, SavingAnAssetIsBusyUntilItsDependentsPreviewsAreSavedThenHandsOnTheItem) {
  SceneObject* material = SceneObject::Create("Material");
  auto item = Known(material, 3);
  auto user = Known(SceneObject::Create("User"), 4);
  auto gone = Known(SceneObject::Create("Gone"), 5);
  gone->SetPreview(Bytes(1));
  auto scene = Known(SceneObject::Create("Scene"), 6);
  callbackProject.scenes.insert(scene);
  callbackProject.dependents[item] = {user, gone, scene};
  callbackProject.failingLoads.insert(gone);

  auto operation = studio->SaveAsset(material, Recording());
  // The request has reached the store as soon as the call returns, with no frame in between. The
  // store keeps it open until AnswerSave, and in that gap the editor must be busy and the
  // operation incomplete.
  ASSERT_EQ(callbackProject.saves.size(), 1u);
  EXPECT_EQ(callbackProject.saves[0].items, Items{item});
  ASSERT_EQ(callbackProject.saves[0].objects.size(), 1u);
  EXPECT_EQ(callbackProject.saves[0].objects[0].Get(), material);
  EXPECT_TRUE(studio->IsBusy());
  EXPECT_FALSE(operation->IsCompleted());

  // The answer drives the rest within this one call: loading the dependents, renewing their
  // previews, writing them, clearing the busy mark, calling done and completing the operation.
  // That is why no Tick follows before the checks.
  callbackProject.AnswerSave(QvSL::Error::NoError());
  // The dependents' refresh leaves the scene out and clears the preview of the one that failed to load.
  EXPECT_EQ(callbackProject.loads, (std::vector<Items>{Items{user, gone}}));
  EXPECT_EQ(callbackProject.previewSaves, (std::vector<Items>{Items{user, gone}}));
  EXPECT_EQ(user->GetPreview(), Bytes(4));
  EXPECT_FALSE(gone->GetPreview().has_value());
  EXPECT_FALSE(studio->IsBusy());
  EXPECT_EQ(handed, (std::vector<std::shared_ptr<QvSL::AssetItem<>>>{item}));
  EXPECT_TRUE(operation->IsCompleted());
  EXPECT_FALSE(operation->HasError());
  EXPECT_EQ(operation->Result(), item);
  EXPECT_TRUE(windows.messages.empty());
}

TEST_F(CallbackAssetCommandsTest, AFailedAssetSaveIsShownAndHandedOnWithNoItem) {
  SceneObject* material = SceneObject::Create("Material");
  auto item = Known(material, 3);
  // A dependent is set up so that the empty list of loads at the end means something: a refresh
  // would have had an item to load.
  callbackProject.dependents[item] = {Known(SceneObject::Create("User"), 4)};
  auto operation = studio->SaveAsset(material, Recording());
  QvSL::Error full(QvSL::Error::E_Exception);
  full.ErrorText = "The disk is full";
  callbackProject.AnswerSave(full);

  EXPECT_EQ(windows.messages, (std::vector<std::vector<std::string>>{{"Unable to save asset", "The disk is full"}}));
  EXPECT_FALSE(studio->IsBusy());
  // Done is called once even on failure, with null in place of the item. A caller can rely on
  // being called back and tells the outcome from the item or from the operation's error.
  EXPECT_EQ(handed, (std::vector<std::shared_ptr<QvSL::AssetItem<>>>{nullptr}));
  EXPECT_TRUE(operation->IsCompleted());
  EXPECT_EQ(operation->Error().ErrorCode, QvSL::Error::E_Exception);
  EXPECT_EQ(operation->Result(), nullptr);
  EXPECT_TRUE(callbackProject.loads.empty()) << "no dependents' refresh after a failed save";
}

TEST_F(CallbackAssetCommandsTest, AFailedDependentsRefreshIsLoggedAndTheSavedAssetStillHandedOn) {
  SceneObject* material = SceneObject::Create("Material");
  auto item = Known(material, 3);
  auto user = Known(SceneObject::Create("User"), 4);
  user->SetPreview(Bytes(1));
  callbackProject.dependents[item] = {user};
  // This error fails the load as a whole, unlike failingLoads, which spoils single items. With no
  // loaded objects there is nothing to judge the dependents by, so their previews stay as they are
  // instead of being cleared.
  callbackProject.loadError = QvSL::Error(QvSL::Error::E_NotFound);
  auto operation = studio->SaveAsset(material, Recording());
  callbackProject.AnswerSave(QvSL::Error::NoError());
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "The previews of the dependent assets were not renewed"));
  EXPECT_EQ(user->GetPreview(), Bytes(1)) << "the old preview is kept";
  EXPECT_TRUE(callbackProject.previewSaves.empty());
  EXPECT_FALSE(studio->IsBusy());
  EXPECT_EQ(operation->Result(), item);
  // The save itself went through, so the failed refresh is no error of the operation and is
  // visible in the log alone.
  EXPECT_FALSE(operation->HasError());
}

TEST_F(CallbackAssetCommandsTest, AnObjectTheStoreDoesNotKnowCompletesAtOnceWithNoItem) {
  SceneObject* loose = SceneObject::Create("Loose");
  auto saving = studio->SaveAsset(loose, Recording());
  auto previewing = studio->UpdatePreview(loose, Recording());
  // Both operations must be complete the moment they are returned, with no error and no item. The
  // recorder ran once for each, which makes the two entries counted below.
  for (const auto& operation : {saving, previewing}) {
    EXPECT_TRUE(operation->IsCompleted());
    EXPECT_FALSE(operation->HasError());
    EXPECT_EQ(operation->Result(), nullptr);
  }
  EXPECT_EQ(handed.size(), 2u);
  EXPECT_TRUE(callbackProject.saves.empty());
  EXPECT_FALSE(studio->IsBusy());
}

TEST_F(CallbackAssetCommandsTest, UpdatingAPreviewGivesTheItemANewOneKeyedByItsIdentifierAndWritesNothing) {
  SceneObject* cube = SceneObject::Create("Cube");
  auto item = Known(cube, 42);
  auto operation = studio->UpdatePreview(cube, Recording());
  EXPECT_EQ(item->GetPreview(), Bytes(4));
  // The preview is asked for under the item's identifier, 42, so the value given to Known must
  // arrive unchanged at the store. "Cube" has four letters, hence the preview {4}.
  EXPECT_EQ(callbackProject.previewIDs, std::vector<std::int64_t>{42});
  EXPECT_TRUE(callbackProject.previewSaves.empty());
  EXPECT_EQ(handed, (std::vector<std::shared_ptr<QvSL::AssetItem<>>>{item}));
  EXPECT_EQ(operation->Result(), item);
  EXPECT_TRUE(operation->IsCompleted());
}

TEST_F(CallbackAssetCommandsTest, WithoutTheCallbackStoreBothFormsRefuseAtOnce) {
  IOC::Unregister<QvSL::IProject>(&callbackProject);
  SceneObject* cube = SceneObject::Create("Cube");
  // Both members have the same signature, so one loop over member pointers covers them. They throw
  // from the call itself, and done isn't called, which is why handed is still empty afterwards.
  for (auto call : {&QvStudio::SaveAsset, &QvStudio::UpdatePreview}) {
    try {
      (void)(studio->*call)(cube, Recording());
      ADD_FAILURE() << "no refusal";
    } catch (const VornEngine::InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "Project is not initialized");
    }
  }
  EXPECT_TRUE(handed.empty());
  IOC::Register<QvSL::IProject>(&callbackProject);
}

// ---- Scene commands ----

class SceneCommandsTest : public WindowedCommandsTest {
 protected:
  // Runs between the two editors made by the base SetUp, so the second editor starts with the
  // scene manager in place.
  void RegisterServices() override { IOC::Register<QvSL::IRuntimeSceneManager>(&scenes); }
  void UnregisterServices() override { IOC::Unregister<QvSL::IRuntimeSceneManager>(&scenes); }
  CountingSceneManager scenes;
};

TEST_F(SceneCommandsTest, ANewSceneWithoutConfirmationWaitsForTheStoresLockAndReleasesIt) {
  // The test holds the lock first. NewScene returns no task to wait for, so its progress is read
  // from the manager's counter: 0 while the lock is held, 1 after the releaser has gone.
  VornEngine::Task<LockReleaser> held = project.LockAsync({});
  studio->NewScene(false);
  Tick();
  EXPECT_EQ(scenes.created, 0);
  { LockReleaser release = held.Result(); }
  ASSERT_TRUE(TickUntil([&] { return scenes.created == 1; }));
  // A lock that can be taken without waiting proves that the command gave its own back after
  // creating the scene.
  EXPECT_TRUE(project.LockAsync({}).IsCompleted()) << "the lock is free again";
}

TEST_F(SceneCommandsTest, TheConfirmationCreatesOnOkAndNothingOnCancel) {
  studio->NewScene(true);
  ASSERT_EQ(windows.asked.size(), 1u);
  EXPECT_EQ(windows.asked[0], (std::vector<std::string>{"Create New Scene",
                                                        "Do you want to create new scene?\nAll unsaved changes will be lost",
                                                        "Create", "Cancel"}));
  windows.Press(1);
  // Runs a few more frames before the check, since a scene created by mistake could appear later
  // than the press itself.
  Tick(3, 1.0f / 30);
  EXPECT_EQ(scenes.created, 0);
  studio->NewScene(true);
  windows.Press(0);
  ASSERT_TRUE(TickUntil([&] { return scenes.created == 1; }));
}

TEST_F(SceneCommandsTest, SaveAsOpensTheSaveSceneWindowAndIsRefusedInPlayMode) {
  studio->SaveSceneAs();
  EXPECT_EQ(windows.createRequests, std::vector<std::string>{"SaveScene"});
  // In play mode the same command shows a message and opens no window: the request count stays at
  // 1 from the first call.
  studio->SetIsPlaying(true);
  studio->SaveSceneAs();
  EXPECT_EQ(windows.createRequests.size(), 1u);
  EXPECT_EQ(windows.messages,
            (std::vector<std::vector<std::string>>{{"Unable to save scene", "Unable to save scene in play mode"}}));
  studio->SetIsPlaying(false);
}

// The save commands over a loaded scene item, with one step in the undo history to purge.
class SceneSaveTest : public SceneCommandsTest {
 protected:
  void SetUp() override {
    SceneCommandsTest::SetUp();
    // The scene item counts as loaded, which is what lets SaveScene overwrite it without asking
    // for a name.
    project.loadedScene = scene;
    AddUndoStep();
    // Keeps the value of IsBusy at each change, so one complete save reads {true, false}. A save
    // that never got going leaves the list empty.
    studio->IsBusyChanged().Subscribe([this] { busyChanges.push_back(studio->IsBusy()); });
  }
  void AddUndoStep() {
    // Both callbacks return false since the step isn't meant to be undone; it is there so that
    // CanUndo is true until a successful save purges the history.
    studio->Undo()->CreateRecord([](Record&) { return false; }, [](Record&) { return false; });
    ASSERT_TRUE(studio->Undo()->CanUndo());
  }
  // The one object of the save: the active scene in its box.
  static void ExpectActiveScene(const QvSL::VornObjects& objects) {
    ASSERT_EQ(objects.size(), 1u);
    auto* box = dynamic_cast<QvSL::BoxedScene*>(objects[0].Get());
    // The cast fails if the saved object isn't a box around a scene. ASSERT leaves this helper
    // alone, not the calling test, which goes on with its own checks.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Value, VornEngine::SceneManager::GetActiveScene());
  }
  void Veto() {
    // Sets the cancel flag for whatever save comes next in the test. The connection isn't kept
    // because the veto is to last as long as the editor.
    studio->BeforeSceneSave().Subscribe([](UIControls::CancelArgs& args) { args.Cancel = true; });
  }

  std::shared_ptr<QvSL::ProjectItem> scene = std::make_shared<QvSL::AssetItem<std::int64_t>>();
  std::vector<bool> busyChanges;
};

TEST_F(SceneSaveTest, SaveWritesTheActiveSceneOverTheLoadedItemAsksForANameWithoutOneAndIsRefusedInPlay) {
  // No frame is needed before the checks: without a pending save the store double finishes at
  // once, and the purge and both busy changes have happened by the time the call returns.
  studio->SaveScene();
  ASSERT_EQ(project.saves.size(), 1u);
  EXPECT_EQ(project.saves[0].items, Items{scene});
  ExpectActiveScene(project.saves[0].objects);
  EXPECT_FALSE(studio->Undo()->CanUndo());
  EXPECT_EQ(busyChanges, (std::vector<bool>{true, false}));
  Tick();
  // The recorded reference turns null when the box is destroyed. One frame is allowed for that, so
  // the box lives through the save and is not left behind after it.
  EXPECT_FALSE(project.saves[0].objects[0]) << "the box goes once the save ended";

  studio->SetIsPlaying(true);
  studio->SaveScene();
  studio->SetIsPlaying(false);
  EXPECT_EQ(windows.messages,
            (std::vector<std::vector<std::string>>{{"Unable to save scene", "Unable to save scene in play mode"}}));

  // Without a loaded item there is nothing to overwrite, and SaveScene takes the same way as
  // SaveSceneAs: it opens the "SaveScene" window.
  project.loadedScene = nullptr;
  studio->SaveScene();
  EXPECT_EQ(windows.createRequests, std::vector<std::string>{"SaveScene"});
  EXPECT_EQ(project.saves.size(), 1u) << "neither writes anything";
}

TEST_F(SceneSaveTest, AVetoEndsTheSaveQuietlyWithTheHistoryKeptAndNothingBusy) {
  Veto();
  VornEngine::Task<> overwrite = studio->OverwriteSceneAsync(scene);
  // A veto counts as a normal end: the task is completed without a fault, and the callback form
  // below reports no error either. A caller therefore can't tell a vetoed save from a finished one
  // by the error alone.
  EXPECT_TRUE(overwrite.IsCompleted() && !overwrite.IsFaulted());
  std::vector<QvSL::Error> called;
  studio->SaveSceneToFolder(project.root, "Level", [&](const QvSL::Error& e) { called.push_back(e); });
  Tick();
  EXPECT_TRUE(project.saves.empty());
  EXPECT_TRUE(project.newSaves.empty());
  EXPECT_TRUE(studio->Undo()->CanUndo());
  EXPECT_TRUE(busyChanges.empty());
  ASSERT_EQ(called.size(), 1u);
  EXPECT_FALSE(called[0].HasError());
}

TEST_F(SceneSaveTest, TheEditorIsBusyWhileTheStoreSavesAndAFailedSaveKeepsTheHistory) {
  // The store's save now waits for this source, so the test can look at the editor in the middle
  // of the save and then choose success or failure.
  project.pendingSave = std::make_shared<VornEngine::TaskCompletionSource<>>();
  VornEngine::Task<> overwrite = studio->OverwriteSceneAsync(scene);
  Tick();
  EXPECT_TRUE(studio->IsBusy());
  EXPECT_TRUE(studio->Undo()->CanUndo()) << "nothing is purged before the store answered";
  project.pendingSave->SetException(std::make_exception_ptr(VornEngine::InvalidOperationException("disk full")));
  ASSERT_TRUE(TickUntil([&] { return overwrite.IsCompleted(); }));
  ASSERT_TRUE(overwrite.IsFaulted());
  try {
    std::rethrow_exception(overwrite.Exception());
  } catch (const VornEngine::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "disk full") << "the store's failure is the task's";
  }
  EXPECT_FALSE(studio->IsBusy());
  EXPECT_TRUE(studio->Undo()->CanUndo());

  // A completion source can be finished once, so the second save needs a new one. This time it
  // succeeds, and the history that survived the failure is purged.
  project.pendingSave = std::make_shared<VornEngine::TaskCompletionSource<>>();
  overwrite = studio->OverwriteSceneAsync(scene);
  Tick();
  project.pendingSave->SetResult();
  ASSERT_TRUE(TickUntil([&] { return overwrite.IsCompleted(); }));
  EXPECT_FALSE(overwrite.IsFaulted());
  EXPECT_FALSE(studio->Undo()->CanUndo());
  EXPECT_EQ(busyChanges, (std::vector<bool>{true, false, true, false}));
}

TEST_F(SceneSaveTest, SavingIntoAFolderMakesANamedItemAndReportsAnyFailureAsFailed) {
  std::vector<QvSL::Error> called;
  const auto record = [&](const QvSL::Error& e) { called.push_back(e); };
  studio->SaveSceneToFolder(project.root, "Level", record);
  ASSERT_EQ(project.newSaves.size(), 1u);
  // The reference is used up before the next save, which adds to the same vector and may move its
  // elements.
  const RecordingProject::NewSave& save = project.newSaves[0];
  EXPECT_EQ(save.folders, Items{project.root});
  // The scene gets one preview entry that holds no bytes, so the lists of objects and previews
  // still have the same length.
  EXPECT_EQ(save.previews, (std::vector<QvSL::PreviewBytes>{std::vector<std::uint8_t>{}}));
  EXPECT_EQ(save.names, std::vector<std::string>{"Level"});
  EXPECT_TRUE(save.userAction);
  ExpectActiveScene(save.objects);
  ASSERT_EQ(called.size(), 1u);
  EXPECT_FALSE(called[0].HasError());
  EXPECT_FALSE(studio->Undo()->CanUndo());

  // The first save purged the history, so a new step is needed to see that the failing save leaves
  // it alone.
  AddUndoStep();
  project.pendingSave = std::make_shared<VornEngine::TaskCompletionSource<>>();
  studio->SaveSceneToFolder(project.root, "Level", record);
  project.pendingSave->SetException(std::make_exception_ptr(VornEngine::InvalidOperationException("disk full")));
  ASSERT_TRUE(TickUntil([&] { return called.size() == 2; }));
  // The callback gets the general failure code, whereas the exception with its text goes to the
  // log.
  EXPECT_EQ(called[1].ErrorCode, QvSL::Error::E_Failed);
  ExpectLog(VornEngine::LogType::Exception, "disk full");
  EXPECT_TRUE(studio->Undo()->CanUndo());
  EXPECT_FALSE(studio->IsBusy());

  // The same holds when the store is missing: this form reports the refusal through the callback
  // and the log instead of throwing it at the caller.
  IOC::Unregister<QvSL::IProjectAsync>(&project);
  SceneObject::DestroyImmediate(editor);
  editor = DaRevadi::EditorShellTemplates::CreateEditor({});
  studio = editor->GetComponent<QvStudio>();
  Tick();
  studio->SaveSceneToFolder(project.root, "Level", record);
  ASSERT_TRUE(TickUntil([&] { return called.size() == 3; }));
  EXPECT_EQ(called[2].ErrorCode, QvSL::Error::E_Failed);
  ExpectLog(VornEngine::LogType::Exception, "Project is not initialized");
  IOC::Register<QvSL::IProjectAsync>(&project);
}

TEST_F(SceneSaveTest, TheCallbackOverwriteCallsBackWithoutAnError) {
  auto item = std::make_shared<QvSL::AssetItem<std::int64_t>>();
  std::vector<QvSL::Error> called;
  studio->OverwriteScene(item, [&](const QvSL::Error& e) { called.push_back(e); });
  ASSERT_TRUE(TickUntil([&] { return !called.empty(); }));
  EXPECT_FALSE(called[0].HasError());
  ASSERT_EQ(project.saves.size(), 1u);
  EXPECT_EQ(project.saves[0].items, Items{item});
}

TEST_F(AssetCommandsTest, APrefabWithoutAStoreIsRefusedAtOnce) {
  IOC::Unregister<QvSL::IProjectAsync>(&project);
  SceneObject::DestroyImmediate(editor);
  editor = DaRevadi::EditorShellTemplates::CreateEditor({});
  studio = editor->GetComponent<QvStudio>();
  // This command and SaveSceneAs throw from the call itself, unlike the save, delete and preview
  // tasks, which come back faulted. A caller has to handle both. The null object shows that the
  // store is looked for before the object is used.
  EXPECT_THROW(static_cast<void>(studio->CreatePrefabAsync(nullptr, nullptr, false)),
               VornEngine::InvalidOperationException);
  EXPECT_THROW(studio->SaveSceneAs(), VornEngine::InvalidOperationException);
  IOC::Register<QvSL::IProjectAsync>(&project);
}

}  // namespace
}  // namespace Arbelt::QvCommon

/*
 * Tests how the project component queues, completes and abandons operations, and what opening,
 * closing, renaming, moving, deleting, listing and importing do to the scene, the item tree and
 * the files. An operation returns a handle at once; Done pumps until it has completed. Completion
 * runs the callback first, then completes the handle, then raises the event, and after that the
 * next queued operation starts. Many tests queue a second operation just to show that the first
 * one released the queue.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Mesh.h"
#include "project_store/FileSystemStorage.h"
#include "project_store/Project.h"
#include "project_store/base/QvSLIgnore.h"
#include "project_store/tests/CallbackFormFixture.h"
#include "project_store/tests/ProjectAsyncFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using TID = std::int64_t;
using VornEngine::SceneObject;

class ProjectComponentTest : public WithComponent<ProjectAsyncTest<TID>> {
 protected:
  // A project made and opened through the component, with one text asset saved beforehand.
  void OpenDemo(OpenProjectFlags flags = OpenProjectFlags::Default) {
    // Saved before the project is opened, so that opening finds it and places it in the tree as
    // /Assets/Cube.txt with test id 1.
    SaveAsset("Demo", "", "Cube", 1);
    auto opened = project->OpenProject("Demo", flags, {});
    Done(opened);
    ASSERT_FALSE(opened->HasError()) << opened->Error().ToString();
  }
  ProjectItem::Ptr Assets() { return project->Root()->Get("/Assets"); }

  // Filled by callbacks and event handlers alike, so one list shows how they interleave.
  std::vector<std::string> order;
};

TEST_F(ProjectComponentTest, OperationsRunOneAtATimeAndCompleteCallbackHandleEventThenTheNext) {
  // The handles are declared first because the lambdas below capture them by reference and read or
  // assign them while operations complete.
  IProject::Handle<std::vector<IProject::InfoPtr>> first;
  IProject::Handle<std::string> second;
  IProject::Handle<std::string> fromCallback;
  (void)project->ListProjectsCompleted().Subscribe([&](const Error&, const std::vector<IProject::InfoPtr>&) {
    order.push_back(std::string("list event, handle ") + (first->IsCompleted() ? "done" : "open"));
  });
  (void)project->DeleteProjectCompleted().Subscribe(
      [&](const Error&, const std::string& name) { order.push_back("delete event " + name); });
  first = project->GetProjects([&](const Error&, const std::vector<IProject::InfoPtr>&) {
    order.push_back(std::string("list callback, handle ") + (first->IsCompleted() ? "done" : "open"));
    // Started while the first completes: it waits behind everything already queued.
    fromCallback = project->DeleteProject("C", [&](const Error&, const std::string&) { order.push_back("C"); });
  });
  // Queued before the first operation completes, and so ahead of the deletion of "C", which that
  // operation's callback adds.
  second = project->DeleteProject("B", [&](const Error&, const std::string&) { order.push_back("B"); });
  EXPECT_TRUE(project->IsBusy());
  EXPECT_FALSE(second->IsCompleted());

  // The order of these waits matters: fromCallback stays null until the first operation's callback
  // has run, which is certain once the second has completed.
  Done(second);
  Done(fromCallback);
  EXPECT_EQ(order, (std::vector<std::string>{"list callback, handle open", "list event, handle done", "B",
                                             "delete event B", "C", "delete event C"}));
  EXPECT_FALSE(project->IsBusy());
}

TEST_F(ProjectComponentTest, AnUnrelatedExceptionLogDoesNotStartTheNextOperation) {
  auto running = project->GetProjects({});
  // The callback storage creates projects on the caller's thread: started, this one would be done at once.
  auto queued = project->CreateProject("Fresh", {});
  VornEngine::Debug::LogException(VornEngine::InvalidOperationException("somewhere else"));
  ExpectLog(VornEngine::LogType::Exception, "somewhere else");
  EXPECT_FALSE(queued->IsCompleted());
  EXPECT_TRUE(project->IsBusy());
  Done(queued);
  // Operations run one at a time, so the queued one being done implies that this one finished
  // before it.
  EXPECT_TRUE(running->IsCompleted());
  EXPECT_FALSE(queued->HasError()) << queued->Error().ToString();
}

// Moves the root, which is accepted at the call and fails while running, so the error has to
// arrive through the handle, the callback and the event.
TEST_F(ProjectComponentTest, AFailureAfterAcceptanceCompletesWithItsErrorAndFreesTheQueue) {
  OpenDemo();
  Error reported;
  bool evented = false;
  (void)project->MoveCompleted().Subscribe(
      [&](const Error&, const ProjectItems&, const ProjectItems&) { evented = true; });
  // The root has no parent to move it from.
  auto failed = project->Move({project->Root()}, Assets(), [&](const Error& e, const ProjectItems&, const ProjectItems&) {
    reported = e;
  });
  // Waits behind the failing move; its completion at the end shows that the queue was released.
  auto next = project->GetProjects({});
  Done(failed);
  EXPECT_EQ(failed->Error().ErrorCode, Error::E_Exception);
  EXPECT_EQ(reported.ErrorCode, Error::E_Exception);
  EXPECT_NE(reported.ErrorText.find("root folder"), std::string::npos) << reported.ErrorText;
  EXPECT_TRUE(evented);
  Done(next);
}

// Calls that make no sense in the current state throw at once instead of returning a failed
// handle, and leave the component idle.
TEST_F(ProjectComponentTest, GuardsFailAtTheCallBeforeAnythingIsQueued) {
  auto item = std::make_shared<ProjectItem>(std::string("Loose"));
  EXPECT_THROW((void)project->Rename(item, "Old", {}), VornEngine::InvalidOperationException);
  EXPECT_THROW((void)project->Delete(ProjectItems{item}, {}), VornEngine::InvalidOperationException);
  EXPECT_THROW((void)project->GetAssetBundles({}), VornEngine::InvalidOperationException);
  EXPECT_FALSE(project->IsBusy());
  OpenDemo();
  auto asset = Assets()->Get("/Assets/Cube.txt");
  ASSERT_NE(asset, nullptr);
  // Written as try and catch because the message is checked too: a project is open here, so the
  // refusal must be about the kind of item.
  try {
    (void)project->CreateFolder(asset, {});
    FAIL() << "an asset is no folder";
  } catch (const VornEngine::InvalidOperationException& e) {
    EXPECT_NE(std::string(e.what()).find("is not a folder"), std::string::npos);
  }
  EXPECT_FALSE(project->IsBusy());
}

// Destroys the component with one operation running and one waiting. Both must complete with an
// error, so that nobody waits on a handle forever.
TEST_F(ProjectComponentTest, DestroyingTheComponentCompletesTheRunningAndQueuedOperations) {
  std::vector<std::int32_t> codes;
  auto running = project->GetProjects([&](const Error& e, const std::vector<IProject::InfoPtr>&) {
    codes.push_back(e.ErrorCode);
  });
  auto queued = project->DeleteProject("B", [&](const Error& e, const std::string&) { codes.push_back(e.ErrorCode); });
  VornEngine::Object::DestroyImmediate(holder);
  // The object is gone, so the pointer to it is cleared.
  holder = nullptr;
  // Checked without pumping: both handles are already complete when the destruction returns.
  ASSERT_TRUE(running->IsCompleted());
  ASSERT_TRUE(queued->IsCompleted());
  EXPECT_EQ(queued->Error().ErrorCode, Error::E_InvalidOperation);
  EXPECT_EQ(queued->Error().ErrorText, "The project component was destroyed");
  EXPECT_EQ(codes, (std::vector<std::int32_t>{Error::E_InvalidOperation, Error::E_InvalidOperation}));
  // The storage's late answer for the running one is dropped.
  for (int i = 0; i < 20; ++i) {
    // Gives the storage about 40 ms, twenty ticks 2 ms apart, to deliver its answer. A callback
    // run a second time would add a third code.
    Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(codes.size(), 2u);
}

// One set of flags and its expected effect. sceneCleared covers both the scene's objects and the
// remembered loaded scene; newSceneEvents tells whether the new-scene event is raised.
struct OpenCase {
  const char* name;
  OpenProjectFlags flags;
  bool sceneCleared;
  bool newSceneEvents;
};

TEST_F(ProjectComponentTest, ACallbackDestroyingTheComponentEndsTheCompletionAtTheHandle) {
  bool evented = false;
  (void)project->ListProjectsCompleted().Subscribe(
      [&](const Error&, const std::vector<IProject::InfoPtr>&) { evented = true; });
  auto running = project->GetProjects([&](const Error&, const std::vector<IProject::InfoPtr>&) {
    // Runs in the middle of the completion, before the handle is completed and the event raised.
    // The handle must still complete, while the event must not follow.
    VornEngine::Object::DestroyImmediate(holder);
    holder = nullptr;
  });
  auto queued = project->DeleteProject("B", {});
  Done(running);
  // The answer had already arrived, so this operation keeps its own success and does not get the
  // destruction error that the queued one receives.
  EXPECT_FALSE(running->HasError()) << running->Error().ToString();
  // The event and the queue went with the component; the queued operation was ended by the destruction.
  EXPECT_FALSE(evented);
  ASSERT_TRUE(queued->IsCompleted());
  EXPECT_EQ(queued->Error().ErrorCode, Error::E_InvalidOperation);
}

// Reopens the same project with different flags: ClearScene clears without a new-scene event,
// Default clears and raises it once, None leaves the scene alone.
TEST_F(ProjectComponentTest, OpeningOverAnOpenProjectHandlesTheSceneByItsFlags) {
  const OpenCase cases[] = {
      {"ClearScene", OpenProjectFlags::ClearScene, true, false},
      {"Default", OpenProjectFlags::Default, true, true},
      {"None", OpenProjectFlags::None, false, false},
  };
  // Opened first so that each case opens over an open project; with none open the scene would be
  // left alone even with Default.
  OpenDemo(OpenProjectFlags::None);
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* edited = SceneObject::Create("Edited");
    // Turns false once the object is destroyed, which makes the clearing visible without touching
    // a dead pointer.
    VornEngine::Ref<SceneObject> watch(edited);
    // A text asset serves as the loaded scene, since the test only asks whether it is forgotten.
    project->SetLoadedScene(std::dynamic_pointer_cast<AssetItem<>>(Assets()->Get("/Assets/Cube.txt")));
    int newScene = 0;
    auto creating = project->NewSceneCreating().Subscribe([&](const Error&) { ++newScene; });
    auto opened = project->OpenProject("Demo", c.flags, {});
    Done(opened);
    // The handler captures this round's counter, so it must be disconnected before the round ends
    // and the counter goes out of scope.
    creating.Disconnect();
    Tick();
    EXPECT_EQ(!watch, c.sceneCleared);
    EXPECT_EQ(project->LoadedScene() == nullptr, c.sceneCleared);
    EXPECT_EQ(newScene, c.newSceneEvents ? 1 : 0);
    EXPECT_NE(project->Root(), nullptr);
    // With None the object survives, so the test destroys it itself.
    if (watch) VornEngine::Object::DestroyImmediate(edited);
  }
}

// The same Default flags that clear the scene when a project is already open must leave it alone
// here.
TEST_F(ProjectComponentTest, OpeningWithNoProjectOpenLeavesTheSceneAndFillsTheCache) {
  SceneObject* edited = SceneObject::Create("Edited");
  VornEngine::Ref<SceneObject> watch(edited);
  OpenDemo(OpenProjectFlags::Default);
  Tick();
  EXPECT_TRUE(watch);
  ProjectItem::Ptr cached;
  EXPECT_TRUE(state->TryGetProjectItemFromCache(TestIds::Id<TID>(1), cached));
  // The same pointer is expected, so the cache and the tree share one item and a change to it
  // shows in both.
  EXPECT_EQ(cached, Assets()->Get("/Assets/Cube.txt"));
  EXPECT_EQ(project->ProjectInfo(), state->ProjectInfo()) << "the state is the task store's too";
}

TEST_F(ProjectComponentTest, CloseWithNoProjectStillClearsTheSceneAndReports) {
  SceneObject* edited = SceneObject::Create("Edited");
  VornEngine::Ref<SceneObject> watch(edited);
  // Success adds 1 and an error adds 100, so a final value of 1 means exactly one report, without
  // an error.
  int closed = 0;
  (void)project->CloseProjectCompleted().Subscribe([&](const Error& e) { closed += e.HasError() ? 100 : 1; });
  project->CloseProject();
  Tick();
  EXPECT_FALSE(watch);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(project->IsBusy());
}

TEST_F(ProjectComponentTest, RenameRenamesTheLoadedObjectAndTheFile) {
  OpenDemo();
  RuntimeTextAsset* loaded = Loaded(1);
  auto cube = Assets()->Get("/Assets/Cube.txt");
  // The caller sets the new name on the item first and hands the old one to Rename, which needs it
  // to find the existing file.
  cube->SetName(std::string("Box"));
  auto renamed = project->Rename(cube, "Cube", {});
  Done(renamed);
  ASSERT_FALSE(renamed->HasError()) << renamed->Error().ToString();
  EXPECT_EQ(loaded->Name(), "Box");
  EXPECT_TRUE(Files::FileExists(P() + "/Assets/Box.txt"));
  EXPECT_FALSE(Files::FileExists(P() + "/Assets/Cube.txt"));
}

TEST_F(ProjectComponentTest, ARefusedRenameGivesTheItemItsOldNameAndLeavesTheLoadedObject) {
  OpenDemo();
  // Saved after the project was opened, to take the file name that the rename is going to ask for.
  SaveAsset("Demo", "", "Box", 2);
  RuntimeTextAsset* loaded = Loaded(1);
  // Copied before the attempt, so the later comparison notices any change to the loaded object.
  const std::string loadedName = loaded->Name();
  auto cube = Assets()->Get("/Assets/Cube.txt");
  // The name is taken: the storage refuses before anything moves.
  cube->SetName(std::string("Box"));
  auto renamed = project->Rename(cube, "Cube", {});
  Done(renamed);
  EXPECT_TRUE(renamed->HasError());
  ExpectLog(VornEngine::LogType::Error, "Box.txt\" already exists");
  // The item already had its new name when the storage refused, so the component has to put back
  // the old name passed to Rename.
  EXPECT_EQ(cube->Name(), std::optional<std::string>("Cube"));
  EXPECT_EQ(loaded->Name(), loadedName);
  EXPECT_TRUE(Files::FileExists(P() + "/Assets/Cube.txt"));
}

TEST_F(ProjectComponentTest, MoveAndDeleteChangeTheTreeOnlyOnSuccess) {
  OpenDemo();
  // This adds the folder to the tree alone; CreateFolder then makes it in the storage and returns
  // the same item.
  auto folder = Assets()->GetOrCreateFolder("/Assets/Shelf");
  auto made = project->CreateFolder(folder, {});
  Done(made);
  ASSERT_FALSE(made->HasError()) << made->Error().ToString();
  EXPECT_EQ(made->Result(), folder);
  auto cube = Assets()->Get("/Assets/Cube.txt");

  // A target the storage does not have: the move fails and the tree stays.
  auto ghost = Assets()->GetOrCreateFolder("/Assets/Ghost");
  auto failedMove = project->Move({cube}, ghost, {});
  Done(failedMove);
  ExpectLog(VornEngine::LogType::Error, "Could not find file");
  EXPECT_TRUE(failedMove->HasError());
  // The tree is changed after the storage succeeds, so a failed move leaves the item under its old
  // parent.
  EXPECT_EQ(cube->Parent.lock(), Assets());
  // The ghost exists in the tree alone, so the test removes it there by hand.
  Assets()->RemoveChild(ghost);

  auto moved = project->Move({cube}, folder, {});
  Done(moved);
  ASSERT_FALSE(moved->HasError()) << moved->Error().ToString();
  EXPECT_EQ(cube->Parent.lock(), folder);
  // The second result lists the parents the items came from; the cube came from Assets.
  EXPECT_EQ(moved->Result2(), ProjectItems{Assets()});

  std::vector<std::string> events;
  (void)project->BeforeDeleteCompleted().Subscribe([&](const Error&, const ProjectItems&) { events.push_back("before"); });
  (void)project->DeleteCompleted().Subscribe([&](const Error&, const ProjectItems&) { events.push_back("after"); });
  auto deleted = project->Delete({folder}, [&](const Error&, const ProjectItems&) { events.push_back("callback"); });
  Done(deleted);
  ASSERT_FALSE(deleted->HasError()) << deleted->Error().ToString();
  // The first event is raised ahead of the deletion's result, and the last one after the callback.
  EXPECT_EQ(events, (std::vector<std::string>{"before", "callback", "after"}));
  EXPECT_EQ(Assets()->Get("/Assets/Shelf"), nullptr);
  ProjectItem::Ptr cached;
  // Only the folder was passed to Delete, yet the cube inside it must leave the cache too, or its
  // id would lead to a deleted asset.
  EXPECT_FALSE(state->TryGetProjectItemFromCache(TestIds::Id<TID>(1), cached));
}

TEST_F(ProjectComponentTest, FolderListingMatchesNamesIgnoringCase) {
  OpenDemo();
  SaveAsset("Demo", "", "Sphere", 2);
  // The asset was saved after opening, so it is added to the tree by hand. Without a second asset
  // the filter would have nothing to leave out.
  Assets()->AddChild(TextItem("Sphere", 2));
  auto listed = project->GetAssetItemsIn({Assets()}, "CUBE", {});
  Done(listed);
  ASSERT_FALSE(listed->HasError()) << listed->Error().ToString();
  ASSERT_EQ(listed->Result().size(), 1u);
  EXPECT_EQ(listed->Result()[0]->Name(), "Cube");
}

TEST_F(ProjectComponentTest, AFailedImportReportsItsErrorWithTheNameAndRaisesNoEvent) {
  int events = 0;
  (void)project->ImportProjectCompleted().Subscribe([&](const Error&, const std::string&) { ++events; });
  auto imported = project->ImportProject("Demo", P("Nowhere") + ".zip", true, {});
  Done(imported);
  ExpectLog(VornEngine::LogType::Error, "Nowhere.zip does not exist");
  EXPECT_TRUE(imported->HasError());
  // The name is returned even on failure, so a caller can tell which import went wrong.
  EXPECT_EQ(imported->Result(), "Demo");
  // Unlike a failed move, which still raises its event, a failed import reports through its handle
  // alone.
  EXPECT_EQ(events, 0);
}

TEST_F(ProjectComponentTest, UniqueNamesWithinAFolder) {
  auto folder = std::make_shared<ProjectItem>(std::string("Assets"));
  // The folder has no list of children at all yet, which must count as having no names taken.
  EXPECT_EQ(project->GetUniqueName("Cube", &Reflection::TypeOf<VornEngine::Mesh>(), folder, false), "Cube");
  folder->Children.emplace();
  // The id is 0 for each item because uniqueness is judged by name.
  auto add = [&](const std::string& name) {
    auto item = Asset(name, ".qvmesh", 0);
    folder->AddChild(item);
  };
  add("Cube");
  EXPECT_EQ(project->GetUniqueName("Cube", &Reflection::TypeOf<VornEngine::Mesh>(), folder, false), "Cube 1");
  // With the last argument true the number is added without a space, giving "Cube1" instead of
  // "Cube 1".
  EXPECT_EQ(project->GetUniqueName("Cube", &Reflection::TypeOf<VornEngine::Mesh>(), folder, true), "Cube1");
  add("cube 1");
  // "cube 1" blocks "Cube 1" because case is ignored, so the next number is tried.
  EXPECT_EQ(project->GetUniqueName("Cube", &Reflection::TypeOf<VornEngine::Mesh>(), folder, false), "Cube 2");
  add("Cube 7");
  // A name that already ends in a number counts on from it: "Cube 7" becomes "Cube 8" and not
  // "Cube 7 1", although "Cube 2" is free.
  EXPECT_EQ(project->GetUniqueName("Cube 7", &Reflection::TypeOf<VornEngine::Mesh>(), folder, false), "Cube 8");
  EXPECT_THROW((void)project->ToID(holder), VornEngine::NotSupportedException);
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting

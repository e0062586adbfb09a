/*
 * Tests the facade that offers the asynchronous project store through callbacks, events and
 * handles. A call goes from the facade to the store under the project lock, and its outcome comes
 * back as a relayed event, a callback and a completed handle, whose order and contents are
 * compared here. Until, Done and Eventually wait for these answers. Where a moment in between
 * matters, a test takes the store's lock itself and so keeps the facade's operation waiting until
 * it lets go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "project_store/tests/CallbackFormFixture.h"
#include "project_store/tests/StoreRoadsFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using Strings = std::vector<std::string>;
using ItemPtr = std::shared_ptr<ProjectItem>;

// One identifier type is fixed here. The log is shared by the event handlers and callbacks of a
// test, so it shows their order relative to each other.
class ProjectAsyncWrapperTest : public WithCallbackForm<StoreRoadsTest<std::int64_t>> {
 protected:
  // A project "Demo" opened through the facade.
  void OpenDemo() {
    bool opened = false;
    // The create is not waited for and its answer is ignored. The open asked for next still has to
    // find the project, and a create refused because Demo already exists does no harm.
    facade->CreateProject("Demo", {});
    facade->OpenProject("Demo", OpenProjectFlags::None, [&](const Error& error, const IProject::InfoPtr&) {
      EXPECT_FALSE(error.HasError()) << error.ToString();
      opened = true;
    });
    Until(opened);
  }
  // Folders under the parent, made through the facade.
  ProjectItems Folders(const ItemPtr& parent, const Strings& names) {
    ProjectItems asked;
    for (const std::string& name : names) {
      auto item = std::make_shared<ProjectItem>(name);
      // Only the child's link is set, and it is a weak one, so the parent must be kept alive
      // elsewhere; the item enters the tree through the call below.
      item->Parent = parent;
      asked.push_back(item);
    }
    auto handle = facade->CreateFolders(asked, {});
    Done(handle);
    EXPECT_FALSE(handle->HasError()) << handle->Error().ToString();
    // Callers pick the results by index, so they rely on getting the folders in the order of the
    // names.
    return handle->Result();
  }
  void Log(std::string entry) { log.push_back(std::move(entry)); }

  Strings log;
};

TEST_F(ProjectAsyncWrapperTest, FailuresReachCallbackAndHandleWithTheFixedOrFallbackResult) {
  OpenDemo();
  struct Outcome {
    // The code -1 means that no answer has come yet, which keeps it apart from success and from
    // the error codes checked below.
    Error error{-1};
    std::string result;
  };
  Outcome created, evil, copied, deleted;
  auto createHandle = facade->CreateProject("Demo", [&](const Error& e, const IProject::InfoPtr& info) {
    created = {e, info ? "info" : "none"};
  });
  facade->CreateProject("../Evil", [&](const Error& e, const IProject::InfoPtr& info) {
    evil = {e, info ? "info" : "none"};
  });
  auto copyHandle = facade->CopyProject("Missing", "Target", [&](const Error& e, const std::string& name) {
    copied = {e, name};
  });
  facade->DeleteProject("Demo2", [&](const Error& e, const std::string& name) { deleted = {e, name}; });
  // The delete was asked for last, so its answer is the one to wait for before the earlier three
  // are read.
  ASSERT_TRUE(Eventually([&] { return deleted.error.ErrorCode != -1; }));
  Done(createHandle);
  Done(copyHandle);

  // The storage's own code, the code 1 of any other failure; the callback's text names the failure's type.
  EXPECT_EQ(created.error.ErrorCode, Error::E_AlreadyExist);
  EXPECT_EQ(created.result, "none");
  EXPECT_EQ(created.error.ErrorText, "StorageException: Project with the same name already exists Demo");
  // The handle has the bare text, without the type name that the callback's text carries in front.
  EXPECT_EQ(createHandle->Error().ErrorText, "Project with the same name already exists Demo");
  EXPECT_EQ(createHandle->Result(), nullptr);
  // A name that leaves the projects folder is not a storage failure, so it gets the general code
  // where the duplicate above had one of its own.
  EXPECT_EQ(evil.error.ErrorCode, Error::E_Exception);
  EXPECT_EQ(evil.result, "none");
  EXPECT_TRUE(copied.error.HasError());
  EXPECT_EQ(copied.result, "Target") << "the fixed result also on failure";
  EXPECT_EQ(copyHandle->Result(), "Target");
  // Deleting a project that does not exist counts as success, and the name still comes back.
  EXPECT_FALSE(deleted.error.HasError()) << deleted.error.ToString();
  EXPECT_EQ(deleted.result, "Demo2");

  // Held here, the lock keeps the listing waiting; cancelled, it gives an empty list, never none.
  auto lock = Await(store->LockAsync({}));
  bool listed = false;
  auto listing = facade->GetProjects([&](const Error& e, const std::vector<IProject::InfoPtr>& projects) {
    EXPECT_EQ(e.ErrorCode, Error::E_Exception);
    EXPECT_TRUE(projects.empty());
    listed = true;
  });
  // Cancelled while the lock is still held, so the listing cannot have finished before the cancel
  // reaches it.
  state->Cancel();
  lock.Dispose();
  Until(listed);

  // This form is refused by the call itself; there is no handle to read an error from.
  EXPECT_THROW(facade->GetAssetItems({}, {}), VornEngine::NotSupportedException);

  // A save the storage refuses: its event carries E_Failed, its callback the error and an empty array.
  Write(P("Demo") + "/Assets/Blocked", "not a folder");
  ItemPtr blocked = facade->Root()->GetOrCreateFolder("Blocked");
  facade->SaveCompleted().Subscribe([&](const Error& e, const ProjectItems&, bool) {
    Log("SaveCompleted " + std::to_string(e.ErrorCode));
  });
  VornEngine::Ref<VornEngine::Object> text(VornEngine::DataAsset::Create<RuntimeTextAsset>());
  bool saved = false;
  facade->Save({blocked}, {PreviewBytes()}, {text}, std::nullopt, [&](const Error& e, const ProjectItems& items) {
    Log("callback " + std::to_string(e.ErrorCode) + " " + std::to_string(items.size()));
    saved = true;
  });
  Until(saved);
  // The event comes first with 5, then the callback with the general code 1 and 0 items, though
  // one item was asked to be saved.
  EXPECT_EQ(log, (Strings{"SaveCompleted 5", "callback 1 0"}));
  VornEngine::Object::DestroyImmediate(text.Get());
}

TEST_F(ProjectAsyncWrapperTest, RelayedEventsComeBeforeTheCallback) {
  facade->CreateProjectCompleted().Subscribe([&](const Error& e, const IProject::InfoPtr& info) {
    Log("CreateProjectCompleted " + info->Name.value_or("?") + (e.HasError() ? " error" : ""));
  });
  facade->CreateProject("Demo", [&](const Error&, const IProject::InfoPtr&) { Log("callback"); });
  // Waits for both entries, since waiting for the callback alone would not tell a missing event
  // from a late one.
  ASSERT_TRUE(Eventually([&] { return log.size() == 2; }));
  EXPECT_EQ(log, (Strings{"CreateProjectCompleted Demo", "callback"}));
  log.clear();
  // Demo exists by now, so the create inside is refused. The full list at the end has no
  // CreateProjectCompleted entry for it.
  OpenDemo();

  ProjectItems folders = Folders(facade->Root(), {"A", "B", "C"});
  ASSERT_EQ(folders.size(), 3u);
  ProjectItems inA = Folders(folders[0], {"X"});
  ProjectItems inB = Folders(folders[1], {"Y"});
  facade->MoveCompleted().Subscribe([&](const Error&, const ProjectItems& items, const ProjectItems& parents) {
    // The old parents are matched to the items by index: X came from A and Y from B.
    Log("MoveCompleted " + std::to_string(items.size()) + " from " + *parents[0]->Name() + "," + *parents[1]->Name());
  });
  bool moved = false;
  auto move = facade->Move({inA[0], inB[0]}, folders[2],
                           [&](const Error& e, const ProjectItems& items, const ProjectItems& parents) {
                             EXPECT_FALSE(e.HasError()) << e.ToString();
                             // The callback must receive the very items the caller passed in, not
                             // new ones that look the same.
                             EXPECT_EQ(items, (ProjectItems{inA[0], inB[0]}));
                             EXPECT_EQ(parents, (ProjectItems{folders[0], folders[1]}));
                             Log("callback");
                             moved = true;
                           });
  Until(moved);
  // Until only saw the callback run; the handle is waited for separately before its second result
  // is read.
  Done(move);
  EXPECT_EQ(move->Result2(), (ProjectItems{folders[0], folders[1]}));
  EXPECT_EQ(inA[0]->Parent.lock(), folders[2]);

  // The caller has renamed X to Z: the store is given Z while the item keeps X until the store renames it.
  facade->RenameCompleted().Subscribe([&](const Error&, const ItemPtr& item) { Log("RenameCompleted " + *item->Name()); });
  // Changes the name in memory only; the facade is told the old one in the call below.
  inA[0]->SetName("Z");
  bool renamed = false;
  // Held so the rename surely waits for it: the storage's worker may answer before the call returns.
  auto held = Await(store->LockAsync({}));
  facade->Rename(inA[0], "X", [&](const Error& e, const ItemPtr& item) {
    EXPECT_FALSE(e.HasError()) << e.ToString();
    EXPECT_EQ(item, inA[0]);
    Log("callback");
    renamed = true;
  });
  // The facade has put the old name back before returning. This can be observed because the held
  // lock keeps the store from renaming yet.
  EXPECT_EQ(inA[0]->Name(), "X");
  held.Dispose();
  Until(renamed);
  EXPECT_EQ(inA[0]->Name(), "Z");

  facade->BeforeDeleteCompleted().Subscribe([&](const Error&, const ProjectItems& items) {
    Log("BeforeDeleteCompleted " + std::to_string(items.size()));
  });
  facade->DeleteCompleted().Subscribe([&](const Error&, const ProjectItems& items) {
    Log("DeleteCompleted " + std::to_string(items.size()));
  });
  bool deleted = false;
  facade->Delete({inB[0]}, [&](const Error&, const ProjectItems& items) {
    EXPECT_EQ(items, (ProjectItems{inB[0]}));
    Log("callback");
    deleted = true;
  });
  Until(deleted);

  facade->GetAssetItemsCompleted().Subscribe([&](const Error&, const ProjectItems&) { Log("GetAssetItemsCompleted"); });
  bool listed = false;
  facade->GetAssetItemsIn({folders[2]}, [&](const Error&, const ProjectItems&) {
    Log("callback");
    listed = true;
  });
  Until(listed);
  // Move, rename and delete raise their events first and then call back. The listing at the end is
  // the exception: its callback runs before GetAssetItemsCompleted.
  EXPECT_EQ(log, (Strings{"MoveCompleted 2 from A,B", "callback", "RenameCompleted Z", "callback",
                          "BeforeDeleteCompleted 1", "DeleteCompleted 1", "callback", "callback",
                          "GetAssetItemsCompleted"}));
}

TEST_F(ProjectAsyncWrapperTest, BusyWhileAnyOperationRuns) {
  // The lock order: the test, the first listing, the test again, the second listing.
  auto first = Await(store->LockAsync({}));
  bool firstEnded = false, busyAtFirstEnd = false;
  facade->GetProjects([&](const Error&, const std::vector<IProject::InfoPtr>&) {
    // Read inside the callback, the one moment when the first listing is ending and the second
    // cannot have started.
    busyAtFirstEnd = facade->IsBusy();
    firstEnded = true;
  });
  // This request stands between the two listings, so the second one stays blocked until the test
  // has seen the first one end.
  auto second = store->LockAsync({});
  auto secondListing = facade->GetProjects({});
  EXPECT_TRUE(facade->IsBusy());
  first.Dispose();
  Until(firstEnded);
  EXPECT_TRUE(busyAtFirstEnd) << "the second listing still waits";
  Await(second).Dispose();
  Done(secondListing);
  // The busy state may clear a little after the handle completes, so it is waited for and not read
  // at once.
  ASSERT_TRUE(Eventually([&] { return !facade->IsBusy(); }));
}

TEST_F(ProjectAsyncWrapperTest, LockHoldsTheProjectLock) {
  // Returns at once with an object to be polled; the lock itself may be obtained later.
  QvCommon::YieldLock lock = facade->Lock();
  ASSERT_TRUE(Eventually([&] { return !lock.KeepWaiting(); }));
  EXPECT_TRUE(lock.HoldsLock());
  auto listing = facade->GetProjects({});
  // Gives the listing several frames in which it could wrongly finish, so that finding it
  // incomplete means something.
  Tick(5, 1.0f / 30.0f);
  EXPECT_FALSE(listing->IsCompleted()) << "the listing waits for the lock";
  lock.Dispose();
  Done(listing);
  EXPECT_FALSE(listing->HasError());
}

TEST_F(ProjectAsyncWrapperTest, CreatePrefabCompletesAfterItsSaveWithItsError) {
  auto noProject = facade->CreatePrefab("Prefabs", VornEngine::SceneObject::Create("Cube"), false, {});
  Done(noProject);
  // With no project open the call does not throw; the error arrives through the handle.
  EXPECT_EQ(noProject->Error().ErrorCode, Error::E_Exception);

  OpenDemo();
  auto saved = facade->CreatePrefab("Prefabs/Shapes", VornEngine::SceneObject::Create("Cube"), false, {});
  Done(saved);
  EXPECT_FALSE(saved->HasError()) << saved->Error().ToString();
  ItemPtr shapes = facade->Root()->GetOrCreateFolder("Prefabs/Shapes");
  // Children may be absent altogether, so that is tested before the size. An unsaved template
  // would leave the folder without its single child.
  ASSERT_TRUE(shapes->Children && shapes->Children->size() == 1u) << "the template is saved once the handle completes";
  EXPECT_EQ((*shapes->Children)[0]->Name(), "Cube");

  // A file where the folder should be: the folder is made in memory, the storage cannot write into it.
  Write(P("Demo") + "/Assets/Blocked", "not a folder");
  auto failed = facade->CreatePrefab("Blocked", VornEngine::SceneObject::Create("Cube"), false, {});
  Done(failed);
  EXPECT_TRUE(failed->HasError()) << "the save's failure reaches the handle";
}

TEST_F(ProjectAsyncWrapperTest, DisposeLetsGoOnceAndLaterCallsFail) {
  int relayed = 0;
  facade->CreateProjectCompleted().Subscribe([&](const Error&, const IProject::InfoPtr&) { ++relayed; });
  facade->Dispose();
  // The second call must do nothing and must not throw.
  facade->Dispose();
  EXPECT_THROW(facade->GetProjects({}), VornEngine::InvalidOperationException);
  // Even a plain query is refused after Dispose, not only the operations that start work.
  EXPECT_THROW(facade->IsOpened(), VornEngine::InvalidOperationException);
  // The store goes on working without the facade. The project is created, and the counter staying
  // at 0 shows that the facade no longer listens to the store's events.
  Await(store->CreateProjectAsync("Demo", {}));
  EXPECT_EQ(relayed, 0);
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting

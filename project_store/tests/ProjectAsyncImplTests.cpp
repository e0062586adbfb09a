/*
 * Runs the asynchronous project store over files on disk and an object database, with the typed
 * tests repeated for each identifier type. A test usually calls RecordEvents, drives the store,
 * waits with Await, or with Failure when a fault is expected, and compares the strings that
 * TakeEvents hands over. Results are read from the store and also from the shared state and the
 * database, so a difference between them shows. Destroyed objects vanish with a frame, which is
 * why Tick stands between an operation and the checks of its references.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/CancellationToken.h"
#include "platform/engine/LogType.h"
#include "platform/engine/ScopeGuard.h"
#include "project_store/IAssetBundleLoader.h"
#include "project_store/tests/ProjectAsyncFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using VornEngine::CancellationTokenSource;
using VornEngine::LogType;
using Strings = std::vector<std::string>;

TYPED_TEST_SUITE(ProjectAsyncTest, IdentifierTypes);

// An exception_ptr cannot be inspected in place, so the failure is thrown again and sorted by its
// type. No failure at all and a failure of another type both give false.
bool IsArgumentFailure(const std::exception_ptr& failure) {
  try {
    // Rethrowing a null exception_ptr is undefined, so a call that did not fail must skip this and
    // fall through to false.
    if (failure) std::rethrow_exception(failure);
  } catch (const VornEngine::ArgumentException&) {
    return true;
  } catch (...) {
  }
  return false;
}

TYPED_TEST(ProjectAsyncTest, ProjectOperationsRaiseTheirEventsOnlyOnSuccess) {
  auto& store = *this->store;
  this->RecordEvents();
  EXPECT_EQ(this->Await(store.CreateProjectAsync("Demo", {}))->Name, "Demo");
  // A taken name is the storage's own failure, with a code and a text, while a name that leaves
  // the projects folder, as below, is an argument failure.
  EXPECT_TRUE(IsStorageFailure(this->Failure(store.CreateProjectAsync("Demo", {})), Error::E_AlreadyExist,
                               "Project with the same name already exists Demo"));
  EXPECT_TRUE(IsArgumentFailure(this->Failure(store.CreateProjectAsync("../Evil", {}))));
  this->Await(store.CopyProjectAsync("Demo", "Copy", {}));
  EXPECT_EQ(this->Await(store.GetProjectsAsync({})).size(), 2u);
  const std::string zip = this->DataFolder().string() + "/Demo.zip";
  this->Await(store.ExportProjectAsync("Demo", zip, {}));
  // Six calls were made and four entries are left: the duplicate name and the bad name raised
  // nothing.
  EXPECT_EQ(this->TakeEvents(), (Strings{"Create Demo", "Copy Demo,Copy", "GetProjects 2", "Export Demo," + zip}));

  // Without overwrite the storage refuses an existing project; with it the stored one goes first.
  this->SaveAsset("Copy", "", "OnlyInCopy", 5);
  EXPECT_TRUE(IsStorageFailure(this->Failure(store.ImportProjectAsync("Copy", zip, false, {})), Error::E_AlreadyExist,
                               "Project with the same name already exists Copy"));
  this->Await(store.ImportProjectAsync("Copy", zip, true, {}));
  // OnlyInCopy was saved into Copy and is not part of the archive made from Demo. If the import
  // only wrote over the old folder the file would still be there, so its absence proves the stored
  // project was removed first.
  EXPECT_FALSE(Files::FileExists(this->P("Copy") + "/Assets/OnlyInCopy.txt"));
  EXPECT_TRUE(Files::FileExists(this->P("Copy") + "/Project.qvmeta"));
  this->Await(store.ImportProjectAsync("Fresh", zip, false, {}));
  EXPECT_EQ(this->TakeEvents(), (Strings{"Import Copy," + zip, "Import Fresh," + zip}));

  // An empty name ends the delete at once; deleting the open project's name leaves it open in memory.
  auto empty = store.DeleteProjectAsync("", {});
  // Checked without settling the task: it has to be finished by the time the call returns.
  EXPECT_TRUE(empty.IsCompletedSuccessfully());
  (void)this->Await(store.OpenProjectAsync("Fresh", OpenProjectFlags::Default, {}));
  (void)this->TakeEvents();
  this->Await(store.DeleteProjectAsync("Fresh", {}));
  EXPECT_TRUE(IsArgumentFailure(this->Failure(store.DeleteProjectAsync("..", {}))));
  // The refused ".." leaves no entry, so one event stands for the two calls.
  EXPECT_EQ(this->TakeEvents(), (Strings{"Delete Fresh"}));
  EXPECT_TRUE(store.IsOpened());
  EXPECT_EQ(store.ProjectInfo()->Name, "Fresh");
  EXPECT_EQ(this->state->ProjectPath(), "Fresh");
}

// Each row first opens A or closes the store, then puts a loaded object, a scene object and a
// loaded scene in place, opens B with the row's flags and looks at what is left. The cache checks
// at the end must hold whatever the flags are.
TYPED_TEST(ProjectAsyncTest, OpeningUnregistersClearsTheSceneByItsFlagsAndCachesEveryAsset) {
  using F = OpenProjectFlags;
  // One row of expectations: destroyed is about the loaded object, cleared about a scene object
  // made by hand, and newScene about one NewSceneCreating event.
  struct Case {
    F flags;
    bool projectOpen;
    bool destroyed, cleared, newScene;
  };
  // Default shows why projectOpen matters: with no project open it destroys loaded objects but
  // leaves the scene alone, and with A open it also clears the scene and starts a new one.
  // CreateNewScene clears as well, without destroying loaded objects.
  const std::vector<Case> cases = {
      {F::None, false, false, false, false},          {F::Default, false, true, false, false},
      {F::None, true, false, false, false},           {F::ClearScene, true, false, true, false},
      {F::CreateNewScene, true, false, true, true},   {F::DestroyObjects, true, true, false, false},
      {F::Default, true, true, true, true},
  };
  // B ends up with three items and five identifiers: 1 for Plain, 2 with 20 and 21 for Template, 3
  // with 21 again for Zeta.
  this->SaveAsset("B", "", "Plain", 1);
  this->SaveAsset("B", "Sub", "Template", 2, std::vector<TypeParam>{TestIds::Id<TypeParam>(20), TestIds::Id<TypeParam>(21)});
  // A later item's embedded identifier replaces an earlier entry.
  this->SaveAsset("B", "Sub", "Zeta", 3, std::vector<TypeParam>{TestIds::Id<TypeParam>(21)});
  (void)this->Await(this->storage->CreateProjectAsync("A", {}));
  auto& store = *this->store;
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("flags {0}, {1}", static_cast<int>(c.flags), c.projectOpen ? "open" : "closed"));
    if (c.projectOpen) {
      (void)this->Await(store.OpenProjectAsync("A", F::None, {}));
    } else {
      this->Await(store.CloseProjectAsync({}));
    }
    // Lets destruction left over from the switch above finish before this row makes its own
    // objects.
    this->Tick();
    // Identifier 7 belongs to no asset of B, so opening B cannot map it anew and hide a missed
    // unregistering.
    VornEngine::Ref<VornEngine::Object> object = this->Loaded(7);
    VornEngine::Ref<VornEngine::SceneObject> edited = VornEngine::SceneObject::Create("Edited");
    auto scene = std::make_shared<AssetItem<TypeParam>>();
    // Set after the switch to A or to no project, so that only the open under test can reset it.
    store.SetLoadedScene(scene);
    int newSceneEvents = 0;
    // The connection ends with this pass of the loop. The handler refers to this pass's counter
    // and must not outlive it.
    VornEngine::ScopedConnection creating = this->scenes.NewSceneCreating().Subscribe([&] { ++newSceneEvents; });

    auto opened = this->Await(store.OpenProjectAsync("B", c.flags, {}));
    EXPECT_EQ(opened->Name, "B");
    // Holds for each row, also for those whose object stays alive: unregistering and destroying
    // are separate steps, and only the second follows the flags.
    EXPECT_TRUE(this->db.GetDynamicResources().empty());
    EXPECT_FALSE(this->db.IsMapped(TestIds::Id<TypeParam>(7)));
    EXPECT_EQ(newSceneEvents, c.newScene ? 1 : 0);
    // The loaded scene is forgotten only when another project was open before; with none open it
    // stays as it was set.
    EXPECT_EQ(store.LoadedScene(), c.projectOpen ? nullptr : scene);
    this->Tick();
    EXPECT_EQ(static_cast<bool>(object), !c.destroyed);
    EXPECT_EQ(static_cast<bool>(edited), !c.cleared);
    // Whatever survived is destroyed here, so the next row does not start with this row's objects.
    if (object) VornEngine::Object::DestroyImmediate(object.Get());
    if (edited) VornEngine::Object::DestroyImmediate(edited.Get());

    std::map<TypeParam, std::string> cached;
    // The cache holds plain project items by type, yet each entry must be an asset item of the
    // tested identifier type.
    for (const auto& item : this->state->ProjectItemsCache()) EXPECT_TRUE(dynamic_cast<AssetItem<TypeParam>*>(item.get()));
    for (int n : {1, 2, 3, 20, 21}) {
      std::shared_ptr<ProjectItem> item;
      ASSERT_TRUE(this->state->TryGetProjectItemFromCache(TestIds::Id<TypeParam>(n), item)) << n;
      cached[TestIds::Id<TypeParam>(n)] = item->m_name.value_or("?");
    }
    EXPECT_EQ(cached[TestIds::Id<TypeParam>(1)], "Plain");
    EXPECT_EQ(cached[TestIds::Id<TypeParam>(20)], "Template");
    // Template lists 21 too, and Zeta comes after it in the same folder, so the entry now points
    // to Zeta.
    EXPECT_EQ(cached[TestIds::Id<TypeParam>(21)], "Zeta");
    // Five keys from three items: 1, 2, 3, 20 and 21, with 21 counted once although two items
    // carry it.
    EXPECT_EQ(this->state->ProjectItemsCache().size(), 5u);
    EXPECT_EQ(store.RootFolder()->Flatten(true, false).size(), 3u);
  }
}

// The hook cancels in the middle of the open, at a point where A's objects are already
// unregistered but nothing of B has been taken over.
TYPED_TEST(ProjectAsyncTest, AnOpenCancelledAfterTheRecordIsReadLeavesThePreviousProjectWhole) {
  // A needs an asset of its own: with an empty project the empty cache checked below would prove
  // nothing.
  this->SaveAsset("A", "", "Kept", 1);
  this->SaveAsset("B", "", "New", 2);
  auto& store = *this->store;
  (void)this->Await(store.OpenProjectAsync("A", OpenProjectFlags::None, {}));
  // Info and root are kept to be compared later with what the store returns, so replacing them
  // with equal but new ones would also fail.
  const auto info = store.ProjectInfo();
  const auto root = store.RootFolder();
  this->RecordEvents();

  CancellationTokenSource cts;
  // Cancelling from inside the operation fixes the moment exactly, which a cancel from the test's
  // side could not do.
  store.afterProjectRecord = [&] { cts.Cancel(); };
  auto open = store.OpenProjectAsync("B", OpenProjectFlags::None, cts.Token());
  this->Settle(open);
  EXPECT_TRUE(open.IsCanceled());
  EXPECT_EQ(store.ProjectInfo(), info);
  EXPECT_EQ(store.RootFolder(), root);
  EXPECT_EQ(this->state->ProjectPath(), "A");
  EXPECT_TRUE(this->state->ProjectItemsCache().empty()) << "the old objects were unregistered before the read";
  // The cancelled open reports neither the new project as opened nor the old one as closed.
  EXPECT_TRUE(this->TakeEvents().empty());
}

// A clash between items' own identifiers is settled the other way round from a clash of embedded
// ones: here the earlier item stays in the cache and the later one is only reported.
TYPED_TEST(ProjectAsyncTest, TwoAssetsOfOneIdentifierOpenWithTheFirstAndAWarning) {
  this->SaveAsset("B", "", "First", 4);
  this->SaveAsset("B", "Sub", "Second", 4);
  auto& store = *this->store;
  (void)this->Await(store.OpenProjectAsync("B", OpenProjectFlags::Default, {}));
  EXPECT_TRUE(store.IsOpened());
  ASSERT_EQ(this->state->ProjectItemsCache().size(), 1u);
  const auto first = this->state->At(TestIds::Id<TypeParam>(4));
  const auto flat = store.RootFolder()->Flatten(true, false);
  ASSERT_EQ(flat.size(), 2u);
  // The expected winner is taken from the flattened tree, so the test follows the store's order
  // and does not rely on the names.
  EXPECT_EQ(first, flat[0]);
  EXPECT_TRUE(this->TakeLog(LogType::Warning, flat[0]->ToString() + " and " + flat[1]->ToString() +
                                                   " have one identifier"));
  // With the expected warning taken out of the log no other may remain, so one clash gives one
  // warning.
  EXPECT_EQ(this->TakeAllLogs(LogType::Warning), 0);
}

TYPED_TEST(ProjectAsyncTest, ClosingForgetsTheProjectClearsTheSceneAndRaisesWithTheName) {
  auto& store = *this->store;
  this->RecordEvents();
  // With none open: the scene is cleared all the same, the name is null.
  VornEngine::Ref<VornEngine::SceneObject> edited = VornEngine::SceneObject::Create("Edited");
  this->Await(store.CloseProjectAsync({}));
  this->Tick();
  EXPECT_FALSE(edited);
  EXPECT_EQ(this->TakeEvents(), (Strings{"Close"}));

  this->SaveAsset("A", "", "Asset", 1);
  (void)this->Await(store.OpenProjectAsync("A", OpenProjectFlags::None, {}));
  VornEngine::Ref<VornEngine::Object> object = this->Loaded(1);
  (void)this->TakeEvents();

  // A cancelled token fails after the first yield and changes nothing.
  CancellationTokenSource cts;
  cts.Cancel();
  auto refused = store.CloseProjectAsync(cts.Token());
  // The token was cancelled before the call, yet the task is still pending on return, because the
  // close yields before it looks at the token.
  EXPECT_FALSE(refused.IsCompleted());
  this->Settle(refused);
  EXPECT_TRUE(refused.IsCanceled());
  EXPECT_TRUE(store.IsOpened());
  // The mapping is the first thing a close would take away, so finding it here shows that the
  // refused close did not begin its work.
  EXPECT_TRUE(this->db.IsMapped(TestIds::Id<TypeParam>(1)));

  this->Await(store.CloseProjectAsync({}));
  EXPECT_FALSE(store.IsOpened());
  EXPECT_EQ(store.RootFolder(), nullptr);
  EXPECT_EQ(this->state->ProjectPath(), "");
  EXPECT_TRUE(this->state->ProjectItemsCache().empty());
  EXPECT_FALSE(this->db.IsMapped(TestIds::Id<TypeParam>(1)));
  this->Tick();
  EXPECT_FALSE(object) << "closing destroys what was loaded";
  EXPECT_EQ(this->TakeEvents(), (Strings{"Close A"}));
}

// Mixes a static library resource with objects loaded dynamically, to show that one item that
// cannot be unloaded does not stop the others.
TYPED_TEST(ProjectAsyncTest, UnloadingTakesOutProjectObjectsOnlyAndUnloadAllEndsCancelledWhenAsked) {
  using TID = TypeParam;
  auto& store = *this->store;
  this->RecordEvents();
  auto* library = VornEngine::DataAsset::Create<RuntimeTextAsset>();
  // Registered as static, so it falls outside what an unload may take.
  this->db.RegisterStaticResource(3, TestIds::Id<TID>(30), library);
  auto libraryItem = this->TextItem("Library", 30);
  VornEngine::Ref<VornEngine::Object> own = this->Loaded(1);
  VornEngine::Ref<VornEngine::Object> part = this->Loaded(2);
  auto template_ = this->TextItem("Template", 1);
  // Object 2 has no item of its own in the call below; it is reached only through the embedded
  // identifiers of the template.
  template_->EmbeddedIDs = std::vector<TID>{TestIds::Id<TID>(2)};

  this->Await(store.UnloadAsync({libraryItem, template_}, {}));
  EXPECT_TRUE(this->TakeLog(LogType::Warning, "Unable to unload " + libraryItem->ToString() +
                                                  ". It is possible to unload dynamic resources only"));
  EXPECT_TRUE(this->db.IsMapped(TestIds::Id<TID>(30)));
  EXPECT_FALSE(this->db.IsMapped(TestIds::Id<TID>(1)));
  EXPECT_FALSE(this->db.IsMapped(TestIds::Id<TID>(2)));
  this->Tick();
  EXPECT_TRUE(library->IsAlive());
  EXPECT_FALSE(own);
  EXPECT_FALSE(part);
  EXPECT_EQ(this->TakeEvents(), (Strings{"Unload 2"}));
  // A plain folder item carries no identifier of the tested type, and the cast failure reaches the
  // caller through the task.
  EXPECT_THROW((void)this->Await(store.UnloadAsync({std::make_shared<ProjectItem>(std::string("Folder"))}, {})),
               VornEngine::InvalidCastException);

  CancellationTokenSource cts;
  // The token is cancelled after the call has started, so this covers a cancel during the unload
  // and not one before it.
  auto cancelled = store.UnloadAllAsync(cts.Token());
  cts.Cancel();
  // The engine's unload finishes with a frame.
  EXPECT_TRUE(this->TickUntil([&] { return cancelled.IsCompleted(); }));
  EXPECT_TRUE(cancelled.IsCanceled());
  auto unloaded = store.UnloadAllAsync({});
  EXPECT_TRUE(this->TickUntil([&] { return unloaded.IsCompleted(); }));
  EXPECT_TRUE(unloaded.IsCompletedSuccessfully());
  // One entry for two calls, and none from the failed cast before them: the cancelled unload stays
  // silent.
  EXPECT_EQ(this->TakeEvents(), (Strings{"UnloadAll"}));
  // The test created the library object and has to destroy it itself.
  VornEngine::Object::DestroyImmediate(library);
}

TYPED_TEST(ProjectAsyncTest, TheLockRaisesAroundEachHolderAndSafeCallsTakeTurns) {
  auto& store = *this->store;
  this->RecordEvents();
  auto first = store.LockAsync({});
  ASSERT_TRUE(first.IsCompleted());
  // Starts as true so that the check below also fails when the handler never runs for the second
  // holder.
  bool secondDoneWhenLocked = true;
  VornEngine::Task<QvCommon::LockReleaser> second;
  (void)store.Locked().Subscribe([&](IProjectAsync*, const ProjectEventArgs<>&) {
    // The variable is empty until LockAsync returns, so the handler must not ask it for its state
    // before that.
    if (second.IsValid()) secondDoneWhenLocked = second.IsCompleted();
  });
  second = store.LockAsync({});
  EXPECT_FALSE(second.IsCompleted());
  // Giving back the first releaser is what lets the second request in.
  first.Result().Dispose();
  this->Settle(second);
  EXPECT_FALSE(secondDoneWhenLocked) << "Locked comes before the holder's task completes";
  second.Result().Dispose();
  EXPECT_EQ(this->TakeEvents(), (Strings{"Locked", "Released", "Locked", "Released"}));

  // Both calls are started before either is waited for. The event list then shows B starting only
  // after A has released.
  auto a = store.Safe().CreateProjectAsync("A", {});
  auto b = store.Safe().CreateProjectAsync("B", {});
  this->Settle(a);
  this->Settle(b);
  EXPECT_EQ(this->TakeEvents(),
            (Strings{"Locked", "Create A", "Released", "Locked", "Create B", "Released"}));
}

// A bundle loader that answers when the test says so.
class HeldBundleLoader final : public IAssetBundleLoader {
 public:
  // Empty until a listing has asked for names, so a test can also use it to see whether the
  // request has arrived.
  std::function<void(std::vector<std::string>)> answer;
  void GetAssetBundles(std::function<void(std::vector<std::string>)> callback) override {
    // A later request replaces the earlier callback, so only the latest one can be answered.
    answer = std::move(callback);
  }
  // Answers at once with no bundle; these tests only need the names.
  void Load(const std::string&, std::function<void(Bundle)> callback) override { callback(nullptr); }
};

TYPED_TEST(ProjectAsyncTest, DisposeCancelsARunningOperationAndLaterOnesSeeNoProject) {
  auto& store = *this->store;
  this->RecordEvents();
  // An operation that links its token and waits for an answer that never comes.
  HeldBundleLoader loader;
  QvCommon::IOC::Register<IAssetBundleLoader>(&loader);
  // The registry is given a pointer to a local, which must be taken out before the loader dies.
  // The guard is declared after the loader and therefore runs first.
  VornEngine::ScopeGuard unregister([&] { QvCommon::IOC::Unregister<IAssetBundleLoader>(&loader); });
  auto listing = store.GetAssetBundlesAsync({});
  ASSERT_FALSE(listing.IsCompleted());
  VornEngine::Ref<VornEngine::Object> object = this->Loaded(1);
  store.Dispose();
  this->Settle(listing);
  EXPECT_TRUE(listing.IsCanceled());
  // Neither the cancelled listing nor the disposal itself is reported as an event.
  EXPECT_TRUE(this->TakeEvents().empty());
  EXPECT_FALSE(store.IsOpened());
  EXPECT_THROW((void)store.Safe(), VornEngine::InvalidOperationException);
  this->Tick();
  EXPECT_FALSE(object);
  // The state's fresh source serves whoever comes next.
  EXPECT_FALSE(this->state->CancellationToken().IsCancellationRequested());
}

TYPED_TEST(ProjectAsyncTest, BundleNamesComeFromTheRegisteredLoaderOrEndCancelledWhenTheTokenIsFirst) {
  HeldBundleLoader loader;
  QvCommon::IOC::Register<IAssetBundleLoader>(&loader);
  VornEngine::ScopeGuard unregister([&] { QvCommon::IOC::Unregister<IAssetBundleLoader>(&loader); });
  auto named = this->store->GetAssetBundlesAsync({});
  // No frame has passed yet, so the request must reach the loader within the call itself.
  ASSERT_TRUE(loader.answer);
  EXPECT_FALSE(named.IsCompleted());
  loader.answer({"furniture", "props"});
  EXPECT_EQ(this->Await(named), (std::vector<std::string>{"furniture", "props"}));

  VornEngine::CancellationTokenSource source;
  auto cancelled = this->store->GetAssetBundlesAsync(source.Token());
  source.Cancel();
  // The loader knows nothing of the token and answers all the same. The cancel came first, so
  // these names are dropped.
  loader.answer({"late"});
  this->Settle(cancelled);
  EXPECT_TRUE(cancelled.IsCanceled());
}

using GuidProjectAsyncTest = ProjectAsyncTest<Formats::Guid>;

// A fixture with a fixed type lets the body use members without this->. The import tree is null
// while the two lists are empty, and none of the three calls fails.
TEST_F(GuidProjectAsyncTest, WithoutTheLibraryLayerImportAnswersWithNothing) {
  EXPECT_EQ(Await(store->LoadImportItemsAsync("x", true, {})), nullptr);
  EXPECT_TRUE(Await(store->ImportAsync({}, {})).empty());
  EXPECT_TRUE(Await(store->GetStaticAssetLibrariesAsync({})).empty());
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting

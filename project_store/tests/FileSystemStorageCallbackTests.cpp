/*
 * Runs the callback form of the file system storage against real files and compares it with the
 * task form that the base fixture provides. Helpers start an operation, keep its answer in locals
 * and tick the engine until the callback has run, since most answers come later from a worker.
 * Creating a project is the exception: it answers before the call returns, and the tests rely on
 * that. The last test wraps the callback storage in the adapter and checks that errors, results
 * and cancellation come out as tasks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/LogType.h"
#include "platform/engine/CancellationToken.h"
#include "project_store/FileSystemStorage.h"
#include "project_store/IStorageAdapterAsync.h"
#include "project_store/tests/StorageFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using Reflection::TypeOf;
using TID = std::int64_t;
using Records = IStorage<TID>::Records;

class CallbackStorageTest : public StorageTest<TID> {
 protected:
  // The base fixture goes first because constructing a storage already touches the disk: it
  // empties the Temp folder under the root.
  void SetUp() override {
    StorageTest<TID>::SetUp();
    callbacks = std::make_unique<FileSystemStorage<TID>>();
  }
  void TearDown() override {
    // Teardown runs in reverse, so the storage is gone before the base fixture cleans up what it
    // worked on.
    callbacks.reset();
    StorageTest<TID>::TearDown();
  }
  // The work answers on a worker in real time, which frames do not take.
  void Until(const bool& called) {
    // The flag is taken by reference, so each pass sees what the callback wrote. The short sleep
    // gives the worker real time between ticks. A failed ASSERT only leaves this helper, not the
    // test that called it.
    ASSERT_TRUE(TickUntil(
        [&] {
          if (called) return true;
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return false;
        },
        5000));
  }
  // Turns a callback operation into a plain return value. The caller's lambda receives the handler
  // and passes it to the storage; the handler writes into this function's locals, which stay alive
  // because Until waits here for the answer.
  Error Done(const std::function<void(StorageEventHandler<>)>& start) {
    bool called = false;
    Error error;
    start([&](const Error& e) {
      // The result is stored before the flag is raised, because the flag is what ends the wait.
      error = e;
      called = true;
    });
    Until(called);
    return error;
  }
  // The type list has a single entry, so callers pass a single item. Error and records are kept
  // together, which lets a test check that a failed load hands over no records.
  std::pair<Error, Records> Loaded(ProjectItems items) {
    bool called = false;
    std::pair<Error, Records> outcome;
    callbacks->Load("Demo", std::move(items), {&TypeOf<BlockRecord<TID>>()}, [&](const Error& e, Records records) {
      outcome = {e, std::move(records)};
      called = true;
    });
    Until(called);
    return outcome;
  }
  std::shared_ptr<BlockRecord<TID>> Block(std::string text) {
    auto record = std::make_shared<BlockRecord<TID>>();
    record->standard = std::move(text);
    return record;
  }
  // There is no wait here: info is filled only because CreateProject calls back before it returns.
  // If creation moved to a worker, this would return null and the callback would write to a dead
  // local.
  std::shared_ptr<ProjectInfo> Created(const std::string& project) {
    std::shared_ptr<ProjectInfo> info;
    callbacks->CreateProject(project, [&](const Error& e, std::shared_ptr<ProjectInfo> created) {
      EXPECT_FALSE(e.HasError()) << e.ToString();
      info = std::move(created);
    });
    return info;
  }

  std::unique_ptr<FileSystemStorage<TID>> callbacks;
};

TEST_F(CallbackStorageTest, ConstructionEmptiesTheRootsOwnTempFolder) {
  Write(root + "Temp/left/over.txt", "scratch");
  // The first storage was built in SetUp, before the stray file existed, so a second construction
  // is needed to see the cleanup. The folder itself must remain, only empty.
  callbacks = std::make_unique<FileSystemStorage<TID>>();
  ASSERT_TRUE(Files::DirectoryExists(root + "Temp"));
  EXPECT_TRUE(std::filesystem::is_empty(root + "Temp"));
}

TEST_F(CallbackStorageTest, BothFormsWriteTheSameFilesAndReadEachOthers) {
  auto viaTasks = Await(storage->CreateProjectAsync("Tasks", {}));
  auto viaCallbacks = Created("Callbacks");
  ASSERT_TRUE(viaCallbacks);
  // One asset object goes through both saves, so number and preview are the same and any
  // difference in the files comes from the storage form.
  auto asset = Asset("Rec", ".qvasset", 7);
  asset->SetPreview(ProjectItem::Bytes(std::vector<std::uint8_t>{1, 2, 3}));
  Await(storage->SaveAsync("Tasks", {"Assets/Models"}, {asset}, {Block("hello")}, viaTasks, false, {}));
  EXPECT_FALSE(Done([&](auto done) {
                 callbacks->Save("Callbacks", {"Assets/Models"}, {asset}, {Block("hello")}, viaCallbacks, false,
                                 done);
               }).HasError());
  for (const char* file : {"/Assets/Models/Rec.qvasset", "/Assets/Models/Rec.qvasset.qvmeta",
                           "/Assets/Models/Rec.qvasset.qvview"}) {
    EXPECT_EQ(Read(P("Tasks") + file), Read(P("Callbacks") + file)) << file;
  }

  bool called = false;
  // The callback storage reads the project that the task form wrote. Previews come back in request
  // order with one entry per path: the missing second asset gives a null entry, not an error.
  callbacks->GetPreviews("Tasks", {"Assets/Models/Rec.qvasset", "Assets/Models/None.qvasset"},
                         [&](const Error& e, IStorage<TID>::Previews previews) {
                           EXPECT_FALSE(e.HasError());
                           // A failed ASSERT leaves the lambda before the flag is set, so Until
                           // then fails as well.
                           ASSERT_EQ(previews.size(), 2u);
                           ASSERT_TRUE(previews[0]);
                           EXPECT_EQ(previews[0]->ItemID, 7);
                           EXPECT_EQ(previews[0]->PreviewData, (Bytes{1, 2, 3}));
                           EXPECT_EQ(previews[1], nullptr);
                           called = true;
                         });
  Until(called);
}

TEST_F(CallbackStorageTest, FailuresReachTheCallbackWithTheirCodesAndTexts) {
  auto info = Created("Demo");
  bool called = false;
  callbacks->CreateProject("Demo", [&](const Error& e, std::shared_ptr<ProjectInfo> created) {
    EXPECT_EQ(e.ErrorCode, Error::E_AlreadyExist);
    EXPECT_EQ(e.ErrorText, "Project with the same name already exists Demo");
    EXPECT_EQ(created, nullptr);
    called = true;
  });
  EXPECT_TRUE(called) << "creating answers on the caller's thread";

  const std::string archive = root + "Demo.zip";
  EXPECT_FALSE(Done([&](auto done) { callbacks->ExportProject("Demo", archive, done); }).HasError());
  const Error imported = Done([&](auto done) { callbacks->ImportProject("Demo", archive, done); });
  EXPECT_EQ(imported.ErrorCode, Error::E_AlreadyExist);
  EXPECT_EQ(imported.ErrorText, "Project Demo already exist");

  const Error bundle = Done([&](auto done) {
    // These callbacks take a second argument, so a small lambda forwards just the error. It copies
    // done, because the enclosing lambda has returned by the time the answer arrives.
    callbacks->Load("Demo", "Missing", [done](const Error& e, std::shared_ptr<AssetBundleInfo>) { done(e); });
  });
  EXPECT_EQ(bundle.ErrorCode, Error::E_NotFound);
  const Error value = Done([&](auto done) {
    callbacks->GetValue("Demo", "Missing", &TypeOf<BlockRecord<TID>>(),
                        [done](const Error& e, IStorage<TID>::Record) { done(e); });
  });
  EXPECT_EQ(value.ErrorCode, Error::E_NotFound);

  try {
    // One folder and one item but no records: the mismatch is thrown at the caller instead of
    // being sent to the callback, which is why a null callback will do here.
    callbacks->Save("Demo", {"Assets"}, {Asset("A", ".qvasset", 1)}, {}, info, false, nullptr);
    ADD_FAILURE() << "unequal lengths were accepted";
  } catch (const VornEngine::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "assetItems");
  }
}

TEST_F(CallbackStorageTest, AFailingAssetEndsTheSaveButTheProjectRecordIsStillWritten) {
  auto info = Created("Demo");
  // With the record deleted first, finding it at the end proves that this save wrote it.
  Files::DeleteFile(P() + "/Project.qvmeta");
  // Just one write fails, the one for A. B could have been written, so its absence shows that the
  // save stopped at the first failure.
  serializer->FailNextRecordWrite();
  const Error saved = Done([&](auto done) {
    callbacks->Save("Demo", {"Assets"}, {Asset("A", ".qvasset", 1), Asset("B", ".qvasset", 2)}, {Block("a"),
                    Block("b")},
                    info, false, done);
  });
  EXPECT_EQ(saved.ErrorCode, Error::E_Exception);
  EXPECT_EQ(saved.ErrorText, "The disk is full");
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error,
                      "Unable to create asset: A.qvasset -> got exception: The disk is full "));
  EXPECT_FALSE(Files::FileExists(P() + "/Assets/B.qvasset")) << "the later assets are skipped";
  EXPECT_TRUE(Files::FileExists(P() + "/Project.qvmeta"));
}

TEST_F(CallbackStorageTest, AMissingAssetEndsTheLoadAsNotFoundAndADamagedOneIsLogged) {
  Created("Demo");
  auto asset = Asset("Rec", ".qvasset", 1);
  asset->m_name = "Rec";
  // The item's path is built from its parents, giving Assets/Rec.qvasset. The folder is held in a
  // local because an item refers to its parent weakly.
  auto folder = std::make_shared<ProjectItem>(std::string("Assets"));
  folder->AddChild(asset);

  auto [missing, none] = Loaded({asset});
  EXPECT_EQ(missing.ErrorCode, Error::E_NotFound);
  EXPECT_TRUE(none.empty());

  // The offset claims seven bytes of record while the file holds three, so the load fails on the
  // data and not on a missing file.
  asset->SetCustomDataOffset(7);
  Write(P() + "/Assets/Rec.qvasset", "abc");
  auto [damaged, records] = Loaded({asset});
  EXPECT_EQ(damaged.ErrorCode, Error::E_Exception);
  EXPECT_TRUE(records.empty());
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error,
                      "Unable to load asset: " + P() + "/Assets/Rec.qvasset -> got exception: "));

  // The same three bytes load once the offset is -1, which takes the whole file as the record.
  asset->SetCustomDataOffset(-1);
  auto [loaded, found] = Loaded({asset});
  EXPECT_FALSE(loaded.HasError()) << loaded.ToString();
  ASSERT_EQ(found.size(), 1u);
}

TEST_F(CallbackStorageTest, TheAdapterCompletesTasksFromTheCallbacks) {
  IStorageAdapterAsync<TID> adapter(*callbacks);
  auto info = Await(adapter.CreateProjectAsync("Demo", {}));
  ASSERT_TRUE(info);
  // The adapter turns the callback's error into a storage exception with the same code and text.
  EXPECT_TRUE(IsStorageFailure(Failure(adapter.CreateProjectAsync("Demo", {})), Error::E_AlreadyExist,
                               "Project with the same name already exists Demo"));

  auto asset = Asset("Rec", ".qvasset", 9);
  asset->SetPreview(ProjectItem::Bytes(std::vector<std::uint8_t>{4, 5}));
  Await(adapter.SaveAsync("Demo", {"Assets"}, {asset}, {Block("x")}, info, false, {}));
  auto previews = Await(adapter.GetPreviewsAsync("Demo", {"Assets/Rec.qvasset", "Assets/None.qvasset"}, {}));
  ASSERT_EQ(previews.size(), 2u);
  ASSERT_TRUE(previews[0]);
  EXPECT_EQ(previews[0]->ID, 9);
  EXPECT_EQ(previews[0]->PreviewData, (Bytes{4, 5}));
  EXPECT_EQ(previews[1], nullptr);
  EXPECT_TRUE(IsStorageFailure(Failure(adapter.LoadAsync("Demo", "Missing", {})), Error::E_NotFound, "Not Found"));

  // The callback comes in a later dispatcher phase, so the cancel lands while the storage works.
  VornEngine::CancellationTokenSource cancel;
  auto set = adapter.SetValueAsync("Demo", "Key", Block("kept"), cancel.Token());
  cancel.Cancel();
  // Settle only waits for the task to end, so its cancelled state can be examined afterwards.
  Settle(set);
  EXPECT_TRUE(set.IsCanceled());
  EXPECT_TRUE(Files::FileExists(P() + "/Values/Key")) << "the storage's work is not undone";
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting

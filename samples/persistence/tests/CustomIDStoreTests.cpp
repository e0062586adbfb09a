/*
 * Tests the CustomID store end to end in its loaded sample scene, through the interfaces an
 * application resolves from IOC. One test checks what the holder registers and how fresh
 * identifiers behave. The other takes an asset and then a scene through save, unload or
 * destruction, and load, checking that identifiers and contents come back. Store tasks need frames
 * to progress, so each goes through RunStoreTask.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <string>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "project_store/IProject.h"
#include "project_store/IProjectAsync.h"
#include "project_store/IProjectAsyncExtensions.h"
#include "project_store/IProjectAsyncWithAssetLibraries.h"
#include "project_store/RuntimeTextAsset.h"
#include "project_store/base/BoxedScene.h"
#include "project_store/base/QvSLIgnore.h"
#include "samples/persistence/QvSLDepsCustomID.h"
#include "samples/testing/SampleSceneTest.h"

namespace Arbelt::QvSL::Demo {
namespace {

using QvCommon::IOC;
using VornEngine::SceneObject;

// Both pointers are borrowed from IOC and resolved after the sample is loaded, because the holder
// in that scene is what registers the services.
class CustomIDStoreTest : public Tavrin::Samples::Testing::SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    LoadSample("Arbelt.QvSL.Demo.CustomID");
    store = IOC::Resolve<IProjectAsync>();
    map = IOC::Resolve<IIDMap<CustomID>>();
    ASSERT_NE(store, nullptr);
    ASSERT_NE(map, nullptr);
  }

  // Runs frames until the task ends and fails the test unless it succeeded. The storage works on other threads and
  // frames take no time, so each frame also waits a little for them.
  template <class T>
  void RunStoreTask(const VornEngine::Task<T>& task) {
    // Up to 2000 frames with 5 ms of waiting in each bound a stuck task to roughly ten seconds.
    ASSERT_TRUE(TickUntil([&] { return task.Wait(std::chrono::milliseconds(5)); }, 2000)) << "the task did not end";
    // A fault is rethrown to get its message into the test output; the plain success check below
    // would only say that the task failed.
    if (std::exception_ptr fault = task.Exception()) {
      try {
        std::rethrow_exception(fault);
      } catch (const std::exception& e) {
        FAIL() << e.what();
      }
    }
    ASSERT_TRUE(task.IsCompletedSuccessfully());
  }
  VornEngine::Ref<RuntimeTextAsset> LoadNotes() {
    VornEngine::Task<VornEngine::Ref<RuntimeTextAsset>> loading =
        IProjectAsyncExtensions::Load_Async<RuntimeTextAsset>(*store, "Notes");
    RunStoreTask(loading);
    // A fatal assertion in RunStoreTask leaves only that function, so success is checked again
    // before reading the result. After a failure callers get an empty reference, which they assert
    // against.
    return loading.IsCompletedSuccessfully() ? loading.Result() : VornEngine::Ref<RuntimeTextAsset>();
  }
  // Looks at the active scene's root objects only and gives the first with that name, or null.
  static SceneObject* Root(const std::string& name) {
    for (SceneObject* root : VornEngine::SceneManager::GetActiveScene().RootObjects())
      if (root->Name() == name) return root;
    return nullptr;
  }

  IProjectAsync* store = nullptr;
  IIDMap<CustomID>* map = nullptr;
};

TEST_F(CustomIDStoreTest, TheHolderSetsUpTheWholeStoreForCustomIDs) {
  SceneObject* holder = Root("QvSL");
  ASSERT_NE(holder, nullptr);
  EXPECT_NE(holder->GetComponent<QvSLDepsCustomID>(), nullptr);
  EXPECT_NE(holder->GetComponent<QvSLIgnore>(), nullptr) << "added because the holder requires it";
  // The value comes from the type's registration in RegisterPersistenceSamples, so the two have to
  // change together.
  EXPECT_EQ(VornEngine::EngineTypeTable::Get(typeid(QvSLDepsCustomID)).executionPriority, -100);

  EXPECT_NE(dynamic_cast<CustomIDGenerator*>(IOC::Resolve<IIDGenerator<CustomID>>()), nullptr);
  EXPECT_NE(IOC::Resolve<IProjectAsyncWithAssetLibraries>(), nullptr) << "the store with the library layer";
  EXPECT_NE(IOC::Resolve<IProject>(), nullptr);

  // The factory asks nothing of the object: each request for an unmapped object is a fresh identifier.
  SceneObject* cube = Root("Cube");
  ASSERT_NE(cube, nullptr);
  // Two requests for the same unmapped object have to differ, and the lookup with ToID afterwards
  // has to find nothing.
  const CustomID first = map->CreateID(cube);
  const CustomID second = map->CreateID(cube);
  EXPECT_NE(first, second);
  EXPECT_FALSE(map->IsNullID(first));
  EXPECT_TRUE(map->IsNullID(map->ToID(cube))) << "creating an identifier maps nothing";
}

TEST_F(CustomIDStoreTest, SavedAssetsKeepTheirCustomIDsOnReSaveAndASceneComesBack) {
  RunStoreTask(store->OpenProjectAsync("CustomIDProject", OpenProjectFlags::Default, {}));
  ASSERT_TRUE(store->State().IsOpened());

  // An asset of the store's own, saved, then loaded: what is loaded is mapped under the asset's identifier.
  VornEngine::Ref<RuntimeTextAsset> notes(VornEngine::DataAsset::Create<RuntimeTextAsset>());
  notes->Text = "three shapes";
  RunStoreTask(IProjectAsyncExtensions::SaveAsync(*store, "Notes", notes.Get()));
  // With the original destroyed, the text checked below has to come from what the store saved.
  VornEngine::Object::Destroy(notes.Get());
  VornEngine::Ref<RuntimeTextAsset> loaded = LoadNotes();
  ASSERT_NE(loaded.Get(), nullptr);
  EXPECT_EQ(loaded->Text, "three shapes");
  const CustomID notesID = map->ToID(loaded.Get());
  ASSERT_FALSE(map->IsNullID(notesID));
  // The map is checked in both directions: object to identifier above, and from that identifier
  // back to the same object here.
  EXPECT_EQ(map->FromID(notesID, Reflection::TypeOf<RuntimeTextAsset>()), loaded.Get());
  // Asks the store's untyped edge for the same object. It must answer with a bare Guid, equal to
  // the one wrapped in the CustomID.
  const Reflection::Value untyped = store->Utils().ToPersistentID(loaded.Get());
  ASSERT_NE(untyped.As<Formats::Guid>(), nullptr) << "the store's own records carry it as its Guid";
  EXPECT_EQ(*untyped.As<Formats::Guid>(), notesID.Guid);

  loaded->Text = "still three shapes";
  RunStoreTask(IProjectAsyncExtensions::SaveAsync(*store, "Notes", loaded.Get()));
  EXPECT_EQ(map->ToID(loaded.Get()), notesID) << "a re-save keeps the identifier";
  // Unloading makes the next load start from the stored record, so the changed text and the
  // unchanged identifier are shown to have been saved, not merely kept in memory.
  RunStoreTask(IProjectAsyncExtensions::UnloadAsync<RuntimeTextAsset>(*store, "Notes"));
  VornEngine::Ref<RuntimeTextAsset> again = LoadNotes();
  ASSERT_NE(again.Get(), nullptr);
  EXPECT_EQ(again->Text, "still three shapes");
  EXPECT_EQ(map->ToID(again.Get()), notesID);

  VornEngine::Ref<BoxedScene> box(BoxedScene::Create(VornEngine::SceneManager::GetActiveScene()));
  RunStoreTask(IProjectAsyncExtensions::SaveAsync(*store, "Shapes", box.Get()));
  VornEngine::Object::Destroy(box.Get());
  // Removing the cube gives the load something to prove. The frames that follow let the
  // destruction take effect, and the assertion confirms it before loading.
  VornEngine::Object::Destroy(Root("Cube"));
  Advance(2);
  ASSERT_EQ(Root("Cube"), nullptr);
  RunStoreTask(IProjectAsyncExtensions::LoadAsync<VornEngine::Scene>(*store, "Shapes"));
  Advance(2);
  EXPECT_NE(Root("Cube"), nullptr);
  EXPECT_NE(Root("Sphere"), nullptr);
  EXPECT_NE(Root("QvSL"), nullptr) << "the ignored holder stays";

  // The project is closed and then deleted, so that a finished run leaves no saved project for the
  // next one to find.
  RunStoreTask(store->CloseProjectAsync({}));
  RunStoreTask(store->DeleteProjectAsync("CustomIDProject", {}));
}

}  // namespace
}  // namespace Arbelt::QvSL::Demo

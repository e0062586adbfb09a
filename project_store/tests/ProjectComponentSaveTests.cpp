/*
 * Drives the project component's save, load, dependency, prefab, duplicate and library-name calls
 * against a project on disk. Most tests open a project through the component, start an operation,
 * pump it to its end with Done, then compare the handle's result with the callback, the raised
 * events, the item tree, the id map and the files. The component and the task store share one
 * state, so either can prepare data for the other or serve as the expected value. The events
 * vector collects notifications in the order they arrive, and tests clear it before a part whose
 * order they check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "project_store/FileSystemStorage.h"
#include "project_store/AssetLibrariesListAsset.h"
#include "project_store/Project.h"
#include "project_store/RuntimeTextAsset.h"
#include "project_store/base/BoxedScene.h"
#include "project_store/base/QvSLIgnore.h"
#include "project_store/tests/CallbackFormFixture.h"
#include "project_store/tests/StoreRoadsFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using TID = std::int64_t;
using VornEngine::SceneObject;
using Strings = std::vector<std::string>;

// The component beside the task store, both over the shared state, type map and factory.
class ComponentSaveTest : public WithComponent<StoreRoadsTest<TID>> {
 protected:
  void SetUp() override {
    // The subscriptions below are in place before a test body runs, so events also holds what is
    // raised by saves that are refused, such as one made before a project is open.
    WithComponent<StoreRoadsTest<TID>>::SetUp();
    (void)project->BeginSave().Subscribe(
        [this](const Error&, const VornObjects& objects) { events.push_back("begin " + std::to_string(objects.size())); });
    (void)project->SaveCompleted().Subscribe([this](const Error& e, const ProjectItems& items, bool user) {
      // Writes the item count, then who acted, then the outcome: four items saved by the user give
      // "4 user", and a failed save with no items gives "0 user failed".
      events.push_back(std::to_string(items.size()) + (user ? " user" : " auto") + (e.HasError() ? " failed" : ""));
    });
  }
  // Opens through the component, unlike Open, which the first test uses ahead of the task store's
  // own save.
  void OpenWithComponent(const std::string& name) { OpenThrough(*project, name); }
  VornEngine::Material* Material(const std::string& name) {
    return Made(VornEngine::Material::Create(VornEngine::Shader::Find("Standard")), name);
  }
  // A crate rendered with a wood material, which a texture gives its grain.
  std::tuple<VornEngine::Texture2D*, VornEngine::Material*, SceneObject*> WoodenCrate() {
    // Builds a chain in which the crate uses the wood and the wood uses the grain, so a test can
    // tell direct dependencies from those found one step further. The renderer sits on the crate
    // itself. The tuple lists the objects from the deepest dependency up.
    auto* grain = Made(VornEngine::Texture2D::Create(2, 2), "Grain");
    VornEngine::Material* wood = Material("Wood");
    wood->SetTexture("_MainTex", grain);
    auto* crate = Made(SceneObject::Create("Crate"), "Crate");
    crate->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(wood);
    return {grain, wood, crate};
  }
  // Keeps the order of the items, so comparing two lists also compares the order of saving. A test
  // that does not care about order sorts the names itself.
  static Strings NamesOf(const ProjectItems& items) {
    Strings names;
    for (const auto& item : items) names.push_back(item->NameExt());
    return names;
  }

  // Shared by the subscriptions and by callbacks of the tests, which makes the relative order of
  // callback and event visible in one list.
  Strings events;
};

// Saves the same objects with the same previews once through each path, into two projects, and
// expects the same names and the same files from both.
TEST_F(ComponentSaveTest, TheComponentAndTheTaskStoreWriteTheSameFilesForTheSameObjects) {
  auto* grain = Made(VornEngine::Texture2D::Create(2, 2), "Grain");
  // Left unregistered on purpose: the check near the end shows that saving does not map the source
  // object.
  VornEngine::Material* wood = Material("Wood");
  wood->SetTexture("_MainTex", grain);
  // Has the same name as the first material, so the save must find a free name for it, "Wood
  // 1.qvmat", while both are still part of one batch.
  VornEngine::Material* twin = Material("Wood");
  auto* crate = CrateWithLid(wood);
  const VornObjects objects{grain, wood, twin, crate};
  // One entry for each object, by position: the grain and the twin have no preview, the first wood
  // has two bytes and the crate has one.
  const std::vector<PreviewBytes> previews{std::nullopt, std::vector<std::uint8_t>{7, 8}, std::nullopt,
                                           std::vector<std::uint8_t>{9}};

  this->Open("ByTask");
  // One parent is given for four objects, and the items all end up under it.
  const ProjectItems byTask =
      this->Await(this->store->SaveAsync({this->Root()}, previews, objects, std::nullopt, true, {}));
  OpenWithComponent("ByComponent");
  ProjectItems byComponent;
  // The callback's items are kept apart from the handle's result, so that both ways of receiving
  // them are checked.
  auto saved = project->Save({project->Root()}, previews, objects, std::nullopt,
                             [&](const Error&, const ProjectItems& items) { byComponent = items; });
  Done(saved);
  ASSERT_FALSE(saved->HasError()) << saved->Error().ToString();

  EXPECT_EQ(NamesOf(byComponent), (Strings{"Grain.qvtex", "Wood.qvmat", "Wood 1.qvmat", "Crate.qvprefab"}));
  EXPECT_EQ(NamesOf(saved->Result()), NamesOf(byTask));
  const auto expected = ProjectFiles("ByTask");
  EXPECT_EQ(ProjectFiles("ByComponent"), expected);
  // Guards the comparison above, which would also hold if both listings were empty.
  EXPECT_GT(expected.size(), 8u);
  // The template's parts and the dependencies reached the items, and the items the tree and the cache.
  auto crateItem = std::dynamic_pointer_cast<AssetItem<TID>>(byComponent.back());
  ASSERT_NE(crateItem, nullptr);
  EXPECT_EQ(crateItem->EmbeddedIDs.value_or(std::vector<TID>()).size(), 4u);
  EXPECT_FALSE(crateItem->DependencyIDs.value_or(std::vector<TID>()).empty());
  for (const auto& item : byComponent) {
    // Parent is a weak pointer, so it has to be locked before it can be compared with the root.
    EXPECT_EQ(item->Parent.lock(), project->Root()) << item->ToString();
    EXPECT_EQ(this->state->At(project->GetID(*item)), item);
  }
  EXPECT_FALSE(this->db.IsMapped(wood));
  // Just one pair is expected although two saves ran: the task store's save does not raise the
  // component's events. The first number counts the objects handed in, the second the items
  // written.
  EXPECT_EQ(events, (Strings{"begin 4", "4 user"}));
}

// Runs four operations and reads from one event list which of them count as user actions, and
// where the callback falls between the begin and completed events.
TEST_F(ComponentSaveTest, TheUserActionFlagAndTheCompletionOrderOfEachSaveForm) {
  OpenWithComponent("P");
  VornEngine::Material* red = Material("Red");
  // Declared ahead of the call because the callback reads it. This relies on Save returning before
  // the callback runs; otherwise the handle would still be null there.
  IProject::Handle<ProjectItems> first;
  first = project->Save({project->Root()}, {}, {red}, std::nullopt, false, [&](const Error&, const ProjectItems&) {
    events.push_back(std::string("callback, handle ") + (first->IsCompleted() ? "done" : "open"));
  });
  // Queued behind the first: it starts (and raises BeginSave) only once the first completed.
  auto second = project->Save({project->Root()}, {}, {red}, std::nullopt, {});
  // Waiting for the second save is enough for both, since the first has to complete before the
  // second starts.
  Done(second);
  ASSERT_FALSE(first->HasError()) << first->Error().ToString();
  const ProjectItem::Ptr item = first->Result().at(0);
  // Overwriting an item requires that the object's persistent id equals the item's id. Saving did
  // not map the material, so the test registers it under that id.
  this->db.RegisterDynamicResource(project->GetID(*item), red);
  auto overwrite = project->Save(ProjectItems{item}, {red}, {});
  Done(overwrite);
  // Saving a thumbnail raises no begin event. That is why the expected list ends with two "1 auto"
  // entries in a row: the first closes the overwrite and the second is this call.
  auto previews = project->SavePreview({item}, {});
  Done(previews);
  // Only the form saving new items as a user's action says so; existing items and thumbnails never do.
  EXPECT_EQ(events, (Strings{"begin 1", "callback, handle open", "1 auto", "begin 1", "1 user", "begin 1", "1 auto",
                             "1 auto"}));
  // The first save already took "Red.qvmat", so the same material saved again becomes a second
  // asset beside it.
  EXPECT_EQ(NamesOf(second->Result()), Strings{"Red 1.qvmat"});
  EXPECT_EQ(overwrite->Result(), ProjectItems{item});
  this->db.UnregisterDynamicResource(project->GetID(*item));
}

// Takes the save through a closed project, an object that does not belong to the item, a failing
// storage and an empty folder list. After each one the component must be able to go on.
TEST_F(ComponentSaveTest, AFailedCheckOrStorageCompletesTheSaveWithItsErrorChangingNothingAndTheNextRuns) {
  VornEngine::Material* red = Material("Red");
  VornEngine::Material* blue = Material("Blue");
  // Not opened: refused inside the operation, after BeginSave, so the save completes and frees the queue.
  auto closed = project->Save({}, {}, {red}, std::nullopt, {});
  Done(closed);
  EXPECT_EQ(closed->Error().ErrorCode, Error::E_Exception);
  EXPECT_EQ(closed->Error().ErrorText, "Project is not opened. Use OpenProject method");
  // The refusal came after the operation had started, so this checks that completing it with an
  // error also released the queue.
  EXPECT_FALSE(project->IsBusy());

  OpenWithComponent("P");
  auto saved = project->Save({project->Root()}, {}, {red}, std::nullopt, {});
  Done(saved);
  const ProjectItem::Ptr item = saved->Result().at(0);
  // Snapshot taken before the refused overwrite; comparing with it afterwards shows that no file
  // was touched.
  const auto before = ProjectFiles("P");
  events.clear();
  Error reported;
  // The item was saved from red and blue is not registered under its id, so the id check refuses
  // the pair before anything is written.
  auto foreign = project->Save(ProjectItems{item}, {blue}, [&](const Error& e, const ProjectItems&) { reported = e; });
  // Queued behind the save that will fail. Its completion further down shows that the failure let
  // the next operation run.
  auto next = project->GetProjects({});
  Done(foreign);
  EXPECT_EQ(reported.ErrorCode, Error::E_Exception);
  EXPECT_EQ(reported.ErrorText,
            "Unable to override item with different object:  assetItem.ItemID != obj persistent id. Either delete "
            "the Asset Item, or load the Object before updating.");
  // The begin event is raised before the check, so it appears even for a refused save. The
  // completion reports no items, and "auto" because this form overwrites existing ones.
  EXPECT_EQ(events, (Strings{"begin 1", "0 auto failed"}));
  Done(next);
  EXPECT_EQ(ProjectFiles("P"), before);

  // A save the storage fails leaves the folder's children as they were and gives its identifiers back.
  const std::size_t children = project->Root()->Children->size();
  // Arms one failure for the next record write, so it must directly precede the save meant to
  // fail; another save in between would use it up.
  this->serializer->FailNextRecordWrite();
  events.clear();
  auto failed = project->Save({project->Root()}, {}, {blue}, std::nullopt, {});
  Done(failed);
  EXPECT_TRUE(failed->HasError());
  EXPECT_TRUE(failed->Result().empty());
  EXPECT_EQ(project->Root()->Children->size(), children);
  EXPECT_FALSE(this->db.IsMapped(blue));
  // The user flag follows from the form of the call and not from its outcome, so a failed save of
  // a new item still reports "user".
  EXPECT_EQ(events, (Strings{"begin 1", "0 user failed"}));
  (void)TakeLog(VornEngine::LogType::Error, "Unable to create asset");

  // An empty folder array saves nothing and still completes.
  events.clear();
  auto none = project->Save(ProjectItems{}, {}, {red}, std::nullopt, {});
  Done(none);
  EXPECT_FALSE(none->HasError());
  EXPECT_TRUE(none->Result().empty());
  // The begin event counts the one object handed in, the completion counts the items saved, and
  // with no parent folder there are none.
  EXPECT_EQ(events, (Strings{"begin 1", "0 user"}));
}

// Sets the project's counter by hand to try ordinary, empty, negative and exhausting requests. A
// request either gets all its identifiers or gets none and leaves the counter where it was.
TEST_F(ComponentSaveTest, IdentifiersComeFromTheCounterAndExhaustionPutsItBack) {
  OpenWithComponent("P");
  auto info = project->ProjectInfo();
  // The counter before the call, the number asked for, then the expected error code, number of
  // identifiers and counter afterwards.
  struct Case {
    std::int32_t counter;
    int count;
    std::int32_t code;
    std::size_t ids;
    std::int32_t after;
  };
  // The highest counter value still in range, with the low 16 bits all set. One more would be
  // 21000 << 16, which the save at the end of the test finds exhausted.
  const std::int32_t last = (20999 << 16) | 65535;
  // Asking for 2 from 1 gives two identifiers and leaves 3. Zero and -1 give none, without an
  // error. Asking for 3 from last - 1 would need last + 1, so it fails and the counter returns to
  // last - 1.
  for (const Case& c : {Case{1, 2, Error::OK, 2, 3}, Case{5, 0, Error::OK, 0, 5}, Case{5, -1, Error::OK, 0, 5},
                        Case{last - 1, 3, Error::E_InvalidOperation, 0, last - 1}}) {
    SCOPED_TRACE(c.count);
    info->AssetIdentifier = c.counter;
    Error error;
    std::vector<TID> ids;
    // The results are read right after the call without pumping, so the callback has to run before
    // GenerateIdentifiers returns.
    project->GenerateIdentifiers(c.count, [&](const Error& e, std::vector<TID> given) {
      error = e;
      ids = std::move(given);
    });
    EXPECT_EQ(error.ErrorCode, c.code);
    EXPECT_EQ(ids.size(), c.ids);
    EXPECT_EQ(info->AssetIdentifier, c.after);
    (void)TakeLog(VornEngine::LogType::Error, "Unable to generate identifier");
  }
  // A save that finds no identifiers left completes with that error and leaves the folder as it was.
  info->AssetIdentifier = last + 1;
  // Children is optional and may be absent because nothing has been saved in this project yet;
  // absent counts as zero both here and after the save.
  const std::size_t children = project->Root()->Children ? project->Root()->Children->size() : 0;
  auto saved = project->Save({project->Root()}, {}, {Material("Red")}, std::nullopt, {});
  Done(saved);
  EXPECT_EQ(saved->Error().ErrorCode, Error::E_InvalidOperation);
  EXPECT_TRUE(saved->Result().empty());
  EXPECT_EQ(project->Root()->Children ? project->Root()->Children->size() : 0, children);
  (void)TakeLog(VornEngine::LogType::Error, "Unable to generate identifier");
}

// Saves a material and a crate using it, then loads the crate alone and follows the objects
// through a second load and both forms of unloading.
TEST_F(ComponentSaveTest, LoadingReadsTheDependenciesFirstAndAnObjectAlreadyLoadedIsNotReadAgain) {
  OpenWithComponent("P");
  VornEngine::Material* wood = Material("Wood");
  auto* crate = CrateWithLid(wood);
  auto saved = project->Save({project->Root()}, {}, {wood, crate}, std::nullopt, {});
  Done(saved);
  ASSERT_EQ(saved->Result().size(), 2u);
  const ProjectItem::Ptr woodItem = saved->Result()[0];
  const ProjectItem::Ptr crateItem = saved->Result()[1];

  (void)project->BeginLoad().Subscribe([this](const Error&, const ProjectItems& items) {
    events.push_back("begin load " + std::to_string(items.size()));
  });
  // Declared before the subscription because the event handler reads it. It is null until Load
  // returns, so the event must not be raised inside that call.
  IProject::Handle<VornObjects> loading;
  (void)project->LoadCompleted().Subscribe([&](const Error& e, const ProjectItems& items, const VornObjects& objects) {
    events.push_back("loaded " + std::to_string(items.size()) + " " + std::to_string(objects.size()) +
                     (e.HasError() ? " failed" : "") + (loading->IsCompleted() ? ", handle done" : ""));
  });
  // Drops the events of the save above, so the next comparison covers the load alone.
  events.clear();
  loading = project->Load({crateItem}, [&](const Error&, const VornObjects&) { events.push_back("callback"); });
  Done(loading);
  ASSERT_FALSE(loading->HasError()) << loading->Error().ToString();
  // The counts cover what was asked for: one item and one object, although the material was read
  // as well. The order is callback first, then the completed handle, then the event.
  EXPECT_EQ(events, (Strings{"begin load 1", "callback", "loaded 1 1, handle done"}));
  auto* copy = dynamic_cast<SceneObject*>(loading->Result().at(0).Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Crate");
  ASSERT_EQ(copy->Transform()->ChildCount(), 1);
  // The renderer is on the lid, the crate's only child, so reaching it also shows that the
  // hierarchy was restored.
  auto* renderer = copy->Transform()->GetChild(0)->SceneObject()->GetComponent<VornEngine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  // The material was read as the template's dependency, into an object of its own.
  VornEngine::Material* material = renderer->SharedMaterial();
  ASSERT_NE(material, nullptr);
  EXPECT_NE(material, wood);
  EXPECT_EQ(material->Name(), "Wood");
  // The dependency is mapped under its own item's id, which lets the next load find it instead of
  // reading it again.
  EXPECT_EQ(this->db.ToID(material), project->GetID(*woodItem));

  // Loaded again, both give the objects they already have.
  auto again = project->Load({woodItem, crateItem}, {});
  Done(again);
  // Results follow the order of the request, and equal pointers show that no second copies were
  // made.
  EXPECT_EQ(again->Result(), (VornObjects{material, copy}));

  // Unloading an item destroys its object and forgets it; the other stays.
  project->Unload({woodItem});
  EXPECT_FALSE(this->db.IsMapped(project->GetID(*woodItem)));
  EXPECT_TRUE(this->db.IsMapped(project->GetID(*crateItem)));
  auto all = project->Unload([&](const Error& e) { events.push_back(e.HasError() ? "unload failed" : "unloaded"); });
  // This form has a handle and a callback and has to be pumped, whereas unloading given items has
  // taken effect when the call returns.
  Done(all);
  EXPECT_FALSE(this->db.IsMapped(project->GetID(*crateItem)));
  EXPECT_EQ(events.back(), "unloaded");
}

// Loads a scene successfully, saves the active scene under a taken name, then makes a load fail
// and checks that the loaded scene is not replaced.
TEST_F(ComponentSaveTest, TheLoadedSceneChangesOnlyWhenTheLoadHadNoError) {
  OpenWithComponent("P");
  // The box wraps the active scene as an object, so that it can go through the same Save as other
  // assets.
  auto* box = Made(BoxedScene::Create(VornEngine::SceneManager::GetActiveScene()), "Level");
  auto* notes = Made(VornEngine::DataAsset::Create<RuntimeTextAsset>(), "Notes");
  auto saved = project->Save({project->Root()}, {}, {notes, box}, std::nullopt, {});
  Done(saved);
  ASSERT_EQ(saved->Result().size(), 2u);
  const ProjectItem::Ptr notesItem = saved->Result()[0];
  const ProjectItem::Ptr level = saved->Result()[1];
  ASSERT_TRUE(project->IsScene(level));

  auto loaded = project->Load({notesItem, level}, {});
  Done(loaded);
  ASSERT_FALSE(loaded->HasError()) << loaded->Error().ToString();
  // The scene is second in the request, so the loaded scene is picked by kind and not by position.
  EXPECT_EQ(project->LoadedScene(), level);

  // Saved under a name, the active scene is a second scene of the root.
  auto named = project->SaveScene("Level", {});
  Done(named);
  ASSERT_FALSE(named->HasError()) << named->Error().ToString();
  ASSERT_EQ(named->Result().size(), 1u);
  EXPECT_EQ(named->Result()[0]->ToString(), "/Assets/Level 1.qvscene");
  EXPECT_TRUE(project->IsScene(named->Result()[0]));

  // A scene whose data file went missing: the load fails and the loaded scene stays as it was.
  project->SetLoadedScene(nullptr);
  // Removes the data file without telling the component. The item is still in the tree, so the
  // load is accepted and fails while reading. The loaded scene was cleared just before, because
  // otherwise it would equal this level whatever the load did.
  std::filesystem::remove(this->P("P") + "/Assets/Level.qvscene");
  bool evented = false;
  (void)project->LoadCompleted().Subscribe(
      [&](const Error& e, const ProjectItems&, const VornObjects&) { evented = e.HasError(); });
  auto failed = project->Load({level}, {});
  Done(failed);
  EXPECT_TRUE(failed->HasError());
  EXPECT_TRUE(failed->Result().empty());
  EXPECT_TRUE(evented);
  EXPECT_EQ(project->LoadedScene(), nullptr);
}

// Compares the component's dependency searches with the task form, then looks the other way, from
// a saved item to the items that use it.
TEST_F(ComponentSaveTest, DependenciesAreTheTaskFormsAndDependantItemsAreFoundThroughTheCache) {
  OpenWithComponent("P");
  auto [grain, wood, crate] = WoodenCrate();
  // Sorted names of all that the crate reaches: its material, and through that the shader and the
  // texture. The crate itself is not listed.
  const Strings expected{"Grain", "Standard", "Wood"};
  EXPECT_EQ(SortedNames(project->FindDeepDependencies(crate)), expected);
  EXPECT_EQ(SortedNames(project->FindDeepDependencies(crate)), SortedNames(this->Utils().FindDeepDependencies(crate)));
  auto all = project->GetDependencies(crate, false, {});
  Done(all);
  EXPECT_EQ(SortedNames(all->Result()), expected);
  // Mapped objects are left out, and not followed.
  TID woodID{};
  // The callback runs inside the call, so the identifier is ready for the registration on the next
  // line.
  project->GenerateIdentifiers(1, [&](const Error&, std::vector<TID> ids) { woodID = ids.at(0); });
  this->db.RegisterDynamicResource(woodID, wood);
  auto unmapped = project->GetDependencies(crate, true, {});
  Done(unmapped);
  // The grain and the shader are reached only through the wood. Once the wood is mapped it is
  // neither listed nor followed, so nothing remains.
  EXPECT_TRUE(unmapped->Result().empty());
  this->db.UnregisterDynamicResource(woodID);

  auto saved = project->Save({project->Root()}, {}, {grain, wood, crate}, std::nullopt, {});
  Done(saved);
  ASSERT_EQ(saved->Result().size(), 3u);
  // The crate counts as a dependant of the grain although it uses it only through the wood. The
  // names are sorted because the order of the search is not what is tested.
  Strings dependants = NamesOf(project->GetDependantAssetItems({saved->Result()[0]}));
  std::sort(dependants.begin(), dependants.end());
  EXPECT_EQ(dependants, (Strings{"Crate.qvprefab", "Wood.qvmat"}));
  EXPECT_TRUE(project->GetDependantAssetItems({saved->Result()[2]}).empty());
}

// Makes a prefab with its dependencies, then a plain one, and checks the order of saving, the
// previews and the naming.
TEST_F(ComponentSaveTest, ATemplateIsSavedAfterTheDependenciesTheFactoryCanMake) {
  OpenWithComponent("P");
  auto [grain, wood, crate] = WoodenCrate();
  // The path is refused by an exception at the call, with no handle returned, and the next check
  // shows that nothing was queued.
  EXPECT_THROW((void)project->CreatePrefab("Shelf/Notes.txt", crate, true, {}), VornEngine::ArgumentException);
  EXPECT_FALSE(project->IsBusy());

  Strings previewed;
  // Overwritten by each completed save, so after the second prefab it holds that save's items
  // alone.
  ProjectItems items;
  (void)project->SaveCompleted().Subscribe([&](const Error&, const ProjectItems& saved, bool) { items = saved; });
  // An empty path means the root folder, as the parents of the items show; the second call names
  // the same folder with "/".
  auto made = project->CreatePrefab("", crate, true, [&](VornEngine::Object* object) {
    previewed.push_back(object->Name());
    return PreviewBytes(std::vector<std::uint8_t>{1});
  });
  Done(made);
  ASSERT_FALSE(made->HasError()) << made->Error().ToString();
  // Breadth first; the shader is a dependency too, which the factory never makes.
  EXPECT_EQ(NamesOf(items), (Strings{"Wood.qvmat", "Grain.qvtex", "Crate.qvprefab"}));
  // The preview function is called once for each saved object, in saving order, and not for the
  // shader.
  EXPECT_EQ(previewed, (Strings{"Wood", "Grain", "Crate"}));
  for (const auto& item : items) EXPECT_EQ(item->Parent.lock(), project->Root()) << item->ToString();

  auto alone = project->CreatePrefab("/", Made(SceneObject::Create("Crate"), "Crate"), false, {});
  Done(alone);
  // The handle completes with the save's callback, before its event.
  ASSERT_TRUE(Eventually([&] { return !project->IsBusy(); }));
  EXPECT_FALSE(alone->HasError()) << alone->Error().ToString();
  EXPECT_EQ(NamesOf(items), Strings{"Crate 1.qvprefab"});
}

// Duplicates a folder, then a scene together with that folder, and checks names, identifiers and
// the counts carried by the two completion events.
TEST_F(ComponentSaveTest, DuplicatesOfAFolderAndOfAssetsAndTheirEventPayloads) {
  OpenWithComponent("P");
  // The directory is made on disk as well, because GetOrCreateFolder adds the folder just to the
  // item tree.
  Files::CreateDirectory(this->P("P") + "/Assets/Mats");
  const ProjectItem::Ptr mats = project->Root()->GetOrCreateFolder("Mats");
  auto* box = Made(BoxedScene::Create(VornEngine::SceneManager::GetActiveScene()), "Level");
  // With two parents the pairing is by position: the material goes into Mats and the scene into
  // the root.
  auto saved = project->Save({mats, project->Root()}, {}, {Material("Wood"), box}, std::nullopt, {});
  Done(saved);
  ASSERT_EQ(saved->Result().size(), 2u);
  Strings reported;
  (void)project->DuplicateCompleted().Subscribe([&](const Error&, const ProjectItems& assets) {
    reported.push_back("assets " + std::to_string(assets.size()));
  });
  (void)project->DuplicateItemsCompleted().Subscribe([&](const Error&, const ProjectItems& all) {
    reported.push_back("all " + std::to_string(all.size()));
  });

  auto folder = project->DuplicateItems({mats}, {});
  Done(folder);
  ASSERT_FALSE(folder->HasError()) << folder->Error().ToString();
  // The copied folder comes first and its asset second; this form returns folders as well as
  // assets.
  ASSERT_EQ(folder->Result().size(), 2u);
  EXPECT_EQ(folder->Result()[0]->ToString(), "/Assets/Mats 1");
  EXPECT_EQ(folder->Result()[1]->ToString(), "/Assets/Mats 1/Wood.qvmat");
  EXPECT_TRUE(std::filesystem::exists(this->P("P") + "/Assets/Mats 1/Wood.qvmat"));
  // The copy needs an identifier of its own, or the two items would share one entry in the cache.
  EXPECT_NE(project->GetID(*folder->Result()[1]), project->GetID(*saved->Result()[0]));

  // The asset form keeps the assets only; a scene copy beside its source takes a free name.
  auto assets = project->Duplicate({saved->Result()[1], mats}, {});
  Done(assets);
  ASSERT_FALSE(assets->HasError()) << assets->Error().ToString();
  EXPECT_EQ(NamesOf(assets->Result()), (Strings{"Level 1.qvscene", "Wood.qvmat"}));
  EXPECT_TRUE(std::filesystem::exists(this->P("P") + "/Assets/Level 1.qvscene"));
  ASSERT_TRUE(Eventually([&] { return !project->IsBusy(); }));
  // Each call raises both events, whichever form was used. The folder copy holds one asset and one
  // folder, giving 1 and 2; the second call copies the scene, the folder and its material, giving
  // 2 and 3. The wait above is needed because events follow the completed handle.
  EXPECT_EQ(reported, (Strings{"assets 1", "all 2", "assets 2", "all 3"}));
}

// Resolves library names from the static list, the built-in range, the scene library and the
// bundles of the open project.
TEST_F(ComponentSaveTest, LibrariesAreNamedByOrdinalAsTheTaskFormNamesThem) {
  auto* list = Made(VornEngine::DataAsset::Create<AssetLibrariesListAsset>(), "Libraries");
  // Ordinal 4 appears twice and the first entry wins, so it resolves to "Trees"; the extension is
  // not part of the name.
  list->List = {{"Trees.asset", 4}, {"Other.asset", 4}, {"Rocks.asset", 9}};
  project->SetStaticAssetLibraries(list);
  project->SetSceneDepsAssetLibraryName("Scenes/Demo/SceneAssetLibrary");
  // A project with two descriptions of one bundle ordinal: the first is kept.
  auto info = this->Await(this->storage->GetOrCreateProjectAsync("P", {})).first;
  // Both bundles are written through the storage before the component opens the project, so it
  // meets the clash while opening.
  for (const char* name : {"alpha", "beta"}) {
    auto bundle = std::make_shared<AssetBundleInfo>();
    bundle->UniqueName = name;
    bundle->Ordinal = 23540;
    this->Await(this->storage->SaveAsync("P", bundle, info, {}));
  }
  OpenWithComponent("P");
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Warning, "beta.qvbundle has the ordinal 23540 of alpha.qvbundle"));
  // A number is added from the second built-in library on: 21002 is two past 21000 and so gets the
  // suffix 3. Ordinals with no entry, and negative ones, give an empty name and no error.
  const struct {
    std::int32_t ordinal;
    std::string name;
  } cases[] = {{4, "Trees"},
               {5, ""},
               {21000, "BuiltInAssets/BuiltInAssetLibrary"},
               {21002, "BuiltInAssets/BuiltInAssetLibrary3"},
               {21035, "Scenes/Demo/SceneAssetLibrary"},
               {23540, "alpha"},
               {23541, ""},
               {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(project->LibraryName(c.ordinal), c.name) << c.ordinal;
  // Holds the static list alone, without built-in libraries or bundles, and has one name for each
  // ordinal.
  EXPECT_EQ(project->GetStaticAssetLibraries(), (std::map<std::int32_t, std::string>{{4, "Trees"}, {9, "Rocks"}}));
  // Closing forgets the project's bundles.
  project->CloseProject();
  EXPECT_EQ(project->LibraryName(23540), "");
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting

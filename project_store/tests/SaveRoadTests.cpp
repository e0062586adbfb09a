/*
 * Exercises saving and loading through the project store, once with 64-bit and once with Guid
 * identifiers. Objects built in memory go to SaveAsync or CreatePrefabsAsync, and the returned
 * items are checked against the folder tree, the storage's records, the identifier maps and the
 * store's events. Most tests use the fixture's store and must open project "P" first, while two
 * open a store of their own that records calls to its overridable steps. The event log is shared
 * by all saves of a test, so its order and its clearing matter. Objects put into the fixture's
 * made list are destroyed at tear-down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <unordered_set>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/LogType.h"
#include "platform/engine/SceneManager.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Texture2D.h"
#include "platform/graphics/Shader.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "project_store/base/BoxedScene.h"
#include "project_store/base/QvSLSettings.h"
#include "project_store/tests/StoreRoadsFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using VornEngine::LogType;
using Strings = std::vector<std::string>;

// A data asset no record saves.
class Unsaved : public VornEngine::DataAsset {};

// The store that remembers how many identifiers the save road asked for and what the load road asked its
// libraries to resolve.
template <class TID>
class WatchedStore final : public StoreOf<TID>::type {
  using Base = typename StoreOf<TID>::type;

 public:
  // Holds one entry per call, not a running total: {4} means a single request for four
  // identifiers, where {2, 2} would mean two requests.
  std::vector<int> identifiersAsked;
  // Holds the set of the latest call only, since each call replaces it.
  std::unordered_set<TID> unresolved;
  // Records the count and leaves the work to the real store, so the save under test runs on
  // genuine identifiers.
  VornEngine::Task<std::vector<TID>> GenerateIdentifiersAsync(int count, VornEngine::CancellationToken ct) override {
    identifiersAsked.push_back(count);
    return Base::GenerateIdentifiersAsync(count, std::move(ct));
  }
  VornEngine::Task<> ResolveDependenciesAsync(ProjectItems items, std::unordered_set<TID> ids,
                                              VornEngine::CancellationToken ct) override {
    // The copy has to be taken before the next line moves ids into the base call; afterwards the
    // set could be empty.
    unresolved = ids;
    return Base::ResolveDependenciesAsync(std::move(items), std::move(ids), std::move(ct));
  }
};

template <class TID>
class SaveRoadTest : public StoreRoadsTest<TID> {
 protected:
  // The base SetUp has to run first because it makes the store whose events are subscribed to
  // here. Both handlers write to the same list, so the list also shows that the begin event
  // precedes the completion.
  void SetUp() override {
    StoreRoadsTest<TID>::SetUp();
    Reflection::Registry::Module("Tests").template Component<Unsaved, VornEngine::DataAsset>("Tests", "Unsaved");
    (void)this->store->Events().SaveCompleted().Subscribe(
        [this](IProjectAsync*, const ProjectEventArgs<std::pair<ProjectItems, bool>>& args) {
          // Four items saved with the user flag off read "4 auto". A failed user save that
          // returned no items reads "0 user failed".
          saves.push_back(fmt::format("{0} {1}{2}", args.Payload.first.size(), args.Payload.second ? "user" : "auto",
                                      args.HasError ? " failed" : ""));
        });
    (void)this->store->Events().BeginSave().Subscribe(
        [this](IProjectAsync*, const ProjectEventArgs<std::vector<SavedObject>>& args) {
          saves.push_back(fmt::format("begin {0}", args.Payload.size()));
        });
  }
  VornEngine::Material* Material(const std::string& name) {
    return this->Made(VornEngine::Material::Create(VornEngine::Shader::Find("Standard")), name);
  }
  // A folder of the open project, on disk and in the tree.
  ProjectItem::Ptr Folder(const std::string& name) {
    Files::CreateDirectory(this->P("P") + "/Assets/" + name);
    return this->Root()->GetOrCreateFolder(name);
  }
  // Passes false for the user flag, so the completion of a save made through this helper is logged
  // as "auto". Leaving out the names passes no override list at all, which is a different input
  // from a list of blank names.
  ProjectItems SaveNew(ProjectItems folders, VornObjects objects,
                       std::optional<Strings> names = std::nullopt) {
    return this->Await(this->store->SaveAsync(std::move(folders), {}, std::move(objects), std::move(names), false, {}));
  }
  static Strings NamesOf(const ProjectItems& items) {
    Strings names;
    for (const auto& item : items) names.push_back(item->NameExt());
    return names;
  }
  // A folder whose Children is null gives an empty list, so callers can compare names without
  // checking for it first.
  static Strings ChildNames(const ProjectItem::Ptr& folder) {
    Strings names;
    if (folder->Children) {
      for (const auto& child : *folder->Children) names.push_back(child->NameExt());
    }
    return names;
  }

  // Event texts in the order they were raised, for example {"begin 4", "4 auto"}. It is only
  // emptied when a test clears it.
  Strings saves;
};

// Instantiates each test below for std::int64_t and for Formats::Guid. Inside a test the
// identifier type is TypeParam, and fixture members need this-> because the base class depends on
// that type.
TYPED_TEST_SUITE(SaveRoadTest, IdentifierTypes);

// Three objects with the same name go into one call, so the names must be unique within the batch
// as well as in the folder: Cube, Cube 1, Cube 2. The second half overwrites one of the saved
// items and checks that nothing is added.
TYPED_TEST(SaveRoadTest, NewAssetsGetUniqueNamesOfOneCallIdentifiersAndFilesAndLeaveNothingMapped) {
  this->Open();
  auto folder = this->Folder("Mats");
  VornEngine::Material* a = this->Material("Cube");
  VornEngine::Material* b = this->Material("Cube");
  VornEngine::Material* c = this->Material("Cube");
  // A name the store's rule refuses falls back to the type's name; the blank override keeps the object's name.
  VornEngine::Material* dots = this->Material("..");
  const ProjectItems items = this->SaveNew({folder}, {a, b, c, dots}, Strings{"", "", "", ""});

  EXPECT_EQ(this->NamesOf(items), (Strings{"Cube.qvmat", "Cube 1.qvmat", "Cube 2.qvmat", "Material.qvmat"}));
  EXPECT_EQ(this->ChildNames(folder), this->NamesOf(items));
  std::unordered_set<TypeParam> ids;
  // Checks each item in three places that must agree: its identifier in the storage, the state's
  // map from identifier to item, and the file on disk.
  for (const auto& item : items) {
    const TypeParam id = this->storage->GetID(item);
    ids.insert(id);
    EXPECT_EQ(this->state->At(id), item);
    EXPECT_TRUE(std::filesystem::exists(this->P("P") + "/Assets/Mats/" + item->NameExt())) << item->ToString();
  }
  // A set drops duplicates, so a size of four proves that the four identifiers differ.
  EXPECT_EQ(ids.size(), 4u);
  // Saved objects become mapped when they are loaded, not by the save.
  EXPECT_FALSE(this->db.IsMapped(a));
  EXPECT_EQ(this->saves, (Strings{"begin 4", "4 auto"}));

  // Overwriting the loaded object's asset keeps its item and needs no new identifier.
  this->db.RegisterDynamicResource(this->storage->GetID(items[0]), a);
  // Cleared so that the last comparison sees just the overwrite's events.
  this->saves.clear();
  // This overload takes existing items paired with objects instead of parent folders. The object
  // must be mapped to the item's identifier, which the registration above provides, and the save
  // is logged as "user".
  this->Await(this->store->SaveAsync({items[0]}, {a}, {}));
  EXPECT_EQ(this->ChildNames(folder).size(), 4u);
  EXPECT_EQ(this->saves, (Strings{"begin 1", "1 user"}));
}

// Four refused saves are made: one before the project is opened and three after. None may alter
// the disk or map the material, yet each still raises a begin and a failed completion event.
TYPED_TEST(SaveRoadTest, TheChecksFailBeforeAnythingIsWritten) {
  using TID = TypeParam;
  auto& store = *this->store;
  VornEngine::Material* material = this->Material("Red");
  // An exception_ptr cannot be inspected directly, so the failure is rethrown and caught to read
  // its text.
  const auto message = [](const std::exception_ptr& failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
  };
  // Must come before Open, since it checks the refusal of a store with no open project. It also
  // produces the first pair of entries in the event log.
  EXPECT_EQ(message(this->Failure(store.SaveAsync(ProjectItems{}, {}, {material}, std::nullopt, true, {}))),
            "Project is not opened. Use OpenProjectAsync method");
  this->Open();
  // Taken after Open, because opening creates the project on disk and an earlier snapshot would
  // differ for that reason alone.
  const auto before = this->Disk();
  auto stranger = this->TextItem("Other", 5);
  struct Case {
    std::exception_ptr failure;
    std::string text;
  };
  // A braced list is evaluated from left to right and Failure waits for its task, so the three
  // saves run one after another. The cases are no items for one object, an item whose identifier
  // is not the object's, and an asset item given as the parent folder.
  const std::vector<Case> cases = {
      {this->Failure(store.SaveAsync(ProjectItems{}, {material}, {})), "existingAssetItems.Length != objects.Length"},
      {this->Failure(store.SaveAsync(ProjectItems{stranger}, {material}, {})),
       "Unable to override item with different object: assetItemID != obj.PersistentID. Either delete the AssetItem, "
       "or load the object before updating."},
      {this->Failure(store.SaveAsync(ProjectItems{stranger}, {}, {material}, std::nullopt, true, {})),
       "parent is not folder"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(message(c.failure).find(c.text), std::string::npos) << message(c.failure);
  }
  EXPECT_EQ(this->Disk(), before);
  // One pair for each of the four refused saves. The count is zero because a failed save delivers
  // no items, although the begin event had announced one object.
  EXPECT_EQ(this->saves, (Strings{"begin 1", "0 user failed", "begin 1", "0 user failed", "begin 1",
                                  "0 user failed", "begin 1", "0 user failed"}));
  EXPECT_FALSE(this->db.IsMapped(material));
  (void)TestIds::Id<TID>(0);
}

// Neither an empty folder array nor an object without a persistent class is treated as a failure.
// The first saves nothing, and the second drops only the object concerned.
TYPED_TEST(SaveRoadTest, AnEmptyFolderArrayAndAnUnsavedTypeLeaveTheRestInTheirFolders) {
  this->Open();
  VornEngine::Material* red = this->Material("Red");
  EXPECT_TRUE(this->SaveNew({}, {red}).empty());
  // The begin event counts the objects passed in and the completion counts the items made, so the
  // two numbers can differ without a failure.
  EXPECT_EQ(this->saves, (Strings{"begin 1", "0 auto"}));

  auto* unsaved = VornEngine::DataAsset::Create<Unsaved>();
  this->made.push_back(unsaved);
  auto* text = VornEngine::DataAsset::Create<RuntimeTextAsset>();
  text->SetName("Notes");
  this->made.push_back(text);
  auto first = this->Folder("One");
  auto second = this->Folder("Two");
  // The short folder array is lengthened with its last folder.
  const ProjectItems items = this->SaveNew({first, second}, {red, unsaved, text});
  // Two folders for three objects become One, Two, Two. The unsaved object is skipped with this
  // warning and takes its folder slot with it, so Notes still lands in Two, and the result holds
  // two items rather than three with a gap.
  EXPECT_TRUE(this->TakeLog(LogType::Warning, "PersistentClass for Tests.Unsaved does not exist."));
  EXPECT_EQ(this->NamesOf(items), (Strings{"Red.qvmat", "Notes.txt"}));
  EXPECT_EQ(this->ChildNames(first), (Strings{"Red.qvmat"}));
  EXPECT_EQ(this->ChildNames(second), (Strings{"Notes.txt"}));
}

// Saves the active scene through a box that the test creates and owns. The save may use the box,
// but must not leave it registered or destroy it.
TYPED_TEST(SaveRoadTest, AFirstSceneSaveTakesThePlaceholdersIdentifierAndLeavesTheBoxToItsMaker) {
  this->Open();
  auto* box = BoxedScene::Create(VornEngine::SceneManager::GetActiveScene());
  this->made.push_back(box);
  box->SetName("Level");
  const ProjectItems items = this->SaveNew({this->Root()}, {box});
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->NameExt(), "Level.qvscene");
  EXPECT_TRUE(this->Utils().IsScene(items[0]));
  // A first save has no earlier identifier to reuse, so this checks that the scene item ended up
  // with a real one.
  EXPECT_FALSE(this->db.IsNullID(this->storage->GetID(items[0])));
  // Nothing of the save stays registered, and the caller's box is neither registered nor destroyed.
  EXPECT_TRUE(this->db.GetDynamicResources().empty());
  EXPECT_FALSE(this->db.IsMapped(box));
  EXPECT_TRUE(VornEngine::Ref<BoxedScene>(box));
  // The expectation is that the warning is absent: had the placeholder's registration been left
  // inconsistent, removing it would have been logged.
  EXPECT_FALSE(this->TakeLog(LogType::Warning, "obj with persistent id")) << "the placeholder left the map whole";
}

// A template has one item but several identifiers: its own, plus one for each embedded part.
TYPED_TEST(SaveRoadTest, ASceneObjectIsSavedAsATemplateWithItsPartsAsEmbeddedIdentifiers) {
  this->Open();
  auto* root = VornEngine::SceneObject::Create("Rig");
  auto* child = VornEngine::SceneObject::Create("Arm");
  child->Transform()->SetParent(root->Transform(), false);
  child->SetActive(false);
  this->made.push_back(root);
  const ProjectItems items = this->SaveNew({this->Root()}, {root});
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->NameExt(), "Rig.qvprefab");
  const std::optional<std::vector<TypeParam>> parts = this->storage->GetEmbeddedIDs(items[0]);
  // The root's transform, the inactive child and its transform; the root itself is the item.
  ASSERT_TRUE(parts);
  // The hierarchy holds four objects: Rig, its transform, Arm and its transform. Rig uses the
  // item's own identifier, which leaves three. Arm is inactive, so the count also shows that
  // inactive children are included.
  EXPECT_EQ(parts->size(), 3u);
  const TypeParam own = this->storage->GetID(items[0]);
  // Looking up a part's identifier must lead to the template's item, and the own identifier must
  // not appear among the parts.
  for (const TypeParam& part : *parts) {
    EXPECT_NE(part, own);
    EXPECT_EQ(this->state->At(part), items[0]);
  }
  EXPECT_EQ(this->state->At(own), items[0]);
  EXPECT_TRUE(this->db.GetDynamicResources().empty());
}

// The same hierarchy is saved twice, first as a new project asset and then over a library item, to
// contrast how many identifiers each save requests.
TYPED_TEST(SaveRoadTest, OverwritingALibraryAssetCollectsNoIdentifiers) {
  using TID = TypeParam;
  WatchedStore<TID> store;
  (void)this->Await(store.OpenProjectAsync("P", OpenProjectFlags::None, {}));
  auto* rig = VornEngine::SceneObject::Create("Rig");
  this->made.push_back(rig);
  auto* arm = VornEngine::SceneObject::Create("Arm");
  arm->Transform()->SetParent(rig->Transform(), false);
  // The same hierarchy saved new asks for the root, its child and both transforms.
  (void)this->Await(store.SaveAsync(ProjectItems{store.RootFolder()}, {}, {rig}, std::nullopt, false, {}));
  EXPECT_EQ(store.identifiersAsked, (std::vector<int>{4}));

  // Drops the entry of the first save, so an empty list afterwards speaks for the overwrite alone.
  store.identifiersAsked.clear();
  const Formats::Guid prefabGuid = store.Utils().ToGuid(&Reflection::TypeOf<VornEngine::SceneObject>());
  auto libraryItem = this->storage->CreateAssetItem(TestIds::Id<TID>(40), prefabGuid, "Rig", ".qvprefab", store.RootFolder());
  // One part of the library template is not mapped: a project save would ask an identifier for it.
  const std::vector<VornEngine::Object*> parts{rig, rig->Transform(), arm};
  // Rig gets 40, the identifier of libraryItem, so the overwrite passes the check that item and
  // object match. Rig's transform gets 41 and Arm 42, while Arm's transform stays unmapped.
  for (std::size_t i = 0; i < parts.size(); ++i) this->db.RegisterStaticResource(1, TestIds::Id<TID>(40 + int(i)), parts[i]);
  this->Await(store.SaveAsync(ProjectItems{libraryItem}, {rig}, {}));
  EXPECT_TRUE(store.identifiersAsked.empty());
  // The mappings made above are removed before tear-down destroys the rig they point to.
  this->db.UnregisterStaticResources();
  store.Dispose();
}

// Makes the serializer throw in the middle of a save and checks that the tree shows no item for
// the asset that was not stored.
TYPED_TEST(SaveRoadTest, AFailingStorageSaveLeavesTheFoldersChildrenAsTheyWere) {
  this->Open();
  auto folder = this->Folder("Mats");
  (void)this->SaveNew({folder}, {this->Material("Kept")});
  const Strings before = this->ChildNames(folder);
  // The serializer counts record writes over its whole life and throws when the count equals this
  // number. Write 1 belonged to Kept, so write 2 is Lost; a further save in this test would shift
  // the number.
  this->serializer->failRecordWrite = 2;  // the first save wrote one record
  VornEngine::Material* lost = this->Material("Lost");
  EXPECT_TRUE(this->Failure(this->store->SaveAsync({folder}, {}, {lost}, std::nullopt, false, {})));
  EXPECT_EQ(this->ChildNames(folder), before);
  // The save's identifiers are given back either way.
  EXPECT_FALSE(this->db.IsMapped(lost));
  // The log still holds the entries of the first save, so only the last one is compared.
  EXPECT_EQ(this->saves.back(), "0 auto failed");
}


// Covers the round trip: save a mesh, a material and a template that uses the mesh, close and
// reopen the project, then load and compare with the values set here.
TYPED_TEST(SaveRoadTest, SavedAssetsLoadBackAfterReopeningWithTheirDependenciesFirst) {
  this->Open();
  auto* mesh = VornEngine::Mesh::Create();
  mesh->SetName("Blade");
  // Three vertices, which the loaded mesh must report again as its VertexCount.
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  this->made.push_back(mesh);
  VornEngine::Material* red = this->Material("Red");
  red->SetColor("_Color", VornEngine::Color{1, 0, 0, 1});
  auto* rig = VornEngine::SceneObject::Create("Rig");
  this->made.push_back(rig);
  auto* arm = VornEngine::SceneObject::Create("Arm");
  arm->Transform()->SetParent(rig->Transform(), false);
  arm->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
  const ProjectItems assets = this->SaveNew({this->Root()}, {mesh, red});
  // The template is saved once its mesh is a project asset, so it depends on the mesh.
  this->db.RegisterDynamicResource(this->storage->GetID(assets[0]), mesh);
  const ProjectItems prefab = this->SaveNew({this->Root()}, {rig});
  // Undone before reopening so that the load cannot simply return this mesh. The later check that
  // the loaded mesh is a different object relies on it.
  this->db.UnregisterDynamicResource(this->storage->GetID(assets[0]));
  ASSERT_EQ(prefab.size(), 1u);
  EXPECT_EQ(this->storage->GetDependencyIDs(prefab[0]),
            (std::optional<std::vector<TypeParam>>{{this->storage->GetID(assets[0])}}));

  (void)this->Await(this->store->CloseProjectAsync({}));
  this->Open();
  ProjectItem::Ptr root = this->Root();
  // The items from the earlier saves belong to the project as it was before closing, so the
  // reopened tree is searched by name. An empty pointer means that no child matched.
  const auto find = [&](const std::string& nameExt) {
    for (const auto& child : *root->Children) {
      if (child->NameExt() == nameExt) return child;
    }
    return ProjectItem::Ptr();
  };
  // The mesh is not requested. It has to arrive through the template's dependency, and the results
  // must stand in the order of the requested items.
  const VornObjects loaded = this->Await(this->store->LoadAsync({find("Rig.qvprefab"), find("Red.qvmat")}, {}));
  ASSERT_EQ(loaded.size(), 2u);
  auto* rigBack = dynamic_cast<VornEngine::SceneObject*>(loaded[0].Get());
  auto* redBack = dynamic_cast<VornEngine::Material*>(loaded[1].Get());
  ASSERT_TRUE(rigBack && redBack);
  EXPECT_EQ(redBack->Name(), "Red");
  EXPECT_EQ(redBack->GetColor("_Color").r, 1.0f);
  EXPECT_EQ(redBack->HideFlags(), VornEngine::HideFlags::HiddenAndNotSaved);
  // The template is built under the inactive template root; its mesh came with it.
  EXPECT_EQ(rigBack->Name(), "Rig");
  EXPECT_EQ(rigBack->Transform()->Parent(), this->state->RuntimePrefabsRoot());
  ASSERT_EQ(rigBack->Transform()->ChildCount(), 1);
  auto* filter = rigBack->Transform()->GetChild(0)->SceneObject()->template GetComponent<VornEngine::MeshFilter>();
  ASSERT_TRUE(filter && filter->SharedMesh());
  EXPECT_EQ(filter->SharedMesh()->VertexCount(), 3);
  EXPECT_EQ(filter->SharedMesh()->Name(), "Blade");
  EXPECT_NE(filter->SharedMesh(), mesh);

  // Loaded again, the mapped objects come back as they are, nothing read.
  const VornObjects again = this->Await(this->store->LoadAsync({find("Red.qvmat")}, {}));
  // Pointer equality is the point here: an equal copy would not do, because the loaded material is
  // still mapped to its identifier.
  EXPECT_EQ(again[0].Get(), redBack);
}

// Loads a scene, a text asset and an item whose object cannot be made in one call. The result
// keeps one slot per requested item, with null where there is no object to return.
TYPED_TEST(SaveRoadTest, LoadingPassesUncachedDependenciesOnWarnsOfMissingObjectsAndSetsTheLoadedScene) {
  using TID = TypeParam;
  WatchedStore<TID> store;
  (void)this->Await(store.OpenProjectAsync("P", OpenProjectFlags::None, {}));
  auto* box = BoxedScene::Create(VornEngine::SceneManager::GetActiveScene());
  this->made.push_back(box);
  box->SetName("Level");
  auto* text = VornEngine::DataAsset::Create<RuntimeTextAsset>();
  text->SetName("Notes");
  this->made.push_back(text);
  const ProjectItems items =
      this->Await(store.SaveAsync(ProjectItems{store.RootFolder()}, {}, {box, text}, std::nullopt, false, {}));
  ASSERT_EQ(items.size(), 2u);
  // No item in this test has the identifier 77, so the store cannot satisfy it from the project
  // and has to hand it to ResolveDependenciesAsync.
  this->storage->SetDependencyIDs(items[1], std::vector<TID>{TestIds::Id<TID>(77)});
  // An item of a saved type the factory cannot make on its own (a component): its object is missing.
  const Reflection::TypeInfo& filterType = Reflection::TypeOf<VornEngine::MeshFilter>();
  auto filterItem =
      this->storage->CreateAssetItem(TestIds::Id<TID>(78), this->Utils().ToGuid(&filterType), "Filter", ".qvmes",
                                     store.RootFolder());
  // A valid empty record is built for the component type, so the load gets past reading the item
  // and stops at creating its object.
  const Reflection::TypeInfo* filterRecord = this->typeMap->ToPersistentType(&filterType);
  ASSERT_TRUE(filterRecord);
  auto record =
      std::dynamic_pointer_cast<PersistentSurrogateBase>(filterRecord->Create().SharedAs<IPersistentSurrogate<>>());
  // Written through the storage directly, because the item was put together by hand instead of
  // coming from the store's own save.
  this->Await(this->storage->SaveAsync("P", {store.RootFolder()->ToString()}, {filterItem}, {record},
                                       store.ProjectInfo(), false, {}));

  const VornObjects loaded = this->Await(store.LoadAsync({items[0], items[1], filterItem}, {}));
  EXPECT_EQ(store.unresolved, (std::unordered_set<TID>{TestIds::Id<TID>(77)}));
  // A scene is reported through LoadedScene and not as an object, which is why its slot below is
  // null without being an error.
  EXPECT_EQ(store.LoadedScene(), items[0]);
  EXPECT_EQ(loaded[0].Get(), nullptr);
  ASSERT_TRUE(loaded[1]);
  EXPECT_EQ(loaded[1]->Name(), "Notes");
  EXPECT_EQ(loaded[2].Get(), nullptr);
  // The component leads to two warnings: one when its object cannot be created, and one when the
  // finished load finds nothing under its identifier.
  EXPECT_TRUE(this->TakeLog(LogType::Warning, "Unable to create object of type " + filterType.FullName()));
  EXPECT_TRUE(this->TakeLog(LogType::Warning, "Unable to find VornEngine.Object for " + filterItem->ToString() +
                                                  " with id: "));
  store.Dispose();
}

// Crate reaches Wood through the renderer on Lid, and Grain through Wood, so the walk has to
// follow children, components and material properties.
TYPED_TEST(SaveRoadTest, DeepDependenciesAreTheSameSynchronouslyAndByBatchesAndPrefabsSaveThemFirst) {
  this->Open();
  auto* texture = VornEngine::Texture2D::Create(2, 2);
  texture->SetName("Grain");
  this->made.push_back(texture);
  VornEngine::Material* wood = this->Material("Wood");
  wood->SetTexture("_MainTex", texture);
  auto* crate = VornEngine::SceneObject::Create("Crate");
  this->made.push_back(crate);
  auto* lid = VornEngine::SceneObject::Create("Lid");
  lid->Transform()->SetParent(crate->Transform(), false);
  lid->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(wood);
  // The material's shader is a dependency too, though no save makes one.
  const Strings expected{"Grain", "Standard", "Wood"};
  IProjectUtils& utils = this->Utils();
  // The synchronous form never waits for the loop it runs on, whatever the batch size.
  for (int batch : {0, 1}) {
    // Zero means the asynchronous walk does not yield, and one makes it yield early. The names
    // found must be the same in both cases.
    QvSLSettings::ProjectFindDeepDependenciesPerBatch = batch;
    EXPECT_EQ(SortedNames(utils.FindDeepDependencies(crate)), expected) << batch;
    // Completion is read before anything is awaited. With batch 0 the task is already finished on
    // return, while with batch 1 it is still pending.
    auto pending = utils.FindDeepDependenciesAsync(crate, {});
    // A batch of one yields before the first frame ends; none never does.
    EXPECT_EQ(pending.IsCompleted(), batch == 0) << batch;
    EXPECT_EQ(SortedNames(this->Await(std::move(pending))), expected) << batch;
  }
  // The setting is static and outlives this test, so it must not stay at the batch of one that the
  // loop ends with.
  QvSLSettings::ProjectFindDeepDependenciesPerBatch = INT_MAX;

  std::vector<std::string> previewed;
  const ProjectItems items = this->Await(this->store->CreatePrefabsAsync(
      {this->Root()}, {VornEngine::Ref<VornEngine::SceneObject>(crate)}, true,
      [&](VornEngine::Object* object) {
        // Logs the order in which thumbnails are requested, which the checks below compare with
        // the order of the saved items.
        previewed.push_back(object->Name());
        return PreviewBytes(std::vector<std::uint8_t>{1});
      },
      {}));
  // The dependencies the factory can make come before the template that uses them, each with its thumbnail.
  ASSERT_EQ(items.size(), 3u);
  // Three thumbnails for Grain, Wood and Crate. The Standard shader was found as a dependency but
  // is not saved, so it gets neither an item nor a thumbnail.
  EXPECT_EQ(previewed.size(), 3u);
  EXPECT_EQ(items.back()->NameExt(), "Crate.qvprefab");
  EXPECT_EQ(previewed.back(), "Crate");
  // The dependencies and the template share a single save: it begins with 3 and not with separate
  // entries for two and one, and it is logged as "user".
  EXPECT_EQ(this->saves.front(), "begin 3");
  EXPECT_EQ(this->saves.back(), "3 user");
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <unordered_set>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/LogType.h"
#include "platform/engine/SceneManager.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "project_store/base/BoxedScene.h"
#include "project_store/tests/StoreRoadsFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using TestIds::Id;
using VornEngine::LogType;
using Strings = std::vector<std::string>;

// A data asset no record saves.
class Unsaved : public VornEngine::DataAsset {};

template <class TID>
class SaveRoadTest : public StoreRoadsTest<TID> {
 protected:
  void SetUp() override {
    StoreRoadsTest<TID>::SetUp();
    Reflection::Registry::Module("Tests").template Component<Unsaved, VornEngine::DataAsset>("Tests", "Unsaved");
    (void)this->store->Events().SaveCompleted().Subscribe(
        [this](IProjectAsync*, const ProjectEventArgs<std::pair<ProjectItems, bool>>& args) {
          saves.push_back(fmt::format("{0} {1}{2}", args.Payload.first.size(), args.Payload.second ? "user" : "auto",
                                      args.HasError ? " failed" : ""));
        });
    (void)this->store->Events().BeginSave().Subscribe(
        [this](IProjectAsync*, const ProjectEventArgs<std::vector<SavedObject>>& args) {
          saves.push_back(fmt::format("begin {0}", args.Payload.size()));
        });
  }
  void TearDown() override {
    for (VornEngine::Object* object : made) VornEngine::Object::DestroyImmediate(object);
    StoreRoadsTest<TID>::TearDown();
  }
  VornEngine::Material* Material(const std::string& name) {
    auto* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
    material->SetName(name);
    made.push_back(material);
    return material;
  }
  // A folder of the open project, on disk and in the tree.
  ProjectItem::Ptr Folder(const std::string& name) {
    Files::CreateDirectory(this->P("P") + "/Assets/" + name);
    return this->Root()->GetOrCreateFolder(name);
  }
  ProjectItems SaveNew(ProjectItems folders, VornObjects objects,
                       std::optional<Strings> names = std::nullopt) {
    return this->Await(this->store->SaveAsync(std::move(folders), {}, std::move(objects), std::move(names), false, {}));
  }
  static Strings NamesOf(const ProjectItems& items) {
    Strings names;
    for (const auto& item : items) names.push_back(item->NameExt());
    return names;
  }
  static Strings ChildNames(const ProjectItem::Ptr& folder) {
    Strings names;
    if (folder->Children) {
      for (const auto& child : *folder->Children) names.push_back(child->NameExt());
    }
    return names;
  }

  std::vector<VornEngine::Object*> made;
  Strings saves;
};

TYPED_TEST_SUITE(SaveRoadTest, IdentifierTypes);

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
  for (const auto& item : items) {
    const TypeParam id = this->storage->GetID(item);
    ids.insert(id);
    EXPECT_EQ(this->state->At(id), item);
    EXPECT_TRUE(std::filesystem::exists(this->P("P") + "/Assets/Mats/" + item->NameExt())) << item->ToString();
  }
  EXPECT_EQ(ids.size(), 4u);
  // Saved objects become mapped when they are loaded, not by the save.
  EXPECT_FALSE(this->db.IsMapped(a));
  EXPECT_EQ(this->saves, (Strings{"begin 4", "4 auto"}));

  // Overwriting the loaded object's asset keeps its item and needs no new identifier.
  this->db.RegisterDynamicResource(this->storage->GetID(items[0]), a);
  this->saves.clear();
  this->Await(this->store->SaveAsync({items[0]}, {a}, {}));
  EXPECT_EQ(this->ChildNames(folder).size(), 4u);
  EXPECT_EQ(this->saves, (Strings{"begin 1", "1 user"}));
}

TYPED_TEST(SaveRoadTest, TheChecksFailBeforeAnythingIsWritten) {
  using TID = TypeParam;
  auto& store = *this->store;
  VornEngine::Material* material = this->Material("Red");
  const auto message = [](const std::exception_ptr& failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
  };
  EXPECT_EQ(message(this->Failure(store.SaveAsync(ProjectItems{}, {}, {material}, std::nullopt, true, {}))),
            "Project is not opened. Use OpenProjectAsync method");
  this->Open();
  const auto before = this->Disk();
  auto stranger = this->TextItem("Other", 5);
  struct Case {
    std::exception_ptr failure;
    std::string text;
  };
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
  EXPECT_EQ(this->saves, (Strings{"begin 1", "0 user failed", "begin 1", "0 user failed", "begin 1",
                                  "0 user failed", "begin 1", "0 user failed"}));
  EXPECT_FALSE(this->db.IsMapped(material));
  (void)Id<TID>(0);
}

TYPED_TEST(SaveRoadTest, AnEmptyFolderArrayAndAnUnsavedTypeLeaveTheRestInTheirFolders) {
  this->Open();
  VornEngine::Material* red = this->Material("Red");
  EXPECT_TRUE(this->SaveNew({}, {red}).empty());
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
  EXPECT_TRUE(this->TakeLog(LogType::Warning, "PersistentClass for Tests.Unsaved does not exist."));
  EXPECT_EQ(this->NamesOf(items), (Strings{"Red.qvmat", "Notes.txt"}));
  EXPECT_EQ(this->ChildNames(first), (Strings{"Red.qvmat"}));
  EXPECT_EQ(this->ChildNames(second), (Strings{"Notes.txt"}));
}

TYPED_TEST(SaveRoadTest, AFirstSceneSaveTakesThePlaceholdersIdentifierAndLeavesTheBoxToItsMaker) {
  this->Open();
  auto* box = BoxedScene::Create(VornEngine::SceneManager::GetActiveScene());
  this->made.push_back(box);
  box->SetName("Level");
  const ProjectItems items = this->SaveNew({this->Root()}, {box});
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->NameExt(), "Level.qvscene");
  EXPECT_TRUE(this->Utils().IsScene(items[0]));
  EXPECT_FALSE(this->db.IsNullID(this->storage->GetID(items[0])));
  // Nothing of the save stays registered, and the caller's box is neither registered nor destroyed.
  EXPECT_TRUE(this->db.GetDynamicResources().empty());
  EXPECT_FALSE(this->db.IsMapped(box));
  EXPECT_TRUE(VornEngine::Ref<BoxedScene>(box));
}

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
  EXPECT_EQ(parts->size(), 3u);
  const TypeParam own = this->storage->GetID(items[0]);
  for (const TypeParam& part : *parts) {
    EXPECT_NE(part, own);
    EXPECT_EQ(this->state->At(part), items[0]);
  }
  EXPECT_EQ(this->state->At(own), items[0]);
  EXPECT_TRUE(this->db.GetDynamicResources().empty());
}

TYPED_TEST(SaveRoadTest, AFailingStorageSaveLeavesTheFoldersChildrenAsTheyWere) {
  this->Open();
  auto folder = this->Folder("Mats");
  (void)this->SaveNew({folder}, {this->Material("Kept")});
  const Strings before = this->ChildNames(folder);
  this->serializer->failRecordWrite = 2;  // the first save wrote one record
  VornEngine::Material* lost = this->Material("Lost");
  EXPECT_TRUE(this->Failure(this->store->SaveAsync({folder}, {}, {lost}, std::nullopt, false, {})));
  EXPECT_EQ(this->ChildNames(folder), before);
  // The save's identifiers are given back either way.
  EXPECT_FALSE(this->db.IsMapped(lost));
  EXPECT_EQ(this->saves.back(), "0 auto failed");
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting

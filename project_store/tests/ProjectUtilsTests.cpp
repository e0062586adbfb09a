/*
 * Checks the project utilities against each identifier type: file extensions for types, unique
 * names in a folder, conversions between items, identifiers and loaded objects, and the search for
 * dependent items. The fixture adds two test types to reflection and can build a folder of named
 * assets. Conversions and the dependency search rely on the fixture's shared item cache, so tests
 * enter items there with SetAt before they look for them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "project_store/base/BoxedScene.h"
#include "project_store/tests/StoreRoadsFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using Reflection::TypeOf;

// Two types outside the list of known extensions, one derived from a listed type and one with a
// name shorter than three letters.
class GlossMaterial : public VornEngine::Material {};
class Ab : public VornEngine::DataAsset {};

template <class TID>
class ProjectUtilsTest : public StoreRoadsTest<TID> {
 protected:
  // The base fixture is set up first, then the test types are registered with their base classes
  // so that the utilities can work with their type information.
  void SetUp() override {
    StoreRoadsTest<TID>::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests");
    module.template Class<GlossMaterial>("Tests", "GlossMaterial").template Base<VornEngine::Material>();
    module.template Class<Ab>("Tests", "Ab").template Base<VornEngine::DataAsset>();
  }
  // A folder whose child list holds these assets ("Name.ext" each).
  static ProjectItem::Ptr FolderWith(const std::vector<std::pair<std::string, std::string>>& assets) {
    auto folder = std::make_shared<ProjectItem>(std::string("Folder"));
    // The list is created up front, so even a folder without assets has an empty list instead of
    // none.
    folder->Children.emplace();
    for (const auto& [name, ext] : assets) {
      auto item = std::make_shared<AssetItem<TID>>();
      item->SetName(name);
      item->Ext = ext;
      folder->AddChild(item);
    }
    return folder;
  }
};

// Each test below runs once for every identifier type, with TypeParam naming the current one.
TYPED_TEST_SUITE(ProjectUtilsTest, IdentifierTypes);

TYPED_TEST(ProjectUtilsTest, ExtensionsFollowTheExactTypeAndTheFileAssetsOwnExtension) {
  IProjectUtils& utils = this->Utils();
  // Unlisted types get ".qv" and up to three lowercase letters of their own name: GlossMaterial
  // gives ".qvglo" and Ab gives ".qvab". A null type gives an empty extension.
  const std::vector<std::pair<const Reflection::TypeInfo*, std::string>> cases = {
      {nullptr, ""},
      {&TypeOf<VornEngine::Scene>(), ".qvscene"},
      {&TypeOf<BoxedScene>(), ".qvscene"},
      {&TypeOf<VornEngine::SceneObject>(), ".qvprefab"},
      {&TypeOf<VornEngine::DataAsset>(), ".qvasset"},
      {&TypeOf<VornEngine::Material>(), ".qvmat"},
      {&TypeOf<VornEngine::Mesh>(), ".qvmesh"},
      {&TypeOf<RuntimeTextAsset>(), ".txt"},
      {&TypeOf<RuntimeBinaryAsset>(), ".bin"},
      // A subclass of a listed type is named after itself; a short type name is taken whole.
      {&TypeOf<GlossMaterial>(), ".qvglo"},
      {&TypeOf<Ab>(), ".qvab"},
  };
  for (const auto& [type, ext] : cases) {
    EXPECT_EQ(utils.GetExt(type), ext) << (type ? type->FullName() : "null");
  }
  auto* text = VornEngine::DataAsset::Create<RuntimeTextAsset>();
  // Given an object, GetExt prefers the extension stored in a text asset to the ".txt" of its
  // type.
  text->Ext = ".md";
  EXPECT_EQ(utils.GetExt(text), ".md");
  auto* box = BoxedScene::Create(VornEngine::SceneManager::GetActiveScene());
  EXPECT_EQ(utils.GetExt(box), ".qvscene");
  VornEngine::Object::DestroyImmediate(text);
  VornEngine::Object::DestroyImmediate(box);
}

TYPED_TEST(ProjectUtilsTest, UniqueNamesAndPathsCountOnAmongTheFoldersAssets) {
  IProjectUtils& utils = this->Utils();
  // Names clash only within one extension and regardless of letter case. For materials, "Cube" and
  // "cube 1" are taken, so the next is "Cube 2"; among the ".txt" items only "Cube" is, so the
  // next is "Cube 1".
  const auto folder = this->FolderWith({{"Cube", ".qvmat"}, {"cube 1", ".qvmat"}, {"Cube", ".txt"}});
  const auto* material = &TypeOf<VornEngine::Material>();
  struct Case {
    std::string got, expected;
  };
  // The calls only propose names and do not reserve them, so the same question gets "Cube 2"
  // again. For a path, backslashes become slashes and only the last part is counted on.
  const std::vector<Case> cases = {
      {utils.GetUniqueName("Cube", material, folder, false), "Cube 2"},
      {utils.GetUniqueName("Cube", ".txt", folder, false), "Cube 1"},
      {utils.GetUniqueName("Cube", ".qvmesh", folder, false), "Cube"},
      // Blanks are dropped from the candidates only: "cube 1" does not take "Cube1".
      {utils.GetUniqueName("Cube", material, folder, true), "Cube1"},
      // A folder without a child list takes the name as given.
      {utils.GetUniqueName("Cube", material, std::make_shared<ProjectItem>(std::string("Empty")), false), "Cube"},
      {utils.GetUniqueName("Cube", {"Cube", "Cube 1"}), "Cube 2"},
      {utils.GetUniquePath("Assets\\Things/Cube", material, folder, false), "Assets/Things/Cube 2"},
      {utils.GetUniquePath("Cube", material, folder, false), "Cube 2"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TYPED_TEST(ProjectUtilsTest, ConversionsBetweenItemsIdentifiersAndObjects) {
  using TID = TypeParam;
  IProjectUtils& utils = this->Utils();
  const auto folder = std::make_shared<ProjectItem>(std::string("Folder"));
  const Formats::Guid materialGuid = utils.ToGuid(&TypeOf<VornEngine::Material>());
  const Formats::Guid sceneGuid = utils.ToGuid(&TypeOf<VornEngine::Scene>());

  // Passing a folder adds the new item to it, while the null parents below leave their items
  // loose. A new item has the default identifier until one is set.
  const ProjectItem::Ptr material = utils.CreateAssetItem(materialGuid, "Red", ".qvmat", folder);
  ASSERT_EQ(folder->Children->size(), 1u);
  EXPECT_EQ(utils.ToPersistentID(material).template Get<TID>(), TID{});
  EXPECT_EQ(utils.ToType(material), &TypeOf<VornEngine::Material>());
  const ProjectItem::Ptr scene = utils.CreateAssetItem(sceneGuid, "Level", ".qvscene", nullptr);
  // A freshly made type Guid belongs to no registered type, so this item is neither a scene nor an
  // object.
  const ProjectItem::Ptr unknown = utils.CreateAssetItem(Formats::Guid::NewGuid(), "What", ".qvwha", nullptr);

  struct Kinds {
    ProjectItem::Ptr item;
    bool scene, vornObject;
  };
  for (const Kinds& k : std::vector<Kinds>{{folder, false, false},
                                           {material, false, true},
                                           {scene, true, false},
                                           {unknown, false, false}}) {
    EXPECT_EQ(utils.IsScene(k.item), k.scene) << k.item->ToString();
    EXPECT_EQ(utils.IsVornObject(k.item), k.vornObject) << k.item->ToString();
    EXPECT_FALSE(utils.IsStatic(k.item)) << k.item->ToString();
  }

  // An identifier of the other type is refused before anything changes.
  utils.SetPersistentID(material, Reflection::Value(TestIds::Id<TID>(5)));
  EXPECT_EQ(utils.ToPersistentID(material).template Get<TID>(), TestIds::Id<TID>(5));
  using Other = std::conditional_t<std::is_same_v<TID, std::int64_t>, Formats::Guid, std::int64_t>;
  // The wrapped value must hold exactly the project's identifier type; a Guid is not converted to
  // an integer or the other way round.
  EXPECT_THROW(utils.SetPersistentID(material, Reflection::Value(TestIds::Id<Other>(6))), VornEngine::InvalidCastException);
  EXPECT_EQ(utils.ToPersistentID(material).template Get<TID>(), TestIds::Id<TID>(5));

  // A loaded object reaches its item through the cache, and the item its object.
  RuntimeTextAsset* loaded = this->Loaded(5);
  EXPECT_EQ(utils.ToPersistentID(loaded).template Get<TID>(), TestIds::Id<TID>(5));
  // The object already has identifier 5, but no item is cached under it yet, so there is nothing
  // to return.
  EXPECT_EQ(utils.ToProjectItem(loaded), nullptr);
  this->state->SetAt(TestIds::Id<TID>(5), material);
  EXPECT_EQ(utils.ToProjectItem(loaded), material);
  // The lookup goes by identifier alone: the item is typed as a material, yet the text asset
  // loaded under 5 is returned.
  EXPECT_EQ(QvSL::FromProjectItem<RuntimeTextAsset>(utils, material), loaded);
  EXPECT_EQ(QvSL::FromPersistentID<RuntimeTextAsset>(utils, TestIds::Id<TID>(5)), loaded);
  // Nothing is loaded under 7, which gives null and not an exception.
  EXPECT_EQ(QvSL::FromPersistentID<RuntimeTextAsset>(utils, TestIds::Id<TID>(7)), nullptr);
}

TYPED_TEST(ProjectUtilsTest, ItemsDependentOnOthersAreFoundThroughChains) {
  using TID = TypeParam;
  // Creates an item and caches it under its own identifier, where the dependency search can find
  // it. A nullopt means that the item has no dependency list at all.
  auto item = [this](const std::string& name, int number, std::optional<std::vector<TID>> deps) {
    auto asset = this->TextItem(name, number);
    asset->DependencyIDs = std::move(deps);
    this->state->SetAt(asset->ID, asset);
    return asset;
  };
  // Prefab 3 needs material 2, which needs texture 1. The fourth item depends on 9, an identifier
  // that no item has.
  auto texture = item("Texture", 1, std::nullopt);
  auto material = item("Material", 2, std::vector<TID>{TestIds::Id<TID>(1)});
  auto prefab = item("Prefab", 3, std::vector<TID>{TestIds::Id<TID>(2)});
  auto other = item("Other", 4, std::vector<TID>{TestIds::Id<TID>(9)});
  // The prefab is cached under a part's identifier too: it is still found once.
  this->state->SetAt(TestIds::Id<TID>(30), prefab);

  ProjectItems found = this->Utils().GetProjectItemsDependentOn({texture});
  std::vector<std::string> names;
  for (const auto& i : found) names.push_back(*i->Name());
  // Sorted so that the check does not depend on the order in which the search finds them. The
  // texture itself is not among the results.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Material", "Prefab"}));
  EXPECT_TRUE(this->Utils().GetProjectItemsDependentOn({prefab, other}).empty());
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting

// Identifiers of an asset bundle's entries: assets, template parts and sub-assets.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/AssetBundle.h"
#include "project_store/AssetBundleInfo.h"
#include "project_store/BundleIdentifiers.h"
#include "project_store/BundleLibrary.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "project_store/AssetLibraryAsset.h"
#include "project_store/MappingInfo.h"
#include "project_store/tests/BundleFixture.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using Entries = std::vector<std::pair<std::string, std::pair<int, int>>>;  // path, (id, parent id)

class BundleIdentifiersTest : public Tavrin::Testing::EngineTest {
 protected:
  // The source folder must not exist beforehand, so this can be called once per test. A bundle
  // that fails to open comes back null, hence the assertions in the tests.
  std::shared_ptr<VornEngine::AssetBundle> OpenBundle() {
    // Two children named "leg": the second is told apart by its number.
    BundleTesting::WriteBundle(
        DataFolder() / "b.bundle", DataFolder() / "source",
        {{"BundleID.txt", "7"},
         {"chair.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\ng leg\nf 1 2 3\ng seat\nf 1 2 3\ng leg\nf 1 2 3\n"}});
    return BundleTesting::OpenBundle(DataFolder() / "b.bundle");
  }

  // Keeps the stored order, so comparing with a vector checks the order of the items as well as
  // their ids. The item list must be present; a missing path shows as a question mark.
  static Entries EntriesOf(const AssetBundleInfo& description) {
    Entries entries;
    for (const auto& item : *description.AssetBundleItems) {
      entries.push_back({item->Path.value_or("?"), {item->Id, item->ParentId}});
    }
    return entries;
  }
};

TEST_F(BundleIdentifiersTest, AssetsTemplatePartsAndSubAssetsGetIdentifiersThatLaterRunsKeep) {
  std::shared_ptr<VornEngine::AssetBundle> bundle = OpenBundle();
  ASSERT_TRUE(bundle);
  AssetBundleInfo description;
  // An entry the description already has keeps its identifier.
  auto kept = std::make_shared<AssetBundleItemInfo>();
  kept->Path = "chair.obj";
  kept->Id = 100;
  description.AssetBundleItems.emplace({kept});
  // Numbering starts at 4 here and takes no notice of the kept 100: the 18 new items get 4 to 21,
  // leaving 22 as the next.
  GenerateIdentifiers(*bundle, description);
  // In a path, ### marks a child object, followed by a number from the second of that name on, @@@
  // separates a sub-asset's name from its type, and a bare type is a component. Parts come level
  // by level, all directly under the chair before those under its children, then the sub-assets.
  // Sub-asset paths carry no number, so the two legs share one mesh row and one material row.
  const Entries expected = {
      {"chair.obj", {100, 0}},
      {"BundleID.txt", {4, 0}},
      {"chair.obj/VornEngine.Transform", {5, 100}},
      {"chair.obj/leg###", {6, 100}},
      {"chair.obj/seat###", {7, 100}},
      {"chair.obj/leg###2", {8, 100}},
      {"chair.obj/leg###/VornEngine.Transform", {9, 6}},
      {"chair.obj/leg###/VornEngine.MeshFilter", {10, 6}},
      {"chair.obj/leg###/VornEngine.MeshRenderer", {11, 6}},
      {"chair.obj/seat###/VornEngine.Transform", {12, 7}},
      {"chair.obj/seat###/VornEngine.MeshFilter", {13, 7}},
      {"chair.obj/seat###/VornEngine.MeshRenderer", {14, 7}},
      {"chair.obj/leg###2/VornEngine.Transform", {15, 8}},
      {"chair.obj/leg###2/VornEngine.MeshFilter", {16, 8}},
      {"chair.obj/leg###2/VornEngine.MeshRenderer", {17, 8}},
      {"chair.obj/leg@@@VornEngine.Mesh", {18, 100}},
      {"chair.obj/seat@@@VornEngine.Mesh", {19, 100}},
      {"chair.obj/leg@@@VornEngine.Material", {20, 100}},
      {"chair.obj/seat@@@VornEngine.Material", {21, 100}},
  };
  EXPECT_EQ(EntriesOf(description), expected);
  EXPECT_EQ(description.Identifier, 22);

  // A second run finds every path already listed, so it adds nothing and takes no number.
  GenerateIdentifiers(*bundle, description);
  EXPECT_EQ(EntriesOf(description), expected);
  EXPECT_EQ(description.Identifier, 22);
}

TEST_F(BundleIdentifiersTest, ABundlesLibraryHoldsItsAssetsInTheirFoldersAndTheTemplatesPartsFoundByPath) {
  BundleTesting::WriteBundle(
      DataFolder() / "c.bundle", DataFolder() / "c-source",
      {{"chair.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\ng leg\nf 1 2 3\ng seat\nf 1 2 3\ng leg\nf 1 2 3\n"},
       {"Notes/v1.2/readme.txt", "read me"}});
  std::shared_ptr<VornEngine::AssetBundle> bundle = BundleTesting::OpenBundle(DataFolder() / "c.bundle");
  ASSERT_TRUE(bundle);
  AssetBundleInfo description;
  description.Ordinal = 23542;
  GenerateIdentifiers(*bundle, description);
  // A damaged description: an item the bundle cannot make with a part of it, and a repeated path.
  for (const char* path : {"gone.txt", "gone.txt/VornEngine.Transform", "chair.obj"}) {
    auto item = std::make_shared<AssetBundleItemInfo>();
    item->Path = path;
    // The chair, its 17 parts and the note make 19 items, so the added ones get 919, 920 and 921,
    // clear of the generated numbers.
    item->Id = 900 + static_cast<int>(description.AssetBundleItems->size());
    description.AssetBundleItems->push_back(item);
  }

  AssetLibraryAsset* library = ToAssetLibraryAsset(*bundle, description);
  ASSERT_TRUE(library);
  EXPECT_EQ(library->Ordinal(), 23542);
  const auto& folders = *library->AssetLibrary()->Folders;
  std::vector<std::string> names;
  for (const auto& folder : folders) names.push_back(folder->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Root", "Assets", "Notes"})) << "a part holding a dot is no folder";
  // The extra chair.obj and gone.txt have added no asset: a repeated path counts once and an item
  // that cannot be loaded is left out.
  ASSERT_EQ(folders[1]->Assets.size(), 1u);
  ASSERT_EQ(folders[2]->Assets.size(), 1u);
  EXPECT_EQ(folders[2]->Assets[0]->Name(), "readme");
  const AssetInfo& chair = *folders[1]->Assets[0];
  EXPECT_EQ(chair.Name(), "chair");
  auto* root = dynamic_cast<VornEngine::SceneObject*>(chair.Object.Get());
  ASSERT_TRUE(root);
  // One transform, three children, three components on each child and four sub-assets.
  EXPECT_EQ(chair.PrefabParts.size(), 17u) << "every part of the chair, each found";
  for (const PrefabPartInfo& part : chair.PrefabParts) EXPECT_TRUE(part.Object) << part.PersistentID;

  VornEngine::Transform* top = root->Transform();
  const VornEngine::SceneObject* secondLeg = top->GetChild(2)->SceneObject();
  // Goes from the path to the item's id, then to the part with that id, or null if there is none.
  // The result points into the library's own list and is good only until the library is destroyed.
  auto partOf = [&](const std::string& path) -> const PrefabPartInfo* {
    for (const auto& item : *description.AssetBundleItems) {
      if (item->Path == path) {
        for (const PrefabPartInfo& part : chair.PrefabParts) {
          if (part.PersistentID == item->Id) return &part;
        }
      }
    }
    return nullptr;
  };
  ASSERT_TRUE(partOf("chair.obj/leg###2"));
  EXPECT_EQ(partOf("chair.obj/leg###2")->Object.Get(), secondLeg);
  ASSERT_TRUE(partOf("chair.obj/leg###2/VornEngine.MeshFilter"));
  // Depth counts from the chair's own children at 0, so a component of a leg is at 1 and names the
  // leg as its parent.
  EXPECT_EQ(partOf("chair.obj/leg###2/VornEngine.MeshFilter")->Depth, 1);
  EXPECT_EQ(partOf("chair.obj/leg###2/VornEngine.MeshFilter")->ParentPersistentID,
            partOf("chair.obj/leg###2")->PersistentID);
  ASSERT_TRUE(partOf("chair.obj/seat@@@VornEngine.Mesh"));
  EXPECT_EQ(partOf("chair.obj/seat@@@VornEngine.Mesh")->Object->Name(), "seat");

  MappingInfo mapping;
  library->LoadIDMappingTo(mapping, true, true);
  EXPECT_EQ(mapping.PersistentIDtoObj.size(), 19u) << "the chair, its parts and the note";
  VornEngine::Object::DestroyImmediate(library);
}

TEST_F(BundleIdentifiersTest, ATemplatePathNamesAPartOrNothingAndNeverWalksPastTheTemplate) {
  std::shared_ptr<VornEngine::AssetBundle> bundle = OpenBundle();
  ASSERT_TRUE(bundle);
  auto* root = dynamic_cast<VornEngine::SceneObject*>(bundle->LoadAsset("chair.obj"));
  ASSERT_TRUE(root);
  VornEngine::Transform* top = root->Transform();
  VornEngine::SceneObject* seat = top->GetChild(1)->SceneObject();
  // A number after ### counts children of that name from 1, and none means the first. So leg###2
  // is the chair's third child, while 3 is past the last, and 0 and x are no usable numbers. A
  // component ends a path, so anything after it gives null, and so does a missing step in the
  // middle. An empty path gives null, not the template itself.
  const std::vector<std::pair<std::vector<std::string>, VornEngine::Object*>> cases = {
      {{"leg###"}, top->GetChild(0)->SceneObject()},
      {{"leg###2"}, top->GetChild(2)->SceneObject()},
      {{"seat###", "VornEngine.MeshFilter"}, seat->GetComponents()[1]},
      {{"VornEngine.Transform"}, top},
      {{"leg###3"}, nullptr},
      {{"leg###0"}, nullptr},
      {{"leg###x"}, nullptr},
      {{"arm###"}, nullptr},
      {{"seat###", "VornEngine.MeshFilter", "deeper###"}, nullptr},
      {{"leg###2", "toe###", "VornEngine.Transform"}, nullptr},
      {{"VornEngine.Light"}, nullptr},
      {{}, nullptr},
  };
  for (const auto& [parts, expected] : cases) {
    EXPECT_EQ(GetPrefabPartAtPath(*root, parts, 0), expected) << (parts.empty() ? "(none)" : parts.back());
  }
  // The last argument is where reading starts: 1 skips the first name, and 2 is the end of the
  // list, which acts as an empty path.
  const std::vector<std::string> prefixed = {"ignored", "seat###"};
  EXPECT_EQ(GetPrefabPartAtPath(*root, prefixed, 1), seat);
  EXPECT_EQ(GetPrefabPartAtPath(*root, prefixed, 2), nullptr);
}

}  // namespace
}  // namespace Arbelt::QvSL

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
#include "project_store/tests/BundleFixture.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using Entries = std::vector<std::pair<std::string, std::pair<int, int>>>;  // path, (id, parent id)

class BundleIdentifiersTest : public Tavrin::Testing::EngineTest {
 protected:
  std::shared_ptr<VornEngine::AssetBundle> OpenBundle() {
    // Two children named "leg": the second is told apart by its number.
    BundleTesting::WriteBundle(
        DataFolder() / "b.bundle", DataFolder() / "source",
        {{"BundleID.txt", "7"},
         {"chair.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\ng leg\nf 1 2 3\ng seat\nf 1 2 3\ng leg\nf 1 2 3\n"}});
    return BundleTesting::OpenBundle(DataFolder() / "b.bundle");
  }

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
  GenerateIdentifiers(*bundle, description);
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

  GenerateIdentifiers(*bundle, description);
  EXPECT_EQ(EntriesOf(description), expected);
  EXPECT_EQ(description.Identifier, 22);
}

}  // namespace
}  // namespace Arbelt::QvSL

/*
 * Checks how a library's content is laid out and turned into lookups. Folders lie in a flat list
 * whose depths encode the tree, and BuildTree links them from those depths. Several tests put
 * entries into the folder at index 1, the default Assets folder, and then walk them with Foreach,
 * load them into a MappingInfo or number their parts with Sync. A fresh library and four text
 * assets are made for each test and destroyed after it.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/TreeElement.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "project_store/AssetLibraryAsset.h"
#include "project_store/RegisterProjectStoreTypes.h"
#include "project_store/RuntimeTextAsset.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using VornEngine::LogType;
using VornEngine::Object;

std::shared_ptr<AssetFolderInfo> Folder(int depth, int id = 0) {
  return std::make_shared<AssetFolderInfo>("F" + std::to_string(id), depth, id);
}

std::vector<int> ChildIds(const QvCommon::TreeElement& element) {
  std::vector<int> ids;
  if (element.Children()) {
    for (const auto& child : *element.Children()) ids.push_back(child->Id());
  }
  return ids;
}

class AssetLibraryTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterProjectStoreTypes();
    library = VornEngine::DataAsset::Create<AssetLibraryAsset>();
    for (auto*& object : objects) object = VornEngine::DataAsset::Create<RuntimeTextAsset>();
  }
  void TearDown() override {
    Object::DestroyImmediate(library);
    for (auto* object : objects) Object::DestroyImmediate(object);
    EngineTest::TearDown();
  }

  // An entry with local id 10 + n for objects[n], with one part for objects[n + 1] numbered 20 + n.
  std::shared_ptr<AssetInfo> Entry(int n) {
    // n goes up to 2, since the part takes objects[n + 1] of four. Entry(2) has id 12 and part 22
    // over objects 2 and 3, and shares nothing with Entry(0); Entry(1) shares objects[1] with it.
    auto entry = std::make_shared<AssetInfo>("E", 0, 10 + n);
    entry->Object = objects[n];
    entry->PrefabParts.push_back(PrefabPartInfo{-1, 20 + n, objects[n + 1], 0});
    return entry;
  }

  AssetLibraryAsset* library = nullptr;
  RuntimeTextAsset* objects[4] = {};
};

TEST_F(AssetLibraryTest, ANewLibraryHasTheDefaultContent) {
  const auto& content = library->AssetLibrary();
  ASSERT_TRUE(content && content->Folders);
  EXPECT_EQ(content->Name(), "Root");
  EXPECT_EQ(content->Depth(), -1);
  // Identity is the next number to hand out, one above the Assets folder's 3; the sync test gives
  // its first new part 4.
  EXPECT_EQ(content->Identity, 4);
  EXPECT_EQ(content->FolderIdentity, 4);
  ASSERT_EQ(content->Folders->size(), 2u);
  const auto& root = (*content->Folders)[0];
  const auto& assets = (*content->Folders)[1];
  EXPECT_EQ(root->Name(), "Root");
  EXPECT_EQ(root->Depth(), -1);
  EXPECT_EQ(assets->Name(), "Assets");
  EXPECT_EQ(assets->Depth(), 0);
  EXPECT_EQ(assets->Id(), 3);
  EXPECT_TRUE(assets->IsEnabled);
}

TEST_F(AssetLibraryTest, BuildTreeFollowsTheDepthsOfTheFlatList) {
  struct Case {
    const char* name;
    std::vector<int> depths;
    std::vector<std::vector<int>> children;  // child ids of each folder, by index
    bool throws;
  };
  // The list must open with a root at -1, and a depth may exceed the one before it by one at most.
  // In -1, 0, 1, 0 folder 2 goes under folder 1 and folder 3 returns to the root, giving the root
  // children 1 and 3.
  const std::vector<Case> cases = {
      {"flat", {-1, 0, 0}, {{1, 2}, {}, {}}, false},
      {"two levels below becomes a child of the folder before", {-1, 0, 1, 0}, {{1, 3}, {2}, {}, {}}, false},
      {"a later root ends the build", {-1, 0, -1, 0}, {{1}, {}, {}, {}}, false},
      {"three levels below", {-1, 0, 2}, {}, true},
      {"two levels below with nothing before it", {-1, 1}, {}, true},
      {"no root first", {0, 0}, {}, true},
  };
  for (const Case& c : cases) {
    AssetLibraryInfo content;
    content.Folders.emplace();
    for (std::size_t i = 0; i < c.depths.size(); ++i) content.Folders->push_back(Folder(c.depths[i], int(i)));
    if (c.throws) {
      EXPECT_THROW(content.BuildTree(), VornEngine::InvalidOperationException) << c.name;
      continue;
    }
    content.BuildTree();
    for (std::size_t i = 0; i < c.children.size(); ++i) {
      // Ids equal indexes here. An empty expectation is compared for the root only; other folders
      // are compared when they should have children.
      if (i == 0 || !c.children[i].empty()) {
        EXPECT_EQ(ChildIds(*(*content.Folders)[i]), c.children[i]) << c.name;
      }
    }
  }
  AssetLibraryInfo empty;
  empty.BuildTree();  // no folders: nothing
  EXPECT_FALSE(empty.Folders.has_value());
}

TEST_F(AssetLibraryTest, ADeepLibraryIsBuiltWalkedAndSearchedWithoutRecursion) {
  // Deep enough that one call frame per level would be likely to exhaust the stack.
  constexpr int kDepth = 200000;
  auto content = std::make_shared<AssetLibraryInfo>("Root", -1, 0);
  content->Folders.emplace();
  // Depths run from -1 to 199999 and ids from 0 to 200000, so id equals index and each folder
  // after the first is the only child of the one before it.
  for (int depth = -1; depth < kDepth; ++depth) content->Folders->push_back(Folder(depth, depth + 1));
  auto entry = std::make_shared<AssetInfo>("E", 0, 5);
  entry->Object = objects[0];
  content->Folders->back()->Assets.push_back(entry);
  library->SetAssetLibrary(content);

  content->BuildTree();
  EXPECT_EQ(ChildIds(*(*content->Folders)[kDepth - 1]), std::vector<int>{kDepth});
  std::shared_ptr<AssetFolderInfo> folder;
  std::shared_ptr<AssetInfo> found;
  EXPECT_TRUE(content->TryGetAssetInfo(objects[0], folder, found));
  EXPECT_EQ(folder, content->Folders->back());
  EXPECT_EQ(found, entry);
  EXPECT_FALSE(content->Contains(objects[1]));
  EXPECT_FALSE(content->Contains(nullptr));
  int visits = 0;
  EXPECT_TRUE(library->Foreach([&](const std::shared_ptr<AssetInfo>&) { return ++visits, true; }));
  EXPECT_EQ(visits, 1);  // once, although the tree now links the folder too
}

TEST_F(AssetLibraryTest, ForeachStopsWhenTheCallbackSaysSo) {
  auto& folders = *library->AssetLibrary()->Folders;
  // The null entry is tolerated by BuildTree and OnAfterRead; Foreach stops at Entry(0), id 10,
  // and does not get that far.
  folders[1]->Assets = {Entry(0), nullptr, Entry(1)};
  library->AssetLibrary()->BuildTree();
  std::vector<int> seen;
  EXPECT_FALSE(library->Foreach([&](const std::shared_ptr<AssetInfo>& entry) {
    seen.push_back(entry->PersistentID());
    return false;
  }));
  EXPECT_EQ(seen, std::vector<int>{10});
  library->AssetLibrary()->OnAfterRead();
  // OnAfterRead restores the link from entry to folder. It is a weak pointer, so an entry and its
  // folder do not keep each other alive.
  EXPECT_EQ(folders[1]->Assets[0]->Folder.lock(), folders[1]);
}

TEST_F(AssetLibraryTest, TheMappingGoesInAndOutWithTheOrdinalAboveHalfTheRange) {
  library->SetOrdinal(40000);
  EXPECT_EQ(library->Ordinal(), 40000);
  (*library->AssetLibrary()->Folders)[1]->Assets = {Entry(0), Entry(2)};
  MappingInfo mapping;
  library->LoadIDMappingTo(mapping, true, true);

  // (40000 << 16) + 10 wraps in 32 bits; read back unsigned it still holds the ordinal.
  const std::int32_t id = AssetLibraryInfo::ToPersistentID(40000, 10);
  // 2621440010 does not fit in a signed 32-bit integer and becomes -1673527286. Shifting that
  // signed value right would give -25536, hence the cast before the shift.
  EXPECT_EQ(static_cast<std::uint32_t>(id) >> 16, 40000u);
  EXPECT_EQ(mapping.InstanceIDtoPID.at(objects[0]->InstanceId()), id);
  EXPECT_EQ(mapping.PersistentIDtoObj.at(AssetLibraryInfo::ToPersistentID(40000, 20)).Get(), objects[1]);
  // Two entries, each with its own object and one part, make four.
  EXPECT_EQ(mapping.PersistentIDtoObj.size(), 4u);
  EXPECT_EQ(mapping.InstanceIDtoPID.size(), 4u);
  ASSERT_EQ(mapping.LibToIDs.size(), 1u);

  library->UnloadIDMappingFrom(mapping);
  EXPECT_TRUE(mapping.InstanceIDtoPID.empty());
  EXPECT_TRUE(mapping.PersistentIDtoObj.empty());
  EXPECT_TRUE(mapping.LibToIDs.empty());
  library->UnloadIDMappingFrom(mapping);  // not listed: nothing

  MappingInfo untouched;
  library->LoadIDMappingTo(untouched, false, false);
  EXPECT_TRUE(untouched.LibToIDs.empty());
}

TEST_F(AssetLibraryTest, AFailedMappingWarnsAndLeavesNothingBehind) {
  library->SetOrdinal(7);
  auto duplicate = Entry(2);
  duplicate->SetId(10);  // the id of Entry(0), another object
  (*library->AssetLibrary()->Folders)[1]->Assets = {Entry(0), duplicate};
  MappingInfo mapping;
  // An entry from elsewhere, which the rollback of the failed load must leave alone.
  mapping.Add(1, std::int32_t{5});
  // Entry(0)'s object is in before the clash over 458762, (7 << 16) + 10, so the failed load has
  // to take it out again.
  EXPECT_THROW(library->LoadIDMappingTo(mapping, true, true), VornEngine::ArgumentException);
  ExpectLog(LogType::Warning, "An element with mappedId = " + std::to_string(AssetLibraryInfo::ToPersistentID(7, 10)) +
                                  " already exists. existing obj = RuntimeTextAsset, name: " + objects[0]->Name() +
                                  ", InstanceID: " + std::to_string(objects[0]->InstanceId()) +
                                  "; new obj = RuntimeTextAsset");
  EXPECT_EQ(mapping.InstanceIDtoPID.size(), 1u);
  EXPECT_TRUE(mapping.PersistentIDtoObj.empty());
  EXPECT_TRUE(mapping.LibToIDs.empty());

  // The first value for instance 1 stays: the refusal names 5, not 6.
  EXPECT_THROW(mapping.Add(1, std::int32_t{6}), VornEngine::ArgumentException);
  ExpectLog(LogType::Warning, "An element with instanceId = 1 already exists. mappedId = 5");
  (*library->AssetLibrary()->Folders)[1]->Assets = {Entry(0)};
  // The earlier failure left the library unlisted, so it can be loaded now. One flag is enough to
  // list it, which makes the second Add a duplicate.
  library->LoadIDMappingTo(mapping, false, true);
  EXPECT_THROW(mapping.Add(library, MappingInfo::IDLists{}), VornEngine::ArgumentException);
  ExpectLog(LogType::Warning, "Asset library " + library->Name() + " ordinal 7 already added.");
}

}  // namespace
}  // namespace Arbelt::QvSL

namespace Arbelt::QvSL {
namespace {

class Marker : public VornEngine::Behaviour {};

// Each row is parent id, own id, depth, in the order the parts are stored.
std::vector<std::vector<int>> PartRows(const AssetInfo& asset) {
  std::vector<std::vector<int>> rows;
  for (const PrefabPartInfo& part : asset.PrefabParts) rows.push_back({part.ParentPersistentID, part.PersistentID, part.Depth});
  return rows;
}

TEST_F(AssetLibraryTest, SyncNumbersNewPartsAndKeepsThoseInStep) {
  Reflection::Registry::Module("Tests").Component<Marker, VornEngine::Behaviour>("Tests", "Marker");
  auto* root = VornEngine::SceneObject::Create("root");
  auto* child = VornEngine::SceneObject::Create("child");
  child->Transform()->SetParent(root->Transform(), false);
  auto asset = std::make_shared<AssetInfo>("E", 0, 5);
  asset->Object = root;
  (*library->AssetLibrary()->Folders)[1]->Assets = {asset};
  AssetLibraryInfo& content = *library->AssetLibrary();

  EXPECT_TRUE(library->IsSyncRequired());
  library->Sync();
  // Root's transform, the child, the child's transform.
  EXPECT_EQ(PartRows(*asset), (std::vector<std::vector<int>>{{-1, 4, 0}, {-1, 5, 0}, {5, 6, 1}}));
  EXPECT_EQ(content.Identity, 7);
  EXPECT_FALSE(library->IsSyncRequired());
  library->Sync();
  EXPECT_EQ(PartRows(*asset), (std::vector<std::vector<int>>{{-1, 4, 0}, {-1, 5, 0}, {5, 6, 1}}));
  EXPECT_EQ(content.Identity, 7);

  root->AddComponent<Marker>();
  EXPECT_TRUE(library->IsSyncRequired());
  library->Sync();
  // The marker takes the next number, 7, but is stored where the walk meets it, after the root's
  // transform. The others keep their numbers, so ids already handed out stay valid.
  EXPECT_EQ(PartRows(*asset), (std::vector<std::vector<int>>{{-1, 4, 0}, {-1, 7, 0}, {-1, 5, 0}, {5, 6, 1}}));
  EXPECT_EQ(content.Identity, 8);

  // A part moved under another owner is out of step.
  asset->PrefabParts[3].ParentPersistentID = -1;
  // The part at index 3 is the child's transform, whose owner is part 5; -1 claims the root.
  EXPECT_TRUE(asset->IsSyncRequired());
  asset->Object = objects[0];  // no scene object: nothing to do
  EXPECT_FALSE(asset->IsSyncRequired());
  Object::DestroyImmediate(root);
}

}  // namespace
}  // namespace Arbelt::QvSL

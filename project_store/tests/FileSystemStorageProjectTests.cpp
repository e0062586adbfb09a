#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/LogType.h"
#include "platform/formats/ZipReader.h"
#include "project_store/LegacyAssetItem.h"
#include "project_store/PersistentRuntimeTextAsset.h"
#include "project_store/tests/StorageFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using VornEngine::LogType;

template <class TID>
using ProjectStorageTest = StorageTest<TID>;
TYPED_TEST_SUITE(ProjectStorageTest, IdentifierTypes);

std::vector<std::string> NamesOf(const std::vector<std::shared_ptr<ProjectInfo>>& projects) {
  std::vector<std::string> names;
  for (const auto& project : projects) names.push_back(project->Name.value_or("?"));
  return names;
}

TYPED_TEST(ProjectStorageTest, ProjectsAreCreatedListedOpenedCopiedAndDeleted) {
  auto created = this->Await(this->storage->CreateProjectAsync("Demo", {}));
  EXPECT_EQ(created->Name, "Demo");
  EXPECT_EQ(this->Read(this->P() + "/Project.qvmeta"), Serialize(*this->serializer, created));
  try {
    (void)this->storage->CreateProjectAsync("Demo", {});
    ADD_FAILURE() << "an existing project was created again";
  } catch (const StorageException& e) {
    EXPECT_EQ(e.ErrorCode(), Error::E_AlreadyExist);
    EXPECT_STREQ(e.what(), "Project with the same name already exists Demo");
  }

  // A folder without a record is not listed; a damaged record is skipped with the log, and hides nothing.
  Files::CreateDirectory(this->P("Bare"));
  this->Write(this->P("Broken") + "/Project.qvmeta", "\xFF\xFF\xFF");
  (void)this->Await(this->storage->CreateProjectAsync("Zeta", {}));
  EXPECT_EQ(NamesOf(this->Await(this->storage->GetProjectsAsync({}))), (std::vector<std::string>{"Demo", "Zeta"}));
  EXPECT_TRUE(this->TakeLog(LogType::Error, "Unable to read meta file: " + this->P("Broken") + "/Project.qvmeta"));

  // Opening a folder without a record gives it one and no bundles; an existing project lists its bundles.
  auto [bare, noBundles] = this->Await(this->storage->GetOrCreateProjectAsync("Bare", {}));
  EXPECT_EQ(bare->Name, "Bare");
  EXPECT_TRUE(noBundles.empty());
  EXPECT_TRUE(Files::FileExists(this->P("Bare") + "/Project.qvmeta"));
  auto bundle = std::make_shared<AssetBundleInfo>();
  bundle->UniqueName = "libs/Trees";
  bundle->Ordinal = 3;
  created->AssetIdentifier = 40;
  this->Await(this->storage->SaveAsync("Demo", bundle, created, {}));
  EXPECT_TRUE(Files::FileExists(this->P() + "/libs_Trees.qvbundle"));
  this->Write(this->P() + "/Damaged.qvbundle", "\xFF\xFF");  // logged and left out, hiding nothing
  auto [opened, bundles] = this->Await(this->storage->GetOrCreateProjectAsync("Demo", {}));
  EXPECT_EQ(opened->AssetIdentifier, 40);
  ASSERT_EQ(bundles.size(), 1u);
  EXPECT_EQ(bundles[0]->Ordinal, 3);
  EXPECT_TRUE(this->TakeLog(LogType::Error, "Unable to read meta file: " + this->P() + "/Damaged.qvbundle"));
  EXPECT_EQ(this->Await(this->storage->LoadAsync("Demo", "libs/Trees", {}))->Ordinal, 3);
  EXPECT_TRUE(
      IsStorageFailure(this->Failure(this->storage->LoadAsync("Demo", "Missing", {})), Error::E_NotFound, "Not Found"));

  // A copy carries every file and is renamed after its target.
  this->Write(this->P() + "/Assets/Docs/Readme.txt", "hello");
  this->Await(this->storage->CopyProjectAsync("Demo", "Copy.v2", {}));
  EXPECT_EQ(this->Read(this->P("Copy.v2") + "/Assets/Docs/Readme.txt"),
            this->Read(this->P() + "/Assets/Docs/Readme.txt"));
  auto copied = this->Await(this->storage->GetOrCreateProjectAsync("Copy.v2", {})).first;
  EXPECT_EQ(copied->AssetIdentifier, 40);
  EXPECT_TRUE(this->TakeLog(LogType::Error, "Unable to read meta file: " + this->P("Copy.v2") + "/Damaged.qvbundle"));
  EXPECT_EQ(NamesOf(this->Await(this->storage->GetProjectsAsync({}))),
            (std::vector<std::string>{"Bare", "Copy.v2", "Demo", "Zeta"}));
  EXPECT_TRUE(this->TakeLog(LogType::Error, "Unable to read meta file: " + this->P("Broken") + "/Project.qvmeta"));

  this->Await(this->storage->DeleteProjectAsync("Copy.v2", {}));
  EXPECT_FALSE(Files::DirectoryExists(this->P("Copy.v2")));
  this->Await(this->storage->DeleteProjectAsync("Copy.v2", {}));  // missing is fine
}

TYPED_TEST(ProjectStorageTest, AnExportedProjectImportsWholeAndAHostileArchiveCreatesNothing) {
  auto info = this->Await(this->storage->CreateProjectAsync("Demo", {}));
  info->AssetIdentifier = 12;
  this->Await(this->storage->SaveAsync("Demo", {}, {}, {}, info, false, {}));
  this->Write(this->P() + "/Assets/Docs/abcdef", "payload");
  const std::string zip = this->DataFolder().string() + "/Demo.zip";
  this->Await(this->storage->ExportProjectAsync("Demo", zip, {}));

  this->Await(this->storage->ImportProjectAsync("Again", zip, {}));
  EXPECT_EQ(this->Read(this->P("Again") + "/Assets/Docs/abcdef"), this->Read(this->P() + "/Assets/Docs/abcdef"));
  auto imported = this->Await(this->storage->GetOrCreateProjectAsync("Again", {})).first;
  EXPECT_EQ(imported->AssetIdentifier, 12);
  EXPECT_TRUE(IsStorageFailure(this->Failure(this->storage->ImportProjectAsync("Again", zip, {})),
                               Error::E_AlreadyExist, "Project with the same name already exists Again"));

  // The same archive with one entry renamed to climb out of the project.
  Bytes bytes = this->Read(zip);
  const std::string from = "Assets/Docs/abcdef", to = "../../../../evil";
  ASSERT_EQ(from.size(), to.size() + 2);
  const std::string padded = to + "xy";
  std::string text(bytes.begin(), bytes.end());
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from))
    text.replace(at, from.size(), padded);
  const std::string hostile = this->DataFolder().string() + "/Hostile.zip";
  Files::WriteAllBytes(hostile, Bytes(text.begin(), text.end()));
  const auto before = this->Disk();
  const std::exception_ptr refused = this->Failure(this->storage->ImportProjectAsync("Evil", hostile, {}));
  EXPECT_THROW(std::rethrow_exception(refused), VornEngine::InvalidDataException);
  EXPECT_EQ(this->Disk(), before);
}

TYPED_TEST(ProjectStorageTest, ASavedTextAssetLeavesTheExactFilesAndASaveWithoutThumbnailRemovesIt) {
  using TID = TypeParam;
  auto info = this->Await(this->storage->CreateProjectAsync("Demo", {}));
  auto item = this->Asset("Readme", ".txt", 7);
  item->SetPreview(Bytes{1, 2, 3});
  auto text = std::make_shared<PersistentRuntimeTextAsset<TID>>();
  text->Text = "caf\xC3\xA9";
  info->AssetIdentifier = 8;
  this->Await(this->storage->SaveAsync("Demo", {"/Assets/Docs/Notes"}, {item}, {text}, info, false, {}));

  const std::string data = this->P() + "/Assets/Docs/Notes/Readme.txt";
  EXPECT_EQ(Files::ReadAllText(data), "caf\xC3\xA9");
  EXPECT_EQ(this->Read(data + ".qvmeta"), Serialize(*this->serializer, std::shared_ptr<ProjectItem>(item)));
  auto preview = std::make_shared<Preview<TID>>();
  preview->ID = item->ID;
  preview->PreviewData = Bytes{1, 2, 3};
  EXPECT_EQ(this->Read(data + ".qvview"), Serialize(*this->serializer, preview));
  EXPECT_EQ(this->Read(this->P() + "/Project.qvmeta"), Serialize(*this->serializer, info));
  auto previews = this->Await(
      this->storage->GetPreviewsAsync("Demo", {"/Assets/Docs/Notes/Readme.txt", "/Assets/Docs/Notes/None.txt"}, {}));
  ASSERT_EQ(previews.size(), 2u);
  ASSERT_NE(previews[0], nullptr);
  EXPECT_EQ(previews[0]->ID, item->ID);
  EXPECT_EQ(previews[1], nullptr);

  item->SetPreview(std::nullopt);
  this->Await(this->storage->SaveAsync("Demo", {"/Assets/Docs/Notes"}, {item}, {text}, info, false, {}));
  EXPECT_FALSE(Files::FileExists(data + ".qvview"));
  EXPECT_TRUE(Files::FileExists(data + ".qvmeta"));
}

TYPED_TEST(ProjectStorageTest, ThumbnailsPerFolderMatchTheCleanedPatternAndAMissingFolderGivesNone) {
  auto info = this->Await(this->storage->CreateProjectAsync("Demo", {}));
  auto a = this->Asset("tree.a", ".qvmesh", 1), b = this->Asset("rock", ".qvmesh", 2), c = this->Asset("x", ".qv", 3);
  for (auto& item : {a, b, c}) item->SetPreview(Bytes{9});
  this->Await(this->storage->SaveAsync("Demo", {"/Assets/M", "/Assets/M", "/Assets/N"}, {a, b, c}, {}, info, true, {}));
  EXPECT_FALSE(Files::FileExists(this->P() + "/Assets/M/rock.qvmesh"));  // previews only
  auto perFolder = this->Await(
      this->storage->GetPreviewsPerFolderAsync("Demo", {"/Assets/M", "/Assets/Gone", "/Assets/N"}, "e..a/", {}));
  ASSERT_EQ(perFolder.size(), 3u);
  ASSERT_EQ(perFolder[0].size(), 1u);  // "*e.a*.qvview" matches tree.a only
  EXPECT_EQ(perFolder[0][0]->ID, a->ID);
  EXPECT_TRUE(perFolder[1].empty());
  EXPECT_TRUE(perFolder[2].empty());
  EXPECT_EQ(this->Await(this->storage->GetPreviewsPerFolderAsync("Demo", {"/Assets/M"}, {}))[0].size(), 2u);

  // A damaged thumbnail reads as an empty one, logged, and the others still read.
  this->Write(this->P() + "/Assets/M/rock.qvmesh.qvview", "\xFF\xFF");
  auto previews = this->Await(this->storage->GetPreviewsPerFolderAsync("Demo", {"/Assets/M"}, {}))[0];
  ASSERT_EQ(previews.size(), 2u);
  EXPECT_EQ(previews[0]->PreviewData, std::nullopt);
  EXPECT_EQ(previews[1]->ID, a->ID);
  EXPECT_TRUE(this->TakeLog(LogType::Error, "Unable to read meta file: " + this->P() + "/Assets/M/rock.qvmesh.qvview"));
}

TYPED_TEST(ProjectStorageTest, FewerFolderPathsThanItemsPutTheRestInTheLastFolder) {
  using TID = TypeParam;
  auto info = this->Await(this->storage->CreateProjectAsync("Demo", {}));
  auto record = [] { return std::make_shared<PersistentRuntimeTextAsset<TID>>(); };
  this->Await(
      this->storage->SaveAsync("Demo", {"/Assets/A", "/Assets/B"},
                               {this->Asset("1", ".txt", 1), this->Asset("2", ".txt", 2), this->Asset("3", ".txt", 3)},
                               {record(), record(), record()}, info, false, {}));
  for (const char* file : {"/Assets/A/1.txt", "/Assets/B/2.txt", "/Assets/B/3.txt"}) {
    EXPECT_TRUE(Files::FileExists(this->P() + file)) << file;
  }
}

TYPED_TEST(ProjectStorageTest, TheTreeListsFoldersBeforeAssetsWithNamesFromTheMetaFiles) {
  using TID = TypeParam;
  const std::string assets = this->P() + "/Assets";
  auto itemBytes = [&](std::shared_ptr<ProjectItem> item) {
    const Bytes bytes = Serialize(*this->serializer, item);
    return std::string(bytes.begin(), bytes.end());
  };
  auto old = this->Asset("Old", ".bin", 5);
  this->Write(assets + "/Readme.txt", "r");
  this->Write(assets + "/Readme.txt.qvmeta", itemBytes(old));  // the file's name wins over the record's
  this->Write(assets + "/Lonely.txt.qvmeta", itemBytes(old));  // no data file: left out
  this->Write(assets + "/Unlisted.txt", "u");                  // no meta file: not listed
  this->Write(assets + "/Bad\x01.txt", "b");
  this->Write(assets + "/Bad\x01.txt.qvmeta", itemBytes(old));  // a name the rules refuse
  auto legacy = std::make_shared<LegacyAssetItem>();
  legacy->m_itemID = 9;
  this->Write(assets + "/Legacy.qvmesh", "m");
  this->Write(assets + "/Legacy.qvmesh.qvmeta", itemBytes(legacy));
  Files::CreateDirectory(assets + "/Lib.old");
  auto folderRecord = std::make_shared<ProjectItem>();
  folderRecord->m_itemID = 77;
  this->Write(assets + "/Lib.old.qvmeta", itemBytes(folderRecord));
  Files::CreateDirectory(assets + "/Models/Deep");

  auto root = this->Await(this->storage->GetProjectTreeAsync("Demo", {}));
  EXPECT_EQ(root->Name(), "Assets");
  EXPECT_EQ(root->m_itemID, 0);
  ASSERT_TRUE(root->Children);
  std::vector<std::string> names;
  for (const auto& child : *root->Children) {
    names.push_back(child->NameExt());
    EXPECT_EQ(child->Parent.lock(), root);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Lib.old", "Models", "Legacy.qvmesh", "Readme.txt"}));
  const auto& lib = (*root->Children)[0];
  EXPECT_EQ(lib->Name(), "Lib");
  EXPECT_EQ(lib->Ext, ".old");
  EXPECT_EQ(lib->m_itemID, 77);
  const auto& models = (*root->Children)[1];
  EXPECT_TRUE(models->IsFolder());
  ASSERT_TRUE(models->Children && models->Children->size() == 1u);
  EXPECT_EQ((*models->Children)[0]->Name(), "Deep");
  // The legacy record becomes the current form: 64-bit because it carries an integer identifier.
  auto converted = std::dynamic_pointer_cast<AssetItem<std::int64_t>>((*root->Children)[2]);
  ASSERT_NE(converted, nullptr);
  EXPECT_EQ(converted->ID, 9);
  auto readme = std::dynamic_pointer_cast<AssetItem<TID>>((*root->Children)[3]);
  ASSERT_NE(readme, nullptr);
  EXPECT_EQ(readme->ID, old->ID);
  EXPECT_EQ(readme->Name(), "Readme");
  EXPECT_TRUE(this->TakeLog(LogType::Warning, "Bad\x01.txt.qvmeta"));

  // A damaged meta file reads as a default item, logged, and hides nothing.
  this->Write(assets + "/Readme.txt.qvmeta", "\xFF\xFF");
  root = this->Await(this->storage->GetProjectTreeAsync("Demo", {}));
  EXPECT_EQ(root->Children->size(), 4u);
  EXPECT_TRUE(this->TakeLog(LogType::Error, "Unable to read meta file: " + assets + "/Readme.txt.qvmeta"));
  this->TakeAllLogs(LogType::Warning);
}

TYPED_TEST(ProjectStorageTest, TheRootIsTheDataFolderUntilSetAsGiven) {
  EXPECT_EQ(this->Await(this->storage->GetRootPathAsync()), this->root);
  const std::string other = this->root + "Elsewhere/";
  this->Await(this->storage->SetRootPathAsync(other));
  EXPECT_EQ(this->Await(this->storage->GetRootPathAsync()), other);
  (void)this->Await(this->storage->CreateProjectAsync("Demo", {}));
  EXPECT_TRUE(Files::FileExists(other + "Demo/Project.qvmeta"));
  EXPECT_FALSE(Files::DirectoryExists(this->P()));
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting

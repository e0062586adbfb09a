/*
 * Runs the project storage against real files and compares what lies on disk with what the storage
 * calls return. A test starts an asynchronous call, drives its task to the end with Await or takes
 * its error with Failure, and then looks at files, read-back records and logs. The typed tests run
 * once per identifier type, while the damaged-record test uses 64-bit identifiers because it
 * rebuilds counters from their bits. Expected record bytes come from the fixture's own serializer,
 * so the checks follow the record format and need no stored samples. Tests that provoke a read
 * error also take the log it leaves.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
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

// An alias template gives the shared fixture a suite name of its own here, so the typed tests
// below register under ProjectStorageTest and not under the fixture's name.
template <class TID>
using ProjectStorageTest = StorageTest<TID>;
TYPED_TEST_SUITE(ProjectStorageTest, IdentifierTypes);

// Keeps the order of the listing, which the tests compare as well as the names. A project without
// a name shows as "?", so it still takes up its place and fails the comparison visibly.
std::vector<std::string> NamesOf(const std::vector<std::shared_ptr<ProjectInfo>>& projects) {
  std::vector<std::string> names;
  for (const auto& project : projects) names.push_back(project->Name.value_or("?"));
  return names;
}

// A storage taking over the folder waits for this one's work: once the wait returns, the files are written, though
// the main thread has not yet seen the task end.
TYPED_TEST(ProjectStorageTest, WaitingForTheFileWorkReturnsOnceItsFilesAreWritten) {
  this->storage->WaitForFileWork();  // none pending
  // The delay keeps the write running when the wait begins. Without it the file could already be
  // there, and the check below would pass even if the wait returned at once.
  this->serializer->writeDelay = std::chrono::milliseconds(100);
  // The task is kept and not awaited yet: awaiting it here would finish the work and leave nothing
  // for WaitForFileWork to wait for.
  VornEngine::Task<std::shared_ptr<ProjectInfo>> created = this->storage->CreateProjectAsync("Demo", {});
  this->storage->WaitForFileWork();
  EXPECT_TRUE(Files::FileExists(this->P() + "/Project.qvmeta"));
  this->serializer->writeDelay = std::chrono::milliseconds(0);
  EXPECT_EQ(this->Await(std::move(created))->Name, "Demo");
}

TYPED_TEST(ProjectStorageTest, ProjectsAreCreatedListedOpenedCopiedAndDeleted) {
  auto created = this->Await(this->storage->CreateProjectAsync("Demo", {}));
  EXPECT_EQ(created->Name, "Demo");
  // The record on disk must equal the serialized form of the very object the call returned, byte
  // for byte, so neither can hold something the other lacks.
  EXPECT_EQ(this->Read(this->P() + "/Project.qvmeta"), Serialize(*this->serializer, created));
  // This refusal is thrown by the call itself, before there is a task to await, hence the try
  // block. The import further down reports the same error through its task, and there Failure
  // collects it.
  try {
    (void)this->storage->CreateProjectAsync("Demo", {});
    // Reached when nothing was thrown; without this line a second creation that succeeds would
    // pass unnoticed.
    ADD_FAILURE() << "an existing project was created again";
  } catch (const StorageException& e) {
    EXPECT_EQ(e.ErrorCode(), Error::E_AlreadyExist);
    EXPECT_STREQ(e.what(), "Project with the same name already exists Demo");
  }

  // A folder without a record is not listed; a damaged record is listed as damaged, with the log, and hides nothing.
  Files::CreateDirectory(this->P("Bare"));
  this->Write(this->P("Broken") + "/Project.qvmeta", "\xFF\xFF\xFF");
  (void)this->Await(this->storage->CreateProjectAsync("Zeta", {}));
  const auto listed = this->Await(this->storage->GetProjectsAsync({}));
  // The names come back sorted. "Broken" can only have been taken from the folder, since its
  // record cannot be read.
  EXPECT_EQ(NamesOf(listed), (std::vector<std::string>{"Broken", "Demo", "Zeta"}));
  EXPECT_TRUE(listed[0]->ReadError);
  EXPECT_FALSE(listed[1]->ReadError);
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
  // Saving a bundle also writes the project record passed with it: the identifier 40 set just
  // above is read back from disk when the project is opened below.
  this->Await(this->storage->SaveAsync("Demo", bundle, created, {}));
  // The slash of the unique name becomes an underscore in the file name, so "libs/Trees" is a file
  // directly in the project folder and not one in a subfolder "libs". Loading still goes by the
  // unique name.
  EXPECT_TRUE(Files::FileExists(this->P() + "/libs_Trees.qvbundle"));
  this->Write(this->P() + "/Damaged.qvbundle", "\xFF\xFF");  // logged and left out, hiding nothing
  auto [opened, bundles] = this->Await(this->storage->GetOrCreateProjectAsync("Demo", {}));
  EXPECT_EQ(opened->AssetIdentifier, 40);
  // An ASSERT, because the next line indexes the list; with the damaged bundle left out exactly
  // one remains.
  ASSERT_EQ(bundles.size(), 1u);
  EXPECT_EQ(bundles[0]->Ordinal, 3);
  EXPECT_TRUE(this->TakeLog(LogType::Error, "Unable to read meta file: " + this->P() + "/Damaged.qvbundle"));
  EXPECT_EQ(this->Await(this->storage->LoadAsync("Demo", "libs/Trees", {}))->Ordinal, 3);
  EXPECT_TRUE(
      IsStorageFailure(this->Failure(this->storage->LoadAsync("Demo", "Missing", {})), Error::E_NotFound, "Not Found"));

  // A copy carries every file and is renamed after its target.
  this->Write(this->P() + "/Assets/Docs/Readme.txt", "hello");
  // The target has a dot in its name on purpose: "Copy.v2" must stay whole as a folder and as a
  // project name, with ".v2" not cut off as an extension.
  this->Await(this->storage->CopyProjectAsync("Demo", "Copy.v2", {}));
  EXPECT_EQ(this->Read(this->P("Copy.v2") + "/Assets/Docs/Readme.txt"),
            this->Read(this->P() + "/Assets/Docs/Readme.txt"));
  auto copied = this->Await(this->storage->GetOrCreateProjectAsync("Copy.v2", {})).first;
  EXPECT_EQ(copied->AssetIdentifier, 40);
  // The copy took the damaged bundle file along, so opening the copy reports it again, now under
  // the copy's path.
  EXPECT_TRUE(this->TakeLog(LogType::Error, "Unable to read meta file: " + this->P("Copy.v2") + "/Damaged.qvbundle"));
  EXPECT_EQ(NamesOf(this->Await(this->storage->GetProjectsAsync({}))),
            (std::vector<std::string>{"Bare", "Broken", "Copy.v2", "Demo", "Zeta"}));
  EXPECT_TRUE(this->TakeLog(LogType::Error, "Unable to read meta file: " + this->P("Broken") + "/Project.qvmeta"));

  this->Await(this->storage->DeleteProjectAsync("Copy.v2", {}));
  EXPECT_FALSE(Files::DirectoryExists(this->P("Copy.v2")));
  // Deleting is repeatable: the folder went with the call above, and this second call must
  // complete without an error.
  this->Await(this->storage->DeleteProjectAsync("Copy.v2", {}));  // missing is fine
}

// Takes a project through export and import, then feeds the import an archive whose entry path
// leads out of the project. That import must fail and leave the disk as it was.
TYPED_TEST(ProjectStorageTest, AnExportedProjectImportsWholeAndAHostileArchiveCreatesNothing) {
  auto info = this->Await(this->storage->CreateProjectAsync("Demo", {}));
  // A value set by hand and saved before the export; finding 12 in the imported project shows that
  // the record came out of the archive and was not made new.
  info->AssetIdentifier = 12;
  // With empty lists of folders, items and data, this save serves to write the project record
  // alone.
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
  // An entry name is stored in a zip with its length, and other parts of the archive are found by
  // offset. The replacement must therefore be as long as the original: 18 characters against 16,
  // made up by the two of "xy".
  ASSERT_EQ(from.size(), to.size() + 2);
  const std::string padded = to + "xy";
  std::string text(bytes.begin(), bytes.end());
  // A zip names an entry both before its data and in the directory at the end, so one replacement
  // would leave the two in disagreement. The loop ends because the new name does not contain the
  // old one.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from))
    text.replace(at, from.size(), padded);
  const std::string hostile = this->DataFolder().string() + "/Hostile.zip";
  Files::WriteAllBytes(hostile, Bytes(text.begin(), text.end()));
  // Taken after the altered archive is written, so that the archive itself does not count as a
  // change.
  const auto before = this->Disk();
  const std::exception_ptr refused = this->Failure(this->storage->ImportProjectAsync("Evil", hostile, {}));
  EXPECT_THROW(std::rethrow_exception(refused), VornEngine::InvalidDataException);
  // Comparing the whole listing covers both outcomes at once: a file written outside the project
  // and a half-made "Evil" folder left behind.
  EXPECT_EQ(this->Disk(), before);
}

// Saves one text asset with a thumbnail and checks the four files involved: the data, its record,
// its thumbnail and the project record. A second save without the thumbnail must take that one
// file away and leave the rest.
TYPED_TEST(ProjectStorageTest, ASavedTextAssetLeavesTheExactFilesAndASaveWithoutThumbnailRemovesIt) {
  using TID = TypeParam;
  auto info = this->Await(this->storage->CreateProjectAsync("Demo", {}));
  auto item = this->Asset("Readme", ".txt", 7);
  item->SetPreview(Bytes{1, 2, 3});
  auto text = std::make_shared<PersistentRuntimeTextAsset<TID>>();
  // The text ends in a two-byte UTF-8 sequence, written as escapes so that it does not depend on
  // the encoding of this source file.
  text->Text = "caf\xC3\xA9";
  info->AssetIdentifier = 8;
  this->Await(this->storage->SaveAsync("Demo", {"/Assets/Docs/Notes"}, {item}, {text}, info, false, {}));

  const std::string data = this->P() + "/Assets/Docs/Notes/Readme.txt";
  EXPECT_EQ(Files::ReadAllText(data), "caf\xC3\xA9");
  // The item is serialized through a pointer to its base type, ProjectItem, to give the form in
  // which the store writes meta files.
  EXPECT_EQ(this->Read(data + ".qvmeta"), Serialize(*this->serializer, std::shared_ptr<ProjectItem>(item)));
  auto preview = std::make_shared<Preview<TID>>();
  preview->ID = item->ID;
  preview->PreviewData = Bytes{1, 2, 3};
  EXPECT_EQ(this->Read(data + ".qvview"), Serialize(*this->serializer, preview));
  EXPECT_EQ(this->Read(this->P() + "/Project.qvmeta"), Serialize(*this->serializer, info));
  auto previews = this->Await(
      this->storage->GetPreviewsAsync("Demo", {"/Assets/Docs/Notes/Readme.txt", "/Assets/Docs/Notes/None.txt"}, {}));
  // The answer has one place per requested path, in the order of the request, and a path without a
  // thumbnail gives null. Callers can match results to paths by position.
  ASSERT_EQ(previews.size(), 2u);
  ASSERT_NE(previews[0], nullptr);
  EXPECT_EQ(previews[0]->ID, item->ID);
  EXPECT_EQ(previews[1], nullptr);

  item->SetPreview(std::nullopt);
  // The same item is saved again with its preview cleared. Merely not writing a thumbnail would
  // leave the old picture beside the asset.
  this->Await(this->storage->SaveAsync("Demo", {"/Assets/Docs/Notes"}, {item}, {text}, info, false, {}));
  EXPECT_FALSE(Files::FileExists(data + ".qvview"));
  EXPECT_TRUE(Files::FileExists(data + ".qvmeta"));
}

TYPED_TEST(ProjectStorageTest, ThumbnailsPerFolderMatchTheCleanedPatternAndAMissingFolderGivesNone) {
  auto info = this->Await(this->storage->CreateProjectAsync("Demo", {}));
  auto a = this->Asset("tree.a", ".qvmesh", 1), b = this->Asset("rock", ".qvmesh", 2), c = this->Asset("x", ".qv", 3);
  for (auto& item : {a, b, c}) item->SetPreview(Bytes{9});
  // One folder path per item, so a and b go to M and c to N. The data list may be empty because
  // the true flag limits the save to previews.
  this->Await(this->storage->SaveAsync("Demo", {"/Assets/M", "/Assets/M", "/Assets/N"}, {a, b, c}, {}, info, true, {}));
  EXPECT_FALSE(Files::FileExists(this->P() + "/Assets/M/rock.qvmesh"));  // previews only
  // The filter is cleaned before use: the doubled dot becomes one and the slash is dropped, so
  // "e..a/" turns into "e.a". That text is found in "tree.a.qvmesh.qvview" but not in
  // "rock.qvmesh.qvview" or "x.qv.qvview".
  auto perFolder = this->Await(
      this->storage->GetPreviewsPerFolderAsync("Demo", {"/Assets/M", "/Assets/Gone", "/Assets/N"}, "e..a/", {}));
  ASSERT_EQ(perFolder.size(), 3u);
  ASSERT_EQ(perFolder[0].size(), 1u);  // "*e.a*.qvview" matches tree.a only
  EXPECT_EQ(perFolder[0][0]->ID, a->ID);
  // The folder that does not exist keeps its place with an empty list, so the third result still
  // belongs to the third path.
  EXPECT_TRUE(perFolder[1].empty());
  EXPECT_TRUE(perFolder[2].empty());
  EXPECT_EQ(this->Await(this->storage->GetPreviewsPerFolderAsync("Demo", {"/Assets/M"}, {}))[0].size(), 2u);

  // A damaged thumbnail reads as an empty one, logged, and the others still read.
  this->Write(this->P() + "/Assets/M/rock.qvmesh.qvview", "\xFF\xFF");
  auto previews = this->Await(this->storage->GetPreviewsPerFolderAsync("Demo", {"/Assets/M"}, {}))[0];
  ASSERT_EQ(previews.size(), 2u);
  // Thumbnails come in the order of their file names, "rock" before "tree.a", which puts the
  // damaged one first.
  EXPECT_EQ(previews[0]->PreviewData, std::nullopt);
  EXPECT_EQ(previews[1]->ID, a->ID);
  EXPECT_TRUE(this->TakeLog(LogType::Error, "Unable to read meta file: " + this->P() + "/Assets/M/rock.qvmesh.qvview"));
}

TYPED_TEST(ProjectStorageTest, FewerFolderPathsThanItemsPutTheRestInTheLastFolder) {
  using TID = TypeParam;
  auto info = this->Await(this->storage->CreateProjectAsync("Demo", {}));
  auto record = [] { return std::make_shared<PersistentRuntimeTextAsset<TID>>(); };
  // Three items against two folders: item 0 goes to A, item 1 to B, and item 2 has no path of its
  // own and follows the last one to B.
  this->Await(
      this->storage->SaveAsync("Demo", {"/Assets/A", "/Assets/B"},
                               {this->Asset("1", ".txt", 1), this->Asset("2", ".txt", 2), this->Asset("3", ".txt", 3)},
                               {record(), record(), record()}, info, false, {}));
  for (const char* file : {"/Assets/A/1.txt", "/Assets/B/2.txt", "/Assets/B/3.txt"}) {
    EXPECT_TRUE(Files::FileExists(this->P() + file)) << file;
  }
}

// Lays out an asset folder by hand, with regular files, files lacking their counterpart, a refused
// name, a legacy record and folders with and without a record, then checks which of them the tree
// shows and in what order.
TYPED_TEST(ProjectStorageTest, TheTreeListsFoldersBeforeAssetsWithNamesFromTheMetaFiles) {
  using TID = TypeParam;
  const std::string assets = this->P() + "/Assets";
  // Goes through the base type so that asset, legacy and folder records take the same road, and
  // returns a string because that is what Write is given here.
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
  // A folder's record lies beside the folder and not inside it, with ".qvmeta" added to the full
  // folder name.
  this->Write(assets + "/Lib.old.qvmeta", itemBytes(folderRecord));
  // Neither of these folders gets a record, and both must still be in the tree: unlike a file, a
  // folder needs no meta file to be listed.
  Files::CreateDirectory(assets + "/Models/Deep");

  auto root = this->Await(this->storage->GetProjectTreeAsync("Demo", {}));
  EXPECT_EQ(root->Name(), "Assets");
  EXPECT_EQ(root->m_itemID, 0);
  ASSERT_TRUE(root->Children);
  std::vector<std::string> names;
  for (const auto& child : *root->Children) {
    names.push_back(child->NameExt());
    // The link to the parent is weak, so parent and child do not keep each other alive; lock gives
    // the parent as long as the root is held.
    EXPECT_EQ(child->Parent.lock(), root);
  }
  // Folders first and then assets, each group by name. Lonely, Unlisted and the refused name are
  // missing, so four of the entries written above remain.
  EXPECT_EQ(names, (std::vector<std::string>{"Lib.old", "Models", "Legacy.qvmesh", "Readme.txt"}));
  const auto& lib = (*root->Children)[0];
  // A folder name is split at its dot just as a file name is: "Lib.old" gives the name "Lib" and
  // the extension ".old".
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
  // The file with the refused name is still there, so the second reading warned of it again.
  this->TakeAllLogs(LogType::Warning);
}

// The dynamic identifier that the counter value hands out.
std::int64_t DynamicID(std::int64_t counter) {
  // The low sixteen bits of the counter stay at the bottom and the rest is added to 44535 above
  // them. Counter 40 gives 2^36 + 44535 * 65536 + 40 = 71638122536; counter 65536 gives 44536 in
  // the upper part and 0 below.
  return std::int64_t{1} << 36 | (44535 + (counter >> 16)) << 16 | (counter & 0xFFFF);
}

using CounterStorageTest = StorageTest<std::int64_t>;

// For each kind of damage, a project is saved with known counters and its record is spoiled. The
// project must still be listed and opened, and the counters must be worked out again from the
// assets and bundles on disk.
TEST_F(CounterStorageTest, ADamagedProjectRecordIsListedAsDamagedAndOpensWithItsCountersRebuilt) {
  struct Damage {
    const char* name;
    std::function<void(const std::string& meta, const Bytes& saved)> apply;
  };
  const Damage damages[] = {
      {"cut", [](const std::string& meta, const Bytes& saved) {
         Files::WriteAllBytes(meta, Bytes(saved.begin(), saved.end() - 1));
       }},
      {"flipped", [](const std::string& meta, Bytes saved) {
         saved[0] ^= 0x07;  // the first field's wire type becomes one that does not exist
         Files::WriteAllBytes(meta, saved);
       }},
      {"garbage", [](const std::string& meta, const Bytes&) { Files::WriteAllText(meta, "\xFF\xFF\xFF\xFF"); }},
      {"a FIFO", [](const std::string& meta, const Bytes&) {
         // The path must be free, since mkfifo fails on an existing file. Opening a FIFO for
         // reading normally blocks until a writer appears, so a store that simply opened the
         // record would hang here.
         Files::DeleteFile(meta);
         ASSERT_EQ(::mkfifo(meta.c_str(), 0600), 0);
       }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // "a FIFO" would put a space into the folder name, so it becomes "P-fifo"; the others give
    // names such as "P-cut". No other case begins with "a", which is why the first letter is
    // enough to tell it apart here and below.
    const std::string project = std::string("P-") + (damage.name[0] == 'a' ? "fifo" : damage.name);
    auto info = this->Await(this->storage->CreateProjectAsync(project, {}));
    // Counter values 0 to 40 were handed out; the highest sits in an embedded list in a subfolder.
    auto cube = this->Asset("Cube", ".txt", DynamicID(7));
    auto prefab = this->Asset("Prefab", ".txt", DynamicID(12));
    prefab->EmbeddedIDs = std::vector<std::int64_t>{DynamicID(13), DynamicID(40)};
    // Dependencies must not disturb the count: 9 lies below the highest value, and the second
    // number lacks bit 36, so it does not have the form DynamicID gives.
    prefab->DependencyIDs = std::vector<std::int64_t>{DynamicID(9), std::int64_t{1} << 34 | 0x7FFFFFFF};
    auto text = std::make_shared<PersistentRuntimeTextAsset<std::int64_t>>();
    // The counters hold the next free value: 41 follows the highest asset counter 40, and 3
    // follows the bundle saved below with offset 2. The rebuild has to arrive at the same two
    // numbers.
    info->AssetIdentifier = 41;
    info->BundleIdentifier = 3;
    this->Await(this->storage->SaveAsync(project, {"/Assets", "/Assets/Deep/Er"}, {cube, prefab}, {text, text}, info,
                                         false, {}));
    auto bundle = std::make_shared<AssetBundleInfo>();
    bundle->UniqueName = "trees";
    bundle->Ordinal = 23535 + 2;
    this->Await(this->storage->SaveAsync(project, bundle, info, {}));
    const std::string meta = this->P(project) + "/Project.qvmeta";
    damage.apply(meta, this->Read(meta));

    std::shared_ptr<ProjectInfo> listed;
    // The project is searched by name because the listing also holds the projects and copies that
    // earlier rounds left.
    for (const auto& entry : this->Await(this->storage->GetProjectsAsync({}))) {
      if (entry->Name == project) listed = entry;
    }
    ASSERT_NE(listed, nullptr) << "the damaged project vanished from the listing";
    EXPECT_TRUE(listed->ReadError);

    auto opened = this->Await(this->storage->GetOrCreateProjectAsync(project, {})).first;
    EXPECT_TRUE(opened->ReadError);
    EXPECT_EQ(opened->AssetIdentifier, 41);
    EXPECT_EQ(opened->BundleIdentifier, 3);
    EXPECT_TRUE(this->TakeLog(LogType::Warning, "The project record " + meta + " is damaged"));
    // The next save writes a whole record holding the rebuilt counter.
    if (damage.name[0] == 'a') {
      Files::DeleteFile(meta);
    } else {
      // A copy made from the damaged project gets the rebuilt counters too (a FIFO is not copied).
      const std::string copy = project + "-copy";
      this->Await(this->storage->CopyProjectAsync(project, copy, {}));
      EXPECT_EQ(this->Await(this->storage->GetOrCreateProjectAsync(copy, {})).first->AssetIdentifier, 41);
    }
    // Saves the object that opening returned, with its rebuilt counters, and nothing else.
    // Reopening must then give 41 without the error flag, this time from the record itself.
    this->Await(this->storage->SaveAsync(project, {}, {}, {}, opened, false, {}));
    auto reopened = this->Await(this->storage->GetOrCreateProjectAsync(project, {})).first;
    EXPECT_FALSE(reopened->ReadError);
    EXPECT_EQ(reopened->AssetIdentifier, 41);
    this->TakeAllLogs(LogType::Error);
    this->TakeAllLogs(LogType::Warning);
  }
}

TYPED_TEST(ProjectStorageTest, OpeningAProjectSweepsTheStoresLeftTemporariesAndNothingElse) {
  using TID = TypeParam;
  auto info = this->Await(this->storage->CreateProjectAsync("Demo", {}));
  auto text = std::make_shared<PersistentRuntimeTextAsset<TID>>();
  this->Await(this->storage->SaveAsync("Demo", {"/Assets/Docs"}, {this->Asset("Readme", ".txt", 1)}, {text}, info,
                                       false, {}));
  this->Await(this->storage->SetValueAsync("Demo", "note", text, {}));
  const std::string p = this->P();
  // These share one form: a leading dot, the name of a file the store writes in that folder, a dot
  // and six letters or digits. The file a temporary was meant for need not exist, as with
  // New.qvmesh.
  const std::vector<std::string> left{p + "/.Project.qvmeta.Ab12Cd",
                                      p + "/.trees.qvbundle.x1Y2z3",
                                      p + "/Values/.note.zzzzzz",
                                      p + "/Assets/.New.qvmesh.000000",
                                      p + "/Assets/Docs/.Readme.txt.a1b2c3",
                                      p + "/Assets/Docs/.Readme.txt.qvmeta.QWErty",
                                      p + "/Assets/Docs/.Readme.txt.qvview.qwerty",
                                      p + "/Assets/Docs/Deeper/.Other.txt.qvmeta.ABCDEF"};
  // Each of these departs from that form in one respect, has a record beside it that makes it an
  // item, or lies outside the project.
  const std::vector<std::string> kept{p + "/.notes.txt.abc123",             // not a record the store writes there
                                      p + "/Assets/Docs/.Readme.txt.abc12",  // five characters
                                      p + "/Assets/Docs/.Readme.txt.abc-12",
                                      p + "/Assets/Docs/Readme.txt.abc123",  // not hidden
                                      p + "/Assets/Docs/.x.abcdef",          // an item: its record is beside it
                                      p + "/Assets/Docs/.x.abcdef.qvmeta",
                                      p + "/Assets/Docs/.hidden",            // a hidden item's record and thumbnail
                                      p + "/Assets/Docs/.hidden.qvmeta",
                                      p + "/Assets/Docs/.hidden.qvview",
                                      this->root + "Outside/.Secret.txt.abcdef"};
  for (const std::string& file : left) this->Write(file, "cut short");
  for (const std::string& file : kept) this->Write(file, "kept");
  // Links are neither removed nor followed.
  std::filesystem::create_symlink(this->root + "Outside/.Secret.txt.abcdef", p + "/Assets/.Link.txt.abcdef");
  // A sweep that followed this link would come upon .Secret.txt.abcdef, whose name has the form of
  // a temporary; the list of kept files includes it to show that this does not happen.
  std::filesystem::create_directory_symlink(this->root + "Outside", p + "/Assets/Docs/Linked");
  // A folder may bear such a name too; it must stay, as the temporaries are files.
  Files::CreateDirectory(p + "/Assets/.Folder.txt.abcdef");

  (void)this->Await(this->storage->GetOrCreateProjectAsync("Demo", {}));
  for (const std::string& file : left) EXPECT_FALSE(std::filesystem::exists(file)) << file;
  for (const std::string& file : kept) EXPECT_TRUE(Files::FileExists(file)) << file;
  EXPECT_TRUE(std::filesystem::is_symlink(p + "/Assets/.Link.txt.abcdef"));
  EXPECT_TRUE(Files::DirectoryExists(p + "/Assets/.Folder.txt.abcdef"));
  EXPECT_TRUE(Files::FileExists(p + "/Assets/Docs/Readme.txt"));
  EXPECT_TRUE(Files::FileExists(p + "/Values/note"));

  // A project whose first record write was cut short opens with a record and without the temporary.
  this->Write(this->P("Fresh") + "/.Project.qvmeta.AbCdEf", "cut short");
  (void)this->Await(this->storage->GetOrCreateProjectAsync("Fresh", {}));
  EXPECT_FALSE(Files::FileExists(this->P("Fresh") + "/.Project.qvmeta.AbCdEf"));
  EXPECT_TRUE(Files::FileExists(this->P("Fresh") + "/Project.qvmeta"));
}

TYPED_TEST(ProjectStorageTest, TheRootIsTheDataFolderUntilSetAsGiven) {
  EXPECT_EQ(this->Await(this->storage->GetRootPathAsync()), this->root);
  // Ends in a slash, as the root is expected back exactly as given and project names are appended
  // straight to it.
  const std::string other = this->root + "Elsewhere/";
  this->Await(this->storage->SetRootPathAsync(other));
  EXPECT_EQ(this->Await(this->storage->GetRootPathAsync()), other);
  (void)this->Await(this->storage->CreateProjectAsync("Demo", {}));
  EXPECT_TRUE(Files::FileExists(other + "Demo/Project.qvmeta"));
  // P() still names the path under the first root, so this shows that the new project was not
  // created there as well.
  EXPECT_FALSE(Files::DirectoryExists(this->P()));
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting

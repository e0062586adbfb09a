/*
 * Exercises the task form of the storage on the contents of one project: saving and loading
 * assets, moving, renaming and deleting files, and storing named values. Each typed test runs once
 * per identifier type, on a project created in SetUp, and checks the bytes and paths on disk as
 * well as the returned objects. Items get their paths from a parent tree, while saves name the
 * folder separately, so both must agree for a load to find what a save wrote. Tests of refused or
 * failed calls compare snapshots of the disk taken before and after.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/CancellationToken.h"
#include "platform/engine/LogType.h"
#include "platform/formats/WireDataException.h"
#include "project_store/CustomSerializationHeader.h"
#include "project_store/PersistentRuntimeBinaryAsset.h"
#include "project_store/PersistentRuntimeTextAsset.h"
#include "project_store/tests/StorageFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using Reflection::TypeOf;
using namespace std::string_literals;

// The base class depends on TID, so inherited members are reached through this; without it the
// compiler would not look them up there.
template <class TID>
class ItemStorageTest : public StorageTest<TID> {
 protected:
  void SetUp() override {
    StorageTest<TID>::SetUp();
    // The project record returned here is handed to every later save, so it is kept for the whole
    // test.
    info = this->Await(this->storage->CreateProjectAsync("Demo", {}));
  }
  // Saves the items with their records into one folder.
  void Save(const std::string& folder, ProjectItems items, typename IStorageAsync<TID>::Records records) {
    // The single folder serves all items in the call, while items and records are paired by index
    // and must be equally many.
    this->Await(this->storage->SaveAsync("Demo", {folder}, std::move(items), std::move(records), info, false, {}));
  }
  // Creates an item and hangs it in the tree, which fixes the path that loads use. Placed("Rec",
  // ".qvasset", 1, "Sub") is read from /Assets/Sub/Rec.qvasset; an empty folder name puts the item
  // directly under Assets.
  std::shared_ptr<AssetItem<TID>> Placed(const std::string& name, const std::string& ext, std::int64_t number,
                                         const std::string& folder) {
    auto item = this->Asset(name, ext, number);
    (folder.empty() ? tree : tree->GetOrCreateFolder(folder))->AddChild(item);
    return item;
  }
  // Makes a record with two parts: the standard text, written only if allowStandard is true, and a
  // custom block that always holds 5 and 6.
  std::shared_ptr<BlockRecord<TID>> Block(std::string standard, bool allowStandard) {
    auto record = std::make_shared<BlockRecord<TID>>();
    record->standard = std::move(standard);
    record->allowStandard = allowStandard;
    record->block = std::vector<std::int32_t>{5, 6};
    return record;
  }
  // Types pair with items by index, since the caller decides what kind of record each file is read
  // as.
  typename IStorageAsync<TID>::Records Load(ProjectItems items, std::vector<const Reflection::TypeInfo*> types) {
    return this->Await(this->storage->LoadAsync("Demo", std::move(items), std::move(types), {}));
  }

  // Filled by SetUp and passed to the saves, which take the project's own record along with the
  // items.
  std::shared_ptr<ProjectInfo> info;
  // The items' parents: an item's path is made from them.
  std::shared_ptr<ProjectItem> tree = std::make_shared<ProjectItem>(std::string("Assets"));
};
TYPED_TEST_SUITE(ItemStorageTest, IdentifierTypes);

// Covers the three file layouts: a record alone, a record followed by a block, and a block alone.
// The offset on the item tells the loader where the first part ends.
TYPED_TEST(ItemStorageTest, TheCustomDataOffsetMarksTheEndOfTheRecordAndTheBlockFollowsItsHeader) {
  using TID = TypeParam;
  // The switch is static and not part of the storage, so it has to be on before the save for
  // blocks to be written.
  QvSLSettings::IsCustomSerializationEnabled = true;
  auto plain = this->Placed("Plain", ".qvasset", 1, "");
  auto both = this->Placed("Both", ".qvasset", 2, "");
  auto blockOnly = this->Placed("Only", ".qvasset", 3, "");
  auto record = std::make_shared<PersistentObject<TID>>();
  record->name = "named";
  this->Save("/Assets", {plain, both, blockOnly}, {record, this->Block("std", true), this->Block("lost", false)});

  const std::string folder = this->P() + "/Assets/";
  // Without a block the record runs to the end of the file, so the offset equals the file size.
  EXPECT_EQ(plain->CustomDataOffset(), static_cast<std::int64_t>(this->Read(folder + "Plain.qvasset").size()));
  // The text "std" takes three bytes, so the header starts at offset 3.
  EXPECT_EQ(both->CustomDataOffset(), 3);
  // The record disallowed its standard part, so nothing precedes the header and "lost" never
  // reaches the disk.
  EXPECT_EQ(blockOnly->CustomDataOffset(), 0);
  const Bytes header{0x21, 0x43, 0x34, 0x12, 0xE0, 0, 0, 0, 0, 0, 0, 0};
  Bytes expected{'s', 't', 'd'};
  expected.insert(expected.end(), header.begin(), header.end());
  // The block is its length, 2, followed by 5 and 6, each in four bytes with the low byte first.
  // The whole file is therefore 3 bytes of record, 12 of header and 12 of block, 27 in all.
  for (std::uint8_t b : {2, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0}) expected.push_back(b);
  EXPECT_EQ(this->Read(folder + "Both.qvasset"), expected);
  // The item record carries the offset just set.
  auto meta = Deserialize<std::shared_ptr<ProjectItem>>(*this->serializer, this->Read(folder + "Both.qvasset.qvmeta"));
  EXPECT_EQ(meta->GetCustomDataOffset(), 3);

  // The items still carry the offsets set by the save, and the load depends on them to split each
  // file.
  const auto records = this->Load({plain, both, blockOnly}, {&TypeOf<PersistentObject<TID>>(),
                                                             &TypeOf<BlockRecord<TID>>(), &TypeOf<BlockRecord<TID>>()});
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(std::dynamic_pointer_cast<PersistentObject<TID>>(records[0])->name, "named");
  auto readBoth = std::dynamic_pointer_cast<BlockRecord<TID>>(records[1]);
  ASSERT_NE(readBoth, nullptr);
  EXPECT_EQ(readBoth->standard, "std");
  EXPECT_EQ(readBoth->block, (std::vector<std::int32_t>{5, 6}));
  auto readOnly = std::dynamic_pointer_cast<BlockRecord<TID>>(records[2]);
  ASSERT_NE(readOnly, nullptr);
  EXPECT_EQ(readOnly->standard, "");  // offset 0: a default record, then its block
  EXPECT_EQ(readOnly->block, (std::vector<std::int32_t>{5, 6}));

  // With the setting off, a block record writes its standard record only.
  QvSLSettings::IsCustomSerializationEnabled = false;
  this->Save("/Assets", {both}, {this->Block("std", true)});
  EXPECT_EQ(this->Read(folder + "Both.qvasset"), (Bytes{'s', 't', 'd'}));
  // The offset is set even without a block, and here it equals the three-byte file size again.
  EXPECT_EQ(both->CustomDataOffset(), 3);
}

TYPED_TEST(ItemStorageTest, LoadsReadByTheOffsetAndAnInvalidHeaderLeavesTheStandardRecord) {
  using TID = TypeParam;
  auto item = this->Placed("Rec", ".qvasset", 1, "Sub");
  const std::string data = this->P() + "/Assets/Sub/Rec.qvasset";
  // Writes the file directly instead of saving it, so that bytes and offset can be combined in
  // ways a save would not produce. The load must still return a record, or the dereferences below
  // fail.
  auto block = [&](std::int64_t offset, const std::string& bytes) {
    this->Write(data, bytes);
    item->SetCustomDataOffset(offset);
    return std::dynamic_pointer_cast<BlockRecord<TID>>(this->Load({item}, {&TypeOf<BlockRecord<TID>>()})[0]);
  };
  // An offset of -1 means that no split is known, so all the bytes belong to the standard record.
  EXPECT_EQ(block(-1, "whole file")->standard, "whole file");
  // The text after "head" is twelve characters, exactly the length of a header, so it is rejected
  // for its content and not for being short.
  EXPECT_EQ(block(4, "headnot a header")->standard, "head");  // no valid magic: the rest is ignored
  EXPECT_EQ(block(4, "headnot a header")->block, std::nullopt);
  // The s suffix keeps the zero bytes; a plain literal would end at the first one. Two bytes of
  // record and twelve of header are followed by the length 1 and the value 7.
  EXPECT_EQ(block(2, "ab\x21\x43\x34\x12\xE0\0\0\0\0\0\0\0\x01\0\0\0\x07\0\0\0"s)->block, std::vector<std::int32_t>{7});
  // Offset 0 with an empty file is valid: there is no record to read and no block after it.
  EXPECT_EQ(block(0, "")->standard, "");

  // Text and binary assets are their files.
  this->Write(this->P() + "/Assets/Sub/Note.txt", "text");
  this->Write(this->P() + "/Assets/Sub/Blob.bin", "\x01\x02");
  auto note = this->Placed("Note", ".txt", 2, "Sub");
  auto blob = this->Placed("Blob", ".bin", 3, "Sub");
  // Nothing sets an offset for these two. The requested type decides that the file's bytes become
  // the asset's content unchanged.
  const auto files = this->Load(
      {note, blob}, {&TypeOf<PersistentRuntimeTextAsset<TID>>(), &TypeOf<PersistentRuntimeBinaryAsset<TID>>()});
  auto text = std::dynamic_pointer_cast<PersistentRuntimeTextAsset<TID>>(files[0]);
  auto binary = std::dynamic_pointer_cast<PersistentRuntimeBinaryAsset<TID>>(files[1]);
  ASSERT_TRUE(text && binary);
  EXPECT_EQ(text->Text, "text");
  // The name is the full file name with its extension, although the item was given the two
  // separately.
  EXPECT_EQ(text->name, "Note.txt");
  EXPECT_EQ(text->Ext, ".txt");
  EXPECT_EQ(binary->Data, (Bytes{1, 2}));
}

TYPED_TEST(ItemStorageTest, AMissingOrDamagedAssetFailsTheLoadWithItsPathAndCause) {
  using TID = TypeParam;
  auto item = this->Placed("Rec", ".qvasset", 1, "");
  const std::string data = this->P() + "/Assets/Rec.qvasset";
  // Loads the item with the given offset and checks the wrapper and its cause apart: the outer
  // exception has the same code and names the full path every time, and the cause predicate judges
  // the inner one.
  auto failure = [&](std::int64_t offset, const std::function<bool(const std::exception_ptr&)>& cause) {
    item->SetCustomDataOffset(offset);
    const std::exception_ptr failed =
        this->Failure(this->storage->LoadAsync("Demo", {item}, {&TypeOf<PersistentObject<TID>>()}, {}));
    ASSERT_NE(failed, nullptr) << offset;
    try {
      std::rethrow_exception(failed);
    } catch (const StorageException& e) {
      EXPECT_EQ(e.ErrorCode(), Error::E_Exception);
      EXPECT_EQ(std::string(e.what()), "Unable to load asset: " + data);
      EXPECT_TRUE(cause(e.InnerException())) << offset;
    } catch (const std::exception& e) {
      ADD_FAILURE() << "another failure: " << e.what();
    }
  };
  // An exception pointer can't be inspected directly, so this adapter rethrows it and passes the
  // caught object to the probe. The probe then uses dynamic_cast to tell the concrete type.
  auto is = [](auto probe) {
    return [probe](const std::exception_ptr& inner) {
      try {
        std::rethrow_exception(inner);
      } catch (const std::exception& e) {
        return probe(e);
      }
    };
  };
  // The file has not been written yet, so this case has to come before the Write below.
  failure(-1, is([](const std::exception& e) {
    auto* notFound = dynamic_cast<const StorageException*>(&e);
    return notFound && notFound->ErrorCode() == Error::E_NotFound && std::string(e.what()) == "Not Found";
  }));
  this->Write(data, "\x0A\xFF\xFF\xFF\xFF\x0F");  // a length past the data
  failure(-1, is([](const std::exception& e) { return dynamic_cast<const Formats::WireDataException*>(&e); }));
  // Both offsets fall outside the allowed range: -2 is below the -1 marker, and 7 is past the end
  // of the six bytes just written.
  for (std::int64_t offset : {-2, 7}) {
    failure(offset,
            is([](const std::exception& e) { return dynamic_cast<const VornEngine::InvalidDataException*>(&e); }));
  }
}

TYPED_TEST(ItemStorageTest, ACancelledTokenEndsTheLoadBeforeTheNextAsset) {
  using TID = TypeParam;
  auto item = this->Placed("Rec", ".qvasset", 1, "");
  // The file exists, so a cancelled result can't be confused with a failure to find it.
  this->Write(this->P() + "/Assets/Rec.qvasset", "");
  VornEngine::CancellationTokenSource source;
  // Cancelling before the call makes the outcome independent of how far the load would get.
  source.Cancel();
  auto task = this->storage->LoadAsync("Demo", {item}, {&TypeOf<PersistentObject<TID>>()}, source.Token());
  this->Settle(task);
  EXPECT_TRUE(task.IsCanceled());
}

// A save is whole per file, not per call: items finished before the failure keep their new
// content, and the rest keep the old.
TYPED_TEST(ItemStorageTest, AFailedSaveLeavesEveryFileWholeOrAsItWas) {
  using TID = TypeParam;
  auto first = this->Placed("A", ".qvasset", 1, "");
  auto second = this->Placed("B", ".qvasset", 2, "");
  auto named = [](const char* name) {
    auto record = std::make_shared<PersistentObject<TID>>();
    record->name = name;
    return record;
  };
  this->Save("/Assets", {first, second}, {named("a1"), named("b1")});
  // The snapshot maps each path to its content and is taken after the first save, so the old
  // versions of A and B are in it.
  const auto before = this->Disk();
  const std::string folder = this->P() + "/Assets/";

  this->serializer->failRecordWrite = 4;  // B's record in this save, after A's
  auto task =
      this->storage->SaveAsync("Demo", {"/Assets"}, {first, second}, {named("a2"), named("b2")}, this->info, false, {});
  EXPECT_NE(this->Failure(task), nullptr);
  auto readA = Deserialize<std::shared_ptr<PersistentObject<TID>>>(*this->serializer, this->Read(folder + "A.qvasset"));
  // A was completed before B failed and is not rolled back.
  EXPECT_EQ(readA->name, "a2");
  for (const char* file : {"B.qvasset", "B.qvasset.qvmeta"}) {
    // Neither B's data nor its item record may change, so the two still belong together.
    EXPECT_EQ(this->Disk().at(folder + file), before.at(folder + file)) << file;
  }
  // The project record stays as it was here, whereas the callback form still writes it after a
  // failing asset.
  EXPECT_EQ(this->Disk().at(this->P() + "/Project.qvmeta"), before.at(this->P() + "/Project.qvmeta"));
  // No file went missing and no temporary file stayed behind.
  std::vector<std::string> pathsBefore, pathsAfter;
  for (const auto& entry : before) pathsBefore.push_back(entry.first);
  for (const auto& entry : this->Disk()) pathsAfter.push_back(entry.first);
  EXPECT_EQ(pathsAfter, pathsBefore);
}

TYPED_TEST(ItemStorageTest, FilesMoveRenameAndDeleteWithTheirCompanionsAndFoldersWithTheirRecord) {
  const std::string assets = this->P() + "/Assets";
  // Each file contains its own starting path, so its content later shows where it came from. The
  // .qvmeta and .qvview files are companions of the item whose full name they extend; the folder
  // Sub has a .qvmeta beside it.
  for (const char* file : {"/A/Cube.qvmesh", "/A/Cube.qvmesh.qvmeta", "/A/Cube.qvmesh.qvview", "/A/Sub/x.txt",
                           "/A/Sub.qvmeta", "/Solo.txt"}) {
    this->Write(assets + file, file);
  }
  Files::CreateDirectory(assets + "/B");
  // Source folders and names pair by index, and all of them go to the one target folder. Only the
  // items are named; the companions have to follow by themselves.
  this->Await(this->storage->MoveAsync("Demo", {"/Assets/A", "/Assets/A"}, {"Cube.qvmesh", "Sub"}, "/Assets/B", {}));
  for (const char* file :
       {"/B/Cube.qvmesh", "/B/Cube.qvmesh.qvmeta", "/B/Cube.qvmesh.qvview", "/B/Sub/x.txt", "/B/Sub.qvmeta"}) {
    EXPECT_TRUE(Files::FileExists(assets + file)) << file;
  }
  // The content still names the old place, which proves that the file was moved and not written
  // anew.
  EXPECT_EQ(Files::ReadAllText(assets + "/B/Sub.qvmeta"), "/A/Sub.qvmeta");
  EXPECT_FALSE(Files::FileExists(assets + "/A/Sub.qvmeta"));

  // "Sub" to "sub" differs only in case, which a file system that ignores case would see as the
  // same folder. The second pair renames a file, and its companions take the new name too.
  this->Await(this->storage->RenameAsync("Demo", {"/Assets/B", "/Assets/B"}, {"Sub", "Cube.qvmesh"},
                                         {"sub", "Ball.qvmesh"}, {}));
  EXPECT_TRUE(Files::DirectoryExists(assets + "/B/sub"));
  EXPECT_FALSE(Files::DirectoryExists(assets + "/B/Sub"));
  EXPECT_TRUE(Files::FileExists(assets + "/B/sub.qvmeta"));
  EXPECT_TRUE(Files::FileExists(assets + "/B/Ball.qvmesh.qvview"));
  // The case-only rename stepped through a folder of its own in the project and left nothing there.
  std::vector<std::string> projectFolders;
  // Assets is the only folder expected directly under the project, so anything else in this list
  // would be a leftover of the rename.
  for (const std::string& folder : Files::GetDirectories(this->P()))
    projectFolders.push_back(Files::GetFileName(folder));
  EXPECT_EQ(projectFolders, (std::vector<std::string>{"Assets"}));

  // The last path does not exist. Deleting it is no error, unlike moving or renaming a missing
  // item.
  this->Await(this->storage->DeleteAsync("Demo", {"/Assets/B/Ball.qvmesh", "/Assets/B/sub", "/Assets/Gone"}, {}));
  for (const char* file : {"/B/Ball.qvmesh", "/B/Ball.qvmesh.qvmeta", "/B/Ball.qvmesh.qvview", "/B/sub.qvmeta"}) {
    EXPECT_FALSE(Files::FileExists(assets + file)) << file;
  }
  EXPECT_FALSE(Files::DirectoryExists(assets + "/B/sub"));
  // A file that was not named in the call must survive its neighbours' removal.
  EXPECT_TRUE(Files::FileExists(assets + "/Solo.txt"));

  // Parents and names pair by index here too, giving /Assets/B/New and /Assets/Other.
  this->Await(this->storage->CreateFoldersAsync("Demo", {"/Assets/B", "/Assets"}, {"New", "Other"}, {}));
  EXPECT_TRUE(Files::DirectoryExists(assets + "/B/New"));
  EXPECT_TRUE(Files::DirectoryExists(assets + "/Other"));
}

TYPED_TEST(ItemStorageTest, ValuesAreSetGotListedAndDeleted) {
  using TID = TypeParam;
  auto text = std::make_shared<PersistentRuntimeTextAsset<TID>>();
  text->Text = "v1";
  auto record = std::make_shared<PersistentObject<TID>>();
  record->name = "kept";
  this->Await(this->storage->SetValueAsync("Demo", "note", text, {}));
  this->Await(this->storage->SetValueAsync("Demo", "rec.1", record, {}));
  // A text asset is stored as its bare text under its key, with nothing around it, so the file can
  // be compared directly.
  EXPECT_EQ(Files::ReadAllText(this->P() + "/Values/note"), "v1");

  auto got = this->Await(this->storage->GetValueAsync("Demo", "note", &TypeOf<PersistentRuntimeTextAsset<TID>>(), {}));
  EXPECT_EQ(std::dynamic_pointer_cast<PersistentRuntimeTextAsset<TID>>(got)->Text, "v1");
  // The pattern matches the key "rec.1" but not "note", so a single record comes back. All matches
  // are read as the one type given.
  auto listed = this->Await(this->storage->GetValuesAsync("Demo", "rec.*", &TypeOf<PersistentObject<TID>>(), {}));
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<PersistentObject<TID>>(listed[0])->name, "kept");

  this->Await(this->storage->DeleteValueAsync("Demo", "note", {}));
  this->Await(this->storage->DeleteValueAsync("Demo", "note", {}));  // missing is fine
  // Reading is stricter than deleting: the key removed above now fails as not found, with the key
  // in the text.
  EXPECT_TRUE(IsStorageFailure(
      this->Failure(this->storage->GetValueAsync("Demo", "note", &TypeOf<PersistentObject<TID>>(), {})),
      Error::E_NotFound, "Value note was not found"));
}

// Arguments that could lead out of the project, or that don't fit together, must throw from the
// call itself. No task is awaited, so a check that ran later inside the task would not satisfy
// this test.
TYPED_TEST(ItemStorageTest, HostileArgumentsAreRefusedBeforeAnyFileChanges) {
  using TID = TypeParam;
  auto& storage = *this->storage;
  this->Write(this->P() + "/Assets/Keep.txt", "keep");
  // A folder beside the project gives the climbing paths something real to hit.
  this->Write(this->root + "Outside/Secret.txt", "secret");
  auto item = [&](const std::string& name, const std::string& ext) { return this->Asset(name, ext, 1); };
  auto record = std::make_shared<PersistentRuntimeTextAsset<TID>>();
  // The name is set without any check, so it is the storage that has to refuse it.
  auto bundle = [](const char* name) {
    auto info = std::make_shared<AssetBundleInfo>();
    info->UniqueName = name;
    return info;
  };
  const auto& type = TypeOf<PersistentObject<TID>>();
  // The calls are kept as functions so that the loop can run each one under the same expectation
  // and report it by name.
  struct Case {
    const char* name;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"empty project", [&] { (void)storage.DeleteProjectAsync("", {}); }},
      {"parent project", [&] { (void)storage.DeleteProjectAsync("..", {}); }},
      {"climbing project", [&] { (void)storage.DeleteProjectAsync("../x", {}); }},
      {"absolute project", [&] { (void)storage.DeleteProjectAsync("/tmp", {}); }},
      {"nested project", [&] { (void)storage.CreateProjectAsync("Demo/Assets", {}); }},
      {"copy target", [&] { (void)storage.CopyProjectAsync("Demo", "../Outside", {}); }},
      {"copy onto itself", [&] { (void)storage.CopyProjectAsync("Demo", "Demo", {}); }},
      {"delete climbing", [&] { (void)storage.DeleteAsync("Demo", {"/Assets/../../Outside"}, {}); }},
      {"delete outside Assets", [&] { (void)storage.DeleteAsync("Demo", {"/Values"}, {}); }},
      {"delete empty path", [&] { (void)storage.DeleteAsync("Demo", {""}, {}); }},
      {"delete dot part", [&] { (void)storage.DeleteAsync("Demo", {"/Assets/./Keep.txt"}, {}); }},
      {"move name climbing", [&] { (void)storage.MoveAsync("Demo", {"/Assets"}, {".."}, "/Assets", {}); }},
      {"move target", [&] { (void)storage.MoveAsync("Demo", {"/Assets"}, {"Keep.txt"}, "/Assets/..", {}); }},
      {"rename to a path", [&] { (void)storage.RenameAsync("Demo", {"/Assets"}, {"Keep.txt"}, {"a/b"}, {}); }},
      {"rename backslash", [&] { (void)storage.RenameAsync("Demo", {"/Assets"}, {"Keep.txt"}, {"..\\x"}, {}); }},
      {"folder name", [&] { (void)storage.CreateFoldersAsync("Demo", {"/Assets"}, {"../x"}, {}); }},
      {"save name",
       [&] { (void)storage.SaveAsync("Demo", {"/Assets"}, {item("..", "")}, {record}, this->info, false, {}); }},
      {"save ext",
       [&] { (void)storage.SaveAsync("Demo", {"/Assets"}, {item("a", "./../x")}, {record}, this->info, false, {}); }},
      {"save empty name",
       [&] { (void)storage.SaveAsync("Demo", {"/Assets"}, {item("", "")}, {record}, this->info, false, {}); }},
      {"save folder",
       [&] { (void)storage.SaveAsync("Demo", {"/Outside"}, {item("a", ".txt")}, {record}, this->info, false, {}); }},
      {"save lengths",
       [&] { (void)storage.SaveAsync("Demo", {"/Assets"}, {item("a", ".txt")}, {}, this->info, false, {}); }},
      {"value key climbing", [&] { (void)storage.SetValueAsync("Demo", "../Project.qvmeta", record, {}); }},
      {"value key empty", [&] { (void)storage.DeleteValueAsync("Demo", "", {}); }},
      {"value pattern separator", [&] { (void)storage.GetValuesAsync("Demo", "../*", &type, {}); }},
      {"value pattern dots", [&] { (void)storage.GetValuesAsync("Demo", "a..b", &type, {}); }},
      {"value pattern backslash", [&] { (void)storage.GetValuesAsync("Demo", "a\\b", &type, {}); }},
      {"bundle that stays unsafe", [&] { (void)storage.SaveAsync("Demo", bundle(".."), this->info, {}); }},
      {"bundle empty", [&] { (void)storage.LoadAsync("Demo", std::string(), {}); }},
      {"preview path", [&] { (void)storage.GetPreviewsAsync("Demo", {"/Assets/../Project.qvmeta"}, {}); }},
      {"tree project", [&] { (void)storage.GetProjectTreeAsync("Demo/..", {}); }},
  };
  const auto before = this->Disk();
  for (const Case& c : cases) {
    EXPECT_THROW(c.call(), VornEngine::ArgumentException) << c.name;
  }
  // Some frames pass before the comparison, so that work started by mistake would have time to
  // show on disk.
  this->Tick(3, 1.0f / 30.0f);
  EXPECT_EQ(this->Disk(), before);
  // "../" in a bundle name is made safe by the replacement and lands inside the project.
  this->Await(storage.SaveAsync("Demo", bundle("../lib"), this->info, {}));
  EXPECT_TRUE(Files::FileExists(this->P() + "/.._lib.qvbundle"));
}

// Runs each bad name through each place where a new name can enter the storage. The eight places
// and nine names make 72 calls, and a new way to name something belongs in this table as well.
TYPED_TEST(ItemStorageTest, NamesNoUserCouldTypeBackAreRefusedWhereverANameIsGiven) {
  using TID = TypeParam;
  auto& storage = *this->storage;
  auto record = std::make_shared<PersistentRuntimeTextAsset<TID>>();
  this->Write(this->P() + "/Assets/Keep.txt", "keep");
  // With Keep.txt and its record in place, the rename case has a real source, so only the new name
  // can be at fault.
  this->Write(this->P() + "/Assets/Keep.txt.qvmeta", "");
  // Besides the call, each place states which parameter the exception must blame, so a refusal for
  // another reason is noticed.
  struct Where {
    const char* what;
    const char* argument;
    std::function<void(const std::string&)> call;
  };
  const Where places[] = {
      {"new project", "projectPath", [&](const std::string& name) { (void)storage.CreateProjectAsync(name, {}); }},
      {"opened new", "projectPath", [&](const std::string& name) { (void)storage.GetOrCreateProjectAsync(name, {}); }},
      {"copy target", "targetPath", [&](const std::string& name) { (void)storage.CopyProjectAsync("Demo", name, {}); }},
      {"import", "projectPath", [&](const std::string& name) { (void)storage.ImportProjectAsync(name, "x.zip", {}); }},
      {"new item", "name",
       [&](const std::string& name) {
         (void)storage.SaveAsync("Demo", {"/Assets"}, {this->Asset(name, ".txt", 1)}, {record}, this->info, false, {});
       }},
      {"rename target", "names",
       [&](const std::string& name) { (void)storage.RenameAsync("Demo", {"/Assets"}, {"Keep.txt"}, {name}, {}); }},
      {"new folder", "names",
       [&](const std::string& name) { (void)storage.CreateFoldersAsync("Demo", {"/Assets"}, {name}, {}); }},
      {"value key", "key", [&](const std::string& name) { (void)storage.SetValueAsync("Demo", name, record, {}); }},
  };
  // The list covers reserved characters, blank and empty names, bytes that are not valid UTF-8 and
  // a name that is too long. "caf\xC3" ends in the first byte of a two-byte character whose second
  // byte is missing.
  const std::string refused[] = {"C:", "*?", "a<b>", " ", "\t", "", "\xFF\xFE", "caf\xC3", std::string(256, 'x')};
  const auto before = this->Disk();
  for (const Where& place : places) {
    for (const std::string& name : refused) {
      // A try block is used instead of EXPECT_THROW because the parameter name inside the
      // exception is checked too.
      try {
        place.call(name);
        ADD_FAILURE() << place.what << " accepted \"" << name << "\"";
      } catch (const VornEngine::ArgumentException& e) {
        // The copy's target path is checked as a project path first.
        const bool copied = std::string(place.argument) == "targetPath" && e.ParamName() == "projectPath";
        EXPECT_TRUE(e.ParamName() == place.argument || copied)
            << place.what << " \"" << name << "\": " << e.ParamName();
      }
    }
  }
  // An item's name keeps room for its record's name and the hidden temporary written for it.
  EXPECT_THROW((void)storage.SaveAsync("Demo", {"/Assets"}, {this->Asset(std::string(237, 'x'), ".txt", 1)}, {record},
                                       this->info, false, {}),
               VornEngine::ArgumentException);
  this->Tick(3, 1.0f / 30.0f);
  EXPECT_EQ(this->Disk(), before);
  // 236 letters and the four of ".txt" make 240, the longest name accepted; 237 letters were
  // refused just above. With ".qvmeta" the record's name reaches 247, and the temporary name needs
  // some room beyond that.
  this->Save("/Assets", {this->Asset(std::string(236, 'x'), ".txt", 1)}, {record});
  EXPECT_TRUE(Files::FileExists(this->P() + "/Assets/" + std::string(236, 'x') + ".txt.qvmeta"));

  // What was named before the rule stays reachable: saved again, renamed to a name a user can type.
  this->Write(this->P() + "/Assets/Old:one.txt", "old");
  // The file on disk has to come first: it makes "Old:one.txt" an existing item, and only new
  // names are held to the rule.
  this->Save("/Assets", {this->Asset("Old:one", ".txt", 2)}, {record});
  // Only the target name must pass the check; the source may keep its colon.
  this->Await(storage.RenameAsync("Demo", {"/Assets"}, {"Old:one.txt"}, {"Old one.txt"}, {}));
  // The record was written by the save above and follows the rename to the new name.
  EXPECT_TRUE(Files::FileExists(this->P() + "/Assets/Old one.txt.qvmeta"));
}

TYPED_TEST(ItemStorageTest, MovingOrRenamingAMissingItemFailsAndMovesNothing) {
  this->Write(this->P() + "/Assets/A/Cube.qvmesh", "cube");
  Files::CreateDirectory(this->P() + "/Assets/B");
  const auto before = this->Disk();
  // Cube.qvmesh exists and is listed first, yet it must stay where it is. All sources therefore
  // have to be checked before the first file moves.
  EXPECT_TRUE(IsStorageFailure(
      this->Failure(this->storage->MoveAsync("Demo", {"/Assets/A", "/Assets/A"}, {"Cube.qvmesh", "Gone.qvmesh"},
                                             "/Assets/B", {})),
      Error::E_NotFound, "Not Found: " + this->P() + "/Assets/A/Gone.qvmesh"));
  EXPECT_TRUE(IsStorageFailure(
      this->Failure(this->storage->RenameAsync("Demo", {"/Assets/A"}, {"Gone.qvmesh"}, {"Ball.qvmesh"}, {})),
      Error::E_NotFound, "Not Found: " + this->P() + "/Assets/A/Gone.qvmesh"));
  // Renaming an item to its own name is no shortcut to success: a missing source is reported even
  // when nothing would change.
  EXPECT_TRUE(IsStorageFailure(
      this->Failure(this->storage->RenameAsync("Demo", {"/Assets/A"}, {"Gone.qvmesh"}, {"Gone.qvmesh"}, {})),
      Error::E_NotFound, "Not Found: " + this->P() + "/Assets/A/Gone.qvmesh"));
  EXPECT_EQ(this->Disk(), before);
}

TYPED_TEST(ItemStorageTest, AMoveOrRenameOntoATakenCompanionChangesNothingOnDisk) {
  const std::string assets = this->P() + "/Assets";
  // The two blocking files are companions without a main file: a thumbnail for Solo.txt in B and a
  // record for Ball.qvmesh in A. Checking only the main target names would miss both.
  for (const char* file : {"/A/Cube.qvmesh", "/A/Cube.qvmesh.qvmeta", "/A/Solo.txt", "/B/Solo.txt.qvview",
                           "/A/Ball.qvmesh.qvmeta"}) {
    this->Write(assets + file, file);
  }
  const auto before = this->Disk();
  // The first item's targets are free; the second one's thumbnail is taken, so neither may move.
  EXPECT_THROW(
      this->Await(this->storage->MoveAsync("Demo", {"/Assets/A", "/Assets/A"}, {"Cube.qvmesh", "Solo.txt"},
                                           "/Assets/B", {})),
      VornEngine::IOException);
  // Ball.qvmesh itself is free, but its record's name is taken, so Cube.qvmesh can't bring its own
  // record along.
  EXPECT_THROW(this->Await(this->storage->RenameAsync("Demo", {"/Assets/A"}, {"Cube.qvmesh"}, {"Ball.qvmesh"}, {})),
               VornEngine::IOException);
  // Comparing the whole snapshot also covers the first item of the move, which had no conflict of
  // its own.
  EXPECT_EQ(this->Disk(), before);
}

// Items are handled through the storage because the form of an ID depends on the identifier type;
// these accessors hide that from callers.
TYPED_TEST(ItemStorageTest, TheItemAccessorsWorkOnAssetItemsOnly) {
  // The parent is held in a local for the whole test because the item only refers to it weakly.
  auto parent = std::make_shared<ProjectItem>(std::string("Assets"));
  // Asset is used here just to turn a plain number into an ID of the type under test, so the same
  // code works for every identifier type.
  auto item =
      this->storage->CreateAssetItem(this->Asset("x", "", 4)->ID, Formats::Guid::NewGuid(), "Cube", ".qvmesh", parent);
  EXPECT_EQ(item->Parent.lock(), parent);
  EXPECT_EQ(item->ToString(), "/Assets/Cube.qvmesh");
  this->storage->SetID(item, this->Asset("x", "", 9)->ID);
  // Two separate calls with 9 must give equal IDs, which this comparison relies on.
  EXPECT_EQ(this->storage->GetID(item), this->Asset("x", "", 9)->ID);
  this->storage->SetDependencyIDs(item, std::vector{this->Asset("x", "", 2)->ID});
  EXPECT_EQ(this->storage->GetDependencyIDs(item)->size(), 1u);
  // IDs that were never set read as no value, which is different from an empty list.
  EXPECT_EQ(this->storage->GetEmbeddedIDs(item), std::nullopt);
  // The parent is a plain project item without an ID, so the accessor fails with a cast exception
  // instead of returning a default.
  EXPECT_THROW(this->storage->GetID(parent), VornEngine::InvalidCastException);
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting

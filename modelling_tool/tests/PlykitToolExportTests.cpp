#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "modelling_tool/tests/PlykitToolTest.h"
#include "platform/device/AppFolders.h"
#include "platform/device/Files.h"
#include "platform/device/RecordingShareSheet.h"
#include "platform/device/Services.h"
#include "platform/engine/SettingsStore.h"
#include "platform/formats/ZipReader.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

namespace fs = std::filesystem;
using PlykitIntegration::ExportType;

class ExportTest : public PlykitToolTest {
 protected:
  void SetUp() override {
    PlykitToolTest::SetUp();
    VornEngine::SettingsStore::SetString("CurrentFile", "");
  }
  static std::string Folder() { return Device::AppFolders::Export(); }
  static std::set<std::string> FilesInFolder() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder())) names.insert(entry.path().filename().string());
    return names;
  }
  const std::vector<Device::ShareRequest>& Shared() const {
    return Device::Services::RecordedShareSheet().Requests();
  }
  void SelectObjects(const std::vector<SceneObject*>& objects) {
    QvCommon::ObjectArray array(objects.begin(), objects.end());
    editor->Selection()->Select(objects.front(), array);
  }
};

// A document named with a blank exports as a zip of the blank-free name, shared as one file with the zip type; the
// earlier output of the same name is overwritten, and every other file and folder there (a render, a user's file)
// stays as it was.
TEST_F(ExportTest, AZipIsNamedAfterTheDocumentAndShared) {
  Cube();
  const std::string unrelated = Device::Files::ChildPath(Folder(), "old.obj");
  Device::Files::WriteAllText(unrelated, "old");
  const std::string earlier = Device::Files::ChildPath(Folder(), "My_Boat.obj");
  Device::Files::WriteAllText(earlier, "earlier");
  fs::create_directory(fs::path(Folder()) / "older");
  VornEngine::SettingsStore::SetString("CurrentFile", "/documents/My Boat.tavm");

  tool->Export(false, ExportType::Zip, true);

  const std::string archive = Device::Files::ChildPath(Folder(), "My_Boat.zip");
  EXPECT_EQ(tool->FileName(), "My Boat");
  EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"My_Boat.mtl", "My_Boat.obj", "My_Boat.zip", "old.obj", "older"}));
  EXPECT_EQ(Device::Files::ReadAllText(unrelated), "old");
  EXPECT_NE(Device::Files::ReadAllText(earlier), "earlier");
  std::set<std::string> entries;
  const Formats::ZipReader zip = Formats::ZipReader::Open(archive);
  for (const Formats::ZipEntry& entry : zip.Entries()) entries.insert(entry.Name);
  EXPECT_EQ(entries, (std::set<std::string>{"My_Boat.mtl", "My_Boat.obj"}));
  ASSERT_EQ(Shared().size(), 1u);
  const Device::ShareRequest& request = Shared()[0];
  EXPECT_EQ(request.Text, "");
  EXPECT_EQ(request.Files, std::vector<std::string>{archive});
  EXPECT_TRUE(request.ShowChooser);
  EXPECT_EQ(request.ChooserTitle, "Select App");
  EXPECT_EQ(request.Mime, "application/zip");
  ExpectLog(VornEngine::LogType::Log, "Attempted to export: " + archive);
}

TEST_F(ExportTest, ObjOnlySharesTheObjFileAndDirectorySharesNothing) {
  Cube();
  tool->Export(false, ExportType::ObjOnly, true);
  ASSERT_EQ(Shared().size(), 1u);
  EXPECT_EQ(Shared()[0].Files, std::vector<std::string>{Device::Files::ChildPath(Folder(), "Untitled.obj")});
  EXPECT_EQ(Shared()[0].Mime, "model/object");
  tool->Export(false, ExportType::Directory, true);
  EXPECT_EQ(Shared().size(), 1u);
  EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Untitled.mtl", "Untitled.obj"}));
}

// Document paths reach the settings from other apps: the name never leaves the export folder, controls are dropped,
// and a name of nothing but dots is no name.
TEST_F(ExportTest, TheDocumentNameNeverLeavesTheExportFolder) {
  struct Case {
    std::string currentFile;
    std::string fileName;
  };
  const std::vector<Case> cases = {
      {"", "Untitled"},
      {"/documents/...tavm", "Untitled"},
      {"/documents/..", "Untitled"},
      {"/documents/Bo\x01\x1f\x7f" "at.tavm", "Boat"},
      {"/documents/..\\..\\..\\evil.tavm", "..\\..\\..\\evil"},
      {"/documents/" + std::string(300, 'a') + ".tavm", std::string(300, 'a')},
  };
  Cube();
  const fs::path outside = fs::path(Folder()).parent_path();
  const auto before = std::distance(fs::directory_iterator(outside), fs::directory_iterator());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.currentFile);
    VornEngine::SettingsStore::SetString("CurrentFile", c.currentFile);
    // Each case's files alone: an export keeps the earlier ones of other names.
    Device::Files::ClearDirectory(Folder());
    tool->Export(false, ExportType::Zip, true);
    EXPECT_EQ(tool->FileName(), c.fileName);
    const std::set<std::string> written = FilesInFolder();
    EXPECT_EQ(written.size(), 3u);
    for (const std::string& name : written) {
      EXPECT_EQ(name.find_first_of("/\\"), std::string::npos) << name;
      EXPECT_LE(name.size(), Device::Files::MAX_NAME_BYTES);
    }
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), before);
  EXPECT_EQ(Shared().size(), cases.size());
}

// Nothing to write: the failure toast comes two frames later, so the toasts of the same frame do not hide it.
TEST_F(ExportTest, NothingToWriteShowsTheFailureTwoFramesLater) {
  tool->Export(false, ExportType::Zip, true);
  Tick();
  EXPECT_TRUE(toasts.empty());
  Tick();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Unable to export."});
  EXPECT_TRUE(Shared().empty());
}

TEST_F(ExportTest, TheSelectionExportsItsEditableMeshesOnly) {
  tool->Export(false, ExportType::ObjOnly, false);
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Select objects to export."});

  PKMesh* cube = Cube({}, "Kept");
  Cube({3, 0, 0}, "Unselected");
  SceneObject* plain = SceneObject::Create("Plain");
  SelectObjects({plain, cube->SceneObject()});
  tool->Export(false, ExportType::ObjOnly, false);
  ASSERT_EQ(Shared().size(), 1u);
  const std::string obj = Device::Files::ReadAllText(Shared()[0].Files[0]);
  EXPECT_NE(obj.find("Kept"), std::string::npos);
  EXPECT_EQ(obj.find("Unselected"), std::string::npos);
}

// A link in place of the export folder is never followed: what it points at stays, and the export fails.
TEST_F(ExportTest, AnExportFolderThatIsALinkOrAFileIsNeverWrittenThrough) {
  Cube();
  const fs::path target = DataFolder() / "precious";
  fs::create_directory(target);
  Device::Files::WriteAllText((target / "keep.txt").string(), "keep");
  fs::remove_all(Folder());
  fs::create_directory_symlink(target, DataFolder() / "export");

  tool->Export(false, ExportType::Zip, true);
  Tick(2, 1.0f / 30.0f);
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Unable to export."});
  EXPECT_TRUE(fs::exists(target / "keep.txt"));
  EXPECT_EQ(std::distance(fs::directory_iterator(target), fs::directory_iterator()), 1);
  EXPECT_TRUE(Shared().empty());

  // A file in its place is neither replaced nor used.
  fs::remove(DataFolder() / "export");
  Device::Files::WriteAllText((DataFolder() / "export").string(), "a file");
  tool->Export(false, ExportType::Zip, true);
  Tick(2, 1.0f / 30.0f);
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Unable to export."});
  EXPECT_EQ(Device::Files::ReadAllText((DataFolder() / "export").string()), "a file");
  EXPECT_TRUE(Shared().empty());
  TakeAllLogs(VornEngine::LogType::Exception);
  TakeAllLogs(VornEngine::LogType::Error);
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests

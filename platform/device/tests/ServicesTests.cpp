/*
 * Checks the device services against recording fakes: pickers that answer from a script, and a
 * share sheet and URL opener that keep what they were asked. The fixture starts an engine and
 * installs the fakes; a test then scripts answers, makes requests through the plain accessors and
 * reads them back through the Recorded ones. Picker answers arrive only once Tick has run a frame.
 * The folder tests work in the engine's own data folder, and a refused address is checked by its
 * warning as well as its result.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/device/AppFolders.h"
#include "platform/device/Files.h"
#include "platform/device/RecordingFilePicker.h"
#include "platform/device/RecordingImagePicker.h"
#include "platform/device/RecordingShareSheet.h"
#include "platform/device/RecordingUrlOpener.h"
#include "platform/device/Services.h"
#include "platform/device/UrlPolicy.h"
#include "platform/engine/Exceptions.h"
#include "testing/EngineTest.h"

namespace {

using namespace Device;
using Tavrin::Testing::EngineTest;
using VornEngine::LogType;

// The installed services are reached through static calls and so outlive a single test. They go in
// after the engine has started and come out before it stops, so that one test's scripts and
// recorded requests do not reach the next.
class DeviceServicesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Services::InstallRecordingFakes();
  }
  void TearDown() override {
    Services::Uninstall();
    EngineTest::TearDown();
  }
};

// ---- Folders ----

TEST_F(DeviceServicesTest, AppFoldersAreMadeOnDemandUnderTheDataFolder) {
  // This has to come before the table below: calling AppFolders::Export() there is what makes the
  // folder, so afterwards its absence could no longer be seen.
  EXPECT_FALSE(Files::DirectoryExists(DataFolder().string() + "/export"));
  const std::vector<std::pair<std::string, std::string>> folders{{AppFolders::Save(), "save"},
                                                                 {AppFolders::Export(), "export"},
                                                                 {AppFolders::Crash(), "crash"},
                                                                 {AppFolders::Inbox(), "inbox"},
                                                                 {AppFolders::InboxDelivered(), "inbox/delivered"}};
  for (const auto& [folder, relative] : folders) {
    // GetFullPath gives the expected path the spelling the accessors use, so the comparison does
    // not depend on how the data folder was written.
    EXPECT_EQ(folder, Files::GetFullPath(DataFolder().string() + "/" + relative));
    EXPECT_TRUE(Files::DirectoryExists(folder)) << folder;
  }
  EXPECT_TRUE(Files::IsPathRooted(AppFolders::StreamingData()));
}

// What a message shows of a written file: its path from the data folder, so the machine's part never crowds it out;
// a file elsewhere keeps its whole path.
TEST_F(DeviceServicesTest, APathIsShownFromTheDataFolder) {
  const std::string data = DataFolder().string();
  // The "." in "/save/./Table.tavm" disappears from what is shown. A path that climbs out with
  // ".." counts as outside although its text begins with the data folder, and it comes back
  // unresolved. The data folder itself has nothing below it to show, so it stays whole.
  const std::vector<std::pair<std::string, std::string>> cases{
      {AppFolders::Export() + "/export.png", "export/export.png"},
      {data + "/save/./Table.tavm", "save/Table.tavm"},
      {data + "/../elsewhere.png", data + "/../elsewhere.png"},
      {"/tmp/other.png", "/tmp/other.png"},
      {data, data},
  };
  for (const auto& [path, shown] : cases) EXPECT_EQ(AppFolders::InDataFolder(path), shown) << path;
}

// ---- Fakes ----

TEST_F(DeviceServicesTest, FakesRecordInOrderAndCallBackAFrameLaterOnTheMainThread) {
  PickedFile chair{"Chair.tavm", "tavm", {'{', '}'}, "{}"};
  // Each picker gets one scripted answer but is asked twice, so the second request finds no script
  // left and ends as "dismissed" or "cancelled".
  Services::RecordedFilePicker().ScriptPick(chair);
  Services::RecordedImagePicker().ScriptImage("/pictures/cat.png");

  std::vector<std::string> answers;
  const std::thread::id mainThread = std::this_thread::get_id();
  // The thread is compared inside the callback, because only there is it the thread that delivers
  // the answer.
  auto onMain = [&](std::string answer) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    answers.push_back(std::move(answer));
  };
  Services::FilePicker().PickFile({FileType::Obj(), FileType::Tavm()}, [&](bool chosen, const PickedFile& file) {
    onMain(chosen ? "picked " + file.Name + " " + file.Text : "dismissed");
  });
  Services::FilePicker().PickFile({FileType::Tavm()}, [&](bool chosen, const PickedFile&) {
    onMain(chosen ? "picked" : "dismissed");
  });
  Services::ImagePicker().PickImage("Pick a texture", "image/*", [&](const std::optional<std::string>& path) {
    onMain(path.value_or("cancelled"));
  });
  Services::ImagePicker().PickImage("Again", "image/*", [&](const std::optional<std::string>& path) {
    onMain(path.value_or("cancelled"));
  });
  // Still empty, so no picker called back from inside its own request. The single Tick then
  // delivers all four answers, in request order across both pickers.
  EXPECT_TRUE(answers.empty());
  Tick();
  EXPECT_EQ(answers, (std::vector<std::string>{"picked Chair.tavm {}", "dismissed", "/pictures/cat.png", "cancelled"}));

  const auto& requests = Services::RecordedFilePicker().Requests();
  // An assertion rather than an expectation, since the next check indexes the list.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0], (std::vector<FileType>{FileType::Obj(), FileType::Tavm()}));
  EXPECT_EQ(Services::RecordedImagePicker().Requests()[1].Title, "Again");

  // Share takes no callback, so the request can be read back at once without a Tick.
  Services::ShareSheet().Share({"", {"/data/export/export.png"}, true, "Select App", "image/*"});
  ASSERT_EQ(Services::RecordedShareSheet().Requests().size(), 1u);
  EXPECT_EQ(Services::RecordedShareSheet().Requests()[0].ChooserTitle, "Select App");
}

TEST_F(DeviceServicesTest, TheAppsFileTypesAreDefinedOnce) {
  EXPECT_EQ(FileType::Tavm(), (FileType{"TAVM", "tavm", "*/*"}));
  EXPECT_EQ(FileType::Obj(), (FileType{"OBJ", "obj", "application/object"}));
  EXPECT_EQ(FileType::Mtl(), (FileType{"MTL", "mtl", "application/object"}));
}

TEST_F(DeviceServicesTest, NothingInstalledIsAnError) {
  Services::Uninstall();
  EXPECT_THROW(Services::UrlOpener(), VornEngine::InvalidOperationException);
  // With the desktop services installed there is an opener, but not a recording one, so asking for
  // the recorded one still throws.
  Services::InstallDesktop(nullptr);
  EXPECT_THROW(Services::RecordedUrlOpener(), VornEngine::InvalidOperationException);
}

// ---- Addresses ----

TEST_F(DeviceServicesTest, OnlyWebAndMailAddressesAreOpened) {
  struct Case {
    std::string address;
    bool opened;
    std::string warning;  // names the scheme
  };
  // Schemes match in any letter case. A web scheme alone is not enough: "https:" with nothing
  // after it, or an address holding a space, line break or tab, is refused with a warning that
  // names https.
  const std::vector<Case> cases{
      {"https://example.org/help", true, ""},
      {"HTTP://example.org", true, ""},
      {"mailto:someone@example.org", true, ""},
      {"MailTo:x@y", true, ""},
      {"file:///etc/passwd", false, "\"file\""},
      {"javascript:alert(1)", false, "\"javascript\""},
      {"smb://host/share", false, "\"smb\""},
      {"-e", false, "without a scheme"},
      {"example.org", false, "without a scheme"},
      {"https:", false, "https"},
      {"https://a b", false, "https"},
      {"https://a\nb", false, "https"},
      {"https://a\tb", false, "https"},
      {"", false, "without a scheme"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(Services::UrlOpener().OpenUrl(c.address), c.opened);
    if (!c.opened) {
      EXPECT_TRUE(TakeLog(LogType::Warning, c.warning));
    }
  }
  // Refused addresses are recorded as requests too: 14 requests against 4 opened. The opened ones
  // keep the caller's spelling, such as "HTTP" and "MailTo".
  EXPECT_EQ(Services::RecordedUrlOpener().Requests().size(), cases.size());
  EXPECT_EQ(Services::RecordedUrlOpener().Opened(),
            (std::vector<std::string>{"https://example.org/help", "HTTP://example.org", "mailto:someone@example.org",
                                      "MailTo:x@y"}));
}

}  // namespace

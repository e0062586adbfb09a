// The desktop services against stub programs put first on PATH: each stub writes the arguments it received, one
// per line with their count first, so a test sees whether a hostile path arrived as one intact argument.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/device/DesktopFilePicker.h"
#include "platform/device/DesktopImagePicker.h"
#include "platform/device/DesktopShareSheet.h"
#include "platform/device/Files.h"
#include "platform/device/tests/TempFolder.h"
#include "testing/EngineTest.h"

namespace {

using namespace Device;
using Device::Testing::TempFolder;
using VornEngine::LogType;

// The name packs a semicolon, both forms of command substitution, both kinds of quote and spaces
// into one path component. Handed unquoted to a shell it would split into several words and run
// touch, leaving a file called pwned that the share test looks for.
const std::string HOSTILE_FOLDER = "we;ird $(touch pwned) \"q\" 'x' `id` b";

class DesktopLaunchTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Both values are copied into strings before setenv runs, because a pointer from getenv may no
    // longer be valid once the environment changes.
    const char* path = std::getenv("PATH");
    m_oldPath = path ? path : "";
    m_oldDisplay = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    // The stub folder goes in front so that its programs win, while the old entries stay reachable
    // for the tools the stub scripts call, such as mv.
    setenv("PATH", (m_bin.Path() + ":" + m_oldPath).c_str(), 1);
    setenv("DISPLAY", ":stub", 1);
  }
  void TearDown() override {
    setenv("PATH", m_oldPath.c_str(), 1);
    // Empty stands for unset here, so a DISPLAY that was set but empty comes back as unset.
    if (m_oldDisplay.empty()) unsetenv("DISPLAY");
    else setenv("DISPLAY", m_oldDisplay.c_str(), 1);
    EngineTest::TearDown();
  }

  // A stub that records its arguments in <name>.args, then runs `tail` (shell text of the test's own).
  void Stub(const std::string& name, const std::string& tail = "") {
    const std::string script = m_bin / name;
    // The arguments go to a .part file that is then renamed, so .args appears only when complete
    // and may be read as soon as it exists. One argument /x gives "1\n/x\n". The stream is a
    // temporary and closes at the end of this statement, before anything can start the script.
    std::ofstream(script) << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \""
                          << Args(name) << ".part\"\nmv \"" << Args(name) << ".part\" \"" << Args(name) << "\"\n"
                          << tail;
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }
  std::string Args(const std::string& name) const { return m_bin / (name + ".args"); }

  // Frames until done holds, with real time passing between them for the child and its reaper.
  bool TickWhileWaiting(const std::function<bool()>& done) {
    // Waits at most 1000 frames of at least 10 ms, so about ten seconds or more, before giving up;
    // a condition met earlier ends the loop at once.
    for (int i = 0; i < 1000 && !done(); ++i) {
      Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  }

  TempFolder m_bin;
  TempFolder m_files;

 private:
  std::string m_oldPath, m_oldDisplay;
};

TEST_F(DesktopLaunchTest, ShareSheetOpensTheFolderAsOneIntactArgument) {
  Stub("xdg-open");
  const std::string folder = m_files / HOSTILE_FOLDER;
  std::filesystem::create_directory(folder);
  Files::WriteAllText(folder + "/export.png", "png");
  std::string clipboard;
  DesktopShareSheet sheet([&](const std::string& text) { clipboard = text; });

  sheet.Share({"", {folder + "/export.png"}, true, "Select App", "image/*"});

  ASSERT_TRUE(TickWhileWaiting([&] { return Files::FileExists(Args("xdg-open")); }));
  EXPECT_EQ(Files::ReadAllText(Args("xdg-open")), "1\n" + folder + "\n");
  EXPECT_EQ(clipboard, folder + "/export.png");
  EXPECT_TRUE(TakeLog(LogType::Log, "Shared " + folder + "/export.png as image/*"));
  // The substitution would run in the working directory of whichever process expanded it, so the
  // files folder and the test's own directory are both checked.
  EXPECT_FALSE(Files::FileExists(m_files / "pwned"));
  EXPECT_FALSE(Files::FileExists("pwned"));
}

// Without an opener on the path nothing is started: the path is still on the clipboard, and a warning says why no
// folder opened.
TEST_F(DesktopLaunchTest, ShareSheetWithoutAFolderOpenerSaysSoAndKeepsThePathOnTheClipboard) {
  const std::string file = m_files / "export.png";
  Files::WriteAllText(file, "png");
  // PATH shrinks to the stub folder, which holds no xdg-open here, so one installed on the machine
  // cannot be found.
  setenv("PATH", m_bin.Path().c_str(), 1);
  std::string clipboard;
  DesktopShareSheet sheet([&](const std::string& text) { clipboard = text; });
  sheet.Share({"", {file}, true, "Select App", "image/*"});
  EXPECT_EQ(clipboard, file);
  EXPECT_TRUE(TakeLog(LogType::Warning,
                      "No folder opener (xdg-open) on this desktop: the shared paths are on the clipboard."));
  EXPECT_TRUE(TakeLog(LogType::Log, "Shared " + file + " as image/*"));
}

TEST_F(DesktopLaunchTest, ShareSheetLogsAMissingFile) {
  Stub("xdg-open");
  DesktopShareSheet sheet(nullptr);
  sheet.Share({"", {m_files / "gone.zip"}, true, "Select App", "application/zip"});
  ExpectLog(LogType::Error, "gone.zip");
}

TEST_F(DesktopLaunchTest, FilePickerReadsTheChosenPathBackIntact) {
  const std::string folder = m_files / HOSTILE_FOLDER;
  std::filesystem::create_directory(folder);
  const std::string chosen = folder + "/Chair.OBJ";
  Files::WriteAllText(chosen, "\xEF\xBB\xBFv 0 0 0\n");
  // The stub prints the path from an environment variable, so the hostile name never has to be
  // quoted inside the script's own text.
  Stub("zenity", "printf '%s\\n' \"$STUB_CHOICE\"\n");
  setenv("STUB_CHOICE", chosen.c_str(), 1);

  std::optional<PickedFile> picked;
  bool answered = false;
  // The picker is a temporary that is gone after this statement, while the answer arrives in a
  // later frame, so the pending dialog must not depend on the picker object.
  DesktopFilePicker().PickFile({FileType::Obj(), FileType::Tavm()}, [&](bool chosenOne, const PickedFile& file) {
    answered = true;
    if (chosenOne) picked = file;
  });
  EXPECT_FALSE(answered);
  ASSERT_TRUE(TickWhileWaiting([&] { return answered; }));
  unsetenv("STUB_CHOICE");

  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->Name, "Chair.OBJ");
  EXPECT_EQ(picked->Extension, "OBJ");
  EXPECT_EQ(picked->Text, "v 0 0 0\n");
  EXPECT_EQ(picked->Folder, folder) << "where its MTL is looked for";
  // Five arguments: the mode, the title, one filter joining both types and then one for each type.
  // Each extension is listed in lower and upper case, so Chair.OBJ matches too.
  EXPECT_EQ(Files::ReadAllText(Args("zenity")),
            "5\n--file-selection\n--title=Open\n--file-filter=OBJ, TAVM | *.obj *.OBJ *.tavm *.TAVM\n"
            "--file-filter=OBJ | *.obj *.OBJ\n--file-filter=TAVM | *.tavm *.TAVM\n");
}

TEST_F(DesktopLaunchTest, ACancelledOrFailedDialogIsADismissal) {
  Stub("zenity", "exit 1\n");
  int dismissals = 0;
  DesktopFilePicker().PickFile({FileType::Tavm()}, [&](bool chosen, const PickedFile&) { dismissals += !chosen; });
  EXPECT_TRUE(TickWhileWaiting([&] { return dismissals == 1; }));

  // This dialog succeeds but names a file that does not exist: the caller still gets one
  // dismissal, and the error log is what tells it from a cancel.
  Stub("zenity", "printf '%s\\n' /no/such/file.tavm\n");
  DesktopFilePicker().PickFile({FileType::Tavm()}, [&](bool chosen, const PickedFile&) { dismissals += !chosen; });
  EXPECT_TRUE(TickWhileWaiting([&] { return dismissals == 2; }));
  ExpectLog(LogType::Error, "/no/such/file.tavm");
}

// Whether a file chooser can be shown here, and why not: the app tells the user instead of waiting for a dismissal.
TEST_F(DesktopLaunchTest, TheImageAndFilePickersSayWhyNoChooserCanBeShown) {
  const auto both = [](const std::optional<std::string>& reason) {
    EXPECT_EQ(DesktopImagePicker().Unavailable(), reason);
    EXPECT_EQ(DesktopFilePicker().Unavailable(), reason);
  };
  setenv("PATH", m_bin.Path().c_str(), 1);
  both("no file chooser (zenity or kdialog) is installed");
  // kdialog alone is enough, and the new pickers see it because PATH is searched again rather than
  // remembered.
  Stub("kdialog");
  both(std::nullopt);
  unsetenv("DISPLAY");
  both("there is no display for a file chooser");
}

}  // namespace

// The save-file and open-file dialogs in real dialog frames of the editor's window manager, over a folder of the
// test's data folder holding a file and a sub-folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "dialogs/base/IOpenFileDialog.h"
#include "dialogs/base/ISaveFileDialog.h"
#include "editor_shell/dialog_windows/FileDialogTemplates.h"
#include "editor_shell/dialog_windows/OpenFileDialog.h"
#include "editor_shell/dialog_windows/SaveFileDialog.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/device/Files.h"
#include "platform/engine/Find.h"
#include "platform/ui/Button.h"
#include "platform/ui/TyxoVui.h"
#include "ui_controls/Dialog.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using Files = ::Device::Files;
using QvCommon::IOC;

// Open points frame at the newest dialog's frame and subscribes to its Closed event, which writes
// closedWith; the other helpers work on that frame. Open leaves an earlier result in closedWith,
// so a test that opens several dialogs and checks each one resets it first.
class FileDialogTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // A full path, so that tests can compare CurrentDir() and Path() with root plus a suffix as
    // plain strings.
    root = Files::GetFullPath(DataFolder().string() + "/files");
    Files::CreateDirectory(root + "/sub");
    Files::WriteAllText(root + "/existing.txt", "kept");
    Start({.windows = {.builtIn = FileDialogTemplates::BuiltInContents()}});
  }

  // Opens the dialog as a command would; the setup runs before the dialog's first frame.
  template <class Window, class Setup>
  Window* Open(const std::string& type, Setup setup) {
    manager->CreateDialogWindow(type, type, nullptr, nullptr, 250, 125, -1, -1, true);
    // Finds the window by type alone, so an earlier window of the same type has to be closed and
    // ticked away before the next Open.
    auto* window = VornEngine::FindFirst<Window>();
    EXPECT_NE(window, nullptr);
    if (!window) return nullptr;
    // Set by hand because setup runs before the first frame and may already use the browser, as
    // the SetRootDir setups do.
    window->m_fileBrowser = window->SceneObject()->template GetComponent<FileBrowser>();
    setup(*window);
    // The first frame hands the browser what setup stored in the dialog, such as extensions and
    // the folder switch.
    Tick();
    frame = window->m_parentDialog.Get();
    frame->Closed.Subscribe([this](UIControls::Dialog*, std::optional<bool> result) { closedWith = result; });
    return window;
  }
  // The frame's OK button pressed with the typed path.
  void PressOk(FileBrowser& browser, const std::string& typed) {
    browser.SetText(typed);
    // The dialog may refuse this close; Closed is then not raised and closedWith stays empty.
    frame->Close(std::optional<bool>(true));
  }
  // OK's caption: the frame's one button reading "Open" or "Save" (Cancel reads "Cancel").
  std::string OkText() const {
    for (auto* button : frame->SceneObject()->GetComponentsInChildren<VornEngine::UI::Button>())
      if (auto* label = button->SceneObject()->GetComponentInChildren<VornEngine::UI::TyxoVui>())
        if (label->Text() == "Open" || label->Text() == "Save") return label->Text();
    return {};
  }
  // Every open frame but the file dialog's.
  std::vector<UIControls::Dialog*> OtherFrames() const {
    std::vector<UIControls::Dialog*> others;
    // A closed frame can still be found until its queued destruction runs, so such frames are not
    // counted.
    for (UIControls::Dialog* dialog : VornEngine::FindAll<UIControls::Dialog>())
      if (dialog != frame && !dialog->SceneObject()->IsDestroyQueued()) others.push_back(dialog);
    return others;
  }

  std::string root;
  UIControls::Dialog* frame = nullptr;
  // The outer optional is empty until the frame has closed; the inner one is the result it closed
  // with.
  std::optional<std::optional<bool>> closedWith;
};

TEST_F(FileDialogTest, EachDialogIsItsContractsServiceWhileItExistsAndTakesTheFramesButtons) {
  auto* save = Open<SaveFileDialog>("savefile", [](SaveFileDialog&) {});
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->WindowType(), QvCommon::RuntimeWindowType::SaveFile);
  EXPECT_EQ(IOC::Resolve<ISaveFileDialog>(), save);
  // With no path set the save dialog's button reads "Open"; it turns to "Save" once the text names
  // a file that could be saved.
  EXPECT_EQ(OkText(), "Open");
  frame->Close(std::optional<bool>(false));
  // The service is unregistered as the closed dialog goes away, which takes this frame.
  Tick();
  EXPECT_EQ(IOC::Resolve<ISaveFileDialog>(), nullptr);

  auto* open = Open<OpenFileDialog>("openfile", [](OpenFileDialog&) {});
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->WindowType(), QvCommon::RuntimeWindowType::OpenFile);
  EXPECT_EQ(IOC::Resolve<IOpenFileDialog>(), open);
}

TEST_F(FileDialogTest, ExtensionsAndTheFolderSwitchReachTheBrowser) {
  auto* open = Open<OpenFileDialog>("openfile", [](OpenFileDialog& dialog) {
    dialog.m_fileBrowser = nullptr;  // as before the first frame: only stored
    dialog.SetExtensions(std::vector<std::string>{".obj"});
    dialog.SetSelectDirectory(true);
  });
  // Set again although setup cleared it: the first frame finds the browser and passes on the
  // stored values.
  FileBrowser& browser = *open->m_fileBrowser;
  EXPECT_EQ(browser.AllowedExt(), std::vector<std::string>{".obj"});
  EXPECT_FALSE(browser.ShowFiles());
  // With the browser in place the setters reach it at once, without another frame.
  open->SetSelectDirectory(false);
  EXPECT_TRUE(browser.ShowFiles());
  // No list at all, as opposed to an empty one; browser and dialog both have to report it back as
  // nullopt.
  open->SetExtensions(std::nullopt);
  EXPECT_EQ(browser.AllowedExt(), std::nullopt);
  EXPECT_EQ(open->Extensions(), std::nullopt);
}

TEST_F(FileDialogTest, SaveAcceptsANewNameInTheCurrentFolder) {
  auto* save = Open<SaveFileDialog>("savefile", [this](SaveFileDialog& d) { d.SetPath(root + "/existing.txt"); });
  FileBrowser& browser = *save->m_fileBrowser;
  EXPECT_EQ(browser.CurrentDir(), root) << "a rooted starting path opens its folder";
  EXPECT_EQ(browser.Text(), root + "/existing.txt");

  // A bare name is taken relative to the browser's folder, so "report.txt" becomes root +
  // "/report.txt". The file need not exist for the button to read "Save".
  browser.SetText("report.txt");
  EXPECT_EQ(OkText(), "Save");
  PressOk(browser, "report.txt");
  EXPECT_EQ(closedWith, std::optional<bool>(true));
  EXPECT_EQ(save->Path(), root + "/report.txt");
  EXPECT_FALSE(Files::FileExists(root + "/report.txt")) << "the dialog writes nothing";
}

// Covers three texts that OK does not accept: an existing folder, which is entered instead, a file
// in a folder that does not exist, and an empty text. None closes the dialog or opens a question.
TEST_F(FileDialogTest, SaveEntersTypedFoldersAndKeepsPathsItCannotTake) {
  auto* save = Open<SaveFileDialog>("savefile", [](SaveFileDialog& d) { d.SetPath("scene.obj"); });
  FileBrowser& browser = *save->m_fileBrowser;
  browser.SetCurrentDir(root);
  struct Case {
    std::string typed;
    std::string okText;
    std::string currentDir;
  };
  for (const Case& c : std::vector<Case>{{root + "/sub", "Open", root + "/sub"},
                                         {root + "/missing/new.txt", "Open", root},
                                         {"", "Open", root}}) {
    // Each case starts from root again, because the first one leaves the browser in root + "/sub".
    browser.SetCurrentDir(root);
    browser.SetText(c.typed);
    EXPECT_EQ(OkText(), c.okText) << c.typed;
    PressOk(browser, c.typed);
    EXPECT_FALSE(closedWith) << c.typed;
    EXPECT_EQ(browser.CurrentDir(), c.currentDir) << c.typed;
  }
  EXPECT_TRUE(OtherFrames().empty()) << "nothing asked";
}

TEST_F(FileDialogTest, SaveOverAnExistingFileAsksFirst) {
  auto* save = Open<SaveFileDialog>("savefile", [](SaveFileDialog&) {});
  FileBrowser& browser = *save->m_fileBrowser;
  browser.SetCurrentDir(root);
  browser.SetText(root + "/existing.txt");
  EXPECT_EQ(OkText(), "Save");
  PressOk(browser, root + "/existing.txt");
  // The question is a dialog frame of its own, so it shows up in OtherFrames.
  Tick();
  std::vector<UIControls::Dialog*> question = OtherFrames();
  ASSERT_EQ(question.size(), 1u);
  question[0]->Close(std::optional<bool>(false));
  // Lets the answered question go away, so that the count after the double click is one and not
  // two.
  Tick();
  EXPECT_FALSE(closedWith) << "Cancel keeps the dialog with its path";
  EXPECT_EQ(browser.Text(), root + "/existing.txt");

  // A double click on an existing file goes through the same question as OK.
  save->m_fileBrowser->DoubleClick.Raise(root + "/existing.txt");
  Tick();
  question = OtherFrames();
  ASSERT_EQ(question.size(), 1u);
  // The yes closes the file dialog within this call, so the checks below need no tick.
  question[0]->Close(std::optional<bool>(true));
  EXPECT_EQ(closedWith, std::optional<bool>(true));
  EXPECT_EQ(save->Path(), root + "/existing.txt");
}

// Runs the same paths with files and with folders asked for. "/sub" shows the difference: asked
// for a file, the dialog enters the folder and stays open; asked for a folder, it closes with that
// path.
TEST_F(FileDialogTest, OpenTakesOnlyWhatItIsAskedFor) {
  struct Case {
    bool selectDirectory;
    std::string typed;
    bool closes;
    // Relative to root, and read only when the dialog stays open; empty means the browser did not
    // move.
    std::string currentDirAfter;
  };
  const std::vector<Case> cases{
      {false, "/existing.txt", true, ""},
      {false, "/sub", false, "/sub"},
      {false, "/nothing.txt", false, ""},
      {true, "/sub", true, ""},
      {true, "/existing.txt", false, ""},
  };
  for (const Case& c : cases) {
    closedWith.reset();
    auto* open = Open<OpenFileDialog>("openfile", [&](OpenFileDialog& d) { d.SetSelectDirectory(c.selectDirectory); });
    FileBrowser& browser = *open->m_fileBrowser;
    browser.SetCurrentDir(root);
    PressOk(browser, root + c.typed);
    EXPECT_EQ(closedWith.has_value(), c.closes) << c.typed << " folders " << c.selectDirectory;
    if (c.closes) {
      EXPECT_EQ(open->Path(), root + c.typed);
    } else {
      EXPECT_EQ(browser.CurrentDir(), root + c.currentDirAfter) << c.typed;
      // A dialog that refused the path is still open and is cancelled here, so the next round's
      // Open finds its own window.
      frame->Close(std::optional<bool>(false));
    }
    Tick();
  }
}

TEST_F(FileDialogTest, OpenJoinsADoubleClickedNameToTheFolderAndIgnoresItWhileChoosingFolders) {
  auto* open = Open<OpenFileDialog>("openfile", [](OpenFileDialog& d) { d.SetSelectDirectory(true); });
  open->m_fileBrowser->SetCurrentDir(root);
  // OK would accept this same folder; the double click must leave the dialog open.
  open->m_fileBrowser->DoubleClick.Raise(root + "/sub");
  EXPECT_FALSE(closedWith);
  open->SetSelectDirectory(false);
  open->m_fileBrowser->DoubleClick.Raise("existing.txt");
  EXPECT_EQ(closedWith, std::optional<bool>(true));
  EXPECT_EQ(open->Path(), root + "/existing.txt") << "joined with this system's separator";
}

TEST_F(FileDialogTest, NeitherDialogTakesAPathOutsideTheFolderItsBrowserWasOpenedOn) {
  // The name starts with the folder's own name, so root is a plain text prefix of this path too.
  // Telling the two apart takes a comparison by whole path parts.
  const std::string other = Files::GetFullPath(DataFolder().string() + "/files2");
  Files::CreateDirectory(other);
  Files::WriteAllText(other + "/taken.txt", "x");
  // The link itself lies inside root and only its target is outside, so the path has to be
  // resolved before it is judged.
  std::filesystem::create_symlink(other + "/taken.txt", root + "/link.txt");
  for (const std::string& typed : {other + "/taken.txt", root + "/link.txt", root + "/../files2/new.txt"}) {
    closedWith.reset();
    auto* open = Open<OpenFileDialog>("openfile", [this](OpenFileDialog& d) { d.m_fileBrowser->SetRootDir(root); });
    PressOk(*open->m_fileBrowser, typed);
    EXPECT_FALSE(closedWith) << typed;
    EXPECT_EQ(open->Path(), "") << typed;
    // "new.txt" does not exist, so the open dialog stays open without a message; the other two
    // paths name existing files and bring up one message each.
    EXPECT_EQ(OtherFrames().size(), typed.ends_with("new.txt") ? 0u : 1u) << "told why: " << typed;
    for (UIControls::Dialog* message : OtherFrames()) message->Close(std::optional<bool>(false));
    frame->Close(std::optional<bool>(false));
    Tick();

    closedWith.reset();
    auto* save = Open<SaveFileDialog>("savefile", [this](SaveFileDialog& d) { d.m_fileBrowser->SetRootDir(root); });
    save->m_fileBrowser->SetCurrentDir(root);
    PressOk(*save->m_fileBrowser, typed);
    // OK and the double click are both tried before any message is closed, so more than one may be
    // open; the check below therefore asks for at least one.
    save->m_fileBrowser->DoubleClick.Raise(typed);
    Tick();
    EXPECT_FALSE(closedWith) << typed;
    EXPECT_NE(save->Path(), typed) << typed;
    EXPECT_GE(OtherFrames().size(), 1u) << "told why: " << typed;
    // Messages left open would be counted among the next dialog's other frames.
    for (UIControls::Dialog* message : OtherFrames()) message->Close(std::optional<bool>(false));
    frame->Close(std::optional<bool>(false));
    Tick();
  }
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing

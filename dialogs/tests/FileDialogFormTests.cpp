// The open-file and save-file dialogs' view-model forms as built in code, in a real dialog frame, over a folder tree
// of the test's data folder; the overwrite question and the browser's messages go to a recording window manager.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "dialogs/FileBrowser.h"
#include "dialogs/FileDialogViewTemplates.h"
#include "dialogs/OpenFileViewModel.h"
#include "dialogs/SaveFileViewModel.h"
#include "dialogs/base/IOpenFileDialog.h"
#include "dialogs/base/ISaveFileDialog.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "platform/device/Files.h"
#include "platform/engine/SceneObject.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/DialogManager.h"
#include "ui_controls/DockTemplates.h"
#include "ui_controls/tests/DockPanelFixture.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

using Files = ::Device::Files;
using QvCommon::IOC;

// Runs the open and save forms inside a real frame, with a browser confined to a root folder, and
// checks which typed or double-clicked paths may close the dialog. Show builds a form, applies the
// test's setup, shows the frame and records how it closed and with which path. PressOk then plays
// the user: the text goes into the browser, and the form accepts the frame's OK or keeps the
// dialog open. The overwrite question is answered through the recording window manager, which
// SetUp registers before any form exists.
class FileDialogFormTest : public UIControls::Testing::DockPanelTest {
 protected:
  void SetUp() override {
    DockPanelTest::SetUp();
    IOC::Register<QvCommon::IWindowManager>(&windows);
    manager = UIControls::DockTemplates::CreateDialogManager(panel);
    root = Files::GetFullPath(DataFolder().string()) + "/app";
    // The name starts like the root's, so a plain prefix comparison would wrongly count it as
    // inside.
    outside = Files::GetFullPath(DataFolder().string()) + "/app2";
    Files::CreateDirectory(root + "/sub");
    Files::CreateDirectory(outside);
    Files::WriteAllText(root + "/existing.txt", "kept");
    Files::WriteAllText(outside + "/other.txt", "x");
  }
  void TearDown() override {
    IOC::Unregister<QvCommon::IWindowManager>(&windows);
    DockPanelTest::TearDown();
  }

  // Builds the form, lets the test set it up before its first frame, and shows it in a dialog frame.
  template <class ViewModel, class Setup>
  ViewModel& Show(void (*add)(VornEngine::UI::RectTransform&), Setup setup) {
    VornEngine::UI::RectTransform* content = NewContent("Content");
    add(*content);
    browser = content->SceneObject()->GetComponent<FileBrowser>();
    // The root is set before the form's own setup and before the first frame, so a starting path
    // given by the test is handled within that root.
    browser->SetRootDir(root);
    auto* viewModel = content->SceneObject()->GetComponent<ViewModel>();
    setup(*viewModel);
    UIControls::DialogManager::Request request;
    request.header = "File";
    request.okText = "OK";
    request.cancelAction = [](UIControls::Dialog*, UIControls::DialogCancelArgs&) {};
    frame = manager->ShowComplexDialog(request, content, {200, 100, 480, 320, false});
    // The content goes with the frame, so the chosen path is read as the frame closes.
    frame->Closed.Subscribe([this, self = VornEngine::Ref<ViewModel>(viewModel)](UIControls::Dialog*,
                                                                              std::optional<bool> result) {
      closedWith = result;
      // The reference is tested first because the view model may be gone by the time the frame
      // reports its close.
      if (self) closedPath = self->Path();
    });
    Tick();
    parent = viewModel->ParentDialog();
    return *viewModel;
  }
  OpenFileViewModel& ShowOpen(bool folders = false) {
    return Show<OpenFileViewModel>(&FileDialogViewTemplates::AddOpenFile,
                                   [folders](OpenFileViewModel& vm) { vm.SetSelectDirectory(folders); });
  }
  SaveFileViewModel& ShowSave(const std::string& path = {}) {
    return Show<SaveFileViewModel>(&FileDialogViewTemplates::AddSaveFile,
                                   [path](SaveFileViewModel& vm) { vm.SetPath(path); });
  }
  // Types the path into the browser's input and presses the frame's OK.
  void PressOk(const std::string& typed) {
    // The typed text has to be in place before the close is asked for, because the form judges the
    // path during that close and may veto it.
    browser->SetText(typed);
    frame->Close(UIControls::DialogResult::OK);
    Tick();
  }
  std::string OkText() const { return parent->DialogSettings()->OkText; }

  QvCommon::Testing::RecordingWindowManager windows;
  UIControls::DialogManager* manager = nullptr;
  UIControls::Dialog* frame = nullptr;
  FileBrowser* browser = nullptr;
  std::shared_ptr<DialogViewModel> parent;
  std::string root, outside;
  // The outer optional tells whether the frame closed at all, the inner one with which result. So
  // EXPECT_FALSE(closedWith) means "still open", and a close with false would fail it too.
  std::optional<std::optional<bool>> closedWith;
  std::string closedPath;
};

TEST_F(FileDialogFormTest, EachFormIsItsContractsServiceWhileItLivesAndFollowsTheBrowser) {
  OpenFileViewModel& open = ShowOpen();
  EXPECT_EQ(IOC::Resolve<IOpenFileDialog>(), &open);
  EXPECT_EQ(OkText(), "Open");
  EXPECT_EQ(parent->DialogSettings()->CancelText, "Cancel");
  EXPECT_EQ(open.CurrentDir(), root) << "the browser's folder reaches the view model";
  open.SetExtensions(std::vector<std::string>{".txt"});
  // The browser has the new filter without a Tick in between, so the view model's change is passed
  // on within the setter.
  EXPECT_EQ(browser->AllowedExt(), std::vector<std::string>{".txt"});
  open.SetSelectDirectory(true);
  EXPECT_FALSE(browser->ShowFiles());
  EXPECT_TRUE(browser->Icons().empty());

  // Destroying the form also ends its registration: the contract resolves to null right after, not
  // to an object that is gone.
  VornEngine::Object::DestroyImmediate(open.SceneObject());
  EXPECT_EQ(IOC::Resolve<IOpenFileDialog>(), nullptr);
  SaveFileViewModel& save = ShowSave();
  EXPECT_EQ(IOC::Resolve<ISaveFileDialog>(), &save);
}

TEST_F(FileDialogFormTest, OpenTakesAnExistingFileAndEntersAFolderTypedWhileChoosingFiles) {
  ShowOpen();
  PressOk(root + "/sub");
  EXPECT_FALSE(closedWith);
  EXPECT_EQ(browser->CurrentDir(), root + "/sub") << "OK on a folder lets the browser enter it";

  PressOk(root + "/existing.txt");
  EXPECT_EQ(closedWith, std::optional<bool>(true));
  EXPECT_EQ(closedPath, root + "/existing.txt");
}

TEST_F(FileDialogFormTest, OpenChoosingFoldersTakesOnlyAFolderAndNoDoubleClick) {
  ShowOpen(true);
  PressOk(root + "/existing.txt");
  EXPECT_FALSE(closedWith);
  // OK accepts this same folder a few lines below, so it is the double click that is ignored here
  // and not the path.
  browser->DoubleClick.Raise(root + "/sub");
  Tick();
  EXPECT_FALSE(closedWith) << "a double click never closes while folders are chosen";
  PressOk(root + "/sub");
  EXPECT_EQ(closedWith, std::optional<bool>(true));
  EXPECT_EQ(closedPath, root + "/sub");
}

TEST_F(FileDialogFormTest, OpenJoinsADoubleClickedNameToTheFolderWithThisSystemsSeparator) {
  ShowOpen();
  // A bare name, not a full path: it is joined to the browser's folder, giving the root, one "/"
  // and "existing.txt". The double click closes the dialog by itself, without OK.
  browser->DoubleClick.Raise("existing.txt");
  EXPECT_EQ(closedWith, std::optional<bool>(true));
  EXPECT_EQ(closedPath, root + "/existing.txt");
}

TEST_F(FileDialogFormTest, SaveTakesANewNameAndWritesNothing) {
  ShowSave();
  browser->SetText("report.txt");
  // A new name in an existing folder is something to save, so the caption says Save before OK is
  // pressed.
  EXPECT_EQ(OkText(), "Save");
  PressOk("report.txt");
  EXPECT_EQ(closedWith, std::optional<bool>(true));
  EXPECT_EQ(closedPath, root + "/report.txt");
  // The form only hands the path back; accepting it does not create the file.
  EXPECT_FALSE(Files::FileExists(root + "/report.txt"));
}

TEST_F(FileDialogFormTest, SaveAsksBeforeAnExistingFileAndCancelKeepsThePath) {
  SaveFileViewModel& save = ShowSave(root + "/existing.txt");
  EXPECT_EQ(browser->Text(), root + "/existing.txt") << "a rooted starting path is typed in its folder";
  EXPECT_EQ(OkText(), "Save");
  PressOk(root + "/existing.txt");
  ASSERT_EQ(windows.asked.size(), 1u);
  // Items 2 and 3 of a recorded question are its button captions, in the order that Press counts
  // from 0: Press(1) is Cancel and Press(0) is OK.
  EXPECT_EQ(windows.asked[0][2], "OK");
  EXPECT_EQ(windows.asked[0][3], "Cancel");
  windows.Press(1);
  Tick();
  // The first OK was held back by the question, and answering Cancel does not let it through
  // afterwards. The dialog stays open with its path, so the same OK can be tried again.
  EXPECT_FALSE(closedWith);
  EXPECT_EQ(save.Path(), root + "/existing.txt");
  PressOk(root + "/existing.txt");
  windows.Press(0);
  EXPECT_EQ(closedWith, std::optional<bool>(true));
  EXPECT_EQ(closedPath, root + "/existing.txt");
}

TEST_F(FileDialogFormTest, SaveKeepsUnsoundNamesAndEntersRootedFolders) {
  ShowSave();
  struct Case {
    std::string typed;
    std::string okText;
    std::string folderAfter;
  };
  // In each case the caption is "Open", so the form does not offer to save there. The first string
  // needs its explicit length, 13, or it would end at the zero character and become "/bad". Only
  // the existing folder is entered; the missing one leaves the browser where it was.
  const std::vector<Case> cases{
      {root + std::string("/bad\0name.txt", 13), "Open", root},
      {root + "/tab\tname.txt", "Open", root},
      {root + "/ padded.txt", "Open", root},
      {root + "/sub", "Open", root + "/sub"},
      {root + "/missing/new.txt", "Open", root},
  };
  for (const Case& c : cases) {
    // The "/sub" case leaves the browser in that folder, so each round has to go back to the root
    // or the next folder check would fail.
    browser->SetCurrentDir(root);
    browser->SetText(c.typed);
    EXPECT_EQ(OkText(), c.okText) << c.typed;
    PressOk(c.typed);
    EXPECT_FALSE(closedWith) << c.typed;
    EXPECT_EQ(browser->CurrentDir(), c.folderAfter) << c.typed;
  }
  EXPECT_TRUE(windows.asked.empty());
}

TEST_F(FileDialogFormTest, NeitherFormTakesAPathOutsideTheRoot) {
  // By name this link lies inside the root; only following it shows that the file is outside.
  std::filesystem::create_symlink(outside + "/other.txt", root + "/link.txt");
  // Saving to a dangling link writes where it points.
  std::filesystem::create_symlink(outside + "/missing.txt", root + "/dangling.txt");
  for (const std::string& typed :
       {outside + "/other.txt", root + "/link.txt", outside + "/new.txt", root + "/dangling.txt"}) {
    // Closing the previous dialog with Cancel filled this in, so it has to be emptied or the next
    // check would see the old close.
    closedWith.reset();
    ShowOpen();
    PressOk(typed);
    EXPECT_FALSE(closedWith) << typed;
    frame->Close(UIControls::DialogResult::Cancel);
    Tick();

    closedWith.reset();
    ShowSave();
    PressOk(typed);
    // Stops here on failure, because the next step uses the browser, which goes away with a closed
    // frame.
    ASSERT_FALSE(closedWith) << typed;
    // A double click hands over the path without the input and the OK button, so this second way
    // in has to refuse it as well.
    browser->DoubleClick.Raise(typed);
    EXPECT_FALSE(closedWith) << typed;
    EXPECT_TRUE(windows.asked.empty()) << typed;
    frame->Close(UIControls::DialogResult::Cancel);
    Tick();
  }
  EXPECT_FALSE(windows.messages.empty()) << "the refusals were told";
}

// The view model echoes every folder the view announces; taken as a request, the echo made the browser act on its
// input again, and with the up entry selected that walked it back up a folder.
TEST_F(FileDialogFormTest, TheBrowserStaysInTheFolderItWentTo) {
  Files::CreateDirectory(root + "/sub/deep");
  OpenFileViewModel& open = ShowOpen();
  PressOk(root + "/sub");
  PressOk(root + "/sub/deep");
  EXPECT_EQ(browser->CurrentDir(), root + "/sub/deep");
  browser->SetCurrentDir(root + "/sub");
  auto* tree = browser->SceneObject()->GetComponentInChildren<UIControls::VirtualizingTreeView>(true);
  // The rows of "/sub" are "..." and "deep". Selecting deep and then index 0 again makes the up
  // entry a fresh selection, the state in which acting on the input would lead to the root.
  tree->SetSelectedIndex(1);
  tree->SetSelectedIndex(0);
  // Gives a late reaction a frame to happen in; without it the checks could pass before the
  // browser had moved.
  Tick();
  EXPECT_EQ(browser->CurrentDir(), root + "/sub");
  EXPECT_EQ(open.CurrentDir(), root + "/sub");
}

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels

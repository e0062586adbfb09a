// The import-file dialog's window in a real dialog frame of the editor's window manager, opened from the File menu,
// over a folder of the test's data folder holding an importable file and a sub-folder; the importer model is a
// double that records the imports and fails them when told to.

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "dialogs/FileBrowser.h"
#include "dialogs/ImportFileDialog.h"
#include "dialogs/ImportFileTemplates.h"
#include "dialogs/tests/ImporterModelDouble.h"
#include "editor_shell/MenuFile.h"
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

// The tests act through the browser's events and the frame's Close, then read the captions, the
// double's records and closedWith to see what came of it.
class ImportFileDialogTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Paths are compared as plain strings with the browser's folder and with the double's records,
    // so all of them are built from this one full path.
    root = Files::GetFullPath(DataFolder().string() + "/files");
    Files::CreateDirectory(root + "/sub");
    Files::WriteAllText(root + "/photo.txt", "pixels");
    // The double has to be in place before the menu opens the dialog, because the browser's
    // allowed extensions come from its list.
    IOC::Register<Models::IImporterModel>(&importer);
    Start({.windows = {.customWindows = {ImportFileTemplates::ImportFileWindow()}}});
    MenuFile::ImportFromFile();
    dialog = VornEngine::FindFirst<ImportFileDialog>();
    ASSERT_NE(dialog, nullptr);
    Tick();
    frame = dialog->m_parentDialog.Get();
    ASSERT_NE(frame, nullptr);
    frame->Closed.Subscribe([this](UIControls::Dialog*, std::optional<bool> result) { closedWith = result; });
    browser = dialog->m_fileBrowser.Get();
    browser->SetCurrentDir(root);
  }
  void TearDown() override {
    // The container was given the address of a fixture member, so it is taken out before the
    // fixture goes away.
    IOC::Unregister<Models::IImporterModel>(&importer);
    ShellTest::TearDown();
  }
  // Typing alone starts nothing; the close request with true stands for OK. The dialog can hold
  // that close back, so the frame may still be open on return.
  void PressOk(const std::string& typed) {
    browser->SetText(typed);
    frame->Close(std::optional<bool>(true));
  }
  // The frame's OK caption ("Open" or "Import"; Cancel reads "Cancel").
  std::string OkText() const {
    // The button is found by its caption, not by its place in the frame. If neither caption is
    // there the result is empty, which no test expects, so a renamed button fails the comparison.
    for (auto* button : frame->SceneObject()->GetComponentsInChildren<VornEngine::UI::Button>())
      if (auto* label = button->SceneObject()->GetComponentInChildren<VornEngine::UI::TyxoVui>())
        if (label->Text() == "Open" || label->Text() == "Import") return label->Text();
    return {};
  }
  // The texts of every open frame but the dialog's.
  std::vector<std::string> OtherFrameTexts() const {
    std::vector<std::string> texts;
    for (UIControls::Dialog* other : VornEngine::FindAll<UIControls::Dialog>()) {
      // A frame queued for destruction can still be found by the search, and its labels would
      // otherwise be taken for a message on screen.
      if (other == frame || other->SceneObject()->IsDestroyQueued()) continue;
      for (auto* label : other->SceneObject()->GetComponentsInChildren<VornEngine::UI::TyxoVui>())
        texts.push_back(label->Text());
    }
    return texts;
  }
  bool Busy() const { return IOC::Resolve<QvCommon::IQvE>()->IsBusy(); }

  DaRevadi::Testing::ImporterModelDouble importer;
  std::string root;
  ImportFileDialog* dialog = nullptr;
  UIControls::Dialog* frame = nullptr;
  FileBrowser* browser = nullptr;
  // The outer optional stays empty until the frame raises Closed; the inner one is the result it
  // closed with, which may itself be empty.
  std::optional<std::optional<bool>> closedWith;
};

TEST_F(ImportFileDialogTest, TheFileMenuOpensItWithTheImportersExtensionsAndOkFollowsTheChoice) {
  EXPECT_EQ(dialog->WindowType(), QvCommon::RuntimeWindowType::ImportFile);
  EXPECT_EQ(browser->AllowedExt(), std::vector<std::string>{".txt"});
  EXPECT_EQ(OkText(), "Open");
  // The event is raised by hand, so only the dialog's answer to a selection is tested: a file
  // turns the caption to "Import", a folder turns it back to "Open".
  browser->SelectionChanged.Raise(std::optional<std::string>(root + "/photo.txt"));
  EXPECT_EQ(OkText(), "Import");
  browser->SelectionChanged.Raise(std::optional<std::string>(root + "/sub"));
  EXPECT_EQ(OkText(), "Open");
}

TEST_F(ImportFileDialogTest, OkEntersAFolderAndImportsAFileThenCloses) {
  PressOk(root + "/sub");
  Tick();
  EXPECT_EQ(browser->CurrentDir(), root + "/sub");
  EXPECT_TRUE(importer.imports.empty());
  EXPECT_FALSE(closedWith);

  PressOk(root + "/photo.txt");
  // The double records path, space, extension, so "photo.txt .txt" shows that the dialog passed on
  // the extension along with the path.
  EXPECT_EQ(importer.imports, std::vector<std::string>{root + "/photo.txt .txt"});
  EXPECT_TRUE(Busy());
  EXPECT_FALSE(closedWith) << "the frame waits for the import";
  importer.pending.SetResult();
  ASSERT_TRUE(TickUntil([&] { return closedWith.has_value(); }, 10));
  EXPECT_FALSE(Busy());
  // The outer value is set and the inner one is empty: the frame did close, but with no result,
  // although OK was pressed with true.
  EXPECT_EQ(closedWith, std::optional<std::optional<bool>>(std::optional<bool>()));
}

TEST_F(ImportFileDialogTest, ADoubleClickImportsAndAFailureIsToldWhileTheDialogStays) {
  browser->DoubleClick.Raise(root + "/photo.txt");
  ASSERT_EQ(importer.imports.size(), 1u);
  // This must follow the start of the import, since each ImportAsync call replaces the pending
  // source and a failure set earlier would be lost.
  importer.pending.SetException(std::make_exception_ptr(VornEngine::InvalidDataException("damaged header")));
  ASSERT_TRUE(TickUntil([&] { return !Busy(); }, 10));
  Tick();
  EXPECT_FALSE(Busy());
  EXPECT_FALSE(closedWith);
  const std::vector<std::string> texts = OtherFrameTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Unable to import " + root + "/photo.txt\ndamaged header"),
            texts.end());
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "Unable to import"));
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing

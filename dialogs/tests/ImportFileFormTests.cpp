// The import-file dialog's view-model form in a dialog frame over a folder of the test's data folder holding an
// importable file and a sub-folder; the importer model is a double and message boxes go to the recording manager.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "dialogs/FileBrowser.h"
#include "dialogs/FileDialogViewTemplates.h"
#include "dialogs/ImportFileViewModel.h"
#include "dialogs/tests/ImporterModelDouble.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "platform/device/Files.h"
#include "platform/engine/SceneObject.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/DialogManager.h"
#include "ui_controls/DockTemplates.h"
#include "ui_controls/tests/DockPanelFixture.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

using Files = ::Device::Files;
using QvCommon::IOC;

// The form is built by its template and shown in a frame made by a dialog manager. Busy is not
// checked here; the tests look at the recorded messages and at how the frame closes.
class ImportFileFormTest : public UIControls::Testing::DockPanelTest {
 protected:
  void SetUp() override {
    DockPanelTest::SetUp();
    // Both doubles are registered before the form is created, so its extension and icon lists and
    // its messages go through them from the first frame on.
    IOC::Register<QvCommon::IWindowManager>(&windows);
    IOC::Register<Models::IImporterModel>(&importer);
    manager = UIControls::DockTemplates::CreateDialogManager(panel);
    root = Files::GetFullPath(DataFolder().string()) + "/app";
    Files::CreateDirectory(root + "/sub");
    Files::WriteAllText(root + "/photo.txt", "pixels");

    VornEngine::UI::RectTransform* content = NewContent("Content");
    // The template puts the browser and the view model on the content's own object, which is why
    // both are fetched from there next.
    FileDialogViewTemplates::AddImportFile(*content);
    browser = content->SceneObject()->GetComponent<FileBrowser>();
    browser->SetRootDir(root);
    viewModel = content->SceneObject()->GetComponent<ImportFileViewModel>();
    UIControls::DialogManager::Request request;
    request.header = "Import";
    request.okText = "OK";
    request.cancelAction = [](UIControls::Dialog*, UIControls::DialogCancelArgs&) {};
    frame = manager->ShowComplexDialog(request, content, {200, 100, 480, 320, false});
    // Subscribed before the first tick, so that no close can go unrecorded.
    frame->Closed.Subscribe([this](UIControls::Dialog*, std::optional<bool> result) { closedWith = result; });
    Tick();
    // The parent dialog view model is read after a tick has let the form and its frame run
    // together.
    parent = viewModel->ParentDialog();
  }
  void TearDown() override {
    IOC::Unregister<Models::IImporterModel>(&importer);
    IOC::Unregister<QvCommon::IWindowManager>(&windows);
    DockPanelTest::TearDown();
  }
  // OK is sent to the frame, not to the view model, so the link between the two is tested as well.
  // The tick lets the form act on it before the test looks.
  void PressOk(const std::string& typed) {
    browser->SetText(typed);
    frame->Close(UIControls::DialogResult::OK);
    Tick();
  }
  // Reads the caption from the settings the view model fills, not from the button on screen.
  std::string OkText() const { return parent->DialogSettings()->OkText; }

  QvCommon::Testing::RecordingWindowManager windows;
  DaRevadi::Testing::ImporterModelDouble importer;
  UIControls::DialogManager* manager = nullptr;
  UIControls::Dialog* frame = nullptr;
  FileBrowser* browser = nullptr;
  ImportFileViewModel* viewModel = nullptr;
  std::shared_ptr<DialogViewModel> parent;
  std::string root;
  // Empty until Closed is raised; then it holds the frame's result, which is an optional of its
  // own.
  std::optional<std::optional<bool>> closedWith;
};

TEST_F(ImportFileFormTest, TheImportersListsReachTheBrowserAndOkFollowsThePath) {
  EXPECT_EQ(browser->AllowedExt(), std::vector<std::string>{".txt"});
  ASSERT_EQ(browser->Icons().size(), 1u);
  // The double's only icon is null, yet the browser must still get an entry for it, paired with
  // the extension at the same place in the list.
  EXPECT_EQ(browser->Icons()[0].Ext, ".txt");
  EXPECT_EQ(OkText(), "Open");
  EXPECT_EQ(parent->DialogSettings()->CancelText, "Cancel");
  // Setting the text must reach the view model's Path, and the caption is then chosen from that
  // path: "Import" for the file, "Open" for the folder.
  browser->SetText(root + "/photo.txt");
  EXPECT_EQ(viewModel->Path(), root + "/photo.txt");
  EXPECT_EQ(OkText(), "Import");
  browser->SetText(root + "/sub");
  EXPECT_EQ(OkText(), "Open");
}

TEST_F(ImportFileFormTest, OkEntersAFolderThenImportsAFileAndCloses) {
  PressOk(root + "/sub");
  EXPECT_EQ(browser->CurrentDir(), root + "/sub");
  EXPECT_TRUE(importer.imports.empty());
  // OK on a folder is used up by entering it: nothing is imported and the frame stays, so the next
  // OK works in the same dialog.
  EXPECT_FALSE(closedWith);

  PressOk(root + "/photo.txt");
  EXPECT_EQ(importer.imports, std::vector<std::string>{root + "/photo.txt .txt"});
  EXPECT_FALSE(closedWith) << "the frame waits for the import";
  importer.pending.SetResult();
  ASSERT_TRUE(TickUntil([&] { return closedWith.has_value(); }, 10));
  // The frame closes with false even though OK was pressed, because that first close was held back
  // and a second one follows the import.
  EXPECT_EQ(*closedWith, std::optional<bool>(false));
}

TEST_F(ImportFileFormTest, ADoubleClickImportsAndAFailureIsToldWhileTheDialogStays) {
  browser->DoubleClick.Raise(root + "/photo.txt");
  ASSERT_EQ(importer.imports.size(), 1u);
  // Set only once the import runs, because ImportAsync puts a new pending source in place of the
  // old one.
  importer.pending.SetException(std::make_exception_ptr(VornEngine::InvalidDataException("damaged header")));
  Tick(3, 1.0f / 30.0f);
  EXPECT_FALSE(closedWith);
  // Exactly one message: a failure must not be told twice, nor close the frame.
  ASSERT_EQ(windows.messages.size(), 1u);
  EXPECT_EQ(windows.messages[0], (std::vector<std::string>{"Error", "Unable to import " + root + "/photo.txt\ndamaged header"}));
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "Unable to import"));
}

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels

// The import-from-address view model on the editor shell, driven through its parent dialog view model; the importer
// model is a double, web addresses are served by the local test server.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "dialogs/MobileImporterViewModel.h"
#include "dialogs/tests/ImporterModelDouble.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/device/Files.h"
#include "platform/device/WebDownload.h"
#include "platform/engine/Application.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/TyxoVui.h"
#include "testing/LocalHttpServer.h"
#include "ui_controls/Dialog.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

using Files = ::Device::Files;
using QvCommon::IOC;

TEST(MobileImporterExtensionTest, TheLastSegmentsExtensionOrGltf) {
  // Only the last path segment counts, without its query and fragment. "photo.JPG?size=2#top" is
  // cut to "photo.JPG" and gives ".jpg" in lower case; in "v1.2/model?name=x.obj" both dots lie
  // outside the segment "model", so the default ".gltf" is used. A bare host has no segment, so
  // ".org" is not taken for an extension, and the lone dot of "c." counts as none.
  const std::pair<std::string, std::string> cases[] = {
      {"https://example.org/models/ship", ".gltf"},
      {"https://example.org/a/photo.JPG?size=2#top", ".jpg"},
      {"https://example.org/v1.2/model?name=x.obj", ".gltf"},
      {"https://example.org", ".gltf"},
      {"/data/app/a.b/c.OBJ", ".obj"},
      {"/data/app/c.", ".gltf"},
  };
  for (const auto& [address, ext] : cases) {
    SCOPED_TRACE(address);
    EXPECT_EQ(MobileImporterViewModel::ExtensionOf(address), ext);
  }
}

class MobileImporterTest : public Testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    IOC::Register<Models::IImporterModel>(&importer);
    ::Device::WebDownload::SetLocalAddressesAllowed(true);
    Start();
    // The view model sits on a plain object with no frame around it; the tests press OK through
    // its parent dialog view model instead.
    viewModel = VornEngine::SceneObject::Create("Importer")->AddComponent<MobileImporterViewModel>();
    Tick();
    parent = viewModel->ParentDialog();
    parent->PropertyChanged().Subscribe(
        [this](::Binding::INotifyPropertyChanged*, const ::Binding::PropertyChangedEventArgs& args) {
          // With no frame to raise Closed, a change of the parent's Result counts as the closing,
          // whatever value it holds.
          if (args.PropertyName == "Result") closedWith = parent->Result();
        });
  }
  void TearDown() override {
    ::Device::WebDownload::SetLocalAddressesAllowed(false);
    IOC::Unregister<Models::IImporterModel>(&importer);
    ShellTest::TearDown();
  }
  bool Busy() const { return IOC::Resolve<QvCommon::IQvE>()->IsBusy(); }
  // Downloads run on a worker in real time.
  bool TickUntil(const std::function<bool()>& done) {
    // The condition is tested before each sleep, so one already met returns at once. Otherwise it
    // gives up after 2000 rounds of 5 ms, at least ten seconds, and the last check decides the
    // result.
    for (int i = 0; i < 2000 && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Tick();
    }
    return done();
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (UIControls::Dialog* frame : VornEngine::FindAll<UIControls::Dialog>())
      for (auto* label : frame->SceneObject()->GetComponentsInChildren<VornEngine::UI::TyxoVui>())
        texts.push_back(label->Text());
    return texts;
  }
  // A label must equal the text in full; a part of it is not enough.
  bool Told(const std::string& text) const {
    const std::vector<std::string> texts = MessageTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  Testing::ImporterModelDouble importer;
  Tavrin::Testing::LocalHttpServer server;
  MobileImporterViewModel* viewModel = nullptr;
  std::shared_ptr<DialogViewModel> parent;
  std::optional<std::optional<bool>> closedWith;
};

TEST_F(MobileImporterTest, OkFollowsThePathAndTheDialogClosesAsAFileImportStarts) {
  EXPECT_EQ(parent->DialogSettings()->OkText, "Import");
  EXPECT_FALSE(parent->DialogSettings()->IsOkInteractable);
  viewModel->SetPath("x");
  EXPECT_TRUE(parent->DialogSettings()->IsOkInteractable);
  viewModel->SetPath("");
  EXPECT_FALSE(parent->DialogSettings()->IsOkInteractable);

  const std::string file = VornEngine::Application::DataFolder() + "/ship";
  Files::WriteAllText(file, "mesh");
  // The file name has no extension, so the importer must be handed the default ".gltf".
  viewModel->SetPath(file);
  parent->OnOk();
  // The dialog has its result while the import is still pending; only busy lasts until the double
  // completes.
  EXPECT_TRUE(closedWith) << "closed before the import ends";
  EXPECT_EQ(importer.imports, std::vector<std::string>{file + " .gltf"});
  EXPECT_TRUE(Busy());
  importer.pending.SetResult();
  EXPECT_TRUE(TickUntil([&] { return !Busy(); }));
}

TEST_F(MobileImporterTest, AnAddressIsDownloadedIntoTheDataFolderAndTheCopyRemovedAfterTheImport) {
  viewModel->SetPath(server.Url("/body"));
  // Import is called directly, not through OK, so that the test holds the task and can follow it
  // to its end.
  VornEngine::Task<> task = viewModel->Import();
  ASSERT_TRUE(TickUntil([&] { return !importer.imports.empty(); }));
  // The record is path, space, extension, so the path is what comes before the first space. This
  // needs a data folder whose path has no space.
  const std::string copy = importer.imports[0].substr(0, importer.imports[0].find(' '));
  EXPECT_EQ(importer.imports[0], copy + " .gltf");
  EXPECT_TRUE(copy.starts_with(VornEngine::Application::DataFolder() + "/import-downloads/"));
  EXPECT_TRUE(copy.ends_with("/body.gltf"));
  // The copy is read while the import is pending, the time during which it has to exist.
  EXPECT_EQ(Files::ReadAllText(copy), "hello");
  importer.pending.SetResult();
  ASSERT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
  // A failed task is completed too, so this turns a failure into a test error before the clean-up
  // is checked.
  task.ThrowIfFailed();
  EXPECT_FALSE(Files::FileExists(copy));
  EXPECT_FALSE(Busy());
}

TEST_F(MobileImporterTest, EveryFailureIsToldWithThePathAndPassedOnWithBusyCleared) {
  struct Case {
    std::string path;
    std::string message;
  };
  // One case for each stage: the server refuses the download, the scheme is not supported, the
  // local path lies outside the data folder.
  const Case cases[] = {
      {server.Url("/missing"), "HTTP 404"},
      {"ftp://example.org/a.obj", "Only http and https addresses can be imported: ftp"},
      {"/etc/hostname", "Only files in the app's data folder can be imported"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    viewModel->SetPath(c.path);
    VornEngine::Task<> task = viewModel->Import();
    ASSERT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsFaulted());
    (void)task.Exception();
    EXPECT_FALSE(Busy());
    // Messages of earlier cases may still be open, so the path within the text is what ties a
    // message to its own case.
    EXPECT_TRUE(Told("Unable to import " + c.path + "\n" + c.message));
    EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "Unable to import " + c.path));
  }
  // Checked after the loop: not one of the failures may get as far as the importer.
  EXPECT_TRUE(importer.imports.empty());
}

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels

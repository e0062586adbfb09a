// Saving and importing in the editing scene as the app builds it, with the real document service: the saving
// indicator turns while a save writes, a write that fails is said and retried, and a damaged document or an OBJ too
// large picked for import is refused with a toast.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/documents/StateSaver.h"
#include "app/editing_screen/PlykitCustom.h"
#include "app/main_scene/MainScene.h"
#include "app/main_scene/tests/MainAppTest.h"
#include "core/SaveIndicator.h"
#include "core/Toast.h"
#include "core/IRuntimeUndo.h"
#include "platform/device/Files.h"
#include "platform/device/PickedFile.h"
#include "platform/device/RecordingFilePicker.h"
#include "platform/device/Services.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/formats/ObjReader.h"
#include "platform/graphics/Renderer.h"

namespace Tavrin {
namespace {

namespace fs = std::filesystem;
using Arbelt::PlykitIntegration::PKMesh;

class MainSceneSavingTest : public Testing::MainAppTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenMain();
    screen = VornEngine::FindFirst<PlykitCustom>();
    ASSERT_NE(screen, nullptr);
    m_toasts = Arbelt::QvCommon::Toast::Taken.Subscribe(
        [this](std::string_view text) { toasts.emplace_back(text); });
  }
  void TearDown() override {
    m_toasts.Disconnect();
    EngineTest::TearDown();
  }
  bool Toasted(const std::string& text) const {
    for (const std::string& shown : toasts) {
      if (shown.find(text) != std::string::npos) return true;
    }
    return false;
  }
  PlykitCustom* screen = nullptr;
  std::vector<std::string> toasts;

 private:
  VornEngine::Connection m_toasts;
};

TEST_F(MainSceneSavingTest, TheIndicatorTurnsWhileTheSaveButtonsSaveWrites) {
  bool shownWhileWriting = false;
  auto real = StateSaver::TestHooks().writeFile;
  StateSaver::TestHooks().writeFile = [&](const fs::path& file, std::string_view bytes,
                                          const VornEngine::AtomicWriteOptions& options) {
    if (file.extension() == ".tavm") shownWhileWriting = Arbelt::QvCommon::SaveIndicator::Shown();
    return real(file, bytes, options);
  };
  ASSERT_TRUE(Arbelt::QvCommon::SaveIndicator::Instance);
  screen->SaveButton();
  ASSERT_TRUE(TickUntil([] { return Device::Files::FileExists(StateSaver::GetFilename()) &&
                                    StateSaver::LiveSaveThreads() == 0; }, 60, kFrame));
  EXPECT_TRUE(shownWhileWriting);
  Tick(2, kFrame);
  EXPECT_FALSE(Arbelt::QvCommon::SaveIndicator::Shown());
  EXPECT_TRUE(Toasted("Save Complete"));
}

// The folder gone under the autosave's thread: the user is told, the edits stay owed, and the next countdown writes
// them once the folder is back.
TEST_F(MainSceneSavingTest, AnAutosaveThatCannotWriteIsSaidAndTriedAgain) {
  const std::string file = StateSaver::GetFilename();
  const fs::path folder = fs::path(file).parent_path();
  auto real = StateSaver::TestHooks().writeFile;
  StateSaver::TestHooks().writeFile = [&](const fs::path& target, std::string_view bytes,
                                          const VornEngine::AtomicWriteOptions& options) {
    if (target.extension() == ".tavm") fs::remove_all(folder);
    return real(target, bytes, options);
  };
  // A new document is armed from the start; an edit arms it as well.
  editor->Undo()->StateChanged().Raise();
  ASSERT_TRUE(TickUntil([this] { return Toasted("Unable to save: No such file or directory"); }, 120, 0.25f));
  TakeAllLogs(VornEngine::LogType::Error);
  Tick(2, kFrame);
  EXPECT_TRUE(screen->triggerAutoSave);
  EXPECT_FALSE(fs::exists(file));

  StateSaver::TestHooks().writeFile = real;
  fs::create_directories(folder);
  ASSERT_TRUE(TickUntil([&] { return fs::exists(file) && StateSaver::LiveSaveThreads() == 0; }, 120, 0.25f));
  EXPECT_TRUE(StateSaver::GetTimeSinceLastModified() != "");
  Tick(2, kFrame);
  EXPECT_FALSE(screen->triggerAutoSave);
}

TEST_F(MainSceneSavingTest, ADamagedDocumentPickedForImportIsRefusedWithAToast) {
  const std::size_t before = Cubes().size();
  Device::PickedFile picked;
  picked.Name = "Damaged.tavm";
  picked.Extension = "tavm";
  picked.Text = R"({"State":{"Box~1":{"Positions":[{"x":0,"y":0,"z":0}],"Faces":[{"Indexes":[0,1,2]}]}}})";
  screen->ImportTavm(picked);
  Tick(kFrame);
  TakeAllLogs(VornEngine::LogType::Error);
  EXPECT_TRUE(Toasted("Unable to import document"));
  EXPECT_EQ(Cubes().size(), before);
}

// An OBJ past the triangles an import takes is refused from a count of its lines, before anything is built.
TEST_F(MainSceneSavingTest, AnObjPastTheTriangleLimitIsRefusedBeforeItIsBuilt) {
  const std::size_t before = Cubes().size();
  std::string text = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
  text.reserve(text.size() + 8 * (Formats::ObjReader::MAX_TRIANGLES + 1));
  for (std::uint64_t i = 0; i <= Formats::ObjReader::MAX_TRIANGLES; ++i) text += "f 1 2 3\n";
  Device::PickedFile picked;
  picked.Name = "Huge.obj";
  picked.Extension = "obj";
  picked.Bytes.assign(text.begin(), text.end());
  screen->ImportObj(picked);
  Tick(5, kFrame);
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "triangles, more than the 10000000"));
  EXPECT_TRUE(Toasted("Unable to import Huge.obj: OBJ: the model has"));
  EXPECT_TRUE(Toasted("more than the 10000000"));
  EXPECT_FALSE(Arbelt::QvCommon::Toast::LongRunningTaskRunning());
  EXPECT_EQ(Cubes().size(), before);
}

// Each import, through a model or a document, says what came in, lands beside what is there (not on the import
// before it), and is selected and framed; one undo takes a model's import away whole.
TEST_F(MainSceneSavingTest, EachImportIsAnnouncedSetBesideTheOthersSelectedAndFramed) {
  const std::string box =
      "v -1 -1 -1\nv 1 -1 -1\nv 1 1 -1\nv -1 1 -1\nv -1 -1 1\nv 1 -1 1\nv 1 1 1\nv -1 1 1\n"
      "f 1 2 3 4\nf 5 8 7 6\nf 1 5 6 2\nf 2 6 7 3\nf 3 7 8 4\nf 5 1 4 8\n";
  Device::PickedFile model;
  model.Name = "box.obj";
  model.Extension = "obj";
  model.Bytes.assign(box.begin(), box.end());
  const auto boxOf = [](PKMesh* mesh) {
    return mesh->SceneObject()->GetComponent<VornEngine::Renderer>()->Bounds();
  };
  const auto importAndCheck = [&](const std::function<void()>& import, const std::string& toast) {
    const std::vector<PKMesh*> before = Cubes();
    toasts.clear();
    import();
    Tick(30, kFrame);
    const std::vector<PKMesh*> after = Cubes();
    ASSERT_EQ(after.size(), before.size() + 1);
    PKMesh* added = nullptr;
    for (PKMesh* mesh : after)
      if (std::find(before.begin(), before.end(), mesh) == before.end()) added = mesh;
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(Toasted(toast)) << toast;
    for (PKMesh* other : before) EXPECT_FALSE(boxOf(added).Intersects(boxOf(other))) << "lands beside the others";
    EXPECT_EQ(editor->Selection()->ActiveGameObject(), added->SceneObject());
    ASSERT_TRUE(screen->SceneComponent);
    EXPECT_LT((screen->SceneComponent->Pivot() - boxOf(added).center).SqrMagnitude(), 0.01f) << "framed";
  };
  importAndCheck([&] { screen->ImportObj(model); }, "Imported box.obj: 1 object");
  importAndCheck([&] { screen->ImportObj(model); }, "Imported box.obj: 1 object");
  editor->Undo()->Undo();
  EXPECT_EQ(Cubes().size(), 1u) << "the second import undone in one step";

  ASSERT_TRUE(StateSaver::SaveState(false, true, false));
  Device::PickedFile document;
  document.Name = "boxes.tavm";
  document.Extension = "tavm";
  document.Text = Device::Files::ReadAllText(StateSaver::GetFilename());
  importAndCheck([&] { screen->ImportTavm(document); }, "Imported boxes.tavm: 1 object");
}

// Without a program that shows a file chooser, Import says which is missing instead of doing nothing.
TEST_F(MainSceneSavingTest, WithoutAFileChooserImportNamesTheMissingProgram) {
  Device::RecordingFilePicker& picker = Device::Services::RecordedFilePicker();
  picker.ScriptUnavailable("no file chooser (zenity or kdialog) is installed");
  screen->Import();
  Tick(2, kFrame);
  EXPECT_TRUE(picker.Requests().empty());
  EXPECT_TRUE(Toasted("No file could be chosen: no file chooser (zenity or kdialog) is installed"));
  picker.ScriptUnavailable(std::nullopt);
}

}  // namespace
}  // namespace Tavrin

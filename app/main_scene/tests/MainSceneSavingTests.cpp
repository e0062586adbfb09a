// Saving and importing in the editing scene as the app builds it, with the real document service: the saving
// indicator turns while a save writes, a write that fails is said and retried, and a damaged document or an OBJ too
// large picked for import is refused with a toast.

#include <gtest/gtest.h>

#include <filesystem>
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
#include "platform/engine/Connection.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/formats/ObjReader.h"

namespace Tavrin {
namespace {

namespace fs = std::filesystem;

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

}  // namespace
}  // namespace Tavrin

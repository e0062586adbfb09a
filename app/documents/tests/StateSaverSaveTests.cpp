// Saving: when a save may run, what it writes and where, and that no failure, wait or concurrent save loses or
// damages a document.

#include <gmock/gmock.h>

#include <filesystem>
#include <mutex>

#include "app/documents/DocumentText.h"
#include "app/documents/UIRenderSettings.h"
#include "app/documents/tests/DocumentsTest.h"
#include "app/documents/tests/HeldWrite.h"
#include "app/editing_screen/PKMeshModifier.h"
#include "core/SaveIndicator.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WallClock.h"
#include "platform/formats/Png.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Shader.h"

namespace {

using namespace Tavrin;
using namespace Tavrin::Testing;
using ::testing::HasSubstr;
using VornEngine::LogType;
namespace fs = std::filesystem;

// The tests call StateSaver::SaveState, RenderThumbnail, SweepTempFiles and the file checks, then
// inspect the document, its picture, the toast, the log and the busy flag. SaveState takes
// autoSave, wait and thread; with thread set it returns once the write is started, so a test calls
// WaitForSaveThreads before it looks at results. Failures and timing are staged by replacing the
// writeFile, sleep and render functions in StateSaver::TestHooks(). Reading a toast or the
// failed-save mark also clears it, so the order of those checks matters. Saved parses the written
// file back for comparison.
class StateSaverSaveTest : public DocumentsTest {
 protected:
  // A file that does not parse fails the test but yields an empty document, so the caller goes on
  // without touching an empty optional. Callers should assert the size of State before indexing
  // into it.
  static MeshEditorStateSerializer Saved() {
    std::optional<MeshEditorStateSerializer> document = ReadDocument(ReadFile(Document()));
    EXPECT_TRUE(document);
    return document.value_or(MeshEditorStateSerializer());
  }
};

TEST_F(StateSaverSaveTest, AManualSaveWritesTheSceneTheThumbnailAndShowsSaveComplete) {
  // The name itself contains a tilde, so its key becomes "Wall~2~" plus the instance number, and
  // only the last tilde separates the two.
  VornEngine::SceneObject* second = Cube("Wall~2");
  VornEngine::SceneObject* first = Cube("Box");
  second->GetComponent<VornEngine::Renderer>()->SetSharedMaterial(Palette().materials[1]);
  VornEngine::SceneObject* hidden = Cube("Hidden");
  // Inactive objects belong to the document as well, which is why three entries are expected
  // below.
  hidden->SetActive(false);
  VornEngine::SceneObject::Create("Plain");  // not editable: left out
  UIRenderSettings::ppSettings.bloomIntensity = 3;

  EXPECT_TRUE(StateSaver::SaveState(false, true, false));
  EXPECT_FALSE(StateSaver::FileProcessInProgress);
  EXPECT_EQ(TakeToast(), "Save Complete");
  EXPECT_FALSE(fs::exists(Document() + ".temp"));

  MeshEditorStateSerializer saved = Saved();
  ASSERT_EQ(saved.State.size(), 3u);
  // In ascending instance number of the objects.
  std::vector<std::pair<int, std::string>> expected;
  for (VornEngine::SceneObject* object : {second, first, hidden}) {
    expected.emplace_back(object->InstanceId(), object->Name() + "~" + std::to_string(object->InstanceId()));
  }
  // Instance numbers differ between objects, so the pair's first member alone decides the order
  // and the names never do.
  std::sort(expected.begin(), expected.end());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(saved.State[i].first, expected[i].second);
  EXPECT_EQ(saved.Materials.size(), 2u);
  EXPECT_EQ(saved.Materials[1].Name, "Brick");
  EXPECT_EQ(saved.PostProcessingSettings->bloomIntensity, 3);
  for (const auto& [key, mesh] : saved.State) {
    // The two lists run in parallel, one texture coordinate for each position; a load refuses a
    // mesh where the counts differ.
    EXPECT_EQ(mesh.Positions.size(), mesh.Textures.size());
    EXPECT_TRUE(mesh.RecordUV);
    // One palette index per mesh here: the wall was given the second material and has 1, the
    // others have 0.
    EXPECT_EQ(mesh.MaterialPaletteIndexes, std::vector<int>{key.starts_with("Wall~2~") ? 1 : 0}) << key;
  }
  EXPECT_NE(first->GetComponent<PKMeshModifier>(), nullptr);

  const std::string png = ReadFile(Document() + ".png");
  Formats::PngInfo info = Formats::Png::ReadInfo(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
  EXPECT_EQ(info.Width, 256u);
  EXPECT_EQ(info.Height, 256u);
  // Readable as its document is, by whatever copies or backs up the folder.
  EXPECT_EQ(fs::status(Document() + ".png").permissions(), fs::status(Document()).permissions());
}

TEST_F(StateSaverSaveTest, SkipRulesWriteNothingAndHideTheIndicator) {
  Cube();
  struct Case {
    const char* name;
    bool autoSave;
    std::function<void()> set;
    std::function<void()> unset;
  };
  // The autosave flag is tried with an autosave because it does not hold back a manual save. The
  // busy case passes wait as false, so the save is skipped instead of waiting for its turn.
  const Case cases[] = {
      {"saving off", false, [] { StateSaver::DoNotSave = true; }, [] { StateSaver::DoNotSave = false; }},
      {"autosave off", true, [] { StateSaver::DoNotAutoSave = true; }, [] { StateSaver::DoNotAutoSave = false; }},
      {"file busy", true, [] { StateSaver::FileProcessInProgress = true; },
       [] { StateSaver::FileProcessInProgress = false; }},
      {"long task", false, [] { Arbelt::QvCommon::Toast::StartLongRunningTask(); },
       [] { Arbelt::QvCommon::Toast::EndLongRunningTask(); }},
  };
  for (const Case& c : cases) {
    c.set();
    EXPECT_FALSE(StateSaver::SaveState(c.autoSave, false, false)) << c.name;
    EXPECT_FALSE(fs::exists(Document())) << c.name;
    EXPECT_FALSE(Arbelt::QvCommon::SaveIndicator::Shown()) << c.name;
    // Undone before the next case, so that each case is blocked by its own rule and not by a
    // leftover one.
    c.unset();
  }
  // Saving off with a wait returns at once when no other save runs.
  StateSaver::TestHooks().sleep = [](auto) { ADD_FAILURE() << "slept"; };
  StateSaver::DoNotSave = true;
  StateSaver::SaveState(false, true, false);
  EXPECT_FALSE(fs::exists(Document()));
}

TEST_F(StateSaverSaveTest, TheSizeRuleStartsAtExactly25MiBAndShowsItsDialogOncePerScene) {
  const std::string file = Document();
  // One byte under the limit, 26,214,399 bytes; the resize below adds the single byte that reaches
  // it. The content is only filler, since the rule looks at the size.
  WriteFile(file, std::string(StateSaver::SIZE_THRESHOLD_BYTES - 1, ' '));
  EXPECT_FALSE(StateSaver::FileGreaterThanThreshold(file));
  fs::resize_file(file, StateSaver::SIZE_THRESHOLD_BYTES);
  EXPECT_TRUE(StateSaver::FileGreaterThanThreshold(file));
  EXPECT_EQ(DialogText(),
            "Because of file size, autosave has been disabled.  You can override this, by re-enabling autosave in "
            "the main file menu.");
  // Emptied so that the empty text after the next call proves the dialog was not shown a second
  // time, though the answer is still true.
  ClearDialog();
  EXPECT_TRUE(StateSaver::FileGreaterThanThreshold(file));
  EXPECT_EQ(DialogText(), "");
  // A missing file counts as small, so a first autosave is not held back.
  EXPECT_FALSE(StateSaver::FileGreaterThanThreshold(file + ".missing"));

  Cube();
  // An autosave of the large document turns autosave off and writes nothing.
  EXPECT_FALSE(StateSaver::SaveState(true, false, false));
  // The flag, not only the size check, now holds back later autosaves.
  EXPECT_TRUE(StateSaver::DoNotAutoSave);
  EXPECT_EQ(fs::file_size(file), StateSaver::SIZE_THRESHOLD_BYTES);
  // A manual save still writes.
  StateSaver::SaveState(false, false, false);
  EXPECT_TRUE(ReadDocument(ReadFile(file)));
  TakeToast();

  // With autosave forced back on, the size rule no longer applies.
  WriteFile(file, std::string(StateSaver::SIZE_THRESHOLD_BYTES, ' '));
  // The large autosave above left this flag set, and it would stop the save before ForceAutoSave
  // could matter.
  StateSaver::DoNotAutoSave = false;
  StateSaver::ForceAutoSave = true;
  StateSaver::SaveState(true, false, false);
  EXPECT_TRUE(ReadDocument(ReadFile(file)));
  EXPECT_EQ(TakeToast(), "");  // an autosave shows no toast
}

TEST_F(StateSaverSaveTest, EachFailingFileStepLeavesTheOldDocumentAndFreesTheService) {
  Cube();
  StateSaver::SaveState(false, false, false);
  TakeToast();
  const std::string before = ReadFile(Document());
  // Makes the scene differ from the file, so any write that slipped through would change the bytes
  // compared below.
  Cube("Later");
  for (const char* step : {"cannot write", "cannot flush", "cannot replace the file"}) {
    // Without the reset, "real" would be the failing function of the previous step instead of the
    // actual writer.
    StateSaver::ResetHooks();
    auto real = StateSaver::TestHooks().writeFile;
    // Captures by value, because the function stays installed after this loop body ends and may
    // run on the save thread.
    StateSaver::TestHooks().writeFile = [step, real](const fs::path& file, std::string_view bytes,
                                                     const VornEngine::AtomicWriteOptions& options)
        -> std::optional<VornEngine::AtomicWriteError> {
      // For the picture the extension is ".png", since only the last part of "name.tavm.png"
      // counts, so this fails the document alone.
      if (file.extension() == ".tavm") return VornEngine::AtomicWriteError{EIO, step};
      return real(file, bytes, options);
    };
    for (bool thread : {false, true}) {
      // A write that failed on the main thread answers false; one handed to its thread was started.
      EXPECT_EQ(StateSaver::SaveState(false, false, thread), thread) << step;
      // The outcome of a background write is settled only when its thread is done; the log, flag
      // and toast checks must come after this.
      ASSERT_TRUE(WaitForSaveThreads());
      EXPECT_TRUE(TakeLog(LogType::Error, step)) << step;
      EXPECT_FALSE(StateSaver::FileProcessInProgress) << step;
      EXPECT_FALSE(Arbelt::QvCommon::SaveIndicator::Shown()) << step;
      EXPECT_EQ(ReadFile(Document()), before) << step;
      // Said, and owed once until a save writes the document.
      EXPECT_THAT(TakeToast(), HasSubstr("Unable to save: ")) << step;
      EXPECT_TRUE(StateSaver::TakeFailedSave()) << step;
      EXPECT_FALSE(StateSaver::TakeFailedSave()) << step;
    }
  }
}

// The thumbnail follows the document: a disk too full for the document leaves the old picture, so the start screen
// never shows edits the document does not hold; a picture that cannot be written after the document leaves the
// save done.
TEST_F(StateSaverSaveTest, TheThumbnailIsWrittenOnlyAfterTheDocument) {
  Cube();
  StateSaver::SaveState(false, false, false);
  TakeToast();
  auto real = StateSaver::TestHooks().writeFile;
  std::vector<std::string> written;
  // The hook appends from the main thread in one round and from the save thread in the other.
  std::mutex writes;
  // Makes writes fail for one extension only. Each attempt is recorded before it may fail, so
  // "written" lists what was tried and in which order, not what succeeded. The extension is copied
  // because the installed function outlives this call.
  auto fullFor = [&](const char* extension) {
    StateSaver::TestHooks().writeFile = [&, extension](const fs::path& file, std::string_view bytes,
                                                       const VornEngine::AtomicWriteOptions& options)
        -> std::optional<VornEngine::AtomicWriteError> {
      {
        std::lock_guard lock(writes);
        written.push_back(file.extension().string());
      }
      if (file.extension() == extension) return VornEngine::AtomicWriteError{ENOSPC, "cannot write"};
      return real(file, bytes, options);
    };
  };
  for (bool thread : {false, true}) {
    SCOPED_TRACE(thread ? "on the save thread" : "on the main thread");
    const std::string document = ReadFile(Document());
    const std::string picture = ReadFile(Document() + ".png");
    Cube("Later");
    // Needs no lock, as no save thread is running at this point.
    written.clear();
    fullFor(".tavm");
    StateSaver::SaveState(true, false, thread);
    ASSERT_TRUE(WaitForSaveThreads());
    TakeLog(LogType::Error, "was not saved");
    // The reason comes from the error code ENOSPC, not from the step text "cannot write". The
    // failure of an autosave is shown too, although its success normally stays silent.
    EXPECT_EQ(TakeToast(), "Unable to save: No space left on device");
    EXPECT_TRUE(StateSaver::TakeFailedSave());
    // The picture was not even attempted, so it still matches the old document.
    EXPECT_EQ(written, std::vector<std::string>{".tavm"});
    EXPECT_EQ(ReadFile(Document()), document);
    EXPECT_EQ(ReadFile(Document() + ".png"), picture);

    written.clear();
    fullFor(".png");
    EXPECT_TRUE(StateSaver::SaveState(false, false, thread));
    ASSERT_TRUE(WaitForSaveThreads());
    // A lost picture is a warning and leaves nothing owed, because the edits themselves are on
    // disk.
    EXPECT_TRUE(TakeLog(LogType::Warning, "thumbnail"));
    EXPECT_EQ(TakeToast(), "Save Complete");
    EXPECT_FALSE(StateSaver::TakeFailedSave());
    EXPECT_EQ(written, (std::vector<std::string>{".tavm", ".png"}));
    // One cube from the start plus one "Later" per round: 2 in the main-thread round, 3 in the
    // thread round.
    EXPECT_EQ(Saved().State.size(), thread ? 3u : 2u);
    EXPECT_EQ(ReadFile(Document() + ".png"), picture);
  }
}

// After "Unable to save" the next save that writes says so, an autosave too, so the failure is not the last word;
// the autosaves after it are quiet again.
TEST_F(StateSaverSaveTest, AfterAFailureTheNextWrittenAutosaveShowsSaveComplete) {
  Cube();
  auto real = StateSaver::TestHooks().writeFile;
  bool full = false;
  StateSaver::TestHooks().writeFile = [&](const fs::path& file, std::string_view bytes,
                                          const VornEngine::AtomicWriteOptions& options)
      -> std::optional<VornEngine::AtomicWriteError> {
    // Read by whichever thread does the writing; the test changes the flag only after
    // WaitForSaveThreads, when no writer can be reading it.
    if (full) return VornEngine::AtomicWriteError{ENOSPC, "cannot write"};
    return real(file, bytes, options);
  };
  // Each round runs an autosave that fails, one that recovers and shows the toast, and one that is
  // silent again. It ends with nothing owed, so the second round starts from the same state as the
  // first.
  for (bool thread : {false, true}) {
    SCOPED_TRACE(thread ? "on the save thread" : "on the main thread");
    full = true;
    StateSaver::SaveState(true, false, thread);
    ASSERT_TRUE(WaitForSaveThreads());
    TakeLog(LogType::Error, "was not saved");
    EXPECT_EQ(TakeToast(), "Unable to save: No space left on device");
    full = false;
    EXPECT_TRUE(StateSaver::SaveState(true, false, thread));
    ASSERT_TRUE(WaitForSaveThreads());
    EXPECT_EQ(TakeToast(), "Save Complete");
    EXPECT_TRUE(StateSaver::SaveState(true, false, thread));
    ASSERT_TRUE(WaitForSaveThreads());
    EXPECT_EQ(TakeToast(), "");
  }
}

// A save handed to its thread is done only when its file is in place: the folder gone under it is said with the
// reason and leaves the edits owed, and the next save that writes settles them.
TEST_F(StateSaverSaveTest, ABackgroundSaveIntoAFolderThatIsGoneIsOwedUntilTheNextSaveWrites) {
  Cube();
  const fs::path folder = fs::path(Document()).parent_path();
  auto real = StateSaver::TestHooks().writeFile;
  StateSaver::TestHooks().writeFile = [&](const fs::path& file, std::string_view bytes,
                                          const VornEngine::AtomicWriteOptions& options) {
    // Removing the folder here, inside the write, puts the loss after SaveState has started the
    // thread. The real writer then meets a missing folder and returns its own error, which becomes
    // the toast's reason.
    if (file.extension() == ".tavm") fs::remove_all(folder);
    return real(file, bytes, options);
  };
  for (bool autoSave : {true, false}) {
    // True only means that the write was started; the failure shows up after the thread has ended.
    EXPECT_TRUE(StateSaver::SaveState(autoSave, false, true));
    ASSERT_TRUE(WaitForSaveThreads());
    EXPECT_TRUE(TakeLog(LogType::Error, "was not saved"));
    EXPECT_EQ(TakeToast(), "Unable to save: No such file or directory") << autoSave;
    EXPECT_FALSE(StateSaver::FileProcessInProgress);
    EXPECT_FALSE(Arbelt::QvCommon::SaveIndicator::Shown());
    EXPECT_FALSE(fs::exists(Document()));
    EXPECT_TRUE(StateSaver::TakeFailedSave());
    // The first call took the mark, so a second one finds nothing.
    EXPECT_FALSE(StateSaver::TakeFailedSave());
  }
  // Failed again, then written: nothing stays owed.
  EXPECT_TRUE(StateSaver::SaveState(true, false, true));
  ASSERT_TRUE(WaitForSaveThreads());
  TakeLog(LogType::Error, "was not saved");
  StateSaver::TestHooks().writeFile = real;
  // The folder is still gone and the writer does not create it, as the failures above show;
  // SaveState makes it again before the write begins.
  EXPECT_TRUE(StateSaver::SaveState(true, false, true));
  ASSERT_TRUE(WaitForSaveThreads());
  EXPECT_TRUE(ReadDocument(ReadFile(Document())));
  // The mark of the last failure was deliberately not taken, so it is the successful save that
  // cleared it.
  EXPECT_FALSE(StateSaver::TakeFailedSave());
}

TEST_F(StateSaverSaveTest, TheThumbnailFallsBackToSolidAndTheSceneIsRestoredEvenWhenRenderingFails) {
  VornEngine::SceneObject* parent = VornEngine::SceneObject::Create("Group");
  VornEngine::SceneObject* cube = Cube();
  cube->Transform()->SetParent(parent->Transform(), true);
  // Three kinds of child: a mirror object that stays visible in the picture, a helper that is
  // hidden for it, and one that is inactive from the start.
  VornEngine::SceneObject* mirror = VornEngine::SceneObject::Create("MirrorObject:X");
  mirror->Transform()->SetParent(cube->Transform(), true);
  VornEngine::SceneObject* helper = VornEngine::SceneObject::Create("Helper");
  helper->Transform()->SetParent(cube->Transform(), true);
  VornEngine::SceneObject* off = VornEngine::SceneObject::Create("Off");
  off->Transform()->SetParent(cube->Transform(), true);
  // Must still be inactive at the end, so restoring has to bring back each child's earlier state
  // and cannot simply activate them all.
  off->SetActive(false);

  bool sawArrangement = false;
  // Looks at the scene in the middle of rendering, the only moment when the temporary arrangement
  // exists: the cube sits directly under the thumbnail's root. The null result stands for no
  // rendered picture and leads to the solid one checked below.
  StateSaver::TestHooks().render = [&](VornEngine::SceneObject* root, VornEngine::Shader*) -> VornEngine::Texture2D* {
    sawArrangement = cube->Transform()->Parent() == root->Transform() && mirror->ActiveSelf() && !helper->ActiveSelf();
    return nullptr;
  };
  const StateSaver::Thumbnail png = StateSaver::RenderThumbnail({cube->GetComponent<Plykit::PolyMeshComponent>()});
  EXPECT_TRUE(sawArrangement);
  Formats::PngImage image =
      Formats::Png::Decode(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
  EXPECT_EQ(image.Width, 256u);
  EXPECT_EQ(image.Rgba[0], 76);  // 0.298 of 255
  EXPECT_EQ(image.Rgba[3], 255);

  StateSaver::TestHooks().render = [](VornEngine::SceneObject*, VornEngine::Shader*) -> VornEngine::Texture2D* {
    throw VornEngine::InvalidOperationException("the renderer failed");
  };
  // A renderer's exception leaves SaveState, whereas a failed write on the main thread only makes
  // it return false. The busy flag and the scene must be put right on this path as well, or no
  // later save could run.
  EXPECT_THROW(StateSaver::SaveState(false, false, false), VornEngine::InvalidOperationException);
  EXPECT_FALSE(StateSaver::FileProcessInProgress);
  EXPECT_EQ(cube->Transform()->Parent(), parent->Transform());
  EXPECT_TRUE(helper->ActiveSelf());
  EXPECT_TRUE(mirror->ActiveSelf());
  EXPECT_FALSE(off->ActiveSelf());
  // The temporary root is gone too, so it cannot end up in the user's scene.
  EXPECT_EQ(VornEngine::SceneObject::Find("Thumbnail"), nullptr);
}

// Asks the base fixture for a GL device, so the picture comes from actual rendering and its pixels
// can be examined.
class StateSaverPictureTest : public StateSaverSaveTest {
 protected:
  bool UsesGlDevice() const override { return true; }
};

// The document list's picture shows the model lit and opaque over the background, whatever shader its material has
// (the editing screen's materials have none of the picture shader's blend and depth properties).
TEST_F(StateSaverPictureTest, TheThumbnailShowsTheModelOverTheBackground) {
  VornEngine::SceneObject* cube = Cube();
  cube->GetComponent<VornEngine::Renderer>()->SetSharedMaterial(
      VornEngine::Material::Create(VornEngine::Shader::Find("DoubleSided/Mobile/Diffuse RGB")));
  const StateSaver::Thumbnail png = StateSaver::RenderThumbnail({cube->GetComponent<Plykit::PolyMeshComponent>()});
  Formats::PngImage image =
      Formats::Png::Decode(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
  ASSERT_EQ(image.Width, 256u);
  // Four bytes per pixel, row after row: the alpha at (128, 128) is at (128 * 256 + 128) * 4 + 3 =
  // 131587. The fixed row length of 256 relies on the width assertion above.
  const auto channel = [&image](int x, int y, int c) { return static_cast<int>(image.Rgba[(y * 256 + x) * 4 + c]); };
  // The corner lies outside the model and shows the plain background, the same 76 as the solid
  // picture.
  EXPECT_EQ(channel(0, 0, 0), 76);
  EXPECT_EQ(channel(128, 128, 3), 255) << "the model is opaque";
  EXPECT_GT(channel(128, 128, 0), 76) << "the lit model stands out from the background";
}

TEST_F(StateSaverSaveTest, AWaitingSaveAfterAThreadSaveWritesTheLatestEdits) {
  Cube("First");
  HeldWrite held;
  StateSaver::SaveState(true, false, true);
  // From here the autosave is known to be inside its write with the scene of one cube, so the next
  // cube cannot be part of it.
  held.WaitEntered();
  EXPECT_TRUE(StateSaver::FileProcessInProgress);
  Cube("Edited after the autosave began");
  int sleeps = 0;
  // Stands in for the one-second pause between looks at the busy flag. The first call lets the
  // held write finish, then the loop waits for the flag to clear, so the test neither takes real
  // seconds nor depends on timing.
  StateSaver::TestHooks().sleep = [&](std::chrono::milliseconds step) {
    EXPECT_EQ(step, std::chrono::milliseconds(1000));
    if (++sleeps == 1) held.Release();
    while (StateSaver::FileProcessInProgress) std::this_thread::yield();
  };
  EXPECT_TRUE(StateSaver::SaveState(false, true, false));
  EXPECT_GE(sleeps, 1);
  MeshEditorStateSerializer saved = Saved();
  // The waiting save reads the scene after its wait, not when it was called, so both cubes are in
  // the file that replaces the autosave's.
  ASSERT_EQ(saved.State.size(), 2u);
  EXPECT_TRUE(std::any_of(saved.State.begin(), saved.State.end(),
                          [](const auto& entry) { return entry.first.starts_with("Edited after"); }));
  // Only the manual save shows its toast.
  EXPECT_EQ(TakeToast(), "Save Complete");
}

TEST_F(StateSaverSaveTest, AWaitGivesUpAfter30SecondsAndSavesNothing) {
  Cube();
  // Set by hand with no save behind it, so nothing will ever clear it and the wait must run out.
  StateSaver::FileProcessInProgress = true;
  int sleeps = 0;
  StateSaver::TestHooks().sleep = [&](auto) { ++sleeps; };
  EXPECT_FALSE(StateSaver::SaveState(false, true, false));
  // Thirty pauses of 1000 milliseconds make the 30 seconds named in the log message.
  EXPECT_EQ(sleeps, 30);
  ExpectLog(LogType::Error, "after 30 seconds");
  EXPECT_FALSE(fs::exists(Document()));
  // No save thread exists to clear the flag, so the test does it.
  StateSaver::FileProcessInProgress = false;
}

TEST_F(StateSaverSaveTest, TheBusyFlagOutlivesANewServiceWhileASaveThreadRuns) {
  Cube();
  HeldWrite held;
  StateSaver::SaveState(false, false, true);
  held.WaitEntered();
  // Set so that its reset by the new service is visible: DoNotSave starts afresh with each scene,
  // while the busy flag belongs to the running thread and must stay.
  StateSaver::DoNotSave = true;
  VornEngine::SceneObject::Create("Next scene's saver")->AddComponent<StateSaver>();
  EXPECT_TRUE(StateSaver::FileProcessInProgress);
  EXPECT_FALSE(StateSaver::DoNotSave);
  // No sweep runs while a save thread may own a temporary file.
  const std::string stale = fs::path(Document()).parent_path().string() + "/Stale.tavm.temp";
  WriteFile(stale, "{");
  StateSaver::SweepTempFiles();
  EXPECT_TRUE(fs::exists(stale));
  // Has to come before the wait, since the thread cannot end while its write is held.
  held.Release();
  ASSERT_TRUE(WaitForSaveThreads());
  // The same call now deletes the file, because no thread can own it any more and "{" is not a
  // whole document.
  StateSaver::SweepTempFiles();
  EXPECT_FALSE(fs::exists(stale));
  TakeLog(LogType::Warning, "Stale.tavm.temp");
  EXPECT_FALSE(StateSaver::FileProcessInProgress);
  // The held save still completed, although another service was added while it ran.
  EXPECT_TRUE(ReadDocument(ReadFile(Document())));
}

TEST_F(StateSaverSaveTest, TheSweepRecoversAWholeOrphanAndDeletesTheRest) {
  const std::string folder = fs::path(Document()).parent_path().string();
  const std::string whole = WriteDocument(MeshEditorStateSerializer());
  // Four situations for a temporary file: beside an existing document it is deleted even when
  // whole (Kept, Other); without one it becomes the document if it parses (Orphan) and is deleted
  // if it was cut short (Cut).
  WriteFile(folder + "/Kept.tavm", "old");
  WriteFile(folder + "/Kept.tavm.temp", whole);
  WriteFile(folder + "/Orphan.tavm.temp", whole);
  WriteFile(folder + "/Cut.tavm.temp", whole.substr(0, whole.size() / 2));
  WriteFile(folder + "/Other.tavm.temp", whole);
  WriteFile(folder + "/Other.tavm", "other");
  // What a kill leaves of a thumbnail's write, with or without its document, and of a handed-over document's.
  const char* hidden[] = {".Kept.tavm.png.Ab12Cd", ".Gone.tavm.png.x9y8z7", ".Handed.tavm.Q1w2E3"};
  for (const char* name : hidden) WriteFile(folder + "/" + name, "part");
  WriteFile(folder + "/Kept.tavm.png", "picture");
  // Resembles a leftover, but its ending has five letters where the leftovers above have six
  // characters; the sweep must not take it.
  WriteFile(folder + "/.Kept.tavm.png.notes", "not a temporary");
  StateSaver::SweepTempFiles();
  for (const char* name : hidden) EXPECT_FALSE(fs::exists(folder + "/" + name)) << name;
  EXPECT_EQ(ReadFile(folder + "/Kept.tavm.png"), "picture");
  EXPECT_TRUE(fs::exists(folder + "/.Kept.tavm.png.notes"));
  EXPECT_EQ(ReadFile(folder + "/Kept.tavm"), "old");
  EXPECT_EQ(ReadFile(folder + "/Orphan.tavm"), whole);
  EXPECT_EQ(ReadFile(folder + "/Other.tavm"), "other");
  EXPECT_FALSE(fs::exists(folder + "/Cut.tavm"));
  for (const char* name : {"Kept", "Orphan", "Cut", "Other"}) {
    EXPECT_FALSE(fs::exists(folder + "/" + name + ".tavm.temp")) << name;
  }
  // Both a recovery and the removal of a damaged file are logged, so neither happens unnoticed.
  ExpectLog(LogType::Warning, "Recovered");
  ExpectLog(LogType::Warning, "Cut.tavm.temp");
}

TEST_F(StateSaverSaveTest, TheFileAgeReadsInWholeUnits) {
  using namespace std::chrono;
  const std::string file = Document();
  WriteFile(file, "{}");
  // A fixed noon for the clock, so that ages such as 59.9 seconds come out the same on every run.
  const auto now = sys_days(year(2025) / 6 / 1) + hours(12);
  VornEngine::WallClock::Set([now] { return now; }, hours(0));
  // Units are cut off, not rounded: 59.9 seconds gives 59s and 90 minutes gives 1h. Months count
  // 30 days, so 45 days is 1mo and 364 days is 12mo (364 / 30 = 12.1), still short of a year.
  const std::pair<system_clock::duration, const char*> cases[] = {
      {milliseconds(59'900), "59s"}, {seconds(60), "1m"},      {minutes(90), "1h"}, {hours(24), "1d"},
      {days(45), "1mo"},            {days(400), "1y"},        {days(364), "12mo"}, {days(0), "0s"},
  };
  for (const auto& [age, text] : cases) {
    // File times have a clock of their own, whose epoch may differ from the system clock's, hence
    // the conversion.
    fs::last_write_time(file, file_clock::from_sys(system_clock::time_point(now - age)));
    EXPECT_EQ(StateSaver::GetTimeSinceLastModified(), text) << text;
  }
  // By its age of 518 days this would read 1y, yet the text is empty: a date this early is not
  // reported as an age at all.
  fs::last_write_time(file, file_clock::from_sys(system_clock::time_point(sys_days(year(2023) / 12 / 31))));
  EXPECT_EQ(StateSaver::GetTimeSinceLastModified(), "");
  fs::remove(file);
  EXPECT_EQ(StateSaver::GetTimeSinceLastModified(), "");
}

}  // namespace

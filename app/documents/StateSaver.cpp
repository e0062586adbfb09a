/*
 * Writes the open document and its thumbnail to disk, reads documents back into the scene, and
 * clears up what interrupted saves left in the save folder. A save collects the scene and draws
 * the picture first, then turns them into files either directly or on a detached thread that no
 * longer needs the scene. One shared flag, FileProcessInProgress, keeps saves and loads apart,
 * while a count of live threads tells quitting, scene start and the sweep whether a write is still
 * running. Loading parses the whole document before it replaces palette and objects; appending
 * adds to both instead.
 */
#include "app/documents/StateSaver.h"

#include <cmath>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "app/documents/DocumentText.h"
#include "app/documents/IDocumentPalette.h"
#include "app/documents/SceneDocument.h"
#include "app/documents/UIRenderSettings.h"
#include "core/ConfirmDialog.h"
#include "core/IOC.h"
#include "core/SaveIndicator.h"
#include "core/Toast.h"
#include "platform/device/AppFolders.h"
#include "platform/device/Files.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WallClock.h"
#include "platform/graphics/ModelPreviewRenderer.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Tavrin {

using VornEngine::Debug;
using Device::Files;

namespace {

// Looked up anew on each call. The result can be null, so the code here tests it before using it.
IDocumentPalette* Palette() { return Arbelt::QvCommon::IOC::Resolve<IDocumentPalette>(); }

// Without a palette the list is empty, and objects are then applied with no materials to index.
std::vector<VornEngine::Material*> PaletteMaterials() {
  IDocumentPalette* palette = Palette();
  return palette != nullptr ? palette->Materials() : std::vector<VornEngine::Material*>();
}

void HideIndicator() { Arbelt::QvCommon::SaveIndicator::Show(false); }

// The editing screen's view of the service while one exists.
class LiveService : public IStateSaver {
 public:
  // The adapter holds no state of its own: each member forwards to StateSaver's statics, so one
  // instance serves successive scenes.
  bool GetDoNotSave() const override { return StateSaver::DoNotSave; }
  void SetDoNotSave(bool value) override { StateSaver::DoNotSave = value; }
  bool GetDoNotAutoSave() const override { return StateSaver::DoNotAutoSave; }
  void SetDoNotAutoSave(bool value) override { StateSaver::DoNotAutoSave = value; }
  bool GetForceAutoSave() const override { return StateSaver::ForceAutoSave; }
  void SetForceAutoSave(bool value) override { StateSaver::ForceAutoSave = value; }
  bool GetFileProcessInProgress() const override { return StateSaver::FileProcessInProgress; }
  bool SaveState(bool autoSave, bool waitOtherSave, bool separateThread) override {
    return StateSaver::SaveState(autoSave, waitOtherSave, separateThread);
  }
  bool TakeFailedSave() override { return StateSaver::TakeFailedSave(); }
  void LoadState() override { StateSaver::LoadState(); }
  bool IsNewFile() override { return StateSaver::IsNewFile(); }
  void AppendState(const std::string& fileName, const std::string& fileContents) override {
    StateSaver::AppendState(fileName, fileContents);
  }
  std::string GetTimeSinceLastModified() override { return StateSaver::GetTimeSinceLastModified(); }
};

// An empty result means the file was written; otherwise the error names the failed step and its
// code. Going through the hook lets a test make a write fail.
std::optional<VornEngine::AtomicWriteError> WriteFile(const std::string& path, std::string_view bytes,
                                                      const VornEngine::AtomicWriteOptions& options = {}) {
  return StateSaver::TestHooks().writeFile(path, bytes, options);
}

// A child's own active flag and the object's place, so the thumbnail's rearranging is undone on every path.
struct Moved {
  // Held as Ref and tested before use in the restore step, so an entry whose object has gone is
  // skipped.
  VornEngine::Ref<VornEngine::SceneObject> object;
  VornEngine::Ref<VornEngine::Transform> parent;
  // The flag is the child's own ActiveSelf, so a child that was already hidden before the
  // thumbnail stays hidden after it.
  std::vector<std::pair<VornEngine::Ref<VornEngine::SceneObject>, bool>> children;
};

}  // namespace

// ---- Seams ----

StateSaver::Hooks& StateSaver::TestHooks() {
  // One instance for the whole process, created on first use. Saving writes, renders and sleeps
  // through it, so a replaced hook stays in force until it is set again.
  static Hooks hooks;
  return hooks;
}

// Puts the real file writer, renderer and sleep in place, undoing whatever a test had substituted.
void StateSaver::ResetHooks() {
  Hooks& hooks = TestHooks();
  hooks.writeFile = [](const std::filesystem::path& file, std::string_view bytes,
                       const VornEngine::AtomicWriteOptions& options) {
    return VornEngine::WriteFileAtomically(file, bytes, options);
  };
  hooks.render = [](VornEngine::SceneObject* root, VornEngine::Shader* shader) {
    VornEngine::ModelPreviewRenderer renderer;
    renderer.SetKeepReadable(true);
    renderer.SetViewDirection(VornEngine::Vector3(-1, -1, 1));
    renderer.SetBackgroundColor(VornEngine::Color{0.3f, 0.3f, 0.3f, 1});
    return renderer.RenderObject(root, shader, "", 256, 256, false, true);
  };
  hooks.sleep = [](std::chrono::milliseconds time) { std::this_thread::sleep_for(time); };
}

// Null until OnFirstFrame has registered the component and again once it is destroyed, so callers
// must check the result and not keep it across a scene change.
IStateSaver* StateSaver::Live() {
  static LiveService service;
  return Instance ? &service : nullptr;
}

// Falls back to a lookup by the serializer's shader name both when there is no palette and when
// the palette has no shader to offer.
VornEngine::Shader* StateSaver::ModelingShader() {
  IDocumentPalette* palette = Palette();
  VornEngine::Shader* shader = palette != nullptr ? palette->ModelingShader() : nullptr;
  return shader != nullptr ? shader : VornEngine::Shader::Find(MaterialSerializer::SHADER_NAME);
}

// ---- Lifecycle ----

void StateSaver::OnCreate() {
  // These switches are static and outlive the component, so each new scene must reset them.
  // Otherwise a block set by one document, such as DoNotSave after a failed load, would carry over
  // to the next.
  DoNotSave = false;
  DoNotAutoSave = false;
  ForceAutoSave = false;
  alertedThatAutoSaveDisabled = false;
  // A save thread of the previous scene may still be writing: its flags stay until its file is in place or failed.
  if (s_liveSaveThreads == 0) {
    FileProcessInProgress = false;
    s_failedSave = false;
    s_failureShown = false;
  }
}

void StateSaver::OnFirstFrame() { Instance = this; }

void StateSaver::OnDestroy() {
  // Clears the pointer only if it still refers to this component; a successor may have registered
  // itself already, and its entry must stay.
  if (Instance.Get() == this) Instance = nullptr;
}

void StateSaver::OnQuitting() {
  // The last save must reach its file before the process ends.
  const auto deadline = std::chrono::steady_clock::now() + SHUTDOWN_WAIT;
  // Save threads are detached and can't be joined, so their count is polled every 10 ms. The
  // deadline keeps a stuck write from holding up the exit for good, and the steady clock is not
  // affected by changes to the system time.
  while (s_liveSaveThreads > 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// ---- The current document ----

std::string StateSaver::GetFilename() {
  // The current path lives in the settings store, so it survives scene changes. Until one has been
  // set, the document is "Untitled.tavm" in the save folder.
  const std::string folder = Device::AppFolders::Save();
  const std::string fallback = Files::Combine(folder, "Untitled.tavm");
  return VornEngine::SettingsStore::GetString("CurrentFile", fallback);
}

void StateSaver::SetFilename(const std::string& filename) { VornEngine::SettingsStore::SetString("CurrentFile", filename); }

// A new document already has a path but no file there until its first successful save.
bool StateSaver::IsNewFile() { return !Files::FileExists(GetFilename()); }

// Gives the file's age in the largest fitting unit, rounded down: 200000 seconds become 3333
// minutes, 55 hours and then "2d". The result is empty when the file is missing, its time can't be
// read or its date is implausibly early.
std::string StateSaver::GetTimeSinceLastModified() {
  try {
    const std::string file = GetFilename();
    if (!Files::FileExists(file)) return "";
    const auto written = Files::GetLastWriteTimeUtc(file);
    // A write time before 2024 is treated as unknown rather than shown as an age of many years.
    if (written < std::chrono::sys_days(std::chrono::year(2024) / 1 / 1)) return "";
    const auto span = VornEngine::WallClock::UtcNow() - written;
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    const long long minutes = seconds / 60;
    const long long hours = minutes / 60;
    const long long days = hours / 24;
    if (seconds < 60) return fmt::format("{0}s", seconds);
    if (minutes < 60) return fmt::format("{0}m", minutes);
    if (hours < 24) return fmt::format("{0}h", hours);
    if (days < 30) return fmt::format("{0}d", days);
    // Months count as 30 days and years as 365, so 364 days still read "12mo" and 365 days read
    // "1y".
    if (days < 365) return fmt::format("{0}mo", days / 30);
    return fmt::format("{0}y", days / 365);
  } catch (const std::exception&) {
    return "";
  }
}

// ---- Saving ----

bool StateSaver::FileGreaterThanThreshold(const std::string& fileName) {
  // A document that has no file yet has no size to judge, so its first autosave goes ahead.
  if (!Files::FileExists(fileName)) return false;
  const double megabytes = static_cast<double>(Files::FileSize(fileName)) / 1'048'576.0;
  // The limit itself counts as too large: 26214400 bytes are exactly 25.0 and pass this test.
  if (megabytes < 25.0) return false;
  if (ForceAutoSave) return false;
  // The exchange sets the mark and reads the old value in one step, so the notice appears once
  // until OnCreate clears the mark for a new scene.
  if (!alertedThatAutoSaveDisabled.exchange(true)) {
    // An autosave runs by itself, in the middle of a drag as well: the dialog waits for the fingers to lift.
    Arbelt::QvCommon::ConfirmDialog::ShowDialogWhenIdle(
        "Autosave Disabled",
        "Because of file size, autosave has been disabled.  You can override this, by re-enabling autosave in the "
        "main file menu.",
        false, {});
  }
  return true;
}

// DoNotSave stops manual saves as well, while DoNotAutoSave stops autosaves alone. A running save
// or load, or a long task shown by the toast, turns away either kind.
bool StateSaver::SkipSave(bool autoSave) {
  return DoNotSave || FileProcessInProgress || (autoSave && DoNotAutoSave) ||
         Arbelt::QvCommon::Toast::LongRunningTaskRunning();
}

// Blocks the calling thread until the running save or load clears the flag. False means the time
// ran out and the caller must not save.
bool StateSaver::WaitForOtherSave() {
  auto waited = std::chrono::milliseconds(0);
  while (FileProcessInProgress) {
    if (waited >= WAIT_LIMIT) {
      Debug::LogError("The document is still busy with another save after 30 seconds; this save is skipped.");
      return false;
    }
    TestHooks().sleep(WAIT_STEP);
    // Time is counted in steps slept, not read from a clock, so a test with an instant sleep hook
    // reaches the limit without really waiting.
    waited += WAIT_STEP;
  }
  return true;
}

// With separateThread, true means the write was handed over, not that the file is in place; a
// later failure shows through TakeFailedSave. Without it, the result is that of the write itself.
// Exceptions raised while collecting or drawing are reported and then passed on to the caller.
bool StateSaver::SaveState(bool autoSave, bool waitOtherSave, bool separateThread) {
  // A caller that waits saves after the other save: that one collected the scene before the latest edits.
  if (waitOtherSave && !WaitForOtherSave()) {
    HideIndicator();
    return false;
  }
  if (SkipSave(autoSave)) {
    HideIndicator();
    return false;
  }
  // Swept before this save creates its own temporary file, which would otherwise look like a
  // leftover.
  SweepTempFiles();
  // From here on other saves and LoadState turn away. The flag must be cleared exactly by whoever
  // owns the save at its end: the guard below, or SaveTavmFile once it has taken over.
  FileProcessInProgress = true;
  bool handedOver = false;
  VornEngine::ScopeGuard release([&] {
    if (handedOver) return;
    FileProcessInProgress = false;
    HideIndicator();
  });
  try {
    const std::string fileName = GetFilename();
    // The size test comes first, so a manual save of a large document may bring up the notice too,
    // but it still goes on to write.
    if (FileGreaterThanThreshold(fileName) && autoSave) {
      // Later autosaves now stop in SkipSave without looking at the file again.
      DoNotAutoSave = true;
      return false;
    }
    const std::vector<Plykit::PolyMeshComponent*> meshes = SceneDocument::EditableMeshes();
    MeshEditorStateSerializer state = SceneDocument::Collect(meshes, Palette(), UIRenderSettings::ppSettings);
    // Drawn here, where the scene is; written only after the document, so that it never shows edits the document
    // does not hold.
    Thumbnail thumbnail = RenderThumbnail(meshes);
    if (!separateThread) {
      // Set before the call because SaveTavmFile clears the flag with its own guard on every way
      // out; clearing it here again could release a save that started in between.
      handedOver = true;
      return SaveTavmFile(fileName, autoSave, state, thumbnail);
    }
    WriteInBackground(fileName, autoSave, std::move(state), std::move(thumbnail));
    // Set only after the thread exists. If starting it throws, no one else will clear the flag, so
    // the guard here still has to.
    handedOver = true;
    return true;
  } catch (const std::exception& error) {
    ReportFailedSave(error.what());
    throw;
  }
}

// Reads and clears the mark in one step, so one failure is handed to one caller.
bool StateSaver::TakeFailedSave() { return s_failedSave.exchange(false); }

// May run on a save thread, hence the atomic marks and the thread-safe toast. The two marks differ
// in use: one is taken by a caller, the other decides whether the next autosave announces its
// success.
void StateSaver::ReportFailedSave(const std::string& reason) {
  s_failedSave = true;
  s_failureShown = true;
  Arbelt::QvCommon::Toast::ShowToastThreadSafe("Unable to save: " + reason);
}

void StateSaver::WriteInBackground(std::string fileName, bool autoSave, MeshEditorStateSerializer state,
                                   Thumbnail thumbnail) {
  // Counted before the thread starts, so that quitting or a sweep can't see zero in the gap before
  // its first instruction. The thread's guard takes the count back, or the catch below does when
  // no thread came up.
  ++s_liveSaveThreads;
  try {
    // The closure owns the path, state and picture, so the write doesn't depend on the caller's
    // variables or on later edits to the scene.
    std::thread([fileName = std::move(fileName), autoSave, state = std::move(state),
                 thumbnail = std::move(thumbnail)] {
      VornEngine::ScopeGuard counted([] { --s_liveSaveThreads; });
      SaveTavmFile(fileName, autoSave, state, thumbnail);
    }).detach();
  } catch (...) {
    --s_liveSaveThreads;
    throw;
  }
}

// Runs on the caller's thread or on a save thread and works solely from its arguments. Failures
// are logged, reported and returned as false rather than thrown, since an exception leaving a
// detached thread would end the process.
bool StateSaver::SaveTavmFile(const std::string& fileName, bool autoSave, const MeshEditorStateSerializer& state,
                              const Thumbnail& thumbnail) {
  bool saved = false;
  {
    VornEngine::ScopeGuard release([] {
      FileProcessInProgress = false;
      HideIndicator();
    });
    try {
      const std::string text = WriteDocument(state);
      VornEngine::AtomicWriteOptions options;
      // A temporary name next to the document lets SweepTempFiles find it after a kill and work
      // out which document it belongs to.
      options.temporary = fileName + TEMP_SUFFIX;
      if (std::optional<VornEngine::AtomicWriteError> error = WriteFile(fileName, text, options)) {
        const std::string reason = std::error_code(error->code, std::generic_category()).message();
        Debug::LogError(fmt::format("The document {0} was not saved: {1} ({2}).", fileName, error->step, reason));
        ReportFailedSave(reason);
      } else {
        saved = true;
        // Written while the flag is still held, so a following save can't put its own thumbnail in
        // place first and have it replaced by this older one.
        WriteThumbnail(fileName, thumbnail);
      }
    } catch (const std::exception& error) {
      Debug::LogError(fmt::format("The document {0} was not saved: {1}", fileName, error.what()));
      ReportFailedSave(error.what());
    }
  }
  // Only a document renamed into place settles what earlier failures owed. After a failure was shown even an
  // autosave says that it wrote, so the last word the user saw is not the failure.
  if (saved) {
    s_failedSave = false;
    ShowSaveComplete(autoSave && !s_failureShown.exchange(false));
  }
  return saved;
}

void StateSaver::ShowSaveComplete(bool autoSave) {
  // A plain autosave stays silent so that it doesn't interrupt the user's work.
  if (!autoSave) Arbelt::QvCommon::Toast::ShowToastThreadSafe("Save Complete");
  HideIndicator();
}

VornEngine::Texture2D* StateSaver::CreateSolidTexture(int width, int height, const VornEngine::Color& color) {
  VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(width, height);
  // Widened before multiplying, so the pixel count is computed in size_t rather than int.
  texture->SetPixels(std::vector<VornEngine::Color>(static_cast<std::size_t>(width) * height, color));
  texture->Apply();
  return texture;
}

// Gathers the meshes under a temporary root so that the renderer sees them alone, draws them and
// returns the PNG bytes. The scene is rearranged meanwhile, so this must run where the scene may
// be changed, and the guard puts it back even when rendering throws.
StateSaver::Thumbnail StateSaver::RenderThumbnail(const std::vector<Plykit::PolyMeshComponent*>& meshes) {
  VornEngine::SceneObject* root = VornEngine::SceneObject::Create("Thumbnail");
  std::vector<Moved> moved;
  VornEngine::ScopeGuard restore([&] {
    for (Moved& entry : moved) {
      for (auto& [child, active] : entry.children) {
        if (child) child->SetActive(active);
      }
      // Objects go back to their parents before the root is destroyed below; still under it, they
      // would be destroyed with it. Passing true keeps their place in the world.
      if (entry.object) entry.object->Transform()->SetParent(entry.parent.Get(), true);
    }
    VornEngine::Object::DestroyImmediate(root);
  });
  for (Plykit::PolyMeshComponent* mesh : meshes) {
    VornEngine::SceneObject* object = mesh->SceneObject();
    VornEngine::Transform* transform = object->Transform();
    // The parent is recorded before the move; a null one stands for an object at the top of the
    // scene.
    Moved& entry = moved.emplace_back(Moved{object, transform->Parent(), {}});
    for (int i = 0; i < transform->ChildCount(); ++i) {
      VornEngine::SceneObject* child = transform->GetChild(i)->SceneObject();
      entry.children.emplace_back(child, child->ActiveSelf());
      // Mirror copies stay in the picture.
      if (!child->Name().starts_with("MirrorObject:")) child->SetActive(false);
    }
    transform->SetParent(root->Transform(), true);
  }
  VornEngine::Texture2D* picture = TestHooks().render(root, ModelingShader());
  // A renderer that yields nothing doesn't stop the save: the document gets a plain picture
  // instead.
  if (picture == nullptr) picture = CreateSolidTexture(256, 256, textureColor);
  VornEngine::ScopeGuard dropPicture([picture] { VornEngine::Object::DestroyImmediate(picture); });
  // The bytes are produced before the guards run, so the picture is freed only after encoding, and
  // the scene is restored after that.
  return picture->EncodeToPNG();
}

// A failure here is just logged, and the save still counts as successful. No temporary name is
// given, so leftovers of this write carry the atomic writer's hidden names and are handled by
// SweepHiddenTemporaries.
void StateSaver::WriteThumbnail(const std::string& fileName, const Thumbnail& png) {
  // The document is in place: a picture left as it was only shows less than the document holds.
  if (std::optional<VornEngine::AtomicWriteError> error =
          WriteFile(fileName + ".png", std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
    Debug::LogWarning(fmt::format("The thumbnail {0}.png was not written: {1} ({2}).", fileName, error->step,
                                  std::error_code(error->code, std::generic_category()).message()));
  }
}

void StateSaver::SweepTempFiles() {
  // A live thread may be writing one of these very files, and deleting or moving it would ruin
  // that save.
  if (s_liveSaveThreads > 0) return;
  const std::string folder = Device::AppFolders::Save();
  std::vector<std::string> stale;
  try {
    stale = Files::GetFiles(folder, "*.temp");
  } catch (const std::exception& error) {
    Debug::LogWarning(fmt::format("The folder {0} could not be listed for stale saves: {1}", folder, error.what()));
    return;
  }
  for (const std::string& temporary : stale) {
    // Cutting off the suffix that SaveTavmFile added gives back the document's own path.
    const std::string document = temporary.substr(0, temporary.size() - std::string_view(TEMP_SUFFIX).size());
    try {
      // If the document exists, the interrupted save never replaced it, so the older complete file
      // is kept and the partial one dropped.
      if (Files::FileExists(document)) {
        Files::DeleteFile(temporary);
        continue;
      }
      bool whole = false;
      try {
        // With no document to fall back on, the leftover may be the sole copy. It is recovered
        // only if it parses in full; a read or parse that throws counts as incomplete.
        whole = ReadDocument(Files::ReadAllText(temporary, MAX_DOCUMENT_BYTES)).has_value();
      } catch (const std::exception&) {
      }
      if (whole) {
        Files::MoveFile(temporary, document);
        Debug::LogWarning(fmt::format("Recovered {0} from a save that was cut short.", document));
      } else {
        Files::DeleteFile(temporary);
        Debug::LogWarning(fmt::format("Deleted {0}, a save that was cut short before it was complete.", temporary));
      }
    } catch (const std::exception& error) {
      // Caught per file, so one that can't be moved or deleted doesn't keep the others from being
      // handled.
      Debug::LogWarning(fmt::format("The stale save {0} was left: {1}", temporary, error.what()));
    }
  }
  SweepHiddenTemporaries(folder);
}

void StateSaver::SweepHiddenTemporaries(const std::string& folder) {
  // The hidden ".<file>.XXXXXX" files that a kill leaves behind a thumbnail's write or a handed-over document's:
  // the atomic writer knows its own names and deletes only those.
  std::vector<std::string> hidden;
  try {
    for (const char* pattern : {".*.tavm.png.??????", ".*.tavm.??????"}) {
      for (std::string& path : Files::GetFiles(folder, pattern)) hidden.push_back(std::move(path));
    }
  } catch (const std::exception& error) {
    Debug::LogWarning(fmt::format("The folder {0} could not be listed for stale writes: {1}", folder, error.what()));
    return;
  }
  // Several leftovers can belong to one file, and the set reduces them to a single clean-up call
  // for it.
  std::set<std::string> written;
  for (const std::string& path : hidden) {
    const std::string name = Files::GetFileName(path);
    // ".<file>." before the six characters.
    written.insert(Files::Combine(folder, name.substr(1, name.size() - 1 - 7)));
  }
  for (const std::string& file : written) VornEngine::RemoveStaleTemporaryFiles(file);
}

// ---- Loading ----

void StateSaver::ApplyDocument(const MeshEditorStateSerializer& document) {
  if (document.PostProcessingSettings) {
    UIRenderSettings::ppSettings = *document.PostProcessingSettings;
    // Post-processing starts switched off whatever the document stored; its other values are kept.
    UIRenderSettings::ppSettings.enablePostProcessing = false;
    if (UIRenderSettings* panel = UIRenderSettings::Instance.Get()) {
      panel->LoadPostProcessingValues(true);
      panel->UpdateSettings(true);
      panel->UpdateSkyboxReflections();
    }
  }
  IDocumentPalette* palette = Palette();
  if (palette != nullptr) {
    // The stored first material only keeps the index place: entry 0 is always the package's default, also when the
    // document stores none, so that no later index falls off the palette.
    VornEngine::Material* builtin = Plykit::PolyMeshComponent::DefaultMaterial();
    builtin->SetName("Default");
    std::vector<VornEngine::Material*> materials{builtin};
    // Starts at 1 because entry 0 is filled above. Four stored materials give the default followed
    // by stored entries 1 to 3, so an object's index 2 still means the same material.
    for (std::size_t i = 1; i < document.Materials.size(); ++i) materials.push_back(document.Materials[i].ToMaterial());
    palette->SetMaterials(std::move(materials));
    palette->RefreshMaterials();
  }
  // Destroyed at once, so that no frame shows old and new objects together.
  for (Plykit::PolyMeshComponent* mesh : SceneDocument::MeshesWithTriangles()) {
    VornEngine::Object::DestroyImmediate(mesh->SceneObject());
  }
  // The offset is 0 because the palette was just rebuilt to match the document's own numbering;
  // AppendState needs a different one.
  document.ToMeshEditorState(0, PaletteMaterials()).Apply();
}

void StateSaver::LoadState() {
  // A save or another load is under way; this call does nothing and doesn't wait.
  if (FileProcessInProgress) return;
  FileProcessInProgress = true;
  // Runs on every way out, including a missing file or a failed read, so the flag can't stay set
  // and block later saves.
  VornEngine::ScopeGuard release([] {
    if (IDocumentPalette* palette = Palette()) palette->SwitchBasedOnMode();
    FileProcessInProgress = false;
  });
  SweepTempFiles();
  const std::string fileName = GetFilename();
  // A new document has nothing to read, so the scene stays as it is and just the palette is
  // refreshed.
  if (!Files::FileExists(fileName)) {
    if (IDocumentPalette* palette = Palette()) palette->RefreshMaterials();
    return;
  }
  try {
    // A document that is already large starts with autosave off, unless ForceAutoSave is set.
    if (FileGreaterThanThreshold(fileName)) DoNotAutoSave = true;
    // Checked before reading, so an oversized file costs no memory; the shift by 20 turns bytes
    // into MiB for the message.
    if (Files::FileSize(fileName) > MAX_DOCUMENT_BYTES) {
      throw VornEngine::InvalidDataException(
          fmt::format("The document is larger than {0} MiB and is not read.", MAX_DOCUMENT_BYTES >> 20));
    }
    // Read and checked whole before anything in the scene changes.
    std::optional<MeshEditorStateSerializer> document =
        ReadDocument(Files::ReadAllText(fileName, MAX_DOCUMENT_BYTES));
    if (!document) return;
    ApplyDocument(*document);
  } catch (const std::exception& error) {
    // The broken document is never overwritten in this scene.
    DoNotSave = true;
    VornEngine::SettingsStore::SetInt("UnableToLoadFile", 1);
    VornEngine::SceneManager::LoadScene("Start");
    Debug::LogError(std::string("Error exception:") + error.what());
  }
}

// Adds a document's objects and materials to the open scene without removing anything. The text is
// parsed before the palette is touched, so contents that fail to parse change neither.
void StateSaver::AppendState(const std::string&, const std::string& fileContents) {
  VornEngine::ScopeGuard switchMaterials([] {
    if (IDocumentPalette* palette = Palette()) palette->SwitchBasedOnMode();
  });
  try {
    std::optional<MeshEditorStateSerializer> document = ReadDocument(fileContents);
    if (document) {
      IDocumentPalette* palette = Palette();
      std::vector<VornEngine::Material*> materials = PaletteMaterials();
      // Taken before the new materials are added, this is where the first of them will sit. With 3
      // in the palette and 2 in the document, the offset is 3 and the additions take places 3 and
      // 4.
      const int offset = static_cast<int>(materials.size());
      if (palette != nullptr) {
        // Entry 0 is added too, unlike in ApplyDocument: skipping it would shift the document's
        // later materials away from the offset.
        for (const MaterialSerializer& material : document->Materials) materials.push_back(material.ToMaterial());
        palette->SetMaterials(materials);
        palette->RefreshMaterials();
      }
      document->ToMeshEditorState(offset, PaletteMaterials()).Apply();
    }
  } catch (const std::exception& error) {
    Debug::LogError(std::string("Error exception:") + error.what());
    // The import's caller tells the user that nothing was added.
    throw;
  }
}

}  // namespace Tavrin

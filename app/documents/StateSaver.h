#pragma once
// The document service of the editing scene: saves the scene into the current document (on demand, by the autosave
// countdown, on focus loss and on leaving), loads it when the screen opens, merges another document into it, writes
// the thumbnail beside it and keeps the current document's path in the settings.
//
// A document is never the only thing at risk: the text goes to "<doc>.temp" (created exclusively), reaches the disk
// and is renamed over the document, so a kill or a failure at any point leaves the old document or the new one.
// Temporary files left by a kill are swept before the next save, load or listing: one beside its document is
// dropped, one whose document is missing is renamed into place when it reads as a whole document.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/documents/MeshEditorStateSerializer.h"
#include "app/editing_screen/IStateSaver.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Tavrin {

class StateSaver : public VornEngine::ScriptBehaviour {
 public:
  // ---- Class-wide state ----
  static inline VornEngine::Ref<StateSaver> Instance;
  // Reset whenever a service is created.
  static inline std::atomic<bool> DoNotSave{false};
  static inline std::atomic<bool> DoNotAutoSave{false};
  static inline std::atomic<bool> ForceAutoSave{false};
  static inline std::atomic<bool> alertedThatAutoSaveDisabled{false};
  // The document file is busy (a save from collection until its file is in place, or a load). Process-wide, and
  // never cleared by a new service while a save thread still runs.
  static inline std::atomic<bool> FileProcessInProgress{false};
  static int LiveSaveThreads() { return s_liveSaveThreads.load(); }

  static inline const VornEngine::Color textureColor{0.298f, 0.298f, 0.298f, 1};
  static constexpr std::uint64_t SIZE_THRESHOLD_BYTES = 26'214'400;  // 25 MiB
  static constexpr std::chrono::milliseconds WAIT_STEP{1000};
  static constexpr std::chrono::seconds WAIT_LIMIT{30};
  static constexpr std::chrono::seconds SHUTDOWN_WAIT{10};
  static constexpr const char* TEMP_SUFFIX = ".temp";

  // ---- Saving ----
  // True when the document was written, or handed to the save thread; false when skipped or failed. A save that
  // fails, here or on its thread, shows "Unable to save: " and the reason, and is owed (TakeFailedSave).
  static bool SaveState(bool autoSave, bool waitOtherSave, bool separateThread);
  // Any thread. True once after a save failed, unless a later save wrote the document since: its edits are owed.
  static bool TakeFailedSave();
  // The thumbnail's PNG.
  using Thumbnail = std::vector<std::byte>;
  // Any thread: the record as text into fileName + ".temp", then over the document; true once it is in place, and
  // only then the thumbnail beside it. "Save Complete" follows an autosave too when a failure was shown since the
  // last save that wrote.
  static bool SaveTavmFile(const std::string& fileName, bool autoSave, const MeshEditorStateSerializer& state,
                           const Thumbnail& thumbnail);
  // Main thread: the meshes drawn alone, or a solid picture when nothing could be drawn.
  static Thumbnail RenderThumbnail(const std::vector<Plykit::PolyMeshComponent*>& meshes);
  static VornEngine::Texture2D* CreateSolidTexture(int width, int height, const VornEngine::Color& color);
  static bool FileGreaterThanThreshold(const std::string& fileName);
  // Any thread.
  static void ShowSaveComplete(bool autoSave);
  // The stale "*.temp" files of the folder "save" and the hidden temporaries of thumbnails and handed-over documents;
  // nothing while a save thread runs.
  static void SweepTempFiles();

  // ---- Loading ----
  static void LoadState();
  // A document that cannot be read or applied is logged and passed on to the caller.
  static void AppendState(const std::string& fileName, const std::string& fileContents);

  // ---- The current document ----
  static std::string GetFilename();
  static void SetFilename(const std::string& filename);
  static bool IsNewFile();
  static std::string GetTimeSinceLastModified();

  // The service as the editing screen reaches it; null while no service exists.
  static IStateSaver* Live();

  // ---- Seams for tests (reset at start-up) ----
  struct Hooks {
    std::function<std::optional<VornEngine::AtomicWriteError>(const std::filesystem::path&, std::string_view,
                                                              const VornEngine::AtomicWriteOptions&)>
        writeFile;
    // The thumbnail picture of the root; null when none could be made.
    std::function<VornEngine::Texture2D*(VornEngine::SceneObject* root, VornEngine::Shader* shader)> render;
    std::function<void(std::chrono::milliseconds)> sleep;
  };
  static Hooks& TestHooks();
  static void ResetHooks();

  // The shader of the modelling workspace, else the double-sided standard one.
  static VornEngine::Shader* ModelingShader();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnQuitting() override;

 private:
  static bool SkipSave(bool autoSave);
  // Sleeps while another save holds the file; false after WAIT_LIMIT.
  static bool WaitForOtherSave();
  static void SweepHiddenTemporaries(const std::string& folder);
  static void WriteInBackground(std::string fileName, bool autoSave, MeshEditorStateSerializer state,
                                Thumbnail thumbnail);
  // A failure is a warning: the document holds the edits all the same.
  static void WriteThumbnail(const std::string& fileName, const Thumbnail& png);
  // Any thread: the edits are owed and the user is told why.
  static void ReportFailedSave(const std::string& reason);
  static void ApplyDocument(const MeshEditorStateSerializer& document);

  static inline std::atomic<int> s_liveSaveThreads{0};
  static inline std::atomic<bool> s_failedSave{false};
  // "Unable to save" was shown and no save has written since.
  static inline std::atomic<bool> s_failureShown{false};
};

}  // namespace Tavrin

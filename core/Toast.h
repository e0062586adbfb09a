#pragma once
// The short message strip, its thread-safe post box and the long-running-task panel. Every operation acts on the
// live component; without one it does nothing and queries answer false (ShowLongRunningTask answers true).

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Arbelt::QvCommon {

class Toast : public VornEngine::ScriptBehaviour {
 public:
  using RuntimeToolsEvent = VornEngine::Event<>;

  // Seconds a toast stays up.
  static constexpr float timeToDisplay = 1.25f;
  // Messages of routine undo records: they never displace a toast that has just been shown.
  static const std::vector<std::string> ignoreIfShownAlready;

  // ---- Class-wide ----
  static inline VornEngine::Ref<Toast> Instance;
  // Raised on the first counting frame of a new toast.
  static inline RuntimeToolsEvent ToastEvent;
  // Raised with the text each time the strip takes one (an empty text clears it).
  static inline VornEngine::Event<std::string_view> Taken;

  // ---- The strip ----
  static void ShowToast(std::string_view text);
  // The only call other threads may make: one slot, the last post before the next frame wins.
  static void ShowToastThreadSafe(std::string_view text);
  static void ShowToastNextFrame(std::string text);
  static bool ToastShown();
  // Shown, and its text contains the given text.
  static bool ToastContains(std::string_view text);

  // ---- Long-running task panel ----
  static void StartLongRunningTask();
  // False (and multi-tap counting left alone) when no task is open.
  static bool ShowLongRunningTask(std::string_view title, std::string_view details, float progress);
  static bool LongRunningTaskRunning();
  static void EndLongRunningTask();

  // ---- Scene settings ----
  VornEngine::Ref<VornEngine::UI::CanvasGroup> cg;
  VornEngine::Ref<VornEngine::UI::Text> text;
  VornEngine::Ref<VornEngine::SceneObject> longRunningTaskModal;
  VornEngine::Ref<VornEngine::UI::Text> title;
  VornEngine::Ref<VornEngine::UI::Text> details;
  VornEngine::Ref<VornEngine::UI::Slider> progress;

  // ---- State ----
  // Remaining display time in seconds; 0 hidden.
  float targetAlpha = 0.0f;
  bool updatedThisFrame = false;
  bool allowShowLongRunningTask = false;

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Show(std::string_view text);
  void SetCanvasAlpha(float alpha);
  static VornEngine::Routine ShowNextFrame(std::string text);

  // The post box other threads write; empty when nothing is pending. Class-wide so that a post never touches the
  // component itself, and only taken while a toast is live.
  static inline std::mutex s_threadSafeMutex;
  static inline std::string threadSafeString;
  static inline std::atomic<bool> s_live{false};
};

}  // namespace Arbelt::QvCommon

/*
 * Shows short messages on a timed strip and drives a panel for long tasks. Static calls find the
 * component through Instance; other threads instead leave text in a locked slot that OnUpdate
 * empties and passes to ShowToast. Show sets the remaining time in targetAlpha, and OnUpdate
 * counts it down and switches the strip on or off. The long-task methods share
 * allowShowLongRunningTask and also set Tapwell::AllowOtherPresses.
 */
#include "core/Toast.h"

#include <algorithm>

#include "core/Tapwell.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Arbelt::QvCommon {

const std::vector<std::string> Toast::ignoreIfShownAlready{
    "New Object", "Undo New Object", "Undo Settings Change", "Settings Change", "Undo Transform",
    "Transform",  "Selection",       "Undo Selection",       "Delete Object"};

namespace {

// Less than 0.1 s of the countdown has run.
constexpr float kFresh = 1.15f;

void SetText(const VornEngine::Ref<VornEngine::UI::Text>& element, std::string_view text) {
  if (element) element->SetText(std::string(text));
}

}  // namespace

// ---- The strip ----

void Toast::ShowToast(std::string_view text) {
  if (Toast* toast = Instance.Get()) toast->Show(text);
}

void Toast::Show(std::string_view message) {
  // Matches the whole message, not a part of it. With 1.20 s left of 1.25 a listed message is
  // dropped, while with 1.13 s left it replaces the toast.
  const bool routine = std::find(ignoreIfShownAlready.begin(), ignoreIfShownAlready.end(), message) !=
                       ignoreIfShownAlready.end();
  if (targetAlpha >= kFresh && routine) return;
  Taken.Raise(message);
  SetText(text, message);
  if (message.empty()) {
    targetAlpha = 0.0f;
    // Hidden here because OnUpdate leaves the canvas alone once targetAlpha is 0.
    SetCanvasAlpha(0.0f);
  } else {
    targetAlpha = timeToDisplay;
  }
  updatedThisFrame = true;
}

void Toast::ShowToastThreadSafe(std::string_view text) {
  if (!s_live.load(std::memory_order_acquire)) return;
  // The text is copied under the lock, so the caller's buffer need not outlive the call.
  std::lock_guard lock(s_threadSafeMutex);
  threadSafeString.assign(text);
}

void Toast::ShowToastNextFrame(std::string text) {
  if (Toast* toast = Instance.Get()) toast->StartRoutine(ShowNextFrame(std::move(text)));
}

// Takes the string by value because the routine outlives the call that started it; a view could
// dangle after the yield.
VornEngine::Routine Toast::ShowNextFrame(std::string text) {
  co_yield nullptr;
  ShowToast(text);
}

bool Toast::ToastShown() {
  Toast* toast = Instance.Get();
  // Reads the canvas, not targetAlpha, so a new toast on a hidden strip counts as shown only after
  // OnUpdate has raised the alpha.
  return toast && toast->cg && toast->cg->Alpha() > 0.0f;
}

bool Toast::ToastContains(std::string_view text) {
  if (!ToastShown()) return false;
  const Toast& toast = *Instance.Get();
  return toast.text && toast.text->GetText().find(text) != std::string::npos;
}

// ---- Long-running task panel ----

void Toast::StartLongRunningTask() {
  Toast* toast = Instance.Get();
  if (!toast) return;
  SetText(toast->title, "");
  SetText(toast->details, "");
  if (toast->progress) toast->progress->SetValue(0.0f);
  toast->allowShowLongRunningTask = true;
  Tapwell::AllowOtherPresses = false;
  if (toast->longRunningTaskModal) toast->longRunningTaskModal->SetActive(true);
}

bool Toast::ShowLongRunningTask(std::string_view titleText, std::string_view detailsText, float progressValue) {
  Toast* toast = Instance.Get();
  if (!toast) return true;
  // With no open task the panel's fields stay untouched and presses are allowed again, so a late
  // progress call cannot leave them blocked.
  if (!toast->allowShowLongRunningTask) {
    Tapwell::AllowOtherPresses = true;
    return false;
  }
  SetText(toast->title, titleText);
  SetText(toast->details, detailsText);
  if (toast->progress) toast->progress->SetValue(VornEngine::Mathf::Clamp01(progressValue));
  Tapwell::AllowOtherPresses = false;
  return true;
}

bool Toast::LongRunningTaskRunning() {
  Toast* toast = Instance.Get();
  return toast && toast->allowShowLongRunningTask;
}

void Toast::EndLongRunningTask() {
  Toast* toast = Instance.Get();
  if (!toast) return;
  Tapwell::AllowOtherPresses = true;
  toast->allowShowLongRunningTask = false;
  if (toast->longRunningTaskModal) toast->longRunningTaskModal->SetActive(false);
}

// ---- Frames ----

void Toast::OnFirstFrame() {
  Instance = this;
  SetCanvasAlpha(targetAlpha > 0.0f ? 1.0f : 0.0f);
  // Set after Instance; posts made before this point are dropped.
  s_live.store(true, std::memory_order_release);
}

// The countdown starts the frame after a toast is shown, so a toast shown anywhere in a frame stays up a full
// display time; it hides at once when the time has run.
void Toast::OnUpdate() {
  std::string posted;
  {
    // The lock covers only the swap. ShowToast runs after it is released, so a Taken handler may
    // itself post without deadlocking. The swap also empties the slot, and a posted empty text
    // looks the same as no post.
    std::lock_guard lock(s_threadSafeMutex);
    posted.swap(threadSafeString);
  }
  if (!posted.empty()) ShowToast(posted);

  if (targetAlpha > 0.0f) {
    if (!updatedThisFrame) {
      // Exact comparison works because Show stores this very constant and the subtraction below
      // then changes it.
      if (targetAlpha == timeToDisplay) ToastEvent.Raise();
      // With frames of 0.5 s the time runs 1.25, 0.75, 0.25, -0.25, and the strip hides on the
      // last; a value below 0 counts as hidden too.
      targetAlpha -= VornEngine::Time::FrameDuration();
    }
    SetCanvasAlpha(targetAlpha > 0.0f ? 1.0f : 0.0f);
  }
  updatedThisFrame = false;
}

void Toast::OnDestroy() {
  // A toast destroyed after another has taken Instance leaves the post box open for its successor.
  if (Instance.Get() == this || !Instance) {
    s_live.store(false, std::memory_order_release);
    std::lock_guard lock(s_threadSafeMutex);
    threadSafeString.clear();
  }
}

void Toast::SetCanvasAlpha(float alpha) {
  if (cg) cg->SetAlpha(alpha);
}

}  // namespace Arbelt::QvCommon

#pragma once
// The running application, as scripts see it: its state, its events, its frame rate and its folders. Each call
// goes to the running engine's ApplicationHost (InvalidOperationException when no engine runs), so every engine
// starts with fresh state and no subscribers.

#include <string>

#include "platform/engine/Event.h"

namespace VornEngine {

class Application {
 public:
  // ---- State ----
  // Quits at the end of the current frame: focus loss (also when the focus was already lost), then Quitting, then
  // shutdown.
  static void Quit();
  // True from a close or a Quit until the application has quit, unless CancelQuit came first; a focus-loss
  // handler sees it, so it knows that no later frame follows.
  static bool IsQuitting();
  // From a handler of that focus loss, before the frame ends: the application keeps running (a close the user
  // must confirm first). The next close or Quit raises its focus loss again.
  static void CancelQuit();
  static bool IsFocused();
  static bool IsPaused();
  static bool IsPlaying() { return true; }
  // False on the desktop; tests switch it to run the phone's paths.
  static bool IsMobilePlatform();
  static void SetMobilePlatformForTests(bool mobile);
  // Debug builds, or any build started with TAVRIN_DEVELOPMENT=1: developer shortcuts are on. Needs no engine.
  static bool IsDevelopmentBuild();
  // Running inside a development host; always false in the app, tests switch it to run the host's paths.
  static bool IsInsideAuthoringEditor();
  static void SetInsideAuthoringEditorForTests(bool inside);

  // ---- Frame rate ----
  // Frames per second the engine's run loop aims at; 30 by default.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // ---- Folders ----
  // Where the application writes: absolute, made when missing (Engine start-up fails when it cannot be absolute).
  static std::string DataFolder();
  // Read-only files shipped with the application (see AppFolders::ShippedDataFolder); it need not exist.
  static std::string ShippedDataFolder();

  // ---- Events ----
  // FocusChanged(focused) and PauseChanged(paused) come only with a change, except the focus loss that a close or
  // a quit raises once even without one; Quitting once, at the end of the frame that asked to quit.
  static Event<bool>& FocusChanged();
  static Event<bool>& PauseChanged();
  static Event<>& Quitting();
  static Event<>& LowMemory();
};

}  // namespace VornEngine

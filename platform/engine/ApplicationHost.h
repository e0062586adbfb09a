#pragma once
// The engine's side of the application: the window back end, focus and pause, quitting, the screen, the data
// folder and the settings. One per engine, so a new engine starts with no subscribers and fresh state.
//
// Everything the window reports, and everything a test simulates, is queued and raised in the next PollEvents
// (phase 1 of a frame), in the order it happened. Focus and pause events are raised only when the state changes,
// with one exception: a close or a quit always raises a focus loss, once, because what saves the user's work on
// focus loss must also hear of a close that comes after an earlier loss (a change made since is still unsaved).
// Settings are saved whenever the application loses focus, pauses or quits, so edits survive being killed there.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EngineOptions.h"
#include "platform/engine/Event.h"
#include "platform/engine/Rect.h"
#include "platform/engine/SettingsFile.h"
#include "platform/engine/WindowBackend.h"

namespace VornEngine {

class ApplicationHost {
 public:
  // ---- Construction ----
  // Resolves and creates the data folder (InvalidOperationException unless it is absolute, IOException when it
  // cannot be made), reads the settings and opens the window: SDL unless options.headless, falling back to no
  // window, with a warning, when there is no display or SDL cannot start.
  explicit ApplicationHost(const EngineOptions& options);
  ~ApplicationHost();
  ApplicationHost(const ApplicationHost&) = delete;
  ApplicationHost& operator=(const ApplicationHost&) = delete;

  // ---- Frames (called by the engine) ----
  // Phase 1: pumps the window and raises what it and the simulations queued. A close raises focus loss at once
  // (as a phone would), also when the focus was already lost, and asks to quit.
  void PollEvents();
  // Checked at each frame's end.
  bool QuitRequested() const { return m_quitRequested; }
  // The frame that asked to quit has ended: focus loss unless a close already raised it, then Quitting, then the
  // settings are saved; true once that is done. False, with nothing more done, when a handler of that focus loss
  // kept the application running (CancelQuit). Once it has quit, later calls do nothing and answer true.
  bool FinishQuit();
  // Teardown, after the scenes are unloaded: saves the settings and closes the window. Only the first call does
  // anything.
  void Shutdown();

  // ---- State ----
  void RequestQuit() { m_quitRequested = true; }
  // Before the frame that asked to quit ends (from a handler of its focus loss): the application keeps running,
  // and the next close or quit raises its focus loss again. Nothing once it has quit.
  void CancelQuit();
  bool IsFocused() const { return m_focused; }
  bool IsPaused() const { return m_paused; }
  bool IsMobilePlatform() const { return m_mobilePlatform; }
  void SetMobilePlatformForTests(bool mobile) { m_mobilePlatform = mobile; }
  bool IsInsideAuthoringEditor() const { return m_insideAuthoringEditor; }
  void SetInsideAuthoringEditorForTests(bool inside) { m_insideAuthoringEditor = inside; }

  // ---- Events ----
  // A handler's exception is logged and the other handlers still run.
  Event<bool>& FocusChanged() { return m_focusChanged; }
  Event<bool>& PauseChanged() { return m_pauseChanged; }
  Event<>& Quitting() { return m_quitting; }
  Event<>& LowMemory() { return m_lowMemory; }

  // ---- Simulation (tests) ----
  // Queued like the window's own events and raised in the next PollEvents.
  void SimulateFocus(bool focused);
  void SimulatePause(bool paused);
  void SimulateWindowClose();
  void SimulateLowMemory();

  // ---- Services ----
  // Absolute; made again when something removed it (IOException when that fails).
  const std::filesystem::path& DataFolder();
  SettingsFile& Settings() { return *m_settings; }
  WindowBackend& Window() { return *m_window; }
  // What the window reports, unless a simulated screen was set.
  WindowBackend::ScreenMetrics Screen() const;
  // The window's display mode; a simulated screen stands for the whole display, at the display's refresh rate.
  WindowBackend::DisplayMode CurrentDisplayMode() const;
  void SetSimulatedScreen(WindowBackend::ScreenMetrics metrics) {
    m_simulatedScreen = metrics;
    m_simulatedSafeArea.reset();
  }
  // The part of the screen no notch or rounded corner covers: the whole screen on the desktop.
  Rect SafeArea() const;
  void SetSimulatedSafeArea(const Rect& area) { m_simulatedSafeArea = area; }

 private:
  void Handle(WindowBackend::Signal signal);
  void SetFocused(bool focused);
  void AnnounceFocus(bool focused);
  // The focus loss of a close or a quit, raised whether or not the focus was already lost; only the first call.
  void LoseFocusToQuit();
  void SetPaused(bool paused);
  void Raise(Event<bool>& event, bool value);
  void Raise(Event<>& event);

  std::filesystem::path m_dataFolder;
  std::unique_ptr<SettingsFile> m_settings;
  std::unique_ptr<WindowBackend> m_window;
  std::optional<WindowBackend::ScreenMetrics> m_simulatedScreen;
  std::optional<Rect> m_simulatedSafeArea;
  std::vector<WindowBackend::Signal> m_simulated;
  Event<bool> m_focusChanged;
  Event<bool> m_pauseChanged;
  Event<> m_quitting;
  Event<> m_lowMemory;
  bool m_focused = true;
  bool m_paused = false;
  bool m_quitRequested = false;
  bool m_focusLostToQuit = false;
  bool m_quitFinished = false;
  bool m_shutDown = false;
  bool m_mobilePlatform = false;
  bool m_insideAuthoringEditor = false;
};

}  // namespace VornEngine

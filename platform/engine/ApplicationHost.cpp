#include "platform/engine/ApplicationHost.h"

#include <system_error>

#include "platform/engine/AppFolders.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/HeadlessWindow.h"
#include "platform/engine/SdlWindow.h"

namespace VornEngine {

namespace {

std::unique_ptr<WindowBackend> OpenWindow(const EngineOptions& options) {
  if (options.headless) return std::make_unique<HeadlessWindow>();
  if (!SdlWindow::DisplayAvailable()) {
    Debug::LogWarning("There is no display to open a window on; running without a window.");
    return std::make_unique<HeadlessWindow>();
  }
  try {
    return std::make_unique<SdlWindow>();
  } catch (const InvalidOperationException& e) {
    Debug::LogWarning(e.Message() + "; running without a window.");
    return std::make_unique<HeadlessWindow>();
  }
}

}  // namespace

// ---- Construction ----

ApplicationHost::ApplicationHost(const EngineOptions& options) : m_dataFolder(AppFolders::ResolveDataFolder()) {
  DataFolder();
  m_settings = std::make_unique<SettingsFile>(m_dataFolder);
  m_window = OpenWindow(options);
}

ApplicationHost::~ApplicationHost() { Shutdown(); }

// ---- Frames ----

void ApplicationHost::PollEvents() {
  std::vector<WindowBackend::Signal> signals;
  signals.swap(m_simulated);
  m_window->PumpEvents(signals);
  for (WindowBackend::Signal signal : signals) Handle(signal);
}

bool ApplicationHost::FinishQuit() {
  if (m_quitFinished) return true;
  // A quit asked for by code gets the focus loss a close gets, so whatever saves on focus loss saves here too.
  LoseFocusToQuit();
  if (!m_quitRequested) return false;
  m_quitFinished = true;
  Raise(m_quitting);
  m_settings->Save();
  return true;
}

void ApplicationHost::CancelQuit() {
  if (m_quitFinished) return;
  m_quitRequested = false;
  m_focusLostToQuit = false;
}

void ApplicationHost::Shutdown() {
  if (m_shutDown) return;
  m_shutDown = true;
  m_settings->Save();
  // Closing the window; what stays answers like a headless one until the engine is gone.
  m_window = std::make_unique<HeadlessWindow>();
}

// ---- Simulation ----

void ApplicationHost::SimulateFocus(bool focused) {
  m_simulated.push_back(focused ? WindowBackend::Signal::FocusGained : WindowBackend::Signal::FocusLost);
}

void ApplicationHost::SimulatePause(bool paused) {
  m_simulated.push_back(paused ? WindowBackend::Signal::Paused : WindowBackend::Signal::Resumed);
}

void ApplicationHost::SimulateWindowClose() { m_simulated.push_back(WindowBackend::Signal::CloseRequested); }

void ApplicationHost::SimulateLowMemory() { m_simulated.push_back(WindowBackend::Signal::LowMemory); }

// ---- Services ----

const std::filesystem::path& ApplicationHost::DataFolder() {
  std::error_code error;
  std::filesystem::create_directories(m_dataFolder, error);
  if (error) {
    throw IOException("The application data folder " + m_dataFolder.string() + " cannot be made: " + error.message());
  }
  return m_dataFolder;
}

WindowBackend::ScreenMetrics ApplicationHost::Screen() const {
  return m_simulatedScreen ? *m_simulatedScreen : m_window->Screen();
}

WindowBackend::DisplayMode ApplicationHost::CurrentDisplayMode() const {
  WindowBackend::DisplayMode mode = m_window->CurrentDisplayMode();
  if (m_simulatedScreen) {
    mode.width = m_simulatedScreen->width;
    mode.height = m_simulatedScreen->height;
  }
  return mode;
}

Rect ApplicationHost::SafeArea() const {
  if (m_simulatedSafeArea) return *m_simulatedSafeArea;
  const WindowBackend::ScreenMetrics screen = Screen();
  return {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

// ---- Raising ----

void ApplicationHost::Handle(WindowBackend::Signal signal) {
  switch (signal) {
    case WindowBackend::Signal::FocusGained: SetFocused(true); break;
    case WindowBackend::Signal::FocusLost: SetFocused(false); break;
    case WindowBackend::Signal::Paused: SetPaused(true); break;
    case WindowBackend::Signal::Resumed: SetPaused(false); break;
    case WindowBackend::Signal::CloseRequested:
      // A desktop window closes without losing focus first; a phone always loses it, and what saves the user's
      // work listens for that, so a close raises it before anything else.
      // Asked first, so that what saves on that loss knows the window is closing.
      m_quitRequested = true;
      LoseFocusToQuit();
      break;
    case WindowBackend::Signal::LowMemory: Raise(m_lowMemory); break;
  }
}

void ApplicationHost::SetFocused(bool focused) {
  if (m_focused != focused) AnnounceFocus(focused);
}

void ApplicationHost::AnnounceFocus(bool focused) {
  m_focused = focused;
  Raise(m_focusChanged, focused);
  if (!focused) m_settings->Save();
}

// A desktop window can be closed from outside while another window has the focus; whatever changed after that
// earlier loss (a background import finishing, say) is saved only if the close is announced again.
void ApplicationHost::LoseFocusToQuit() {
  if (m_focusLostToQuit) return;
  m_focusLostToQuit = true;
  AnnounceFocus(false);
}

void ApplicationHost::SetPaused(bool paused) {
  if (m_paused == paused) return;
  m_paused = paused;
  Raise(m_pauseChanged, paused);
  if (paused) m_settings->Save();
}

// One faulty subscriber must not keep the others, or the save after them, from hearing of a focus loss.
void ApplicationHost::Raise(Event<bool>& event, bool value) {
  event.RaiseCatching([](std::exception_ptr error) { Debug::LogException(error); }, value);
}

void ApplicationHost::Raise(Event<>& event) {
  event.RaiseCatching([](std::exception_ptr error) { Debug::LogException(error); });
}

}  // namespace VornEngine

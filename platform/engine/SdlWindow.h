#pragma once
// The desktop window: one SDL2 window and SDL's event pump. SDL's headers stay out of this one, so only the back
// ends include them; the layers above reach SDL's own types through the two seams below.

#include <functional>

#include "platform/engine/WindowBackend.h"

union SDL_Event;
struct SDL_Window;

namespace VornEngine {

class SdlWindow final : public WindowBackend {
 public:
  // ---- Construction ----
  // Starts SDL's video and opens the window, 1280 x 720 or, on a display too small for that, over the display's
  // usable area; InvalidOperationException with SDL's reason when either fails.
  SdlWindow();
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  // Whether a window can be opened at all: a display is named (DISPLAY, WAYLAND_DISPLAY) or a video driver was
  // chosen on purpose (SDL_VIDEODRIVER).
  static bool DisplayAvailable();

  // ---- WindowBackend ----
  // Focus lost and gained, minimised and restored, a close (of the window or of the app) and low memory.
  void PumpEvents(std::vector<Signal>& signals) override;
  // The window's size in pixels and its display's dpi (96 when the display does not say), or the dpi set below.
  ScreenMetrics Screen() const override;
  // Reports this dpi instead of the display's, so a desktop window can be laid out as a phone or a tablet; a value
  // that is not a positive finite number restores the display's.
  void SetDpiOverride(float dpi) { m_dpiOverride = dpi; }
  // SDL's current mode of the window's display; the window's own size when SDL cannot tell.
  DisplayMode CurrentDisplayMode() const override;

  // ---- Seams for the layers above ----
  // Sees every event the pump takes, before it is mapped: the input layer reads keys, mouse and touches here.
  void SetRawEventHook(std::function<void(const SDL_Event&)> hook) { m_rawEventHook = std::move(hook); }
  // The graphics layer draws into the window from now on; until then the pump keeps the window cleared.
  SDL_Window* TakeOverPresentation();
  // The same, for a GL back end: SDL fixes a window's pixel format when it makes the window, so the window is made
  // again (same title, place, size and flags) with OpenGL, using the GL attributes set before this call. The old
  // SDL_Window is gone afterwards. InvalidOperationException with SDL's reason when it cannot be made.
  SDL_Window* TakeOverPresentationWithOpenGl();

 private:
  void Clear();

  SDL_Window* m_window = nullptr;
  std::function<void(const SDL_Event&)> m_rawEventHook;
  bool m_presentedByGraphics = false;
  float m_dpiOverride = 0;
};

}  // namespace VornEngine

/*
 * Opens one SDL window, turns SDL's event queue into engine signals, and asks SDL afresh for size,
 * dpi and display mode at each call. Until a graphics layer takes over presentation, the window is
 * painted flat grey when it opens and whenever it is exposed or changes size. The takeover ends
 * that painting for the life of the object, so the two never draw over each other.
 */
#include "platform/engine/SdlWindow.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/engine/Exceptions.h"

namespace VornEngine {

namespace {

constexpr const char* TITLE = "Tavrin";
constexpr int INITIAL_WIDTH = 1280;
constexpr int INITIAL_HEIGHT = 720;
// What desktop systems assume when a display gives no size.
constexpr float UNKNOWN_DPI = 96.0f;
constexpr Uint8 CLEAR_GREY = 0x30;

// The first display's usable area when it cannot hold the default size (a phone's or a small screen), so that no
// part of the window lies past the screen's edges; the default size where SDL places it otherwise.
SDL_Rect InitialPlace() {
  SDL_Rect usable{};
  // One short side is enough: a usable area of 1920 x 700 is returned whole because 700 is below
  // 720, while 1920 x 1040 gets the default size. A failed query also ends in the default.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
      (usable.w < INITIAL_WIDTH || usable.h < INITIAL_HEIGHT)) {
    return usable;
  }
  return {static_cast<int>(SDL_WINDOWPOS_UNDEFINED), static_cast<int>(SDL_WINDOWPOS_UNDEFINED), INITIAL_WIDTH,
          INITIAL_HEIGHT};
}

// A variable that is set but empty counts as not set.
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

// ---- Construction ----

SdlWindow::SdlWindow() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw InvalidOperationException(std::string("SDL video could not start: ") + SDL_GetError());
  }
  const SDL_Rect place = InitialPlace();
  m_window =
      SDL_CreateWindow(TITLE, place.x, place.y, place.w, place.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!m_window) {
    // The reason is copied first because later SDL calls may overwrite SDL's error text. The
    // destructor does not run when a constructor throws, so the video subsystem started above has
    // to be released here.
    std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw InvalidOperationException("The window could not be opened: " + reason);
  }
  Clear();
}

SdlWindow::~SdlWindow() {
  // The window goes first, while the video subsystem it belongs to is still running.
  SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::DisplayAvailable() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER"); }

// ---- WindowBackend ----

void SdlWindow::PumpEvents(std::vector<Signal>& signals) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (m_rawEventHook) m_rawEventHook(event);
    if (event.type == SDL_QUIT) {
      signals.push_back(Signal::CloseRequested);
    } else if (event.type == SDL_APP_LOWMEMORY) {
      signals.push_back(Signal::LowMemory);
    } else if (event.type == SDL_WINDOWEVENT) {
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: signals.push_back(Signal::FocusGained); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: signals.push_back(Signal::FocusLost); break;
        case SDL_WINDOWEVENT_MINIMIZED: signals.push_back(Signal::Paused); break;
        // A minimised window can come back maximised without passing through "restored".
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: signals.push_back(Signal::Resumed); break;
        // SDL also queues SDL_QUIT when the last window closes, so one click can put
        // CloseRequested into the list twice.
        case SDL_WINDOWEVENT_CLOSE: signals.push_back(Signal::CloseRequested); break;
        case SDL_WINDOWEVENT_EXPOSED:
        // A size change invalidates the window surface, so Clear fetches it again on each call
        // instead of keeping the pointer.
        case SDL_WINDOWEVENT_SIZE_CHANGED: Clear(); break;
        default: break;
      }
    }
  }
}

WindowBackend::ScreenMetrics SdlWindow::Screen() const {
  ScreenMetrics metrics;
  SDL_GetWindowSizeInPixels(m_window, &metrics.width, &metrics.height);
  int display = SDL_GetWindowDisplayIndex(m_window);
  // The negated comparison catches NaN as well as zero and negative values, so metrics.dpi is
  // positive from here on.
  if (display < 0 || SDL_GetDisplayDPI(display, &metrics.dpi, nullptr, nullptr) != 0 || !(metrics.dpi > 0.0f)) {
    metrics.dpi = UNKNOWN_DPI;
  }
  // Applied last, so the override wins over both the display's value and the fallback.
  if (m_dpiOverride > 0.0f && std::isfinite(m_dpiOverride)) metrics.dpi = m_dpiOverride;
  return metrics;
}

WindowBackend::DisplayMode SdlWindow::CurrentDisplayMode() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(m_window);
  // The fallback reports a refresh rate of 0, meaning unknown, with the window's own pixel size.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
    const ScreenMetrics screen = Screen();
    return {screen.width, screen.height, 0};
  }
  return {mode.w, mode.h, mode.refresh_rate};
}

// ---- Seams for the layers above ----

SDL_Window* SdlWindow::TakeOverPresentation() {
  m_presentedByGraphics = true;
  return m_window;
}

SDL_Window* SdlWindow::TakeOverPresentationWithOpenGl() {
  // A window that already has OpenGL is handed over as it is, so a repeated call does not
  // invalidate the pointer given out before.
  if (SDL_GetWindowFlags(m_window) & SDL_WINDOW_OPENGL) return TakeOverPresentation();
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetWindowPosition(m_window, &x, &y);
  SDL_GetWindowSize(m_window, &width, &height);
  // Only these flags are carried over; passing on everything SDL reports would mix in momentary
  // state such as input focus.
  Uint32 kept = SDL_GetWindowFlags(m_window) & (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_MAXIMIZED |
                                                SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_HIDDEN);
  SDL_Window* remade = SDL_CreateWindow(SDL_GetWindowTitle(m_window), x, y, width, height, kept | SDL_WINDOW_OPENGL);
  // The old window is destroyed only after the new one exists, so on this throw m_window is still
  // valid and the grey painting goes on.
  if (!remade) throw InvalidOperationException(std::string("The OpenGL window could not be opened: ") + SDL_GetError());
  SDL_DestroyWindow(m_window);
  m_window = remade;
  return TakeOverPresentation();
}

// Without this the window would show whatever the desktop left in it.
void SdlWindow::Clear() {
  if (m_presentedByGraphics) return;
  SDL_Surface* surface = SDL_GetWindowSurface(m_window);
  if (!surface) return;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, CLEAR_GREY, CLEAR_GREY, CLEAR_GREY));
  SDL_UpdateWindowSurface(m_window);
}

}  // namespace VornEngine

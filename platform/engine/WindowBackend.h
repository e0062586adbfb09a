#pragma once
// The window the application runs in, as the application host sees it: a pump of the few window happenings the
// application reacts to, and the size of the screen. Back ends: HeadlessWindow (tests, tools) and SdlWindow.

#include <vector>

namespace VornEngine {

class WindowBackend {
 public:
  // What the application hears from the window, in the terms of a phone: focus, pause (in the background or
  // minimised), a request to close, and the system running short of memory.
  enum class Signal { FocusGained, FocusLost, Paused, Resumed, CloseRequested, LowMemory };

  struct ScreenMetrics {
    int width = 0;     // pixels
    int height = 0;    // pixels
    float dpi = 0.0f;  // dots per inch
  };

  // The display mode of the display the window is on.
  struct DisplayMode {
    int width = 0;        // pixels
    int height = 0;       // pixels
    int refreshRate = 0;  // hertz; 0 when the display does not say
  };

  virtual ~WindowBackend() = default;

  // Takes everything that happened since the last call off the platform's queue and appends the signals it
  // means, in the order they happened.
  virtual void PumpEvents(std::vector<Signal>& signals) = 0;
  virtual ScreenMetrics Screen() const = 0;
  virtual DisplayMode CurrentDisplayMode() const = 0;
};

}  // namespace VornEngine

#pragma once
// The screen the application draws on, from the running engine's window: pixels and dots per inch. Without a
// window it is 1280 x 720 pixels at 96 dpi.

#include "platform/engine/Rect.h"

namespace VornEngine {

class Screen {
 public:
  struct Resolution {
    int width = 0;        // pixels
    int height = 0;       // pixels
    int refreshRate = 0;  // hertz; 0 when the display does not say
  };

  static int Width();
  static int Height();
  static float Dpi();
  // The current mode of the display the window is on (not the window's size); a simulated screen stands for the
  // whole display. Without a window 1280 x 720 at 60 Hz.
  static Resolution CurrentResolution();
  // Answers these instead of the window's until the engine stops: layouts can then be tested at a phone's size.
  // Sizes must be positive and the dpi positive and finite (ArgumentException).
  static void SetSimulated(int width, int height, float dpi);
  // The part of the screen in pixels that no notch or rounded corner covers; the whole window on the desktop.
  static Rect SafeArea();
  // Answers this instead until the engine stops or the screen is simulated again. A safe area must have a
  // non-negative size (ArgumentException).
  static void SetSimulatedSafeArea(const Rect& area);
};

}  // namespace VornEngine

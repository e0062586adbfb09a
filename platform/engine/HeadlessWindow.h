#pragma once
// No window at all: nothing ever happens to it, and its screen is a fixed 1280 x 720 pixels at 96 dpi,
// on a display of the same size at 60 Hz.

#include "platform/engine/WindowBackend.h"

namespace VornEngine {

class HeadlessWindow final : public WindowBackend {
 public:
  static constexpr ScreenMetrics SCREEN{1280, 720, 96.0f};
  static constexpr DisplayMode DISPLAY{1280, 720, 60};

  void PumpEvents(std::vector<Signal>&) override {}
  ScreenMetrics Screen() const override { return SCREEN; }
  DisplayMode CurrentDisplayMode() const override { return DISPLAY; }
};

}  // namespace VornEngine

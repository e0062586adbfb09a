#pragma once
// How an engine is started: headless for tests and tools, windowed for people.

#include <functional>

namespace VornEngine {

struct EngineOptions {
  // No window, no display: a fixed simulated screen and no event pump.
  bool headless = true;
  // Seconds of real time since the engine started; the steady clock when empty. Tests inject a manual clock.
  std::function<double()> realClock;
};

}  // namespace VornEngine

/*
 * Passes each query on to the application host of the running engine and keeps no state of its
 * own, so two calls can differ once the window or the simulation changes. The setters check their
 * arguments before they look up the engine, so a refused value leaves an earlier simulation as it
 * was.
 */
#include "platform/engine/Screen.h"

#include <cmath>

#include "platform/engine/ApplicationHost.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Exceptions.h"

namespace VornEngine {

int Screen::Width() { return Engine::Current().App().Screen().width; }
int Screen::Height() { return Engine::Current().App().Screen().height; }
float Screen::Dpi() { return Engine::Current().App().Screen().dpi; }

Screen::Resolution Screen::CurrentResolution() {
  const WindowBackend::DisplayMode mode = Engine::Current().App().CurrentDisplayMode();
  return {mode.width, mode.height, mode.refreshRate};
}

void Screen::SetSimulated(int width, int height, float dpi) {
  if (width <= 0 || height <= 0) throw ArgumentException("A simulated screen needs a positive size.");
  if (!std::isfinite(dpi) || dpi <= 0.0f) throw ArgumentException("A simulated screen needs a positive dpi.", "dpi");
  Engine::Current().App().SetSimulatedScreen({width, height, dpi});
}

Rect Screen::SafeArea() { return Engine::Current().App().SafeArea(); }

void Screen::SetSimulatedSafeArea(const Rect& area) {
  // Negating the whole test also refuses a NaN size, since a comparison with NaN is false; a size
  // of zero passes.
  if (!(area.width >= 0.0f && area.height >= 0.0f)) throw ArgumentException("A safe area needs a size.", "area");
  Engine::Current().App().SetSimulatedSafeArea(area);
}

}  // namespace VornEngine

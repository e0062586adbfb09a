#pragma once
// A headless engine with the editor runtime built, as the scene view's benchmarks need it: the scene window's
// camera at (0, 0, -10) looking along +z on a simulated screen, scripted pointer input, and frames rendered through
// the recording back end, or the offscreen GL device so that pictures are really drawn. A benchmark that needs more
// layers names their registrations; they run after the scene view's own, before the engine starts.

#include <functional>

#include "platform/engine/Vector2.h"
#include "testing/bench_support/BenchEngine.h"

namespace VornEngine {
class Camera;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class IQvE;
class RuntimeWindow;

class SceneViewBenchScene {
 public:
  SceneViewBenchScene(int screenWidth, int screenHeight, bool useGl, const std::function<void()>& registerMore = {});

  // ---- Frames and input ----
  void Tick();
  // Applied by the next Tick.
  void MoveMouse(VornEngine::Vector2 position);
  // The left button, at the pointer's position.
  void PressMouse();
  void ReleaseMouse();

  IQvE* editor = nullptr;
  RuntimeWindow* sceneWindow = nullptr;
  VornEngine::Camera* camera = nullptr;

 private:
  Tavrin::Testing::BenchEngine m_engine;
};

}  // namespace Arbelt::QvCommon

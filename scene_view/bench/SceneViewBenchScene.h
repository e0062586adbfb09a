#pragma once
// A headless engine with the editor runtime built, as the scene view's benchmarks need it: the scene window's
// camera at (0, 0, -10) looking along +z on a simulated screen, scripted pointer input, and optionally the offscreen
// GL device so that pictures are really drawn.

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
  SceneViewBenchScene(int screenWidth, int screenHeight, bool useGl);

  // ---- Frames and input ----
  void Tick();
  // Applied by the next Tick.
  void MoveMouse(VornEngine::Vector2 position);

  IQvE* editor = nullptr;
  RuntimeWindow* sceneWindow = nullptr;
  VornEngine::Camera* camera = nullptr;

 private:
  Tavrin::Testing::BenchEngine m_engine;
};

}  // namespace Arbelt::QvCommon

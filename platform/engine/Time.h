#pragma once
// Game time of the running engine. Advanced only by Engine::Tick, so frames are exact in tests.

namespace VornEngine {

class Time {
 public:
  // ---- Per frame ----
  static float FrameDuration();  // seconds of the current frame; inside a fixed step, the fixed step
  static float SinceStart();     // game seconds up to the current frame (kept in double)
  static double SinceStartAsDouble();
  static float RealSinceStart();  // real seconds since the engine started (injectable clock)
  static int FrameCount();        // frames started so far; the first frame is 1

  // ---- Fixed steps ----
  static float FixedStep();  // default 0.02 s
  static void SetFixedStep(float seconds);
  static float FixedTime();  // game time of the latest fixed step
  // Steps run in one frame at most (default 8); the steps past it are skipped, not carried to later frames.
  static int MaximumFixedStepsPerFrame();
  static void SetMaximumFixedStepsPerFrame(int steps);
};

}  // namespace VornEngine

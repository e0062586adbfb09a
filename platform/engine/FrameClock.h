#pragma once
// The engine's clocks: game time advanced by frames, real time read from a clock that tests can replace.

#include <chrono>
#include <functional>

namespace VornEngine {

class FrameClock {
 public:
  explicit FrameClock(std::function<double()> realClock);

  void BeginFrame(float dt);
  // Whether another fixed step fits before the current game time; advances the fixed time when it does. Past
  // maxFixedStepsPerFrame in one frame the fixed time jumps to the last step due without running the rest, so a long
  // pause is not replayed step by step.
  bool NextFixedStep();

  float frameDuration = 0.0f;
  double sinceStart = 0.0;
  int frameCount = 0;
  float fixedStep = 0.02f;
  double fixedTime = 0.0;
  int maxFixedStepsPerFrame = 8;
  int fixedStepsThisFrame = 0;
  bool inFixedStep = false;  // Time::FrameDuration() reads the fixed step while set
  int targetFrameRate = 30;

  double RealSinceStart() const;

 private:
  std::function<double()> m_realClock;
  std::chrono::steady_clock::time_point m_realStart;
};

}  // namespace VornEngine

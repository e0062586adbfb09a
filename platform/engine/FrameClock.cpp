/*
 * Advances game time once per frame, then hands out the fixed steps that fit into it; the static
 * accessors read and set the current engine's clock. BeginFrame must come first, because it moves
 * the limit that NextFixedStep compares against and resets the step count. NextFixedStep is then
 * called until it returns false.
 */
#include "platform/engine/FrameClock.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Time.h"

namespace VornEngine {

FrameClock::FrameClock(std::function<double()> realClock)
    : m_realClock(std::move(realClock)), m_realStart(std::chrono::steady_clock::now()) {}

void FrameClock::BeginFrame(float dt) {
  frameDuration = dt;
  sinceStart += dt;
  ++frameCount;
  fixedStepsThisFrame = 0;
}

bool FrameClock::NextFixedStep() {
  if (fixedTime + fixedStep > sinceStart) return false;
  // With a step of 0.02, a limit of 8 and game time jumping from 0 to 1.01, eight steps reach
  // 0.16; the ninth call adds floor(0.85 / 0.02) = 42 steps, giving 1.00, and returns false.
  if (fixedStepsThisFrame >= maxFixedStepsPerFrame) {
    // Stay on the step grid, so the next ordinary frame runs its usual steps.
    fixedTime += std::floor((sinceStart - fixedTime) / fixedStep) * fixedStep;
    return false;
  }
  ++fixedStepsThisFrame;
  fixedTime += fixedStep;
  return true;
}

double FrameClock::RealSinceStart() const {
  // A supplied clock's reading is returned as it is; m_realStart counts only for the steady clock.
  if (m_realClock) return m_realClock();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_realStart).count();
}

// ---- Time ----

float Time::FrameDuration() {
  const FrameClock& clock = Engine::Current().Clock();
  return clock.inFixedStep ? clock.fixedStep : clock.frameDuration;
}
float Time::SinceStart() { return static_cast<float>(Engine::Current().Clock().sinceStart); }
double Time::SinceStartAsDouble() { return Engine::Current().Clock().sinceStart; }
float Time::RealSinceStart() { return static_cast<float>(Engine::Current().Clock().RealSinceStart()); }
int Time::FrameCount() { return Engine::Current().Clock().frameCount; }
float Time::FixedStep() { return Engine::Current().Clock().fixedStep; }
void Time::SetFixedStep(float seconds) {
  // Written as a negation so that NaN is rejected too; NextFixedStep divides by this value.
  if (!(seconds > 0.0f)) throw ArgumentOutOfRangeException("The fixed step must be positive.", "seconds");
  Engine::Current().Clock().fixedStep = seconds;
}
int Time::MaximumFixedStepsPerFrame() { return Engine::Current().Clock().maxFixedStepsPerFrame; }
void Time::SetMaximumFixedStepsPerFrame(int steps) {
  if (steps < 1) throw ArgumentOutOfRangeException("A frame runs at least one fixed step.", "steps");
  Engine::Current().Clock().maxFixedStepsPerFrame = steps;
}
float Time::FixedTime() { return static_cast<float>(Engine::Current().Clock().fixedTime); }

}  // namespace VornEngine

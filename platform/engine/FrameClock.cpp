#include "platform/engine/FrameClock.h"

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
}

bool FrameClock::NextFixedStep() {
  if (fixedTime + fixedStep > sinceStart) return false;
  fixedTime += fixedStep;
  return true;
}

double FrameClock::RealSinceStart() const {
  if (m_realClock) return m_realClock();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_realStart).count();
}

// ---- Time ----

float Time::FrameDuration() { return Engine::Current().Clock().frameDuration; }
float Time::SinceStart() { return static_cast<float>(Engine::Current().Clock().sinceStart); }
double Time::SinceStartAsDouble() { return Engine::Current().Clock().sinceStart; }
float Time::RealSinceStart() { return static_cast<float>(Engine::Current().Clock().RealSinceStart()); }
int Time::FrameCount() { return Engine::Current().Clock().frameCount; }
float Time::FixedStep() { return Engine::Current().Clock().fixedStep; }
void Time::SetFixedStep(float seconds) {
  if (!(seconds > 0.0f)) throw ArgumentOutOfRangeException("The fixed step must be positive.", "seconds");
  Engine::Current().Clock().fixedStep = seconds;
}
float Time::FixedTime() { return static_cast<float>(Engine::Current().Clock().fixedTime); }

}  // namespace VornEngine

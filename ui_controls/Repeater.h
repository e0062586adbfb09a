#pragma once
// The key-repeat timer of list navigation: a call when first due, then firstDelay later, then every delay. Due
// times grow from the previous due time, so a repeater polled late calls back once per Repeat until it has caught
// up with the clock.

#include <functional>

namespace Arbelt::UIControls {

class Repeater {
 public:
  // t is the current time in seconds; the first call is due at t + initDelay. A null callback throws
  // ArgumentNullException.
  Repeater(float t, float initDelay, float firstDelay, float delay, std::function<void()> callback);

  // Called once per frame with the current time; calls back at most once.
  void Repeat(float t);

 private:
  float m_firstDelay;
  float m_delay;
  float m_nextT;
  std::function<void()> m_callback;
};

}  // namespace Arbelt::UIControls

#pragma once
// One value animation as Run sees it.

namespace Arbelt::QvCommon {

class IAnimationInfo {
 public:
  virtual ~IAnimationInfo() = default;

  virtual float Duration() const = 0;
  // Seconds elapsed; setting it computes the value and calls back.
  virtual float T() const = 0;
  virtual void SetT(float t) = 0;
  // Seconds still to wait before the animation starts.
  virtual float Delay() const = 0;
  virtual void SetDelay(float delay) = 0;
  virtual bool InProgress() const = 0;
  // From now on the animation does nothing; T reads as not-a-number.
  virtual void Abort() = 0;
};

}  // namespace Arbelt::QvCommon

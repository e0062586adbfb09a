#pragma once
// The accepted touches of the frame as editor code sees them.

#include "platform/input/Touch.h"

namespace Arbelt::QvCommon {

class ITouchInput {
 public:
  virtual ~ITouchInput() = default;

  virtual bool IsTouchSupported() const = 0;
  virtual int TouchCount() const = 0;
  // ArgumentOutOfRangeException outside 0 .. TouchCount()-1.
  virtual VornEngine::Touch GetTouch(int index) const = 0;
};

}  // namespace Arbelt::QvCommon

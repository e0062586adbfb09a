#pragma once
// What a component implements to take an animator's root motion itself: called after each update of the object's
// animator, which then leaves the transform alone.

namespace VornEngine {

class IAnimatorCallbacks {
 public:
  virtual ~IAnimatorCallbacks() = default;
  virtual void OnAnimatorMove() {}
};

}  // namespace VornEngine

#pragma once
// The states of an animator controller, built in code: named states on one layer, each with a length and an
// optional root motion, and transitions to other states on parameter conditions.

#include <string>
#include <vector>

#include "platform/engine/Vector3.h"

namespace VornEngine {

struct AnimatorCondition {
  enum class Mode { IsTrue, IsFalse, Greater, Less };
  std::string parameter;
  Mode mode = Mode::IsTrue;
  float threshold = 0;  // for Greater and Less
};

struct AnimatorTransition {
  std::string destination;  // a state's name
  std::vector<AnimatorCondition> conditions;  // all must hold
  // The normalised time in the state from which the transition may fire; negative: at any time.
  float exitTime = -1;
};

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds of one pass through the state
  // Root motion: this velocity (in the object's own axes, per second) times the float parameter named here, or
  // times 1 when the name is empty.
  Vector3 rootMotionVelocity;
  std::string rootMotionParameter;
  std::vector<AnimatorTransition> transitions;  // tried in order, one a frame
};

}  // namespace VornEngine

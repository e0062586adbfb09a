#pragma once
// Where an animator's layer is: its state and how far through it.

#include <string_view>

namespace VornEngine {

struct AnimatorStateInfo {
  int shortNameHash = 0;  // Animator::StringToHash of the state's name
  float normalizedTime = 0;  // time in the state over its length, not wrapped (1.5: half through the second pass)
  float length = 0;
  bool IsName(std::string_view name) const;
};

}  // namespace VornEngine

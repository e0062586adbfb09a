#pragma once

#include <string>

#include "platform/engine/HumanLimit.h"

namespace VornEngine {

// Maps a bone of a model's skeleton (boneName) to a humanoid bone (humanName), with its muscle limits.
struct HumanBone {
  std::string boneName;
  std::string humanName;
  HumanLimit limit;

  bool operator==(const HumanBone&) const = default;
};

}  // namespace VornEngine

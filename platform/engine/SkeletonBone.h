#pragma once

#include <string>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {

// One bone of a model's skeleton in its rest pose, local to its parent.
struct SkeletonBone {
  std::string name;
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;

  // The rotation compares as Quaternion does, by dot product.
  bool operator==(const SkeletonBone&) const = default;
};

}  // namespace VornEngine

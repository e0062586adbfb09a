#pragma once
// Makes the avatars animators use, as new data assets the caller owns.

#include <string>

#include "platform/engine/HumanDescription.h"
#include "platform/graphics/Avatar.h"

namespace VornEngine {

class AvatarBuilder {
 public:
  static Avatar* BuildGenericAvatar(std::string rootMotionTransformName);
  static Avatar* BuildHumanAvatar(HumanDescription description);
};

}  // namespace VornEngine

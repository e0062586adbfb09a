/*
 * Creates a new Avatar on each call and fills its private fields as a friend; a generic avatar
 * keeps the default m_isHuman, which is false.
 */
#include "platform/graphics/AvatarBuilder.h"

#include <utility>

namespace VornEngine {

Avatar* AvatarBuilder::BuildGenericAvatar(std::string rootMotionTransformName) {
  Avatar* avatar = DataAsset::Create<Avatar>();
  avatar->m_rootMotionTransformName = std::move(rootMotionTransformName);
  return avatar;
}

Avatar* AvatarBuilder::BuildHumanAvatar(HumanDescription description) {
  Avatar* avatar = DataAsset::Create<Avatar>();
  avatar->m_isHuman = true;
  avatar->m_humanDescription = std::move(description);
  return avatar;
}

}  // namespace VornEngine

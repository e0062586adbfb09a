#pragma once
// An animator's avatar, kept as data: nothing is retargeted. A generic avatar names the transform root motion follows
// (empty for the animator's own object); a human one keeps the description it was built from. AvatarBuilder makes
// both.

#include <string>

#include "platform/engine/DataAsset.h"
#include "platform/engine/HumanDescription.h"

namespace VornEngine {

class Avatar : public DataAsset {
 public:
  // Public only for the engine's type factory; code makes avatars with AvatarBuilder.
  Avatar() = default;

  bool IsHuman() const { return m_isHuman; }
  const VornEngine::HumanDescription& HumanDescription() const { return m_humanDescription; }
  const std::string& RootMotionTransformName() const { return m_rootMotionTransformName; }

 private:
  friend class AvatarBuilder;

  bool m_isHuman = false;
  VornEngine::HumanDescription m_humanDescription;
  std::string m_rootMotionTransformName;
};

}  // namespace VornEngine

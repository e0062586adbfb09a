#pragma once

#include <vector>

#include "platform/engine/HumanBone.h"
#include "platform/engine/SkeletonBone.h"

namespace VornEngine {

// How an avatar's skeleton maps to the humanoid: the bone mappings, the skeleton, and the twist, stretch and
// spacing settings. Plain data.
struct HumanDescription {
  std::vector<HumanBone> human;
  std::vector<SkeletonBone> skeleton;
  float upperArmTwist = 0;
  float lowerArmTwist = 0;
  float upperLegTwist = 0;
  float lowerLegTwist = 0;
  float armStretch = 0;
  float legStretch = 0;
  float feetSpacing = 0;
  bool hasTranslationDoF = false;

  // The skeleton's rotations compare as Quaternion does, by dot product.
  bool operator==(const HumanDescription&) const = default;
};

}  // namespace VornEngine

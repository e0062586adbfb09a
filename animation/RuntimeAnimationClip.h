#pragma once
// An animation clip the animation player plays. Least form: the asset itself; its curves come with the animation
// editor.

#include "platform/engine/DataAsset.h"

namespace Arbelt::QvCommon {

class RuntimeAnimationClip : public VornEngine::DataAsset {};

}  // namespace Arbelt::QvCommon

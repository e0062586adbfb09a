#pragma once
// Registers the animation player, its clips and the player's inspector descriptor.

namespace Arbelt::QvCommon {

void RegisterAnimationTypes();

}  // namespace Arbelt::QvCommon

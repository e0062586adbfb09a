#pragma once
// Registers the animation player, its clips and the player's inspector descriptor. Starts the libraries it links
// first; calling it again does nothing.

namespace Arbelt::QvCommon {

void RegisterAnimationTypes();

}  // namespace Arbelt::QvCommon

#pragma once
// Registers the game's components (module "Samples.Game") and what they start, once a process.

namespace Arbelt::Pawnling {

void RegisterGameSamples();

}  // namespace Arbelt::Pawnling

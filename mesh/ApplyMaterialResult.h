#pragma once
// A material assignment as an undoable step: the recorded materials before and after.

#include "mesh/MeshMaterialsState.h"

namespace Arbelt::PlykitIntegration {

struct ApplyMaterialResult {
  ApplyMaterialResult() = default;
  ApplyMaterialResult(MeshMaterialsState oldState, MeshMaterialsState newState)
      : OldState(std::move(oldState)), NewState(std::move(newState)) {}

  MeshMaterialsState OldState;
  MeshMaterialsState NewState;
};

}  // namespace Arbelt::PlykitIntegration

#pragma once
// An animator's controller asset: the states of its one layer, built in code (AnimatorState.h). Saved files keep
// only its name.

#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/graphics/AnimatorState.h"

namespace VornEngine {

class RuntimeAnimatorController : public DataAsset {
 public:
  // Public only for the engine's type factory; code makes controllers with
  // DataAsset::Create<RuntimeAnimatorController>().
  RuntimeAnimatorController() = default;

  // The first state added is where an animator starts.
  void AddState(AnimatorState state) { m_states.push_back(std::move(state)); }
  const std::vector<AnimatorState>& States() const { return m_states; }

 private:
  std::vector<AnimatorState> m_states;
};

}  // namespace VornEngine

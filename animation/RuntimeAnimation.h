#pragma once
// The editor's animation player: its clips and how it plays them. Least form: the settings the inspector edits;
// playing them comes with the animation editor.

#include <vector>

#include "animation/RuntimeAnimationClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvCommon {

class RuntimeAnimation : public VornEngine::ScriptBehaviour {
 public:
  bool PlayOnAwake = true;
  bool Loop = false;
  std::vector<VornEngine::Ref<RuntimeAnimationClip>> Clips;
};

}  // namespace Arbelt::QvCommon

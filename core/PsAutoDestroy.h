#pragma once
// Destroys its object in the first frame in which the object's particle system is no longer alive.

#include "platform/engine/Behaviour.h"

namespace Arbelt::QvCommon {

class PsAutoDestroy : public VornEngine::ScriptBehaviour {
 protected:
  void OnUpdate() override;
};

}  // namespace Arbelt::QvCommon

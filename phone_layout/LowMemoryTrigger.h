#pragma once
// Frees the assets nothing references any more whenever the system reports that memory runs low.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"

namespace Arbelt::DaRevadi {

class LowMemoryTrigger : public VornEngine::ScriptBehaviour {
 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  VornEngine::ScopedConnection m_lowMemory;
};

}  // namespace Arbelt::DaRevadi

#pragma once
// The editor's UI input module: raises Update after the module's own update each frame.

#include "platform/engine/Event.h"

namespace Arbelt::QvCommon {

class IQvEInputModule {
 public:
  virtual ~IQvEInputModule() = default;
  virtual VornEngine::Event<>& Update() = 0;
};

}  // namespace Arbelt::QvCommon

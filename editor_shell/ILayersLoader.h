#pragma once
// Loads the open project's layer names; the runtime awaits it after every project open. The layers editor
// registers it in IOC.

#include "platform/engine/Task.h"

namespace Arbelt::DaRevadi {

class ILayersLoader {
 public:
  virtual ~ILayersLoader() = default;

  virtual VornEngine::Task<> LoadLayersAsync() = 0;
};

}  // namespace Arbelt::DaRevadi

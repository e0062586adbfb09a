#pragma once
// The project store's operations that its locked form runs one at a time; members keep their slot order and arrive
// with the store's operations.

#include "project_store/IProjectEvents.h"

namespace Arbelt::QvSL {

class IProjectAsyncSafe {
 public:
  virtual ~IProjectAsyncSafe() = default;

  virtual IProjectEvents& Events() = 0;
};

}  // namespace Arbelt::QvSL

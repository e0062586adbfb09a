#pragma once
// Whether an editor made from a template exists; announces its creation and its end.

#include "platform/engine/Event.h"

namespace Arbelt::QvCommon {

class IQvE;

class IQvEState {
 public:
  virtual ~IQvEState() = default;

  virtual bool IsCreated() const = 0;
  virtual VornEngine::Event<IQvE*>& Created() = 0;
  virtual VornEngine::Event<IQvE*>& Destroyed() = 0;
};

}  // namespace Arbelt::QvCommon

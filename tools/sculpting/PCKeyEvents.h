#pragma once
// Extra event lists the input driver fires with the primary pointer on desktop: down, held and up. Scene data;
// an absent list is skipped.

#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "platform/input/KeyCode.h"

namespace Carvix {

struct InputEvents {
  std::shared_ptr<VornEngine::Event<>> OnDownEvent;
  std::shared_ptr<VornEngine::Event<>> OnHoldEvent;
  std::shared_ptr<VornEngine::Event<>> OnUpEvent;
};

struct PCKeyEvents {
  std::string eventName;
  VornEngine::KeyCode eventInput = VornEngine::KeyCode::None;  // carried, not consulted
  InputEvents inputEvents;
};

}  // namespace Carvix

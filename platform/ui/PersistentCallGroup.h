#pragma once
// The stored listener calls of one event, in the order they run.

#include <vector>

#include "platform/ui/PersistentCall.h"

namespace VornEngine::UI {

struct PersistentCallGroup {
  std::vector<PersistentCall> m_Calls;

  friend bool operator==(const PersistentCallGroup&, const PersistentCallGroup&) = default;
};

}  // namespace VornEngine::UI

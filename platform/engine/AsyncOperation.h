#pragma once
// The handle of an engine operation that completes in a later frame. Completed is raised once, on the main thread,
// when IsDone turns true; subscribe before that frame.

#include "platform/engine/Event.h"

namespace VornEngine {

class AsyncOperation {
 public:
  bool IsDone() const { return m_done; }
  Event<AsyncOperation&> Completed;

  // For the engine: marks the operation done and raises Completed.
  void Complete() {
    m_done = true;
    Completed.Raise(*this);
  }

 private:
  bool m_done = false;
};

}  // namespace VornEngine

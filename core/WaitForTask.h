#pragma once
// A routine's wait for a task: frames keep waiting while it runs; a failed task rethrows in the routine.

#include "platform/engine/Task.h"

namespace Arbelt::QvCommon {

template <class T = void>
class WaitForTask {
 public:
  explicit WaitForTask(VornEngine::Task<T> task) : m_task(std::move(task)) {}

  bool KeepWaiting() const {
    if (!m_task.IsValid()) return false;
    if (!m_task.IsCompleted()) return true;
    m_task.ThrowIfFailed();
    return false;
  }

 private:
  VornEngine::Task<T> m_task;
};

}  // namespace Arbelt::QvCommon

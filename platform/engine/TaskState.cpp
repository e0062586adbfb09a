#include "platform/engine/TaskState.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Engine.h"

namespace VornEngine {

// ---- Status ----

// m_exception is written before the status under the lock and never again, so it may be read once the status says
// the task completed.
std::exception_ptr TaskStateBase::Exception() {
  if (Status() != TaskStatus::Faulted) return nullptr;
  MarkObserved();
  return m_exception;
}

void TaskStateBase::ThrowIfFailed() {
  switch (Status()) {
    case TaskStatus::Faulted:
      MarkObserved();
      std::rethrow_exception(m_exception);
    case TaskStatus::Canceled:
      if (m_exception) std::rethrow_exception(m_exception);
      throw OperationCanceledException("A task was canceled.");
    case TaskStatus::Running:
    case TaskStatus::Succeeded:
      return;
  }
}

// ---- Waiting ----

// An awaited task's fault is its awaiter's to take when it goes on: the awaiter observes it, also when it never goes
// on because its engine stopped first and dropped its frame (a store's read still on its way at shutdown was logged
// as a lost fault then).
bool TaskStateBase::AddContinuation(std::coroutine_handle<> coroutine) {
  std::lock_guard lock(m_mutex);
  if (IsCompleted()) return false;
  m_continuations.push_back(coroutine);
  MarkObserved();
  return true;
}

bool TaskStateBase::Wait(std::chrono::milliseconds timeout) {
  if (IsCompleted()) return true;
  auto deadline = std::chrono::steady_clock::now() + timeout;
  if (Dispatcher::IsMainThread()) {
    return Engine::Current().GetDispatcher().RunQueuedUntil([this] { return IsCompleted(); }, deadline);
  }
  std::unique_lock lock(m_mutex);
  return m_completed.wait_until(lock, deadline, [this] { return IsCompleted(); });
}

// The status is stored under the lock, so a waiter that saw the task running is already inside wait_until here.
void TaskStateBase::AfterCompletion(const std::vector<std::coroutine_handle<>>& continuations) {
  m_completed.notify_all();
  for (std::coroutine_handle<> continuation : continuations) Dispatcher::BeginResume(continuation);
  if ((m_handles.load() == 0 || m_forgotten.load()) && FaultUnobserved()) ReportUnobservedFault();
}

// ---- Handles and unobserved faults ----

void TaskStateBase::ReleaseHandle() noexcept {
  if (m_handles.fetch_sub(1) == 1 && FaultUnobserved()) ReportUnobservedFault();
}

void TaskStateBase::Forget() noexcept {
  m_forgotten.store(true);
  if (FaultUnobserved()) ReportUnobservedFault();
}

bool TaskStateBase::FaultUnobserved() const noexcept {
  return Status() == TaskStatus::Faulted && !m_observed.load();
}

// The completing thread and the one dropping the last handle may both get here; the exchange lets one report.
void TaskStateBase::ReportUnobservedFault() noexcept {
  if (m_reported.exchange(true)) return;
  std::exception_ptr fault = m_exception;
  if (Dispatcher::IsMainThread() || !Dispatcher::TryBeginInvoke([fault] { Debug::LogException(fault); })) {
    Debug::LogException(fault);
  }
}

}  // namespace VornEngine

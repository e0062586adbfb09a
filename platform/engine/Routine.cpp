#include "platform/engine/Routine.h"

#include "platform/engine/Dispatcher.h"
#include "platform/engine/Exceptions.h"

namespace VornEngine {
namespace {

const RoutineWait kEnded{};

}  // namespace

// ---- Routine ----

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    Routine old(std::move(*this));
    m_coroutine = std::exchange(other.m_coroutine, nullptr);
  }
  return *this;
}

Routine::~Routine() {
  if (m_coroutine) m_coroutine.destroy();
}

bool Routine::IsDone() const {
  if (!m_coroutine) throw InvalidOperationException("The routine is empty.");
  return m_coroutine.done();
}

const RoutineWait& Routine::Step(std::exception_ptr failure) {
  if (IsDone()) return kEnded;
  RoutinePromise* current = &m_coroutine.promise();
  while (current->m_wait.kind == RoutineWait::Kind::Nested) current = &current->m_nested.m_coroutine.promise();
  // Before its first step a routine has no yield to throw a failure at; the caller gets it back.
  if (failure && current->m_wait.kind == RoutineWait::Kind::Ended) std::rethrow_exception(failure);
  current->m_failure = std::move(failure);
  for (;;) {
    auto coroutine = std::coroutine_handle<RoutinePromise>::from_promise(*current);
    // A nested routine may have been run to its end before it was yielded; it then ends at once.
    if (!coroutine.done()) coroutine.resume();
    if (!coroutine.done()) {
      if (current->m_wait.kind != RoutineWait::Kind::Nested) return current->m_wait;
      current = &current->m_nested.m_coroutine.promise();
      continue;
    }
    if (current == &m_coroutine.promise()) {
      if (current->m_exception) std::rethrow_exception(std::exchange(current->m_exception, nullptr));
      return kEnded;
    }
    RoutinePromise* parent = ParentOf(m_coroutine.promise(), *current);
    parent->m_failure = std::exchange(current->m_exception, nullptr);
    current = parent;
  }
}

RoutinePromise* Routine::ParentOf(RoutinePromise& top, const RoutinePromise& nested) {
  RoutinePromise* parent = &top;
  while (&parent->m_nested.m_coroutine.promise() != &nested) parent = &parent->m_nested.m_coroutine.promise();
  return parent;
}

void Routine::RunToEnd() {
  while (Step().kind != RoutineWait::Kind::Ended) {
  }
}

Task<void> Routine::RunAsTask(Routine routine) {
  while (routine.Step().kind != RoutineWait::Kind::Ended) co_await Dispatcher::Yield();
}

// ---- RoutineHandle ----

Task<void> RoutineHandle::Completion() const {
  return m_completion ? Task<void>(m_completion) : Task<void>::CompletedTask();
}

// ---- RoutinePromise ----

RoutinePromise::YieldAwaiter RoutinePromise::yield_value(Routine nested) {
  if (!nested.IsValid()) throw ArgumentNullException("An empty routine cannot run nested.", "nested");
  m_nested = std::move(nested);
  return Wait(RoutineWait::Kind::Nested);
}

// Letting go of the wait here destroys a finished nested routine and the poll that ended the wait.
void RoutinePromise::YieldAwaiter::await_resume() const {
  m_promise.m_wait = {};
  m_promise.m_nested = Routine();
  if (m_promise.m_failure) std::rethrow_exception(std::exchange(m_promise.m_failure, nullptr));
}

}  // namespace VornEngine

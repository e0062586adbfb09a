#include "platform/engine/AsyncLock.h"

#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/TaskCompletionSource.h"

namespace VornEngine {

// The slot and its queue. Releasers keep it alive, so one may outlive the lock. Tasks are completed and
// registrations disposed outside the mutex: completing a task can free another releaser, and disposing waits for a
// cancellation callback that itself takes the mutex.
class AsyncLock::State : public std::enable_shared_from_this<State> {
 public:
  Task<Releaser> Acquire(const CancellationToken& token) {
    if (token.IsCancellationRequested()) return Task<Releaser>::Canceled();
    TaskCompletionSource<Releaser> completion;
    std::uint64_t id;
    {
      std::lock_guard lock(m_mutex);
      // While anyone waits the slot is held, as a release hands it straight to the next waiter.
      if (!m_held) {
        m_held = true;
        return Task<Releaser>::FromResult(Releaser(shared_from_this()));
      }
      id = m_nextId++;
      m_waiters.push_back({id, completion, {}});
    }
    CancellationRegistration registration = token.Register([weak = weak_from_this(), id] {
      if (std::shared_ptr<State> state = weak.lock()) state->CancelWaiter(id);
    });
    {
      std::lock_guard lock(m_mutex);
      if (Waiter* waiter = Find(id)) waiter->registration = std::move(registration);
    }
    return completion.GetTask();
  }

  void Release() {
    std::optional<Waiter> next = TakeNextWaiter();
    if (!next) return;
    next->registration.Dispose();
    next->completion.TrySetResult(Releaser(shared_from_this()));
  }

  void CancelWaiter(std::uint64_t id) {
    std::optional<Waiter> canceled;
    {
      std::lock_guard lock(m_mutex);
      Waiter* waiter = Find(id);
      if (!waiter) return;
      canceled = std::move(*waiter);
      std::erase_if(m_waiters, [id](const Waiter& w) { return w.id == id; });
    }
    canceled->completion.TrySetCanceled();
  }

  void CancelAllWaiters() {
    std::deque<Waiter> waiters;
    {
      std::lock_guard lock(m_mutex);
      waiters.swap(m_waiters);
    }
    for (Waiter& waiter : waiters) {
      waiter.registration.Dispose();
      waiter.completion.TrySetCanceled();
    }
  }

  bool IsLocked() {
    std::lock_guard lock(m_mutex);
    return m_held;
  }

 private:
  struct Waiter {
    std::uint64_t id;
    TaskCompletionSource<Releaser> completion;
    CancellationRegistration registration;
  };

  // The waiter that gets the slot next, or none when the slot becomes free.
  std::optional<Waiter> TakeNextWaiter() {
    std::lock_guard lock(m_mutex);
    if (m_waiters.empty()) {
      m_held = false;
      return std::nullopt;
    }
    std::optional<Waiter> next(std::move(m_waiters.front()));
    m_waiters.pop_front();
    return next;
  }

  Waiter* Find(std::uint64_t id) {
    for (Waiter& waiter : m_waiters) {
      if (waiter.id == id) return &waiter;
    }
    return nullptr;
  }

  std::mutex m_mutex;
  bool m_held = false;
  std::deque<Waiter> m_waiters;
  std::uint64_t m_nextId = 1;
};

// ---- Releaser ----

AsyncLock::Releaser::Releaser(Releaser&& other) noexcept
    : m_state(std::move(other.m_state)), m_onReleased(std::move(other.m_onReleased)) {}

AsyncLock::Releaser& AsyncLock::Releaser::operator=(Releaser&& other) noexcept {
  if (this != &other) {
    DisposeLogged();
    m_state = std::move(other.m_state);
    m_onReleased = std::move(other.m_onReleased);
  }
  return *this;
}

AsyncLock::Releaser::~Releaser() { DisposeLogged(); }

void AsyncLock::Releaser::Dispose() {
  if (!m_state) return;
  std::shared_ptr<State> state = std::move(m_state);
  std::function<void()> onReleased = std::move(m_onReleased);
  struct FreeSlot {
    State& state;
    ~FreeSlot() { state.Release(); }
  } freeSlot{*state};
  if (onReleased) onReleased();
}

void AsyncLock::Releaser::DisposeLogged() noexcept {
  try {
    Dispose();
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
}

// ---- AsyncLock ----

AsyncLock::AsyncLock() : m_state(std::make_shared<State>()) {}

AsyncLock::~AsyncLock() { m_state->CancelAllWaiters(); }

Task<AsyncLock::Releaser> AsyncLock::LockAsync(CancellationToken token) { return m_state->Acquire(token); }

// Only the state is touched before the first suspension, so the lock itself may be gone by the time this resumes.
Task<AsyncLock::Releaser> AsyncLock::LockAsync(std::function<void()> onLocked, std::function<void()> onReleased,
                                               CancellationToken token) {
  Releaser releaser = co_await m_state->Acquire(token);
  if (onLocked) onLocked();
  releaser.m_onReleased = std::move(onReleased);
  co_return std::move(releaser);
}

bool AsyncLock::IsLocked() const { return m_state->IsLocked(); }

// ---- LockWait ----

// Once the acquisition has ended its task is let go, so the releaser is taken (or the failure thrown) only once.
bool LockWait::KeepWaiting() {
  if (!m_acquisition.IsValid()) return false;
  if (!m_acquisition.IsCompleted()) return true;
  Task<AsyncLock::Releaser> acquisition = std::move(m_acquisition);
  m_releaser = acquisition.Result();
  return false;
}

}  // namespace VornEngine

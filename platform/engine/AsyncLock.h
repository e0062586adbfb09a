#pragma once
// An asynchronous lock with one slot, serialising asynchronous operations (the project store's saves and loads).
// LockAsync gives a task of a Releaser, which holds the slot until it is disposed or destroyed. Waiters get the slot
// in the order they asked for it. Not re-entrant: a holder that asks again waits behind itself.

#include <functional>
#include <memory>

#include "platform/engine/CancellationToken.h"
#include "platform/engine/Task.h"

namespace VornEngine {

class AsyncLock {
  class State;

 public:
  // Move-only, so the one slot it holds is freed exactly once, on every way out of the holder's scope.
  class [[nodiscard]] Releaser {
   public:
    // Holds nothing.
    Releaser() = default;
    Releaser(Releaser&& other) noexcept;
    Releaser& operator=(Releaser&& other) noexcept;
    ~Releaser();

    // Runs the release callback, then frees the slot, the first time only. The slot is freed also when the
    // callback throws; its exception then reaches the caller (a destroyed releaser logs it instead).
    void Dispose();
    bool HoldsLock() const { return m_state != nullptr; }

   private:
    friend class AsyncLock;
    explicit Releaser(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    void DisposeLogged() noexcept;

    std::shared_ptr<State> m_state;
    std::function<void()> m_onReleased;
  };

  AsyncLock();
  // Waiters still queued end cancelled; a releaser that outlives the lock stays safe to dispose.
  ~AsyncLock();
  AsyncLock(const AsyncLock&) = delete;
  AsyncLock& operator=(const AsyncLock&) = delete;

  // ---- Taking the slot ----
  // Completes at once when the slot is free. A cancelled token ends the wait cancelled, without the slot.
  Task<Releaser> LockAsync(CancellationToken token = {});
  // As above; onLocked runs once the slot is taken, on the thread the caller goes on in, and onReleased when the
  // releaser is disposed, before the slot is freed. Either may be empty. An onLocked that throws frees the slot and
  // faults the task.
  Task<Releaser> LockAsync(std::function<void()> onLocked, std::function<void()> onReleased,
                           CancellationToken token = {});
  bool IsLocked() const;

 private:
  std::shared_ptr<State> m_state;
};

// A routine's wait for the slot: keeps waiting while the acquisition runs, then keeps the releaser until disposed
// or destroyed. A failed or cancelled acquisition throws in the routine. Made without an acquisition it never waits
// and holds nothing.
class LockWait {
 public:
  LockWait() = default;
  explicit LockWait(Task<AsyncLock::Releaser> acquisition) : m_acquisition(std::move(acquisition)) {}

  bool KeepWaiting();
  bool HoldsLock() const { return m_releaser.HoldsLock(); }
  // Frees the slot when one was obtained.
  void Dispose() { m_releaser.Dispose(); }

 private:
  Task<AsyncLock::Releaser> m_acquisition;
  AsyncLock::Releaser m_releaser;
};

}  // namespace VornEngine

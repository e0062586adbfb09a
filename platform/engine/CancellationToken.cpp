/*
 * Lets a source signal cancellation to its tokens through one shared state that holds the flag and
 * the registered callbacks. Registering stores the callback under an id or, once cancellation was
 * requested, runs it at once on the registering thread. Cancelling sets the flag, then drains the
 * stored callbacks on the cancelling thread, while disposing a registration takes its callback out
 * or waits for it to end. A linked source registers its own cancellation as a callback on two
 * other tokens.
 */
#include "platform/engine/CancellationToken.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"

namespace VornEngine {

// What a source and its tokens share. Callbacks run outside the lock, one at a time, so a callback may register,
// unregister or cancel other sources without deadlocking.
class CancellationState {
 public:
  bool IsCanceled() const noexcept { return m_canceled.load(); }

  // The new registration's id; 0, with the callback left untouched, when cancellation was requested already.
  std::uint64_t Add(std::function<void()>&& callback) {
    std::lock_guard lock(m_mutex);
    // Checked under the mutex that Cancel holds to set the flag, so a callback is either stored
    // before the drain starts or refused, and none is stored and then missed.
    if (m_canceled.load()) return 0;
    std::uint64_t id = m_nextId++;
    m_callbacks.emplace(id, std::move(callback));
    return id;
  }

  void Remove(std::uint64_t id) {
    std::unique_lock lock(m_mutex);
    if (m_callbacks.erase(id) > 0) return;
    // From inside the callbacks' own run there is nobody to wait for but ourselves.
    if (m_cancelingThread == std::this_thread::get_id()) return;
    // With callbacks 1 and 2 stored and 1 running, removing 2 erases it and returns at once, while
    // removing 1 from another thread waits here until m_running is no longer 1.
    m_callbackDone.wait(lock, [&] { return m_running != id; });
  }

  void Cancel() {
    {
      std::lock_guard lock(m_mutex);
      // A second call returns at once, even while the first is still running callbacks.
      if (m_canceled.load()) return;
      m_canceled.store(true);
      m_cancelingThread = std::this_thread::get_id();
    }
    while (RunNextCallback()) {
    }
  }

  // A linked source keeps its registrations on the sources it follows for as long as it lives.
  void KeepLink(CancellationRegistration link) {
    std::lock_guard lock(m_mutex);
    m_links.push_back(std::move(link));
  }

 private:
  bool RunNextCallback() {
    {
      // Scoped to this inner block so that the callback and its captures are destroyed before
      // m_running is cleared; a Remove that waited returns only after they are gone.
      std::function<void()> callback;
      {
        std::lock_guard lock(m_mutex);
        if (m_callbacks.empty()) return false;
        auto next = m_callbacks.begin();
        m_running = next->first;
        callback = std::move(next->second);
        m_callbacks.erase(next);
      }
      try {
        callback();
      } catch (...) {
        Debug::LogException(std::current_exception());
      }
    }
    {
      std::lock_guard lock(m_mutex);
      m_running = 0;
    }
    m_callbackDone.notify_all();
    return true;
  }

  std::mutex m_mutex;
  std::condition_variable m_callbackDone;
  std::atomic<bool> m_canceled{false};
  std::map<std::uint64_t, std::function<void()>> m_callbacks;  // by id, which is registration order
  std::uint64_t m_nextId = 1;
  std::uint64_t m_running = 0;
  std::thread::id m_cancelingThread;
  std::vector<CancellationRegistration> m_links;
};

// ---- CancellationRegistration ----

CancellationRegistration::CancellationRegistration(std::shared_ptr<CancellationState> state, std::uint64_t id)
    : m_state(std::move(state)), m_id(id) {}

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : m_state(std::move(other.m_state)), m_id(std::exchange(other.m_id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
  if (this != &other) {
    Dispose();
    m_state = std::move(other.m_state);
    m_id = std::exchange(other.m_id, 0);
  }
  return *this;
}

CancellationRegistration::~CancellationRegistration() { Dispose(); }

void CancellationRegistration::Dispose() {
  if (!m_state) return;
  // Emptying m_state first turns a repeated call into a no-op.
  std::shared_ptr<CancellationState> state = std::move(m_state);
  state->Remove(std::exchange(m_id, 0));
}

// ---- CancellationToken ----

bool CancellationToken::IsCancellationRequested() const { return m_state && m_state->IsCanceled(); }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException("The operation was canceled.");
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!callback) throw ArgumentNullException("A cancellation callback is required.", "callback");
  if (!m_state) return {};
  std::uint64_t id = m_state->Add(std::move(callback));
  // Add did not move from the callback when it returned 0, so it can still be called here; what it
  // throws reaches the caller instead of the log.
  if (id == 0) {
    callback();
    return {};
  }
  return CancellationRegistration(m_state, id);
}

// ---- CancellationTokenSource ----

CancellationTokenSource::CancellationTokenSource() : m_state(std::make_shared<CancellationState>()) {}

void CancellationTokenSource::Cancel() { m_state->Cancel(); }

bool CancellationTokenSource::IsCancellationRequested() const { return m_state->IsCanceled(); }

CancellationTokenSource CancellationTokenSource::CreateLinked(const CancellationToken& first,
                                                              const CancellationToken& second) {
  CancellationTokenSource linked;
  // A strong pointer would close a cycle from a followed state through its callback to the linked
  // state, whose links point back to the followed state.
  std::weak_ptr<CancellationState> target = linked.m_state;
  for (const CancellationToken* token : {&first, &second}) {
    // For a token that is already cancelled the callback runs inside Register, so the linked
    // source is returned cancelled.
    linked.m_state->KeepLink(token->Register([target] {
      if (std::shared_ptr<CancellationState> state = target.lock()) state->Cancel();
    }));
  }
  return linked;
}

}  // namespace VornEngine

#include "platform/engine/Dispatcher.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Exceptions.h"

namespace VornEngine {
namespace {

// Owns a suspended frame until it is resumed; dropped unresumed, it destroys the frame rather than leak it.
struct PendingResume {
  explicit PendingResume(std::coroutine_handle<> suspended) : coroutine(suspended) {}
  PendingResume(const PendingResume&) = delete;
  PendingResume& operator=(const PendingResume&) = delete;
  ~PendingResume() {
    if (coroutine) coroutine.destroy();
  }

  std::coroutine_handle<> coroutine;
};

// How long a main-thread wait sleeps between looks at its condition when nothing is queued: a task completed on
// another thread wakes nobody.
constexpr std::chrono::milliseconds kIdleWaitSlice{1};

}  // namespace

// ---- Lifetime ----

Dispatcher::Dispatcher() : m_mainThread(std::this_thread::get_id()) {}

Dispatcher::~Dispatcher() { Clear(); }

// ---- Posting ----

void Dispatcher::BeginInvoke(std::function<void()> action) {
  if (!TryBeginInvoke(std::move(action))) throw InvalidOperationException("No engine is running to dispatch to.");
}

bool Dispatcher::TryBeginInvoke(std::function<void()> action) {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return false;
  engine->GetDispatcher().Enqueue(std::move(action));
  return true;
}

void Dispatcher::BeginResume(std::coroutine_handle<> coroutine) {
  auto pending = std::make_shared<PendingResume>(coroutine);
  TryBeginInvoke([pending] { std::exchange(pending->coroutine, nullptr).resume(); });
}

void Dispatcher::YieldAwaiter::await_suspend(std::coroutine_handle<> coroutine) const {
  if (!Engine::TryCurrent()) throw InvalidOperationException("No engine is running to yield to.");
  BeginResume(coroutine);
}

bool Dispatcher::IsMainThread() {
  Engine* engine = Engine::TryCurrent();
  return engine && engine->GetDispatcher().MainThread() == std::this_thread::get_id();
}

void Dispatcher::Enqueue(std::function<void()> action) {
  if (!action) throw ArgumentNullException("Nothing to dispatch.", "action");
  {
    std::lock_guard lock(m_mutex);
    m_queue.push_back({m_nextSequence++, std::move(action)});
  }
  m_queued.notify_all();
}

// ---- Running ----

// Actions are taken one at a time rather than as a batch, so a wait that pumps the queue from inside an action
// still runs everything in posting order.
void Dispatcher::RunQueued() {
  std::uint64_t limit;
  {
    std::lock_guard lock(m_mutex);
    limit = m_nextSequence;
  }
  while (std::function<void()> action = TakeNext(limit)) RunGuarded(action);
}

bool Dispatcher::RunQueuedUntil(const std::function<bool()>& done,
                                std::chrono::steady_clock::time_point deadline) {
  constexpr std::uint64_t kEverything = std::numeric_limits<std::uint64_t>::max();
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    if (std::function<void()> action = TakeNext(kEverything)) {
      RunGuarded(action);
      continue;
    }
    std::unique_lock lock(m_mutex);
    m_queued.wait_until(lock, std::min(deadline, std::chrono::steady_clock::now() + kIdleWaitSlice),
                        [this] { return !m_queue.empty(); });
  }
  return true;
}

void Dispatcher::Clear() {
  for (;;) {
    std::deque<Queued> dropped;
    {
      std::lock_guard lock(m_mutex);
      dropped.swap(m_queue);
    }
    if (dropped.empty()) return;
  }
}

std::function<void()> Dispatcher::TakeNext(std::uint64_t limit) {
  std::lock_guard lock(m_mutex);
  if (m_queue.empty() || m_queue.front().sequence >= limit) return {};
  std::function<void()> action = std::move(m_queue.front().action);
  m_queue.pop_front();
  return action;
}

void Dispatcher::RunGuarded(const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
}

}  // namespace VornEngine

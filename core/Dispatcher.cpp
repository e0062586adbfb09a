#include "core/Dispatcher.h"

#include <exception>
#include <thread>

#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"

namespace Arbelt::QvCommon {

void Dispatcher::BeginInvoke(std::function<void()> action) {
  if (!action) return;
  if (!Current() && VornEngine::Dispatcher::IsMainThread()) {
    action();
    return;
  }
  // Test before retrying the exchange, so waiting posters read the flag instead of fighting over its cache line.
  while (m_lock.exchange(1, std::memory_order_acquire) != 0) {
    while (m_lock.load(std::memory_order_relaxed) != 0) std::this_thread::yield();
  }
  m_wait.push_back(std::move(action));
  m_run.store(true, std::memory_order_relaxed);
  m_lock.exchange(0, std::memory_order_release);
}

void Dispatcher::OnCreate() {
  Dispatcher* older = Current();
  if (older && older != this) VornEngine::Object::Destroy(older);
  s_current.store(this, std::memory_order_release);
}

void Dispatcher::OnUpdate() {
  if (Current() == this) RunQueued();
}

void Dispatcher::OnDestroy() {
  Dispatcher* self = this;
  s_current.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

void Dispatcher::RunQueued() {
  if (!m_run.load(std::memory_order_relaxed)) return;
  if (m_lock.exchange(1, std::memory_order_acquire) != 0) return;
  std::deque<std::function<void()>> actions;
  actions.swap(m_wait);
  m_run.store(false, std::memory_order_relaxed);
  m_lock.exchange(0, std::memory_order_release);
  for (const std::function<void()>& action : actions) {
    try {
      action();
    } catch (...) {
      // One failing action must not drop the ones posted after it.
      VornEngine::Debug::LogException(std::current_exception());
    }
  }
}

}  // namespace Arbelt::QvCommon

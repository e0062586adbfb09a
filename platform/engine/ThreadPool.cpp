/*
 * Feeds a first-in, first-out queue of work items to a fixed set of worker threads. One mutex
 * guards the queue and the stopping flag: Enqueue adds an item and wakes one worker, and
 * WorkerLoop takes it out under the lock but runs it outside. Shutdown sets the flag, drops what
 * is still queued and then joins the workers.
 */
#include "platform/engine/ThreadPool.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace VornEngine {
namespace {

class ActionItem final : public ThreadPool::WorkItem {
 public:
  explicit ActionItem(std::function<void()> work) : m_work(std::move(work)) {}
  void Run() override { m_work(); }
  void Drop() noexcept override {}

 private:
  std::function<void()> m_work;
};

}  // namespace

// ---- Lifetime ----

ThreadPool::ThreadPool(int workers) {
  if (workers < 1) throw ArgumentOutOfRangeException("A thread pool needs at least one worker.", "workers");
  m_workers.reserve(static_cast<std::size_t>(workers));
  for (int i = 0; i < workers; ++i) m_workers.emplace_back([this] { WorkerLoop(); });
}

ThreadPool::~ThreadPool() { Shutdown(); }

ThreadPool& ThreadPool::Current() { return Engine::Current().Pool(); }

void ThreadPool::Shutdown() {
  std::deque<std::unique_ptr<WorkItem>> dropped;
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
    dropped.swap(m_queue);
  }
  m_wake.notify_all();
  // Dropping happens outside the lock, since Drop may complete a task and so run code beyond this
  // class.
  for (std::unique_ptr<WorkItem>& item : dropped) item->Drop();
  for (std::thread& worker : m_workers) {
    // A thread cannot join itself, so work running on the pool must not call Shutdown.
    if (worker.joinable()) worker.join();
  }
}

// ---- Work ----

void ThreadPool::QueueWorkItem(std::function<void()> work) {
  if (!work) throw ArgumentNullException("No work to queue.", "work");
  Enqueue(std::make_unique<ActionItem>(std::move(work)));
}

void ThreadPool::Enqueue(std::unique_ptr<WorkItem> item) {
  {
    std::lock_guard lock(m_mutex);
    if (m_stopping) throw InvalidOperationException("The thread pool has shut down.");
    m_queue.push_back(std::move(item));
  }
  m_wake.notify_one();
}

// A worker leaves as soon as the pool stops; what is still queued then belongs to Shutdown, which drops it.
void ThreadPool::WorkerLoop() {
  for (;;) {
    std::unique_ptr<WorkItem> item;
    {
      std::unique_lock lock(m_mutex);
      m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
      if (m_stopping) return;
      item = std::move(m_queue.front());
      m_queue.pop_front();
    }
    // An exception that left the thread's function would end the process.
    try {
      item->Run();
    } catch (...) {
      Debug::LogException(std::current_exception());
    }
  }
}

}  // namespace VornEngine

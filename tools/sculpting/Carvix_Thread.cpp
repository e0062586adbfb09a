/*
 * Carries a held stroke from the main thread to one background thread and its result back to the
 * mesh. CX_PassData turns the record into an immutable snapshot and swaps it in under m_mutex; Run
 * picks up the latest one and lets BrushPass work without holding that lock. While threadDone is
 * false, CX_PassData returns at once. Starts go through CX_CheckThread, and the shutdown callbacks
 * end in StopThread, which can be called repeatedly.
 */
#include "tools/sculpting/Carvix_Thread.h"

#include <chrono>
#include <optional>

#include "platform/engine/SceneObject.h"
#include "platform/engine/YieldInstructions.h"
#include "tools/sculpting/BrushPass.h"
#include "tools/sculpting/Carvix_Debug.h"
#include "tools/sculpting/Carvix_Preferences.h"

namespace Carvix {

Carvix_Thread::Carvix_Thread() = default;

Carvix_Thread::~Carvix_Thread() { StopThread(); }

// ---- Lifecycle ----

void Carvix_Thread::OnCreate() {
  if (Instance && Instance.Get() != this) {
    // Marks this copy so that OnEnable and OnFocusChanged start no thread if they still run on it.
    m_duplicate = true;
    Carvix_Debug::Debug(this, "Object has been destroyed due to multiple singleton classes",
                        Carvix_Debug::DebugType::Information);
    Destroy(SceneObject());
    return;
  }
  Instance = this;
  SceneObject()->SetName("SCULPTING_THREAD");
}

void Carvix_Thread::OnEnable() {
  if (!m_duplicate) CX_CheckThread(true, 0.1f, false);
}

void Carvix_Thread::OnDisable() {
  // Routines go first: a DelayedCheck still waiting could otherwise start a new thread after the
  // stop below. Cut short, it can't clear its own flag, and a flag left set would turn away later
  // delayed checks.
  StopAllRoutines();
  threadCheckRunning = false;
  StopThread();
}

void Carvix_Thread::OnDestroy() { StopThread(); }

void Carvix_Thread::OnFocusChanged(bool focused) {
  if (focused && !m_duplicate && IsActiveAndEnabled()) CX_CheckThread(true, 0.1f, false);
}

void Carvix_Thread::OnQuitting() { StopThread(); }

// ---- Thread control ----

void Carvix_Thread::CX_CheckThread(bool create, float delay, bool immediately) {
  if (!useMultithreading || (threadCheckRunning && !immediately)) return;
  if (!sculptingInputData) sculptingInputData = std::make_shared<SculptingInputData>();
  if (immediately) {
    StopThread();
    if (create) StartThread();
    return;
  }
  StartRoutine(DelayedCheck(create, delay));
}

VornEngine::Routine Carvix_Thread::DelayedCheck(bool create, float delay) {
  threadCheckRunning = true;
  co_yield VornEngine::WaitForSeconds{delay};
  if (!create) {
    StopThread();
    threadCheckRunning = false;
    co_return;
  }
  if (HasThread()) {
    StopThread();
    co_yield VornEngine::WaitForEndOfFrame{};
  }
  // Multithreading may have been switched off while the start was pending.
  if (useMultithreading) StartThread();
  threadCheckRunning = false;
}

void Carvix_Thread::StartThread() {
  // Joined before the count goes up, so a restart takes the count from 1 to 0 to 1 and not through
  // 2.
  StopThread();
  // Counted here, so that the count holds as soon as the thread exists; the thread uncounts itself on its way out.
  ++s_liveThreads;
  workingThread = std::jthread([this](std::stop_token stop) { Loop(stop); });
}

void Carvix_Thread::StopThread() {
  if (!workingThread.joinable()) return;
  // Both waits in Run take the stop token, so the request wakes a waiting thread, while a busy one
  // finishes its pass before the join returns.
  workingThread.request_stop();
  workingThread.join();
  workingThread = std::jthread();
  threadDone = true;
}

void Carvix_Thread::Loop(std::stop_token stop) {
  Run(stop);
  --s_liveThreads;
}

void Carvix_Thread::Run(std::stop_token stop) {
  // A heightmap stroke stamps once: the stroke whose stamp is done waits like an idle worker.
  std::optional<std::uint64_t> stamped;
  while (!stop.stop_requested()) {
    std::shared_ptr<const BrushSnapshot> snapshot;
    {
      std::unique_lock lock(m_mutex);
      // Idle until a published record's stroke flag is set; the hand-over notifies under this lock.
      const bool stroke = m_wake.wait(lock, stop, [&] {
        // With stroke 5 stamped this stays false until a heightmap record with another stroke
        // number is published; other brush states repeat while the flag is set.
        return m_published && m_published->keepRefreshing && m_published->keepRefreshing->load() &&
               !(m_published->brushState == BrushState::Heightmap && stamped == m_published->stroke);
      });
      if (!stroke) return;
      // The copied pointer keeps this snapshot alive for the whole pass, even when a newer one
      // replaces m_published meanwhile.
      snapshot = m_published;
    }
    threadDone = false;
    BrushPass::CX_ProcessVertices(*snapshot, true);
    if (snapshot->brushState == BrushState::Heightmap) stamped = snapshot->stroke;
    threadDone = true;
    std::unique_lock lock(m_mutex);
    // The predicate is constantly false, so a new record does not shorten the pause; a stop
    // request does.
    m_wake.wait_for(lock, stop, std::chrono::milliseconds(10), [] { return false; });
  }
}

// ---- Passes ----

void Carvix_Thread::CX_PassData(const std::shared_ptr<SculptingInputData>& record) {
  if (!threadDone || !record) return;
  Carvix_Model* model = record->modelInput.Get();
  if (!model || !record->KeepRefreshing()) return;
  auto snapshot = BrushSnapshot::Take(*record);
  if (!snapshot) return;
  sculptingInputData = record;
  {
    std::lock_guard lock(m_mutex);
    // The old snapshot is replaced and not altered, because the worker may still be reading it.
    m_published = std::make_shared<const BrushSnapshot>(std::move(*snapshot));
  }
  m_wake.notify_all();
  if (model->TryRefreshVertices()) {
    model->RecalculateBounds();
    model->RecalculateNormals(false);
  }
}

void Carvix_Thread::CX_ProcessVertices(const SculptingInputData& record) {
  if (auto snapshot = BrushSnapshot::Take(record)) BrushPass::CX_ProcessVertices(*snapshot, false);
}

void Carvix_Thread::CX_CloseSeams(const SculptingInputData& record) {
  auto snapshot = BrushSnapshot::Take(record);
  if (!snapshot) return;
  std::lock_guard lock(snapshot->model->mutex);
  if (snapshot->model->live && snapshot->model->working) BrushPass::CloseSeams(*snapshot, *snapshot->model->working);
}

// ---- Global stroke list ----

void Carvix_Thread::CX_RecordGlobalHistory(Carvix_Model* model) {
  historyRecords.emplace_back(model);
  if (static_cast<int>(historyRecords.size()) > Carvix_Preferences::pref_MaxHistoryRecords) {
    historyRecords.erase(historyRecords.begin());
  }
}

void Carvix_Thread::CX_UndoGlobalHistory() {
  if (historyRecords.empty()) return;
  VornEngine::Ref<Carvix_Model> last = historyRecords.back();
  // Removed before the model is tested, so an entry whose model is gone is used up without undoing
  // anything.
  historyRecords.pop_back();
  if (last) last->UndoHistory();
}

}  // namespace Carvix

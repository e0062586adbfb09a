#pragma once
// The sculpting worker: a singleton component on its own object "SCULPTING_THREAD" that owns one background
// thread. While a stroke is held the thread runs brush passes back to back (one pass, then 10 ms) on the latest
// snapshot the main thread published; idle, it blocks until a stroke begins or a stop is asked. Stopping is a stop
// request and a join, so a pass is never cut. The main thread pushes finished vertices into the mesh in frames in
// which no pass runs. The worker also keeps the global stroke list for undo.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "tools/sculpting/BrushKinds.h"
#include "tools/sculpting/BrushSnapshot.h"
#include "tools/sculpting/Carvix_Model.h"
#include "tools/sculpting/SculptStatus.h"
#include "tools/sculpting/SculptingInputData.h"

namespace Carvix {

class Carvix_Thread : public VornEngine::ScriptBehaviour {
 public:
  using BrushState = Carvix::BrushState;
  using SculptType = Carvix::SculptType;
  using RadiusType = Carvix::RadiusType;
  using SmoothingType = Carvix::SmoothingType;
  using NoiseDirections = Carvix::NoiseDirections;
  using SculptingInputData = Carvix::SculptingInputData;

  Carvix_Thread();
  ~Carvix_Thread() override;

  // ---- Shared by every user ----
  static inline VornEngine::Ref<Carvix_Thread> Instance;
  static inline std::atomic<bool>& threadDone = SculptStatus::threadDone;
  static inline std::atomic<float>& threadProgress = SculptStatus::threadProgress;

  // ---- State (main thread) ----
  // The record the thread was last handed.
  std::shared_ptr<SculptingInputData> sculptingInputData;
  // The global stroke list, oldest first.
  std::vector<VornEngine::Ref<Carvix_Model>> historyRecords;
  bool useMultithreading = true;
  // A delayed start is pending.
  bool threadCheckRunning = false;
  bool HasThread() const { return workingThread.joinable(); }
  // Worker threads running now, over every engine: at most one.
  static int LiveThreads() { return s_liveThreads; }

  // ---- Passes ----
  // With the done flag set, a live model and the stroke flag set: publishes a snapshot of the record to the thread
  // and pushes the model's current working vertices into its mesh, unless a pass holds them (then next frame).
  void CX_PassData(const std::shared_ptr<SculptingInputData>& record);
  // One pass now, on the calling thread.
  static void CX_ProcessVertices(const SculptingInputData& record);
  // Seam copy of the record's model.
  static void CX_CloseSeams(const SculptingInputData& record);

  // ---- Thread control ----
  void CX_CheckThread(bool create, float delay, bool immediately);

  // ---- Global stroke list ----
  void CX_RecordGlobalHistory(Carvix_Model* model);
  void CX_UndoGlobalHistory();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFocusChanged(bool focused) override;
  void OnQuitting() override;

 private:
  VornEngine::Routine DelayedCheck(bool create, float delay);
  void StartThread();
  void StopThread();
  void Loop(std::stop_token stop);
  void Run(std::stop_token stop);

  static inline std::atomic<int> s_liveThreads{0};
  bool m_duplicate = false;
  std::mutex m_mutex;  // guards m_published
  std::condition_variable_any m_wake;
  std::shared_ptr<const BrushSnapshot> m_published;
  // Last, so that it is joined before what it reads goes.
  std::jthread workingThread;
};

}  // namespace Carvix

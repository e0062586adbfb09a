/*
 * Follows the worker component and its background thread from the delayed start to the joined
 * stop, and then through its passes and the undo list shared by all models. Simulated frames drive
 * the start, while the thread itself runs in real time, so tests that wait for its work also
 * sleep. The singleton, the count of live threads and the done flag are static and outlast a
 * single worker object. A pass runs only while its record asks for refreshing, and it changes the
 * model's working copy under the lock.
 */
#include <ctime>

#include "platform/engine/LogType.h"
#include "tools/sculpting/Carvix_Thread.h"
#include "tools/sculpting/tests/SculptFixture.h"

namespace Carvix {
namespace {

using VornEngine::LogType;
using VornEngine::Vector3;

class Carvix_ThreadTest : public Testing::SculptFixture {
 protected:
  // The first worker in a scene becomes the singleton. Another one created while it lives destroys
  // its own object, so a test needing a fresh worker has to remove the old one first.
  static Carvix_Thread* Worker() {
    return VornEngine::SceneObject::Create("Worker")->AddComponent<Carvix_Thread>();
  }
  // Frames of 0.05 s until the delayed start of 0.1 s has fallen due.
  void PastDelay() { Tick(4, 0.05f); }
  // A record raising every vertex of the model by a constant step.
  static std::shared_ptr<SculptingInputData> Stroke(Carvix_Model* model) {
    auto record = std::make_shared<SculptingInputData>();
    record->modelInput = model;
    // Far larger than the grids used here, so no vertex falls outside the brush.
    record->radius = 100.0f;
    record->normalVector = {0, 0, -1};
    record->addParams->radiusType = RadiusType::Linear;
    // An identity transform makes local and world coordinates the same for the pass.
    record->modelTransformData = {{0, 0, 0}, VornEngine::Quaternion::identity, Vector3::one};
    record->SetKeepRefreshing(true);
    return record;
  }
};

TEST_F(Carvix_ThreadTest, StartsOneThreadATenthOfASecondAfterEnabling) {
  Carvix_Thread* worker = Worker();
  EXPECT_EQ(worker->SceneObject()->Name(), "SCULPTING_THREAD");
  EXPECT_EQ(Carvix_Thread::Instance.Get(), worker);
  // One frame of 0.05 s is only half of the delay, so there must be no thread yet.
  Tick(0.05f);
  EXPECT_FALSE(worker->HasThread());
  PastDelay();
  EXPECT_TRUE(worker->HasThread());
  EXPECT_EQ(Carvix_Thread::LiveThreads(), 1);
  // A restart stops the old thread before the new one starts, delayed or at once.
  worker->CX_CheckThread(true, 0.1f, false);
  PastDelay();
  EXPECT_EQ(Carvix_Thread::LiveThreads(), 1);
  // With the last argument true the restart happens within the call, so the count is checked
  // without running a frame.
  worker->CX_CheckThread(true, 0.1f, true);
  EXPECT_EQ(Carvix_Thread::LiveThreads(), 1);
}

TEST_F(Carvix_ThreadTest, NoThreadWithoutMultithreadingEvenWhenADelayedStartFallsDue) {
  Carvix_Thread* worker = Worker();
  // Cleared after the worker was enabled but before the delay has run out, so the start already
  // scheduled must look at the setting again when it falls due.
  worker->useMultithreading = false;
  PastDelay();
  EXPECT_FALSE(worker->HasThread());
  worker->CX_CheckThread(true, 0.1f, true);
  EXPECT_FALSE(worker->HasThread());
}

TEST_F(Carvix_ThreadTest, RegainedFocusStartsTheThreadAgain) {
  Carvix_Thread* worker = Worker();
  PastDelay();
  // With false as the first argument the thread is stopped, and this takes effect at once.
  worker->CX_CheckThread(false, 0.0f, true);
  ASSERT_FALSE(worker->HasThread());
  // Losing focus alone must not bring the thread back. Only regaining it schedules a start, which
  // is subject to the delay.
  SimulateFocus(false);
  PastDelay();
  EXPECT_FALSE(worker->HasThread());
  SimulateFocus(true);
  PastDelay();
  EXPECT_TRUE(worker->HasThread());
}

TEST_F(Carvix_ThreadTest, DisableDestructionAndQuitStopAndJoinTheThread) {
  // Each round ends the worker another way: 0 disables it, 1 destroys its object and 2 closes the
  // window.
  for (int way = 0; way < 3; ++way) {
    Carvix_Thread* worker = Worker();
    PastDelay();
    ASSERT_EQ(Carvix_Thread::LiveThreads(), 1);
    if (way == 0) worker->SetEnabled(false);
    if (way == 1) VornEngine::Object::DestroyImmediate(worker->SceneObject());
    if (way == 2) SimulateWindowClose();
    Tick();
    EXPECT_EQ(Carvix_Thread::LiveThreads(), 0) << way;
    // A disabled worker still exists, and the next round's worker would find it and destroy itself
    // as a duplicate.
    if (way == 0) VornEngine::Object::DestroyImmediate(worker->SceneObject());
    // Closing the window ended the engine, so it has to be started again.
    if (way == 2) RestartEngine();
  }
}

TEST_F(Carvix_ThreadTest, ASecondWorkerDestroysItsObject) {
  Carvix_Thread* first = Worker();
  // A tracking reference, since the object is expected to be destroyed and a plain pointer
  // couldn't show that.
  VornEngine::Ref<VornEngine::SceneObject> second(VornEngine::SceneObject::Create("Second"));
  second->AddComponent<Carvix_Thread>();
  EXPECT_TRUE(TakeLog(LogType::Log, "Carvix_Thread [Second]: Object has been destroyed due to multiple singleton classes"));
  PastDelay();
  EXPECT_FALSE(second);
  EXPECT_EQ(Carvix_Thread::Instance.Get(), first);
  EXPECT_EQ(Carvix_Thread::LiveThreads(), 1);
}

TEST_F(Carvix_ThreadTest, PassesStopOnceTheStrokeEnds) {
  Carvix_Model* model = Sculptable(Grid(4, 1.0f)->SceneObject());
  Carvix_Thread* worker = Worker();
  PastDelay();
  auto record = Stroke(model);
  const std::vector<Vector3> before = Working(*model);
  worker->CX_PassData(record);
  // Frames pass in simulated time, but the worker needs real time, hence the short sleep on each
  // attempt.
  ASSERT_TRUE(TickUntil([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return Working(*model) != before;
  }));
  record->SetKeepRefreshing(false);
  // Taking the lock waits for a pass that may be running; none starts after it.
  const std::vector<Vector3> ended = Working(*model);
  // Long enough for further passes to show up if the worker were still going.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_EQ(Working(*model), ended);
  EXPECT_TRUE(Carvix_Thread::threadDone);
}

TEST_F(Carvix_ThreadTest, TheIdleThreadUsesNoProcessorTime) {
  Worker();
  PastDelay();
  ASSERT_EQ(Carvix_Thread::LiveThreads(), 1);
  // The test thread sleeps: the process's processor time over the half second is the worker's.
  timespec start{}, end{};
  // This clock adds up the processor time of all threads in the process, not the time elapsed. A
  // thread spinning in a loop would use close to 0.5 s here, ten times the limit.
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
  // The nanosecond difference may be negative and still gives the right sum: from 1.9 s to 2.1 s
  // it is 1 - 0.8 = 0.2.
  const double used = static_cast<double>(end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) * 1e-9;
  EXPECT_LT(used, 0.05);
}

TEST_F(Carvix_ThreadTest, TheGlobalListKeepsTenStrokesAndForgetsDestroyedModels) {
  Carvix_Thread* worker = Worker();
  Carvix_Model* kept = Sculptable(Grid(1, 1.0f, "Kept")->SceneObject());
  Carvix_Model* gone = Sculptable(Grid(1, 1.0f, "Gone")->SceneObject());
  worker->CX_RecordGlobalHistory(gone);
  // The eleventh entry pushes out the oldest, which is the one for the other model, so the list
  // starts with this one.
  for (int i = 0; i < 10; ++i) worker->CX_RecordGlobalHistory(kept);
  ASSERT_EQ(worker->historyRecords.size(), 10u);
  EXPECT_EQ(worker->historyRecords.front().Get(), kept);

  // Gives the model a record of its own, because the global list only names models and the undo
  // itself uses their history.
  kept->RecordHistory(false, false);
  {
    std::lock_guard lock(kept->State()->mutex);
    kept->State()->working->m_vertices[0] = {9, 9, 9};
  }
  // The newest entry now belongs to a model that is about to be destroyed, so the next undo meets
  // it first.
  worker->CX_RecordGlobalHistory(gone);
  VornEngine::Object::DestroyImmediate(gone->SceneObject());
  worker->CX_UndoGlobalHistory();
  // The dead entry is taken off, from ten to nine, and that undo changes nothing else. It takes a
  // second call to reach the living model.
  EXPECT_EQ(worker->historyRecords.size(), 9u);
  EXPECT_EQ(Working(*kept)[0], Vector3(9, 9, 9));
  worker->CX_UndoGlobalHistory();
  EXPECT_NE(Working(*kept)[0], Vector3(9, 9, 9));
}

}  // namespace
}  // namespace Carvix

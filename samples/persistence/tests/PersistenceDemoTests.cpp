/*
 * Runs two sample scenes frame by frame and judges them by what they log and when. RecordLines
 * drives a scene and fills lineTimes, so the lock tests look up a line there and subtract a start
 * time read from the same clock. CountLines and Errors scan Logs() afresh on each call and need no
 * recording first. The value test skips the time table: it waits for a condition, then checks the
 * disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "project_store/IProject.h"
#include "project_store/IProjectAsync.h"
#include "samples/persistence/PersistenceDemos.h"
#include "samples/persistence/QvSLDemo.h"
#include "samples/testing/SampleSceneTest.h"

namespace Arbelt::QvSL::Demo {
namespace {

using VornEngine::LogType;

class PersistenceDemoTest : public Tavrin::Samples::Testing::SampleSceneTest {
 protected:
  // Information lines logged so far, each with the game time of its first sight, read once per frame.
  void RecordLines(int frames) {
    for (int i = 0; i < frames; ++i) {
      Advance(1);
      // A message already in the map keeps its time, so a second identical line leaves no trace
      // here; CountLines is what catches repeats.
      for (const auto& log : Logs())
        if (log.type == LogType::Log) lineTimes.try_emplace(log.message, VornEngine::Time::SinceStart());
    }
  }
  int CountLines(const std::string& text) const {
    int count = 0;
    for (const auto& log : Logs()) count += log.type == LogType::Log && log.message == text ? 1 : 0;
    return count;
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const auto& log : Logs())
      if (log.type == LogType::Error || log.type == LogType::Exception) errors.push_back(log.message);
    return errors;
  }

  std::map<std::string, float> lineTimes;
};

TEST_F(PersistenceDemoTest, TheLockIsHeldByTheRoutineThenByTheTask) {
  LoadSample("Arbelt.QvSL.Demo.LockProject");
  const float start = VornEngine::Time::SinceStart();
  // The run has to outlast the last expected line, six seconds after a hand-over that itself comes
  // at six seconds or a little later.
  RecordLines(13 * 30);
  // The routine asked first: its lines come at 0, 3 and 6 seconds. The task gets the lock once the routine let it
  // go (the hand-over takes a few frames), and logs 3 and 6 seconds after that.
  const std::string taskAcquired = "AsyncProc Lock acquired";
  // Checked before the lookup, because operator[] on a missing line would insert it with time 0.
  ASSERT_TRUE(lineTimes.contains(taskAcquired));
  const float handedOver = lineTimes[taskAcquired] - start;
  EXPECT_GE(handedOver, 6.0f);
  EXPECT_LE(handedOver, 6.0f + 5 * kFrame);
  // The routine's second and third lines differ only by a trailing space, which keeps them apart
  // as map keys.
  const std::vector<std::pair<std::string, float>> expected = {
      {"Coroutine Lock acquired", 0.0f},   {"CoRoutine Wait For 3 Seconds ", 3.0f},
      {"CoRoutine Wait For 3 Seconds", 6.0f}, {taskAcquired, handedOver},
      {"AsyncProc Delay 3 Second", handedOver + 3.0f},  {"AsyncProc Delay 6 Seconds", handedOver + 6.0f}};
  for (const auto& [line, at] : expected) {
    ASSERT_TRUE(lineTimes.contains(line)) << line;
    EXPECT_NEAR(lineTimes[line] - start, at, 2.5f * kFrame) << line;
    EXPECT_EQ(CountLines(line), 1) << line;
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PersistenceDemoTest, StoppingTheRoutineReleasesItsLock) {
  LoadSample("Arbelt.QvSL.Demo.LockProject");
  RecordLines(30);
  ASSERT_TRUE(lineTimes.contains("Coroutine Lock acquired"));
  // The task must still be waiting here, or its line after the stop would prove nothing.
  ASSERT_FALSE(lineTimes.contains("AsyncProc Lock acquired"));
  VornEngine::FindFirst<LockProjectExample>()->StopAllRoutines();
  const float stopped = VornEngine::Time::SinceStart();
  RecordLines(5);
  ASSERT_TRUE(lineTimes.contains("AsyncProc Lock acquired"));
  // Five frames were recorded since the stop; the extra half frame absorbs rounding in the float
  // times.
  EXPECT_LE(lineTimes["AsyncProc Lock acquired"] - stopped, 5.5f * kFrame);
  EXPECT_FALSE(lineTimes.contains("CoRoutine Wait For 3 Seconds "));
}

TEST_F(PersistenceDemoTest, TheValueIsReadBackOnceAndTheProjectIsGone) {
  LoadSample("Arbelt.QvSL.Demo.SetGetValue");
  auto* project = Arbelt::QvCommon::IOC::Resolve<IProjectAsync>();
  ASSERT_NE(project, nullptr);
  ASSERT_TRUE(TickUntil([&] { return CountLines("Test Value") == 1 && !project->State().IsOpened(); }));
  // A few more frames give a second read a chance to log before the count is checked again.
  Advance(5);
  EXPECT_EQ(CountLines("Test Value"), 1);
  // The streamed text is evaluated only when the check fails, and then the list has a first
  // element.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / SetGetValueUsageExample::kProjectName));
}

}  // namespace
}  // namespace Arbelt::QvSL::Demo

/*
 * Checks how a runtime console turns log messages into stored entries, severity counters and
 * events. Messages arrive either through Debug or by calling OnLogMessageReceived directly, which
 * lets a test choose any severity. Make builds the console on an inactive object, so its limits
 * are in place before activation. Messages logged on another thread go through the dispatcher, so
 * those tests join the worker first and then call Tick to have them delivered.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/Dispatcher.h"
#include "editor_shell/RuntimeConsole.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::Debug;
using VornEngine::LogType;
using VornEngine::SceneObject;

// Reaches the main-thread entry point, for severities the log itself never produces.
class ProbeConsole : public RuntimeConsole {
 public:
  using RuntimeConsole::OnLogMessageReceived;
};

class RuntimeConsoleTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    VornEngine::RegisterComponentType<ProbeConsole, RuntimeConsole>({.fullName = "Tests.ProbeConsole"});
  }
  void TearDown() override {
    for (LogType type : {LogType::Error, LogType::Assert, LogType::Exception}) TakeAllLogs(type);
    EngineTest::TearDown();
  }

  // A console made with the given limits (set before its creation step).
  static ProbeConsole* Make(int maxItems = 300, int clearThreshold = 600, bool store = true) {
    SceneObject* object = SceneObject::Create("Console");
    object->SetActive(false);
    auto* console = object->AddComponent<ProbeConsole>();
    console->m_maxItems = maxItems;
    console->m_clearThreshold = clearThreshold;
    console->SetStore(store);
    // Activation runs the creation step, which raises a threshold that is not above maxItems;
    // limits set after this line would miss that adjustment.
    object->SetActive(true);
    return console;
  }
  static std::vector<std::string> Conditions(const std::deque<ConsoleLogEntryPtr>& log) {
    std::vector<std::string> out;
    for (const auto& entry : log) out.push_back(entry->Condition());
    return out;
  }
};

// With storing off, a message is dropped unless someone listens. Subscribing is enough to have
// "heard" both reported and stored, while disabling the object silences even a console with a
// listener.
TEST_F(RuntimeConsoleTest, KeepsMessagesOnlyWhileStoringOrListenedTo) {
  ProbeConsole* console = Make(300, 600, false);
  Debug::Log("unheard");
  EXPECT_TRUE(console->Log().empty());
  EXPECT_EQ(console->InfoCount(), 0);

  std::vector<std::string> added;
  console->MessageAdded().Subscribe([&](IRuntimeConsole* sender, const ConsoleLogEntryPtr& entry) {
    EXPECT_EQ(sender, console);
    added.push_back(entry->Condition());
  });
  Debug::Log("heard");
  EXPECT_EQ(added, std::vector<std::string>{"heard"});
  EXPECT_EQ(Conditions(console->Log()), std::vector<std::string>{"heard"});

  console->SceneObject()->SetActive(false);
  Debug::Log("while disabled");
  EXPECT_EQ(console->Log().size(), 1u);
}

TEST_F(RuntimeConsoleTest, CancelledMessageLeavesLogCountersAndListenersUntouched) {
  ProbeConsole* console = Make();
  int added = 0;
  console->MessageAdded().Subscribe([&](IRuntimeConsole*, const ConsoleLogEntryPtr&) { ++added; });
  console->BeforeMessageAdded().Subscribe([](IRuntimeConsole*, ConsoleLogCancelArgs& args) {
    args.SetCancel(args.LogEntry()->Condition() == "veto");
  });
  Debug::LogWarning("veto");
  Debug::LogWarning("kept");
  EXPECT_EQ(Conditions(console->Log()), std::vector<std::string>{"kept"});
  EXPECT_EQ(console->WarningsCount(), 1);
  EXPECT_EQ(added, 1);
}

TEST_F(RuntimeConsoleTest, CountsBySeverityGroup) {
  ProbeConsole* console = Make();
  // Seven messages: one info, two warnings, and error, assert and exception sharing one counter,
  // which makes three. The seventh falls in no group, so the counters add up to 6.
  for (LogType type : {LogType::Log, LogType::Warning, LogType::Warning, LogType::Error, LogType::Assert,
                       LogType::Exception, static_cast<LogType>(7)})
    console->OnLogMessageReceived("m", "", type);
  EXPECT_EQ(console->InfoCount(), 1);
  EXPECT_EQ(console->WarningsCount(), 2);
  EXPECT_EQ(console->ErrorsCount(), 3);
  EXPECT_EQ(console->Log().size(), 7u);  // an unknown severity is kept, only counted nowhere
}

TEST_F(RuntimeConsoleTest, TrimsTheOldestBatchOnceOverTheThresholdAndUncountsIt) {
  ProbeConsole* console = Make();
  std::vector<std::vector<ConsoleLogEntryPtr>> removals;
  console->MessagesRemoved().Subscribe(
      [&](IRuntimeConsole*, const std::vector<ConsoleLogEntryPtr>& removed) { removals.push_back(removed); });
  // 600 messages reach the threshold without passing it, so nothing is trimmed yet. The first 100
  // are errors, which gives the later trim some errors to uncount.
  for (int i = 0; i < 600; ++i) console->OnLogMessageReceived(std::to_string(i), "", i < 100 ? LogType::Error : LogType::Log);
  EXPECT_TRUE(removals.empty());
  EXPECT_EQ(console->Log().size(), 600u);

  // The 601st message triggers a trim of 600 - 300 = 300 entries, "0" to "299", leaving 301. That
  // removes 100 errors and 200 infos, so 0 errors, 300 infos and this warning remain.
  console->OnLogMessageReceived("600", "", LogType::Warning);
  ASSERT_EQ(removals.size(), 1u);
  ASSERT_EQ(removals[0].size(), 300u);
  EXPECT_EQ(removals[0].front()->Condition(), "0");
  EXPECT_EQ(removals[0].back()->Condition(), "299");
  EXPECT_EQ(console->Log().size(), 301u);
  EXPECT_EQ(console->Log().front()->Condition(), "300");
  EXPECT_EQ(console->ErrorsCount(), 0);
  EXPECT_EQ(console->InfoCount(), 300);
  EXPECT_EQ(console->WarningsCount(), 1);
}

TEST_F(RuntimeConsoleTest, ThresholdIsRaisedAboveMaxItemsAtCreation) {
  struct Case {
    int maxItems, threshold;
    size_t largestLog, afterTrim;  // a trim takes threshold - MaxItems of the threshold + 1 entries
  };
  // {3, 6} is kept as given: the 7th message trims 3 and leaves 4. {6, 6} and {10, 4} are raised
  // to maxItems + 50, that is 56 and 60, so the 57th and 61st messages trim 50 and leave 7 and 11.
  for (const Case& c : {Case{3, 6, 6, 4}, Case{6, 6, 56, 7}, Case{10, 4, 60, 11}}) {
    ProbeConsole* console = Make(c.maxItems, c.threshold);
    size_t largest = 0;
    // Sends largestLog + 1 messages, the last of which triggers the trim. The size is read after
    // each call, when the trim is done, so the largest seen is the threshold itself.
    for (size_t i = 0; i <= c.largestLog; ++i) {
      console->OnLogMessageReceived("m", "", LogType::Log);
      largest = std::max(largest, console->Log().size());
    }
    EXPECT_EQ(largest, c.largestLog) << c.maxItems << "/" << c.threshold;
    EXPECT_EQ(console->Log().size(), c.afterTrim) << c.maxItems << "/" << c.threshold;
  }
}

TEST_F(RuntimeConsoleTest, ClearEmptiesCountersAndReportsEverythingOldestFirst) {
  ProbeConsole* console = Make();
  std::vector<std::string> events;
  console->MessagesRemoved().Subscribe([&](IRuntimeConsole*, const std::vector<ConsoleLogEntryPtr>& removed) {
    std::string text = "removed";
    for (const auto& entry : removed) text += " " + entry->Condition();
    events.push_back(text);
  });
  console->Cleared().Subscribe([&](IRuntimeConsole*) { events.push_back("cleared"); });
  // Clearing an empty log still raises both events, MessagesRemoved first and with an empty list.
  console->Clear();
  Debug::Log("a");
  Debug::LogError("b");
  TakeAllLogs(LogType::Error);
  console->Clear();
  EXPECT_EQ(events, (std::vector<std::string>{"removed", "cleared", "removed a b", "cleared"}));
  EXPECT_EQ(console->InfoCount() + console->ErrorsCount(), 0);
  EXPECT_TRUE(console->Log().empty());
}

TEST_F(RuntimeConsoleTest, OtherThreadMessagesArriveOnTheMainThreadAfterMainThreadOnes) {
  ProbeConsole* console = Make();
  SceneObject::Create("Dispatcher")->AddComponent<QvCommon::Dispatcher>();
  std::thread worker([] { Debug::LogWarning("from worker"); });
  // Joining first makes the worker's message the earlier one for certain, so its later place in
  // the log comes from the dispatcher and not from thread timing.
  worker.join();
  Debug::Log("from main");
  EXPECT_EQ(Conditions(console->Log()), std::vector<std::string>{"from main"});
  Tick();
  EXPECT_EQ(Conditions(console->Log()), (std::vector<std::string>{"from main", "from worker"}));
  EXPECT_EQ(console->WarningsCount(), 1);
}

TEST_F(RuntimeConsoleTest, OtherThreadMessagesWaitForTheFirstDispatcher) {
  ProbeConsole* console = Make();
  // A dispatcher already present would deliver the message and defeat the test. The message must
  // survive a Tick without one and then arrive through the first one created.
  ASSERT_EQ(QvCommon::Dispatcher::Current(), nullptr);
  std::thread worker([] { Debug::LogWarning("early"); });
  worker.join();
  Tick();
  EXPECT_TRUE(console->Log().empty());

  SceneObject::Create("Dispatcher")->AddComponent<QvCommon::Dispatcher>();
  Tick();
  EXPECT_EQ(Conditions(console->Log()), std::vector<std::string>{"early"});
}

TEST_F(RuntimeConsoleTest, MessagePostedToADestroyedConsoleIsDropped) {
  ProbeConsole* console = Make();
  SceneObject::Create("Dispatcher")->AddComponent<QvCommon::Dispatcher>();
  std::thread worker([] { Debug::Log("late"); });
  worker.join();
  // Destroys the console between the post and its delivery; reaching the end of the test without a
  // crash is the check.
  SceneObject::DestroyImmediate(console->SceneObject());
  Tick();  // would reach freed memory if the post held the console itself
  SUCCEED();
}

}  // namespace
}  // namespace Arbelt::DaRevadi

// The application's events as the window (here simulated) drives them: focus, pause, close and quit, and what a new
// engine starts with; and what the system tells of itself.

#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/ApplicationHost.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/SettingsFile.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/SystemInfo.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ApplicationTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Record();
  }
  // Journals every application event, and the input hook as a mark for "the rest of phase 1 and later".
  void Record() {
    m_connections.emplace_back(Application::FocusChanged().Subscribe(
        [this](bool focused) { m_journal.push_back(focused ? "focus:true" : "focus:false"); }));
    m_connections.emplace_back(Application::PauseChanged().Subscribe(
        [this](bool paused) { m_journal.push_back(paused ? "pause:true" : "pause:false"); }));
    m_connections.emplace_back(Application::Quitting().Subscribe([this] { m_journal.push_back("quitting"); }));
    m_connections.emplace_back(Application::LowMemory().Subscribe([this] { m_journal.push_back("low memory"); }));
  }
  void MarkFramePhases() {
    m_connections.emplace_back(Engine().InputHook().Subscribe([this] { m_journal.push_back("input"); }));
  }

  std::vector<std::string> m_journal;
  std::vector<ScopedConnection> m_connections;
};

TEST_F(ApplicationTest, FocusAndPauseAreRaisedInTheNextFrameAndOnlyOnChange) {
  EXPECT_TRUE(Application::IsFocused());
  EXPECT_FALSE(Application::IsPaused());

  SimulateFocus(false);
  SimulatePause(true);
  EXPECT_THAT(m_journal, IsEmpty());
  EXPECT_TRUE(Application::IsFocused());

  Tick();
  EXPECT_THAT(m_journal, ElementsAre("focus:false", "pause:true"));
  EXPECT_FALSE(Application::IsFocused());
  EXPECT_TRUE(Application::IsPaused());

  m_journal.clear();
  SimulateFocus(false);  // no change
  SimulatePause(false);
  SimulateFocus(true);
  SimulatePause(false);  // no change
  Engine().App().SimulateLowMemory();
  Tick();
  EXPECT_THAT(m_journal, ElementsAre("pause:false", "focus:true", "low memory"));
}

TEST_F(ApplicationTest, AWindowCloseLosesFocusFirstThenQuitsAtTheFramesEnd) {
  MarkFramePhases();
  SettingsStore::SetInt("Edited", 1);
  SimulateWindowClose();
  Tick();
  EXPECT_THAT(m_journal, ElementsAre("focus:false", "input", "quitting"));
  EXPECT_TRUE(Engine().App().QuitRequested());
  EXPECT_FALSE(Application::IsFocused());
  EXPECT_EQ(SettingsFile(DataFolder()).GetInt("Edited"), 1);

  m_journal.clear();
  SimulateWindowClose();
  Tick();
  EXPECT_THAT(m_journal, ElementsAre("input"));  // Quitting comes once
}

// What saves the user's work on focus loss hears of every way out once, whatever the focus did before: a focus gain
// the application already had changes nothing, and a close or a quit after an earlier loss raises the loss again,
// since a change made after that loss is still unsaved.
TEST_F(ApplicationTest, EveryCloseOrQuitRaisesOneFocusLossWhateverTheFocusDidBefore) {
  struct Case {
    const char* name;
    bool lostBefore;
    bool gainedAgain;
    bool quitFromCode;
    std::vector<std::string> journal;
  };
  const std::vector<Case> cases = {
      {"close after a repeated focus gain", false, true, false, {"focus:false", "input", "quitting"}},
      {"close after an earlier loss", true, false, false, {"focus:false", "input", "quitting"}},
      {"close after a loss and a gain in one frame", true, true, false, {"focus:true", "focus:false", "input",
                                                                        "quitting"}},
      {"quit from code after an earlier loss", true, false, true, {"input", "focus:false", "quitting"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartEngine();
    m_connections.clear();
    Record();
    MarkFramePhases();
    if (c.lostBefore) {
      SimulateFocus(false);
      Tick();
    }
    m_journal.clear();
    if (c.gainedAgain) SimulateFocus(true);
    if (c.quitFromCode) {
      Application::Quit();
    } else {
      SimulateWindowClose();
    }
    Tick();
    EXPECT_EQ(m_journal, c.journal);
    EXPECT_FALSE(Application::IsFocused());
  }
}

// A handler of a close's or a quit's focus loss may keep the application running (a close the user must confirm
// first): no Quitting follows, and the next close or quit raises its focus loss again.
TEST_F(ApplicationTest, AFocusLossHandlerCanKeepTheApplicationRunning) {
  for (bool quitFromCode : {false, true}) {
    SCOPED_TRACE(quitFromCode ? "quit from code" : "window close");
    RestartEngine();
    m_connections.clear();
    m_journal.clear();
    Record();
    int keep = 1;
    ScopedConnection keeper(Application::FocusChanged().Subscribe([&keep](bool focused) {
      if (!focused && Application::IsQuitting() && keep-- > 0) Application::CancelQuit();
    }));
    auto quit = [quitFromCode, this] {
      if (quitFromCode) {
        Application::Quit();
      } else {
        SimulateWindowClose();
      }
    };
    quit();
    Tick();
    Tick();
    EXPECT_THAT(m_journal, ElementsAre("focus:false"));
    EXPECT_FALSE(Engine().HasQuit());
    EXPECT_FALSE(Application::IsQuitting());
    quit();
    Tick();
    EXPECT_THAT(m_journal, ElementsAre("focus:false", "focus:false", "quitting"));
    EXPECT_TRUE(Engine().HasQuit());
  }
}

TEST_F(ApplicationTest, QuitFromCodeLosesFocusAndQuitsAtTheEndOfThatFrame) {
  MarkFramePhases();
  Application::Quit();
  EXPECT_THAT(m_journal, IsEmpty());
  Tick();
  EXPECT_THAT(m_journal, ElementsAre("input", "focus:false", "quitting"));
}

TEST_F(ApplicationTest, AFaultySubscriberDoesNotSilenceTheOthersOrTheSave) {
  m_connections.clear();
  ScopedConnection faulty(
      Application::FocusChanged().Subscribe([](bool) { throw std::runtime_error("handler failed"); }));
  Record();
  SettingsStore::SetInt("Edited", 1);
  SimulateFocus(false);
  Tick();
  ExpectLog(LogType::Exception, "handler failed");
  EXPECT_THAT(m_journal, ElementsAre("focus:false"));
  EXPECT_EQ(SettingsFile(DataFolder()).GetInt("Edited"), 1);
}

TEST_F(ApplicationTest, ANewEngineStartsWithNoSubscribersAndDefaults) {
  Application::SetTargetFrameRate(60);
  Application::SetMobilePlatformForTests(true);
  EXPECT_EQ(Engine().Clock().targetFrameRate, 60);
  EXPECT_TRUE(Application::IsMobilePlatform());
  SimulateFocus(false);
  Tick();
  m_journal.clear();

  RestartEngine();
  SimulateFocus(false);
  SimulateWindowClose();
  Tick();
  EXPECT_THAT(m_journal, IsEmpty());
  EXPECT_EQ(Application::TargetFrameRate(), 30);
  EXPECT_FALSE(Application::IsMobilePlatform());
  EXPECT_TRUE(Application::IsPlaying());
  EXPECT_FALSE(Application::IsInsideAuthoringEditor());
}

TEST(SystemInfoTests, TheProcessSeesItsProcessorsAndMemory) {
  EXPECT_GE(SystemInfo::ProcessorCount(), 1);
  std::int64_t used = SystemInfo::ProcessMemoryUsed();
  EXPECT_GT(used, 0);
  EXPECT_GE(SystemInfo::ProcessMemoryReserved(), used);
}

}  // namespace

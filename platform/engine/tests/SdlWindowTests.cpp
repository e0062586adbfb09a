// The SDL window under SDL's dummy video driver: SDL's window events, pushed as the desktop would send them, map to
// the application's focus, pause and close; and an engine started with a window quits through them.

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/engine/Application.h"
#include "platform/engine/ApplicationHost.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SdlWindow.h"

namespace {

using namespace VornEngine;
using Signal = WindowBackend::Signal;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

// Selects the dummy driver through the environment before a test opens its window, since SDL reads
// the variable when its video part starts. Tests hold the window as a local, so it is closed
// before TearDown clears the variable.
class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

  // Window events share one type and carry their kind in a second field. SDL_PushEvent answers 1
  // when the event was queued, 0 when a filter dropped it and a negative number on failure, hence
  // the comparison with 1. A failed assertion leaves only this helper, not the calling test.
  static void PushWindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  static void PushEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  // Drops what SDL itself queued when the window opened.
  static void Drain(SdlWindow& window) {
    std::vector<Signal> ignored;
    window.PumpEvents(ignored);
  }
};

// Eleven events go in and nine signals must come out, in the same order. Moving and exposing the
// window give none, restoring and maximizing both end a pause, and closing the window and quitting
// SDL both ask for a close.
TEST_F(SdlWindowTest, WindowEventsMapToTheApplicationsSignals) {
  SdlWindow window;
  Drain(window);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  // A second pause, so that maximizing is also seen to end one.
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  PushWindowEvent(SDL_WINDOWEVENT_MAXIMIZED);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  PushWindowEvent(SDL_WINDOWEVENT_MOVED);  // means nothing to the application
  PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  PushEvent(SDL_APP_LOWMEMORY);
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  PushEvent(SDL_QUIT);

  std::vector<Signal> signals;
  window.PumpEvents(signals);
  EXPECT_THAT(signals, ElementsAreArray({Signal::FocusLost, Signal::Paused, Signal::Resumed, Signal::Paused,
                                         Signal::Resumed, Signal::FocusGained, Signal::LowMemory,
                                         Signal::CloseRequested, Signal::CloseRequested}));
  // Emptied so that the second pump shows only what is new: the first must have taken every event
  // off the queue.
  signals.clear();
  window.PumpEvents(signals);
  EXPECT_THAT(signals, IsEmpty());
}

// The key press gives no signal, yet the hook has to see it; the focus loss has to reach both the
// hook and the signals.
TEST_F(SdlWindowTest, TheRawEventHookSeesEveryEventFirst) {
  SdlWindow window;
  Drain(window);
  std::vector<Uint32> seen;
  window.SetRawEventHook([&seen](const SDL_Event& event) { seen.push_back(event.type); });
  PushEvent(SDL_KEYDOWN);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  std::vector<Signal> signals;
  window.PumpEvents(signals);
  EXPECT_THAT(seen, ElementsAre(SDL_KEYDOWN, SDL_WINDOWEVENT));
  EXPECT_THAT(signals, ElementsAre(Signal::FocusLost));
}

// The dummy driver's display (1024 x 768) is narrower than the default window: a window past its edges would lay
// controls out where nobody can reach them.
TEST_F(SdlWindowTest, TheScreenIsTheWholeOfADisplayTooSmallForTheDefaultAt96DpiWhenTheDisplayDoesNotSay) {
  SdlWindow window;
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
  // The test proves nothing unless the display is narrower than the default width, so it stops
  // here if a driver offers a larger one.
  ASSERT_LT(usable.w, 1280);
  WindowBackend::ScreenMetrics screen = window.Screen();
  EXPECT_EQ(screen.width, usable.w);
  EXPECT_EQ(screen.height, usable.h);
  EXPECT_EQ(screen.dpi, 96.0f);
}

// Adds a fresh data folder for each test, so that an engine started here neither finds nor leaves
// files in a real one.
class SdlEngineTest : public SdlWindowTest {
 protected:
  void SetUp() override {
    SdlWindowTest::SetUp();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
    // folder's name is final only after the call. That is why the member and the environment
    // variable are set below it.
    std::string pattern = (fs::temp_directory_path() / "tavrin-sdl-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_dataFolder = pattern;
    setenv("TAVRIN_DATA_DIR", pattern.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("TAVRIN_DATA_DIR");
    // The engine is a local of the test body and is gone by now, so nothing is using the folder
    // when it is removed.
    fs::remove_all(m_dataFolder);
    SdlWindowTest::TearDown();
  }

  fs::path m_dataFolder;
};

TEST_F(SdlEngineTest, AnEngineWithAWindowLosesFocusAndQuitsWhenTheWindowCloses) {
  Engine engine(EngineOptions{.headless = false, .realClock = {}});
  // The pointer form of the cast gives null for any other backend, so the assertion below catches
  // an engine that did not open an SDL window.
  auto* window = dynamic_cast<SdlWindow*>(&engine.App().Window());
  ASSERT_NE(window, nullptr);
  // Events queued by opening the window could otherwise add focus entries to the journal.
  Drain(*window);
  // Declared before the connections, so it is destroyed after them and their handlers never write
  // to a dead vector.
  std::vector<std::string> journal;
  ScopedConnection focus(Application::FocusChanged().Subscribe(
      [&journal](bool focused) { journal.push_back(focused ? "focus:true" : "focus:false"); }));
  ScopedConnection quitting(Application::Quitting().Subscribe([&journal] { journal.push_back("quitting"); }));

  // Only a close is pushed, yet one Tick must report the loss of focus first and then the quit.
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  engine.Tick(1.0f / 30.0f);
  EXPECT_THAT(journal, ElementsAre("focus:false", "quitting"));
  EXPECT_TRUE(engine.App().QuitRequested());
}

}  // namespace

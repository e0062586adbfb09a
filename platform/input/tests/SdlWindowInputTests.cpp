// An engine in an SDL window under SDL's dummy video driver: events pushed to SDL reach Input through the window's
// one pump, and text input and the clipboard are SDL's.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/ApplicationHost.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SdlWindow.h"
#include "platform/input/Clipboard.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

namespace {

using namespace VornEngine;
namespace fs = std::filesystem;

// Runs a whole engine with a real SdlWindow in place of a hand-driven translator, so the path
// under test is SDL's queue, the window's own event pump during Engine::Tick, and then Input.
// SetUp gives each test a temporary data folder, an engine and the SDL id of its window, and
// installs the input system before the first tick. Tests push raw events, tick once and read
// Input. TearDown destroys the engine before removing the folder and the environment variables it
// was started with.
class WindowedInput : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string pattern = (fs::temp_directory_path() / "tavrin-input-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_dataFolder = pattern;
    setenv("TAVRIN_DATA_DIR", pattern.c_str(), 1);
    Debug::SetStderrEnabled(false);
    m_engine = std::make_unique<Engine>(EngineOptions{.headless = false, .realClock = {}});
    auto* window = dynamic_cast<SdlWindow*>(&m_engine->App().Window());
    ASSERT_NE(window, nullptr);
    m_windowId = SDL_GetWindowID(window->TakeOverPresentation());
    InputSystem::Install(*m_engine);
    Tick();  // what SDL queued when the window opened
  }
  void TearDown() override {
    m_engine.reset();
    unsetenv("TAVRIN_DATA_DIR");
    fs::remove_all(m_dataFolder);
    unsetenv("SDL_VIDEODRIVER");
  }

  void Tick() { m_engine->Tick(1.0f / 30.0f); }
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  fs::path m_dataFolder;
  std::unique_ptr<Engine> m_engine;
  Uint32 m_windowId = 0;
};

TEST_F(WindowedInput, PushedEventsArriveThroughTheWindowsPumpAndFocusLossReleasesThem) {
  // The key event names no window, its windowID staying 0, and is still expected to arrive; the
  // motion and finger events do name one, since their positions depend on its size.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_a;
  Push(key);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = m_windowId;
  motion.motion.x = 100;
  motion.motion.y = 20;
  Push(motion);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.touchId = 5;
  // An id beyond 32 bits, expected to come out as finger 0.
  finger.tfinger.fingerId = 1LL << 40;
  finger.tfinger.windowID = m_windowId;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.0f;
  finger.tfinger.pressure = 1.0f;
  Push(finger);
  Tick();
  // Input's y runs up from the window's bottom edge; a finger's place is a share of the window's size.
  int width = 0, height = 0;
  // The height is read from the window rather than assumed. Comparing it directly with Input's
  // pixels relies on one pixel to a unit under the dummy driver.
  SDL_GetWindowSize(SDL_GetWindowFromID(m_windowId), &width, &height);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  EXPECT_EQ(Input::MousePosition().x, 100.0f);
  EXPECT_EQ(Input::MousePosition().y, static_cast<float>(height - 20));
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).position.x, 0.5f * static_cast<float>(width));
  // The finger is at y = 0, SDL's top edge, which is the full height when counted from the bottom.
  EXPECT_EQ(Input::GetTouch(0).position.y, static_cast<float>(height));

  SDL_Event focusLost{};
  focusLost.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  focusLost.window.windowID = m_windowId;
  // No key-up or finger-up is ever pushed, so the release and the cancel below come from the focus
  // loss alone. The cancelled touch is still listed for this frame.
  Push(focusLost);
  Tick();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
  EXPECT_FALSE(Input::AnyKey());
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(WindowedInput, TextInputAndTheClipboardAreSdls) {
  EXPECT_FALSE(SDL_IsTextInputActive());
  Input::SetTextInputActive(true);
  EXPECT_TRUE(SDL_IsTextInputActive());
  Input::SetTextInputActive(false);
  EXPECT_FALSE(SDL_IsTextInputActive());

  // Checked in both directions: text set through Clipboard is read back from SDL, then text set
  // through SDL is read by Clipboard.
  Clipboard::SetText("vertex 12");
  char* held = SDL_GetClipboardText();
  EXPECT_STREQ(held, "vertex 12");
  // SDL_GetClipboardText hands over an allocated copy that the caller must free with SDL_free.
  SDL_free(held);
  SDL_SetClipboardText("from elsewhere");
  EXPECT_EQ(Clipboard::Text(), "from elsewhere");
}

}  // namespace

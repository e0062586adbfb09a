// The tavrin executable: registers every type, builds the "Start" and "Main" scenes and runs them in a window.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/documents/FatalSignalLog.h"
#include "app/documents/StartScene.h"
#include "app/main_scene/MainScene.h"
#include "app/startup/Startup.h"
#include "platform/device/AppFolders.h"
#include "platform/device/FileDelivery.h"
#include "platform/device/Services.h"
#include "platform/engine/AppFolders.h"
#include "platform/engine/Application.h"
#include "platform/engine/ApplicationHost.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SdlWindow.h"
#include "platform/formats/CultureText.h"
#include "platform/graphics/GlDevice.h"
#include "platform/graphics/GraphicsDevices.h"
#include "platform/input/Clipboard.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/FontLibrary.h"

namespace {

// TAVRIN_START_SCENE names the first screen: "Start" (the default) or "Main", which opens the stored current
// document at once.
std::string StartScene() {
  const char* value = std::getenv("TAVRIN_START_SCENE");
  const std::string name = value != nullptr ? value : "";
  if (name.empty() || name == "Start") return "Start";
  if (name == "Main") return "Main";
  std::fprintf(stderr, "tavrin: TAVRIN_START_SCENE must be \"Start\" or \"Main\", not \"%s\"; starting at \"Start\".\n",
               name.c_str());
  return "Start";
}

// TAVRIN_SCREEN_DPI overrides the dpi the window reports, so a desktop window can be laid out as a phone or a tablet.
void ApplyDpiOverride(VornEngine::SdlWindow& window) {
  const char* value = std::getenv("TAVRIN_SCREEN_DPI");
  if (value == nullptr || *value == '\0') return;
  float dpi = 0;
  if (!Formats::CultureText::TryParseFloat(value, dpi) || !(dpi > 0)) {
    std::fprintf(stderr, "tavrin: TAVRIN_SCREEN_DPI must be a positive number, not \"%s\"; using the display's.\n",
                 value);
    return;
  }
  window.SetDpiOverride(dpi);
}

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "tavrin: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set). Tavrin needs a window; "
                 "run it on a desktop. The tests need none: scripts/test runs them headless.\n");
    return 2;
  }
  try {
    // Every screen has text: without the fonts nothing can be shown, so say which package is missing now.
    VornEngine::UI::FontLibrary::RequireFaces();
    // Images and text tables come from the assets folder; without it the screens still work but show blanks.
    if (!VornEngine::AppFolders::FindAssetsFolder()) {
      std::fprintf(stderr,
                   "tavrin: no \"assets\" folder was found beside the program or in its parent folders; icons and "
                   "texts will be missing. Set TAVRIN_ASSETS_DIR to the source tree's assets folder.\n");
    }
    Tavrin::Startup::RegisterAll();
    // The screens are built in code by the subsystems that own them.
    VornEngine::SceneManager::Register("Start", [] { Tavrin::BuildStartScene(); });
    VornEngine::SceneManager::Register("Main", [] { Tavrin::BuildMainScene(); });
    VornEngine::Engine engine(VornEngine::EngineOptions{.headless = false});
    // A crash that never reaches the log (a bad access, an abort) still leaves a crash log; the folder is known
    // once the engine is.
    Tavrin::FatalSignalLog::Install(Device::AppFolders::Crash());
    // Before the first frame, so that no key or touch of the first frames is lost.
    VornEngine::InputSystem::Install(engine);
    auto* window = dynamic_cast<VornEngine::SdlWindow*>(&engine.App().Window());
    if (!window) throw std::runtime_error("the window could not be opened for drawing");
    ApplyDpiOverride(*window);
    VornEngine::GraphicsDevices::Install(engine, VornEngine::GlDevice::OnWindow(*window));
    VornEngine::Application::SetTargetFrameRate(30);
    Device::Services::InstallDesktop([](const std::string& text) { VornEngine::Clipboard::SetText(text); });
    // Files named on the command line arrive as files handed over by another app, then the inbox is watched.
    Device::FileDelivery::Instance().DeliverCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    Device::FileDelivery::Instance().WatchInbox();
    VornEngine::SceneManager::LoadScene(StartScene());
    return engine.Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tavrin: %s\n", e.what());
    return 1;
  }
}

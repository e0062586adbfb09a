#include "app/startup/WindowStart.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <vector>

#include "app/documents/FatalSignalLog.h"
#include "platform/device/AppFolders.h"
#include "platform/device/FileDelivery.h"
#include "platform/device/Services.h"
#include "platform/device/WebDownload.h"
#include "platform/engine/AppFolders.h"
#include "platform/engine/Application.h"
#include "platform/engine/ApplicationHost.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SdlWindow.h"
#include "platform/formats/CultureText.h"
#include "platform/graphics/GlDevice.h"
#include "platform/graphics/GraphicsDevices.h"
#include "platform/input/Clipboard.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/FontLibrary.h"

namespace Tavrin::Startup {

namespace {

// TAVRIN_SCREEN_DPI overrides the dpi the window reports, so a desktop window can be laid out as a phone or a tablet.
void ApplyDpiOverride(const std::string& program, VornEngine::SdlWindow& window) {
  const char* value = std::getenv("TAVRIN_SCREEN_DPI");
  if (value == nullptr || *value == '\0') return;
  float dpi = 0;
  if (!Formats::CultureText::TryParseFloat(value, dpi) || !(dpi > 0)) {
    std::fprintf(stderr, "%s: TAVRIN_SCREEN_DPI must be a positive number, not \"%s\"; using the display's.\n",
                 program.c_str(), value);
    return;
  }
  window.SetDpiOverride(dpi);
}

}  // namespace

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

int RunInWindow(const WindowStart& start, int argc, char** argv) {
  const char* program = start.program.c_str();
  try {
    // Every screen has text: without the fonts nothing can be shown, so say which package is missing now.
    VornEngine::UI::FontLibrary::RequireFaces();
    // Images and text tables come from the assets folder; without it the screens still work but show blanks.
    if (!VornEngine::AppFolders::FindAssetsFolder()) {
      std::fprintf(stderr,
                   "%s: no \"assets\" folder was found beside the program or in its parent folders; icons and "
                   "texts will be missing. Set TAVRIN_ASSETS_DIR to the source tree's assets folder.\n",
                   program);
    }
    start.registerScenes();
    VornEngine::Engine engine(VornEngine::EngineOptions{.headless = false});
    // A crash that never reaches the log (a bad access, an abort) still leaves a crash log; the folder is known
    // once the engine is.
    Tavrin::FatalSignalLog::Install(Device::AppFolders::Crash());
    // Before the first frame, so that no key or touch of the first frames is lost.
    VornEngine::InputSystem::Install(engine);
    auto* window = dynamic_cast<VornEngine::SdlWindow*>(&engine.App().Window());
    if (!window) throw std::runtime_error("the window could not be opened for drawing");
    ApplyDpiOverride(start.program, *window);
    VornEngine::GraphicsDevices::Install(engine, VornEngine::GlDevice::OnWindow(*window));
    VornEngine::Application::SetTargetFrameRate(30);
    Device::Services::InstallDesktop([](const std::string& text) { VornEngine::Clipboard::SetText(text); });
    Device::WebDownload::Initialise();
    // Files named on the command line arrive as files handed over by another app, then the inbox is watched.
    Device::FileDelivery::Instance().DeliverCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    Device::FileDelivery::Instance().WatchInbox();
    VornEngine::SceneManager::LoadScene(start.startScene());
    return engine.Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", program, e.what());
    return 1;
  }
}

}  // namespace Tavrin::Startup

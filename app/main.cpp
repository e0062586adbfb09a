// The tavrin executable: registers every type, builds the "Start" and "Main" scenes and runs them in a window.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/documents/StartScene.h"
#include "app/main_scene/MainScene.h"
#include "app/startup/Startup.h"
#include "app/startup/WindowStart.h"
#include "platform/engine/SceneManager.h"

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

}  // namespace

int main(int argc, char** argv) {
  if (!Tavrin::Startup::HasDisplay()) {
    std::fprintf(stderr,
                 "tavrin: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set). Tavrin needs a window; "
                 "run it on a desktop. The tests need none: scripts/test runs them headless.\n");
    return 2;
  }
  return Tavrin::Startup::RunInWindow(
      {.program = "tavrin",
       .registerScenes =
           [] {
             Tavrin::Startup::RegisterAll();
             // The screens are built in code by the subsystems that own them.
             VornEngine::SceneManager::Register("Start", [] { Tavrin::BuildStartScene(); });
             VornEngine::SceneManager::Register("Main", [] { Tavrin::BuildMainScene(); });
           },
       .startScene = StartScene},
      argc, argv);
}

// The samples' program: opens one example scene, named by TAVRIN_START_SCENE, in a window, with the app's start-up.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/startup/Startup.h"
#include "app/startup/WindowStart.h"
#include "samples/SampleScenes.h"
#include "samples/StartSceneChoice.h"

namespace {

std::string StartScene() {
  const char* value = std::getenv("TAVRIN_START_SCENE");
  const Tavrin::Samples::StartSceneChoice choice = Tavrin::Samples::ChooseStartScene(
      value != nullptr ? std::optional<std::string>(value) : std::nullopt, Tavrin::Samples::SampleSceneNames());
  if (!choice.message.empty()) std::fprintf(stderr, "%s\n", choice.message.c_str());
  return choice.scene;
}

}  // namespace

int main(int argc, char** argv) {
  if (!Tavrin::Startup::HasDisplay()) {
    std::fprintf(stderr,
                 "tavrin_samples_app: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set). The samples "
                 "need a window; run them on a desktop. Their tests need none: scripts/test runs them headless.\n");
    return 2;
  }
  return Tavrin::Startup::RunInWindow({.program = "tavrin_samples_app",
                                       .registerScenes =
                                           [] {
                                             Tavrin::Startup::RegisterAll();
                                             Tavrin::Samples::RegisterSamples();
                                           },
                                       .startScene = StartScene},
                                      argc, argv);
}

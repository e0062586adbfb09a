#pragma once
// The example scenes, by name: the one table of every sample scene, which RegisterSamples() registers with the
// scene manager and samples/README.md lists.

#include <span>
#include <string>
#include <vector>

namespace Tavrin::Samples {

struct SampleScene {
  const char* name;
  void (*build)();
  // What the scene shows, in one line.
  const char* shows;
};

std::span<const SampleScene> SampleScenes();
std::vector<std::string> SampleSceneNames();

// Registers every sample type, the samples' generated resources and every scene of the table. Types are registered
// once a process; the resources and scenes again on every call, since a test's set-up clears them.
void RegisterSamples();

}  // namespace Tavrin::Samples

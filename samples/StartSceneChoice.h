#pragma once
// Which sample the samples' program starts with, from the value of TAVRIN_START_SCENE.

#include <optional>
#include <string>
#include <vector>

namespace Tavrin::Samples {

struct StartSceneChoice {
  std::string scene;
  // The line to print to stderr, empty when the value named a sample or was empty or missing.
  std::string message;
};

// The named sample, else the first of `names` (which is not empty).
StartSceneChoice ChooseStartScene(const std::optional<std::string>& value, const std::vector<std::string>& names);

}  // namespace Tavrin::Samples

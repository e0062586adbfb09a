#include "samples/StartSceneChoice.h"

#include <algorithm>

namespace Tavrin::Samples {

StartSceneChoice ChooseStartScene(const std::optional<std::string>& value, const std::vector<std::string>& names) {
  const std::string& first = names.front();
  if (!value || value->empty()) return {first, ""};
  if (std::find(names.begin(), names.end(), *value) != names.end()) return {*value, ""};
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return {first, "tavrin_samples_app: TAVRIN_START_SCENE must name a sample (" + list + "), not \"" + *value +
                     "\"; starting at \"" + first + "\"."};
}

}  // namespace Tavrin::Samples

/*
 * Keeps one process-wide journal that the hooks append to, and reads a single object's hooks back
 * out of it by name.
 */
#include "testing/RecordingBehaviour.h"

#include "platform/engine/ComponentRegistration.h"

namespace Tavrin::Testing {

std::vector<std::string>& RecordingBehaviour::Journal() {
  static std::vector<std::string> journal;
  return journal;
}

std::vector<std::string> RecordingBehaviour::EntriesOf(const std::string& name) {
  std::vector<std::string> entries;
  for (const std::string& entry : Journal()) {
    // The dot is part of the match: "Box" takes "Box.OnEnable" as "OnEnable" but passes over
    // "Box2.OnEnable".
    if (entry.rfind(name + ".", 0) == 0) entries.push_back(entry.substr(name.size() + 1));
  }
  return entries;
}

void RecordingBehaviour::Register() {
  VornEngine::RegisterComponentType<RecordingBehaviour, VornEngine::ScriptBehaviour>(
      {.fullName = "Tavrin.Testing.RecordingBehaviour"});
}

}  // namespace Tavrin::Testing

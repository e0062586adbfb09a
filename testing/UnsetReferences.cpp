/*
 * Walks the loaded components, filters them by type name and module, and writes one line for each
 * field that reflection reports as unset.
 */
#include "testing/UnsetReferences.h"

#include "platform/engine/Component.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/UnsetReferences.h"

namespace Tavrin::Testing {

namespace {

std::string PathOf(const VornEngine::Transform& transform) {
  std::string path = transform.SceneObject()->Name();
  for (const VornEngine::Transform* t = transform.Parent(); t != nullptr; t = t->Parent()) {
    // Built from the leaf upwards: Lid under Box under Root becomes "Box/Lid", then
    // "Root/Box/Lid".
    path = t->SceneObject()->Name() + "/" + path;
  }
  return path;
}

}  // namespace

std::vector<std::string> UnsetReferences(std::string_view modulePrefix) {
  std::vector<std::string> unset;
  for (VornEngine::Component* component : VornEngine::FindAll<VornEngine::Component>(true)) {
    const Reflection::TypeInfo& type = Reflection::Registry::TypeOfObject(*component);
    if (type.FullName().rfind("VornEngine.", 0) == 0) continue;
    // Compares only the start of the module name; an empty prefix matches every module, so the
    // default filters nothing out here.
    if (type.Module().rfind(modulePrefix, 0) != 0) continue;
    for (const std::string& field : Reflection::UnsetReferenceFields(*component)) {
      unset.push_back(PathOf(*component->Transform()) + ": " + type.Name() + "." + field);
    }
  }
  return unset;
}

}  // namespace Tavrin::Testing

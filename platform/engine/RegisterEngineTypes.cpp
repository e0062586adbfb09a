/*
 * Enters the engine's base types in the type table, once per process. The three roots are
 * described by hand through RootType, Object first because the other two point at its entry. The
 * components then go through RegisterComponentType, each after the type it derives from, and the
 * resource types come last.
 */
#include "platform/engine/RegisterEngineTypes.h"

#include <utility>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace VornEngine {
namespace {
EngineTypeInfo RootType(std::type_index type, const char* fullName, const EngineTypeInfo* base, bool component,
                        bool dataAsset) {
  EngineTypeInfo info;
  info.type = type;
  info.fullName = fullName;
  info.moduleName = "VornEngine.CoreModule";
  info.base = base;
  info.isComponent = component;
  info.isDataAsset = dataAsset;
  return info;
}
}  // namespace

void RegisterEngineTypes() {
  static bool registered = false;
  // The flag is set before any work starts, so a call made during registration returns at once.
  if (std::exchange(registered, true)) return;
  // The entry Register returns is kept by reference, because its address becomes the base of the
  // next two.
  const EngineTypeInfo& object = EngineTypeTable::Register(RootType(typeid(Object), "VornEngine.Object", nullptr, false, false));
  EngineTypeTable::Register(RootType(typeid(Component), "VornEngine.Component", &object, true, false));
  EngineTypeTable::Register(RootType(typeid(DataAsset), "VornEngine.DataAsset", &object, false, true));
  const EngineTypeOptions core{.fullName = "", .moduleName = "VornEngine.CoreModule"};
  auto named = [&core](const char* fullName) {
    EngineTypeOptions options = core;
    options.fullName = fullName;
    return options;
  };
  RegisterComponentType<Transform, Component>(named("VornEngine.Transform"));
  RegisterComponentType<Behaviour, Component>(named("VornEngine.Behaviour"));
  RegisterComponentType<ScriptBehaviour, Behaviour>(named("VornEngine.ScriptBehaviour"));
  RegisterResourceTypes();
}

}  // namespace VornEngine

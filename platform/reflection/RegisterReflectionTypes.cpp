/*
 * Runs three registration steps in order, once per process; the flag is raised before the first
 * step, so a nested call returns at once.
 */
#include "platform/reflection/RegisterReflectionTypes.h"

#include <utility>

#include "platform/engine/RegisterEngineTypes.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"

namespace Reflection {

void RegisterReflectionTypes() {
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  VornEngine::RegisterEngineTypes();
  RegisterBuiltinTypes();
  RegisterEngineMembers();
}

}  // namespace Reflection

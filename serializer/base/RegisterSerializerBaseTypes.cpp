/*
 * Runs the registration functions of the libraries once per process, in a fixed sequence that ends
 * with the record classes.
 */
#include "serializer/base/RegisterSerializerBaseTypes.h"

#include <utility>

#include "core/RegisterCoreTypes.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/formats/RegisterFormatsTypes.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/reflection/RegisterReflectionTypes.h"
#include "platform/terrain/RegisterTerrainTypes.h"
#include "platform/ui/RegisterUITypes.h"
#include "serializer/base/RegisterSerializerBaseRecords.h"

namespace Arbelt::QvSL {

void RegisterSerializerBaseTypes() {
  static bool registered = false;
  // The exchange sets the flag before the first registration runs, so a call made from within one
  // of them returns at once instead of recursing.
  if (std::exchange(registered, true)) return;
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterReflectionTypes();
  Formats::RegisterFormatsTypes();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  VornEngine::RegisterTerrainTypes();
  VornEngine::UI::RegisterUITypes();
  QvCommon::RegisterCoreTypes();
  RegisterSerializerBaseRecords();
}

}  // namespace Arbelt::QvSL

/*
 * Puts Guid, Decimal, DateTime and the list types of each into the registry's "mscorlib" module,
 * after the engine and reflection registrations and the JSON settings codec have run.
 */
#include "platform/formats/RegisterFormatsTypes.h"

#include <utility>

#include "platform/engine/RegisterEngineTypes.h"
#include "platform/formats/DateTime.h"
#include "platform/formats/Decimal.h"
#include "platform/formats/Guid.h"
#include "platform/formats/JsonSettingsCodec.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/RegisterReflectionTypes.h"

namespace Formats {

void RegisterFormatsTypes() {
  static bool registered = false;
  // The flag is set before the work starts, so a nested call returns at once.
  if (std::exchange(registered, true)) return;
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterReflectionTypes();
  JsonSettingsCodec::Install();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("mscorlib");
  // Guid alone gets a conversion from text here, through Guid::Parse.
  module.Struct<Guid>("System", "Guid").FromText([](std::string_view text) { return Reflection::Value(Guid::Parse(text)); });
  module.Struct<Decimal>("System", "Decimal");
  module.Struct<DateTime>("System", "DateTime");
  // Lists of them travel boxed too (the primitive contracts' arrays).
  module.List<Guid>();
  module.List<Decimal>();
  module.List<DateTime>();
}

}  // namespace Formats

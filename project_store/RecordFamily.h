#pragma once
// The family of a generic record class: the generic definition ("PersistentObject<TID>") its members for both
// identifier types are registered under. Type tables hold families, so one table serves every identifier type.

#include <cstdint>

#include "platform/engine/Exceptions.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"

namespace Arbelt::QvSL {

template <template <class> class Record>
const Reflection::TypeInfo& RecordFamily() {
  const Reflection::TypeInfo& member = Reflection::TypeOf<Record<std::int64_t>>();
  if (const Reflection::TypeInfo* family = member.GenericDefinition()) return *family;
  throw VornEngine::InvalidOperationException("The record '" + member.FullName() + "' is registered without its family.");
}

}  // namespace Arbelt::QvSL

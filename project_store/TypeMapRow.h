#pragma once
// One row of a type table: a saved type, its record family and the Guids files carry for both.

#include <span>

#include "platform/formats/Guid.h"
#include "platform/reflection/TypeInfo.h"
#include "project_store/base/ITypeMap.h"

namespace Arbelt::QvSL {

struct TypeMapRow {
  const Reflection::TypeInfo* vornType = nullptr;
  const Reflection::TypeInfo* persistentType = nullptr;
  Formats::Guid vornTypeGuid;
  Formats::Guid persistentTypeGuid;
};

// Registers the rows in order; the first that the map refuses stops the fill with the map's failure.
void RegisterRows(ITypeMap<>& typeMap, std::span<const TypeMapRow> rows);

}  // namespace Arbelt::QvSL

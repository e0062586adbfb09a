#pragma once
// The component types a user may add: those the editors map has an enabled editor for, below the engine's component
// type (not that type itself), sorted by short name (equal names in the map's order).

#include <vector>

#include "platform/reflection/TypeInfo.h"

namespace Arbelt::DaRevadi {

class IEditorsMap;

std::vector<const Reflection::TypeInfo*> EditableComponentTypes(const IEditorsMap& map);

}  // namespace Arbelt::DaRevadi

#pragma once
// The store's type map as it is registered: under the plain interface, else under the identifier type the set-up's
// holder registered it for.

#include <cstdint>

#include "core/IOC.h"
#include "platform/formats/Guid.h"
#include "project_store/base/ITypeMap.h"

namespace Arbelt::QvSL {

// Null when none is registered.
inline ITypeMap<>* RegisteredTypeMap() {
  if (auto* map = QvCommon::IOC::Resolve<ITypeMap<>>()) return map;
  if (auto* map = QvCommon::IOC::Resolve<ITypeMap<std::int64_t>>()) return map;
  return QvCommon::IOC::Resolve<ITypeMap<Formats::Guid>>();
}

}  // namespace Arbelt::QvSL

#pragma once
// A numbered part of a library entry: a component or child object of the entry's object.

#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvSL {

struct PrefabPartInfo {
  // The local id of the part holding this one; -1 for the entry's own object.
  std::int32_t ParentPersistentID = -1;
  std::int32_t PersistentID = 0;
  VornEngine::Ref<VornEngine::Object> Object;
  // 0 for the entry's components and direct children, one more per level below.
  std::int32_t Depth = 0;
};

}  // namespace Arbelt::QvSL

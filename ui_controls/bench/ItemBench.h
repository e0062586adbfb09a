#pragma once
// What the item-control benchmarks share: the engine's types as the shared start-up registers them, and item lists
// of integers.

#include "core/RegisterCoreTypes.h"
#include "platform/binding/RegisterBindingTypes.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"
#include "platform/ui/RegisterUITypes.h"
#include "scene_view/base/RegisterSceneViewBaseTypes.h"
#include "ui_controls/ItemList.h"
#include "ui_controls/RegisterUIControlsTypes.h"

namespace Arbelt::UIControls::Bench {

inline void RegisterBenchTypes() {
  VornEngine::RegisterEngineTypes();
  ::Reflection::RegisterBuiltinTypes();
  ::Reflection::RegisterEngineMembers();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  VornEngine::UI::RegisterUITypes();
  ::Binding::RegisterBindingTypes();
  QvCommon::RegisterSceneViewBaseTypes();
  QvCommon::RegisterCoreTypes();
  RegisterUIControlsTypes();
}

// The integers from .. from + count - 1.
inline ItemList Ints(int count, int from = 0) {
  ItemList items;
  items.reserve(static_cast<std::size_t>(count));
  for (int i = from; i < from + count; ++i) items.emplace_back(i);
  return items;
}

}  // namespace Arbelt::UIControls::Bench

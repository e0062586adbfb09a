/*
 * Both templates check T's base class at compile time, build the type's record with
 * Detail::MakeTypeInfo and return the reference EngineTypeTable::Register gives back.
 */
#pragma once
// Registering component and data-asset types with the engine.
//   RegisterComponentType<MyTool, Behaviour>({.fullName = "Arbelt.QvCommon.MyTool", .executionPriority = -50});

#include "platform/engine/Behaviour.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/EngineTypeTable.h"

namespace VornEngine {

// Neither T nor Base can be deduced from the options, so callers name both.
template <class T, class Base>
const EngineTypeInfo& RegisterComponentType(EngineTypeOptions options) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  return EngineTypeTable::Register(
      Detail::MakeTypeInfo<T, Base>(std::move(options), true, false, std::is_base_of_v<ScriptBehaviour, T>));
}

template <class T, class Base>
const EngineTypeInfo& RegisterDataAssetType(EngineTypeOptions options) {
  static_assert(std::is_base_of_v<DataAsset, T>, "data assets derive from DataAsset");
  // The first two flags are the reverse of those RegisterComponentType passes.
  return EngineTypeTable::Register(Detail::MakeTypeInfo<T, Base>(std::move(options), false, true, false));
}

}  // namespace VornEngine

#pragma once
// What the engine knows of one component or data-asset type: names, base, how to make and copy one, and the
// attributes that change how it runs. Filled by explicit registration (EngineTypeTable.h).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace VornEngine {

class Object;

// Hooks a type can leave at their empty defaults. The engine learns it from the first call and skips them after.
enum class Hook : std::uint32_t {
  FirstFrame = 1u << 0,
  FixedStep = 1u << 1,
  Update = 1u << 2,
  LateUpdate = 1u << 3,
};

struct EngineTypeInfo {
  std::type_index type = typeid(void);
  std::string fullName;    // "VornEngine.Transform"
  std::string moduleName;  // "VornEngine.CoreModule"
  const EngineTypeInfo* base = nullptr;
  std::function<std::unique_ptr<Object>()> factory;                // empty for abstract types
  std::function<void(const Object& from, Object& to)> copyFields;  // field copy of a clone
  int executionPriority = 0;                                       // lower runs first in every phase
  bool singleInstance = false;                                     // at most one per scene object
  std::vector<std::type_index> requiredComponents;                 // added first when missing (at most three)
  bool isComponent = false;
  bool isDataAsset = false;
  bool isScript = false;  // derives from ScriptBehaviour
  std::map<std::string, std::function<void(Object&)>> messages;  // handlers callable by name

  mutable std::uint32_t absentHooks = 0;  // learned at run time, see Hook

  std::string ShortName() const;
  bool DerivesFrom(const EngineTypeInfo& other) const;  // same type or a base of it
  // The handler registered under this name on the type or its nearest base, or null.
  const std::function<void(Object&)>* FindMessage(const std::string& name) const;
  bool LacksHook(Hook hook) const { return (absentHooks & static_cast<std::uint32_t>(hook)) != 0; }
};

}  // namespace VornEngine

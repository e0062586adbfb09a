#pragma once
// Callback-style key-value storage over the engine's settings store, in slot order. Values are boxed (GetValue
// takes the type asked for).

#include <memory>
#include <string>

#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/Value.h"
#include "project_store/ProjectAsyncOperation.h"
#include "project_store/ProjectEventHandler.h"

namespace Arbelt::QvSL {

class IPlayerPrefsStorage {
 public:
  virtual ~IPlayerPrefsStorage() = default;

  virtual std::shared_ptr<ProjectAsyncOperation<Reflection::Value>> GetValue(
      std::string key, const Reflection::TypeInfo& type, ProjectEventHandler<Reflection::Value> callback) = 0;
  virtual std::shared_ptr<ProjectAsyncOperation<>> SetValue(std::string key, Reflection::Value value,
                                                            ProjectEventHandler<> callback) = 0;
  virtual std::shared_ptr<ProjectAsyncOperation<>> DeleteValue(std::string key, ProjectEventHandler<> callback) = 0;
};

}  // namespace Arbelt::QvSL

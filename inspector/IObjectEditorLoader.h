#pragma once
// Turns what is dragged onto an object-reference field (a scene object, an editor-exposed one, a project item) into
// the engine object the field takes, and tells beforehand of which type it would be, so drop targets can accept or
// refuse the drag.

#include <functional>

#include "platform/engine/Object.h"
#include "platform/engine/Task.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/Value.h"

namespace Arbelt::DaRevadi {

class IObjectEditorLoader {
 public:
  using LoadedCallback = std::function<void(VornEngine::Object*)>;

  virtual ~IObjectEditorLoader() = default;

  // Calls back with the loaded object (none when the item holds none); a failed load or a drag object it cannot
  // load calls nothing. The task completes however the load ends.
  virtual VornEngine::Task<> Load(Reflection::Value dragObject, const Reflection::TypeInfo* memberInfoType,
                                  LoadedCallback callback) = 0;
  // Null for a drag object it cannot load.
  virtual const Reflection::TypeInfo* GetObjectType(const Reflection::Value& dragObject,
                                                    const Reflection::TypeInfo* memberInfoType) = 0;
};

}  // namespace Arbelt::DaRevadi

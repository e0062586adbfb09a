#pragma once
// Creates the empty engine objects that loaded records are written into, in slot order. The record, when given, is
// the one that will be written into the object; it may make the object itself.

#include <memory>

#include "platform/engine/Object.h"
#include "platform/reflection/TypeInfo.h"
#include "project_store/base/IPersistentSurrogate.h"

namespace Arbelt::QvSL {

class IVornObjectFactory {
 public:
  virtual ~IVornObjectFactory() = default;

  // Whether an object of the type can be made (from that record).
  virtual bool CanCreateInstance(const Reflection::TypeInfo* type) = 0;
  virtual bool CanCreateInstance(const Reflection::TypeInfo* type,
                                 const std::shared_ptr<IPersistentSurrogate<>>& record) = 0;
  virtual VornEngine::Object* CreateInstance(const Reflection::TypeInfo* type) = 0;
  virtual VornEngine::Object* CreateInstance(const Reflection::TypeInfo* type,
                                             const std::shared_ptr<IPersistentSurrogate<>>& record) = 0;
};

}  // namespace Arbelt::QvSL

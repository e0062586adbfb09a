#pragma once
// Creates engine objects for records being loaded, in slot order.

#include <memory>

#include "platform/engine/Object.h"
#include "platform/reflection/TypeInfo.h"
#include "serializer/base/PersistentSurrogateBase.h"

namespace Arbelt::QvSL {

class IVornObjectFactory {
 public:
  virtual ~IVornObjectFactory() = default;

  // Whether an object of the type can be made (from that record).
  virtual bool CanCreateInstance(const Reflection::TypeInfo* type) = 0;
  virtual bool CanCreateInstance(const Reflection::TypeInfo* type,
                                 const std::shared_ptr<PersistentSurrogateBase>& record) = 0;
  virtual VornEngine::Object* CreateInstance(const Reflection::TypeInfo* type) = 0;
  virtual VornEngine::Object* CreateInstance(const Reflection::TypeInfo* type,
                                             const std::shared_ptr<PersistentSurrogateBase>& record) = 0;
};

}  // namespace Arbelt::QvSL

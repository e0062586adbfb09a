#pragma once
// The record contract, in slot order: a record copies a live object's state in and writes it back, collects the
// objects a live object refers to, and may make the empty object it is written into. IPersistentSurrogate<TID>
// adds the identifiers a record refers to. Objects are boxed (Reflection::Value); types are registry types, null
// for none.

#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/Value.h"
#include "project_store/base/GetDepsContext.h"
#include "project_store/base/GetDepsFromContext.h"
#include "project_store/base/StoreID.h"

namespace Arbelt::QvSL {

template <class TID = void>
class IPersistentSurrogate;

template <>
class IPersistentSurrogate<void> {
 public:
  virtual ~IPersistentSurrogate() = default;

  virtual void ReadFrom(const Reflection::Value& object) = 0;
  // The object written.
  virtual Reflection::Value WriteTo(const Reflection::Value& object) = 0;
  virtual void GetDepsFrom(const Reflection::Value& object, GetDepsFromContext& context) = 0;
  // Whether this record makes the empty object of the type itself.
  virtual bool CanInstantiate(const Reflection::TypeInfo* type) = 0;
  virtual Reflection::Value Instantiate(const Reflection::TypeInfo* type) = 0;
};

template <StoreID TID>
class IPersistentSurrogate<TID> : public virtual IPersistentSurrogate<> {
 public:
  virtual void GetDeps(GetDepsContext<TID>& context) = 0;
};

}  // namespace Arbelt::QvSL

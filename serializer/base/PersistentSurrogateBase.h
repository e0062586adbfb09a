#pragma once
// The base of every persistent record: a plain object holding values and identifiers instead of object references.
// It carries the record contract's guards (nothing happens for a null object, a live object is visited once) and
// leaves the steps to the record classes; the serializer writes and reads the record's fields.

#include <memory>
#include <type_traits>

#include "platform/engine/Exceptions.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/Value.h"
#include "project_store/base/GetDepsFromContext.h"
#include "project_store/base/IPersistentSurrogate.h"

namespace Arbelt::QvSL {

class PersistentSurrogateBase : public virtual IPersistentSurrogate<> {
 public:
  // Records are handed to the record model under this type, whatever their class.
  using DispatchRoot = PersistentSurrogateBase;

  // Defined out of line so the record classes share one virtual table and one type identity across libraries.
  ~PersistentSurrogateBase() override;

  // True for a type that can be made empty here: not abstract, not a component (components are added to a scene
  // object, never made on their own) and with a parameterless constructor.
  bool CanInstantiate(const Reflection::TypeInfo* type) override;
  // An empty object of the type (data assets through the engine); null type: ArgumentNullException.
  Reflection::Value Instantiate(const Reflection::TypeInfo* type) override;
  // Nothing for a null (or destroyed) object.
  void ReadFrom(const Reflection::Value& object) override;
  // Null for a null (or destroyed) object, else the object written.
  Reflection::Value WriteTo(const Reflection::Value& object) override;
  // Each live object once per context; boxed value structures every time.
  void GetDepsFrom(const Reflection::Value& object, GetDepsFromContext& context) override;

  // Writes the record into the object when there is a record.
  static void WriteSurrogateTo(IPersistentSurrogate<>* record, const Reflection::Value& object);
  // A new T that has read the object.
  template <class T>
  static std::shared_ptr<T> ReadSurrogateFrom(const Reflection::Value& object) {
    static_assert(std::is_base_of_v<PersistentSurrogateBase, T>, "only records read from objects");
    auto record = std::make_shared<T>();
    record->ReadFrom(object);
    return record;
  }

 protected:
  virtual void ReadFromImpl(const Reflection::Value& object);
  virtual Reflection::Value WriteToImpl(const Reflection::Value& object);
  virtual void GetDepsFromImpl(const Reflection::Value& object, GetDepsFromContext& context);

  // The object as the saved type T; an object of another type is an InvalidCastException naming both.
  template <class T>
  static T& Cast(const Reflection::Value& object) {
    if (T* saved = object.ReferenceAs<T>()) return *saved;
    ThrowCast(object, Reflection::TypeOf<T>());
  }

 private:
  [[noreturn]] static void ThrowCast(const Reflection::Value& object, const Reflection::TypeInfo& saved);
};

}  // namespace Arbelt::QvSL

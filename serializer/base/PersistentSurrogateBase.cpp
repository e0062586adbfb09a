/*
 * Checks arguments for the public record calls, then passes control to the virtual Impl steps that
 * record classes override. The default steps read nothing, collect nothing and hand the object
 * back, so a record overrides just the steps it needs.
 */
#include "serializer/base/PersistentSurrogateBase.h"

#include <string>

namespace Arbelt::QvSL {

PersistentSurrogateBase::~PersistentSurrogateBase() = default;

bool PersistentSurrogateBase::CanInstantiate(const Reflection::TypeInfo* type) {
  return type != nullptr && !type->IsAbstract() && !type->IsComponent() && type->HasParameterlessConstructor();
}

// Unlike CanInstantiate, which answers false for a null type, this throws; no other condition is
// tested before Create.
Reflection::Value PersistentSurrogateBase::Instantiate(const Reflection::TypeInfo* type) {
  if (type == nullptr) throw VornEngine::ArgumentNullException("type");
  return type->Create();
}

void PersistentSurrogateBase::ReadFrom(const Reflection::Value& object) {
  if (object.IsEmpty()) return;
  ReadFromImpl(object);
}

Reflection::Value PersistentSurrogateBase::WriteTo(const Reflection::Value& object) {
  if (object.IsEmpty()) return {};
  return WriteToImpl(object);
}

void PersistentSurrogateBase::GetDepsFrom(const Reflection::Value& object, GetDepsFromContext& context) {
  if (object.IsEmpty()) return;
  // A boxed value is a fresh copy each time it is met, so it has no identity to remember.
  if (!object.Type()->IsValueType() && !context.VisitedObjects.Add(object)) return;
  // The object is marked visited by now, so references that lead back to it stop at the check
  // above instead of recursing forever.
  GetDepsFromImpl(object, context);
}

void PersistentSurrogateBase::WriteSurrogateTo(IPersistentSurrogate<>* record, const Reflection::Value& object) {
  if (record != nullptr) record->WriteTo(object);
}

void PersistentSurrogateBase::ReadFromImpl(const Reflection::Value&) {}

Reflection::Value PersistentSurrogateBase::WriteToImpl(const Reflection::Value& object) { return object; }

void PersistentSurrogateBase::GetDepsFromImpl(const Reflection::Value&, GetDepsFromContext&) {}

void PersistentSurrogateBase::ThrowCast(const Reflection::Value& object, const Reflection::TypeInfo& saved) {
  // A value without a type is reported as null instead of being dereferenced.
  const std::string given = object.Type() != nullptr ? object.Type()->FullName() : std::string("null");
  throw VornEngine::InvalidCastException("Unable to cast object of type '" + given + "' to type '" +
                                         saved.FullName() + "'.");
}

}  // namespace Arbelt::QvSL

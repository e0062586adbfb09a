/*
 * Implements the boxing, casting, comparison and conversion that do not depend on a C++ type known
 * at compile time. The templates in the header pick one of the Box functions, which check the
 * registered type before they set the holding kind. Later calls branch on that kind: boxes go
 * through the type's ValueOps, shared objects through its registered casts, and engine objects
 * through their Ref.
 */
#include "platform/reflection/Value.h"

#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/Exceptions.h"
#include "platform/reflection/TypeInfo.h"

namespace Reflection {

// ---- Construction ----

Value::Value(const Value& other)
    : m_type(other.m_type), m_holding(other.m_holding), m_object(other.m_object), m_engine(other.m_engine) {
  // Value types are copied, never shared: a Get hands out a copy that the caller may change freely.
  if (m_holding == Holding::Box) m_object = m_type->Ops().copy(other.m_object.get());
}

// Copies first and then moves, so a copy that throws leaves this Value unchanged.
Value& Value::operator=(const Value& other) {
  if (this != &other) {
    Value copy(other);
    *this = std::move(copy);
  }
  return *this;
}

void Value::BoxValue(const TypeInfo& type, std::shared_ptr<void> box) {
  if (type.HeldAs() != Storage::ByValue) {
    throw VornEngine::InvalidOperationException("The type '" + type.FullName() +
                                                "' is not a value type; box it through std::shared_ptr.");
  }
  m_type = &type;
  m_holding = Holding::Box;
  m_object = std::move(box);
}

// Throws for an unregistered type before a member is written.
void Value::BoxReference(std::type_index exactType, std::shared_ptr<void> object) {
  const TypeInfo& type = TypeOf(exactType);
  if (type.HeldAs() != Storage::Shared) {
    throw VornEngine::InvalidOperationException("The type '" + type.FullName() + "' is not held by reference.");
  }
  m_type = &type;
  m_holding = Holding::Shared;
  m_object = std::move(object);
}

// A null or dead object leaves the Value holding nothing. The type comes from the object itself: a
// Transform passed as Object* is recorded as Transform.
void Value::BoxEngine(VornEngine::Object* object) {
  if (!object || !object->IsAlive()) return;
  m_type = &TypeOf(typeid(*object));
  m_holding = Holding::Engine;
  m_engine = VornEngine::Ref<VornEngine::Object>(object);
}

// ---- Type ----

const TypeInfo* Value::Type() const {
  // m_type stays set after the object dies; only this view of it turns null.
  if (m_holding == Holding::Engine && !m_engine) return nullptr;
  return m_type;
}

bool Value::IsInstanceOf(const TypeInfo& type) const {
  const TypeInfo* exact = Type();
  return exact && type.IsAssignableFrom(*exact);
}

// A box matches its exact type only, so a boxed int is not readable as float. Pointer() handles
// empty and engine Values before calling this; m_type would be null for an empty one.
void* Value::CastTo(const TypeInfo& target) const {
  if (m_holding == Holding::Box) return m_type == &target ? m_object.get() : nullptr;
  return m_type->CastTo(m_object.get(), target);
}

void Value::ThrowCast(std::type_index wanted) const {
  const TypeInfo* exact = Type();
  throw VornEngine::InvalidCastException("Unable to cast a value of type '" +
                                         (exact ? exact->FullName() : std::string("null")) + "' to '" +
                                         VornEngine::DemangledName(wanted) + "'.");
}

// ---- Comparison ----

bool operator==(const Value& a, const Value& b) {
  // A Value whose engine object was destroyed still differs from an empty Value, although IsEmpty
  // is true for both.
  if (a.m_holding != b.m_holding) return false;
  switch (a.m_holding) {
    case Value::Holding::Nothing: return true;
    // The types must match first, because equals casts both sides to the same C++ type.
    case Value::Holding::Box: return a.m_type == b.m_type && a.m_type->Ops().equals(a.m_object.get(), b.m_object.get());
    // Polymorphic objects are stored by their most-derived address, so one object boxed through
    // two different bases compares equal.
    case Value::Holding::Shared: return a.m_object == b.m_object;
    case Value::Holding::Engine: return a.m_engine == b.m_engine;
  }
  return false;
}

std::size_t Value::Hash() const {
  switch (m_holding) {
    case Holding::Nothing: return 0;
    // For types without std::hash the inner hash is 0, so all their values share one hash per
    // type.
    case Holding::Box: return std::hash<const void*>()(m_type) ^ (m_type->Ops().hash(m_object.get()) * 31);
    case Holding::Shared: return std::hash<const void*>()(m_object.get());
    case Holding::Engine: return std::hash<int>()(m_engine.InstanceId());
  }
  return 0;
}

// ---- Conversion ----

float Value::ToFloat() const {
  if (m_holding == Holding::Box && m_type->Ops().toNumber) {
    // Large integers lose precision in a float: 16777217 comes back as 16777216.
    return static_cast<float>(m_type->Ops().toNumber(m_object.get()));
  }
  ThrowCast(typeid(float));
}

std::string Value::ToText() const {
  const TypeInfo* exact = Type();
  if (!exact) return "";
  if (m_holding == Holding::Box && exact->Ops().toText) return exact->Ops().toText(*exact, m_object.get());
  return exact->FullName();
}

}  // namespace Reflection

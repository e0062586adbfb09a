/*
 * Answers queries on a type's record by walking two graphs: the m_base chain upward and the direct
 * interfaces fanning out from each link. Member listing and member lookup share one filter test
 * but walk the chain in opposite directions, base first for lists and derived first for lookups.
 * Registration enters through AddMember, which settles duplicates and ties a new method to the
 * base method it matches. Objects are made by Create or, for components, by AddComponentTo. The
 * queries build their results afresh on each call and cache nothing.
 */
#include "platform/reflection/TypeInfo.h"

#include <algorithm>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/EngineTypeInfo.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/EventInfo.h"
#include "platform/reflection/MethodInfo.h"
#include "platform/reflection/Registry.h"

namespace Reflection {

using VornEngine::InvalidOperationException;

// ---- Kind ----

bool TypeInfo::IsClass() const {
  // Strings, delegates and arrays count as classes here, but interfaces do not. An interface is
  // therefore neither a class nor a value type.
  switch (m_kind) {
    case TypeKind::Class:
    case TypeKind::String:
    case TypeKind::Delegate:
    case TypeKind::Array: return true;
    default: return false;
  }
}

bool TypeInfo::IsValueType() const {
  return m_kind == TypeKind::Primitive || m_kind == TypeKind::Enum || m_kind == TypeKind::Struct;
}

// ---- Hierarchy ----

std::vector<const TypeInfo*> TypeInfo::Interfaces() const {
  std::vector<const TypeInfo*> all;
  std::vector<const TypeInfo*> pending;
  // Seeds the queue with the direct interfaces of this type and then of each base, which puts the
  // nearest ones first. The type itself is never seeded, so callers that also want it must test it
  // separately.
  for (const TypeInfo* t = this; t; t = t->m_base) pending.insert(pending.end(), t->m_interfaces.begin(), t->m_interfaces.end());
  // The loop goes by index because its body appends to pending, and a reallocation would
  // invalidate iterators. Interfaces met twice are skipped before their own parents are queued, so
  // the walk ends even when paths meet again.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    const TypeInfo* candidate = pending[i];
    if (std::find(all.begin(), all.end(), candidate) != all.end()) continue;
    all.push_back(candidate);
    pending.insert(pending.end(), candidate->m_interfaces.begin(), candidate->m_interfaces.end());
  }
  return all;
}

bool TypeInfo::IsAssignableFrom(const TypeInfo& other) const {
  // The Value type plays the part of "object" and accepts any type. The identity test must come
  // first for interfaces too, since Interfaces() does not list the type itself.
  if (this == &other || m_cppType == typeid(Value)) return true;
  if (IsInterface()) {
    auto all = other.Interfaces();
    return std::find(all.begin(), all.end(), this) != all.end();
  }
  return other.IsSubclassOf(*this);
}

bool TypeInfo::IsSubclassOf(const TypeInfo& other) const {
  // Starts at the base, so a type is not a subclass of itself.
  for (const TypeInfo* t = m_base; t; t = t->m_base)
    if (t == &other) return true;
  return false;
}

bool TypeInfo::Accepts(const Value& value) const {
  // An empty Value passes for all types not stored by value, including interfaces, whose storage
  // is None.
  if (value.IsEmpty()) return m_storage != Storage::ByValue;
  return value.IsInstanceOf(*this);
}

void* TypeInfo::CastTo(void* object, const TypeInfo& target) const {
  if (this == &target) return object;
  // Searches depth first, applying one registered cast per step. The pointer must go through each
  // cast in turn, because under multiple inheritance a base part can lie at another address than
  // the whole object. If several paths reach the target, the first registered one wins.
  for (const Upcast& up : m_upcasts) {
    if (!up.cast) continue;
    if (void* cast = up.to->CastTo(up.cast(object), target)) return cast;
  }
  return nullptr;
}

// ---- Containers and generics ----

const TypeInfo* TypeInfo::FindGenericInterface(const TypeInfo& definition) const {
  // The type and its bases are tried before any interface. When several interfaces are instances
  // of the definition, the first in Interfaces() order is returned.
  for (const TypeInfo* t = this; t; t = t->m_base)
    if (t->m_genericDefinition == &definition) return t;
  for (const TypeInfo* i : Interfaces())
    if (i->m_genericDefinition == &definition) return i;
  return nullptr;
}

std::vector<const TypeInfo*> TypeInfo::LookupOrder() const {
  std::vector<const TypeInfo*> order;
  for (const TypeInfo* t = this; t; t = t->m_base) {
    order.push_back(t);
    if (t->m_genericDefinition) order.push_back(t->m_genericDefinition);
  }
  return order;
}

// ---- Engine ----

bool TypeInfo::IsComponent() const { return m_engine && m_engine->isComponent; }
bool TypeInfo::IsDataAsset() const { return m_engine && m_engine->isDataAsset; }
bool TypeInfo::IsScript() const { return m_engine && m_engine->isScript; }

// ---- Enums ----

std::string TypeInfo::GetEnumName(std::int64_t value) const {
  // When several names share a value, the first one registered is returned.
  for (const EnumEntry& e : m_enumEntries)
    if (e.value == value) return e.name;
  return "";
}

std::string TypeInfo::EnumText(std::int64_t value) const {
  // An exact name wins before any splitting into flags, and this is also the only way zero gets a
  // name; an unnamed zero prints as "0".
  if (std::string name = GetEnumName(value); !name.empty()) return name;
  if (!m_flags || value == 0) return std::to_string(value);
  // The largest flags first, so a combined name ("NotSaved") is preferred over its parts; printed in ascending
  // order like the declaration.
  std::vector<const EnumEntry*> byValue;
  // A zero entry has to stay out: its bit test below would succeed for every value and add its
  // name to each text.
  for (const EnumEntry& e : m_enumEntries)
    if (e.value != 0) byValue.push_back(&e);
  std::stable_sort(byValue.begin(), byValue.end(),
                   [](const EnumEntry* a, const EnumEntry* b) { return a->value > b->value; });
  // With A=1, B=2, AB=3 and C=4, the value 7 takes C (rest 3), then AB (rest 0); B and A no longer
  // match, and the text is "AB, C". Clearing the bits also keeps a second name for the same value
  // from being printed.
  std::int64_t rest = value;
  std::vector<const EnumEntry*> used;
  for (const EnumEntry* e : byValue) {
    if ((rest & e->value) == e->value) {
      used.push_back(e);
      rest &= ~e->value;
    }
  }
  // One uncovered bit discards all the names found: with the entries above, 9 leaves rest 8 and
  // prints "9", not "A".
  if (rest != 0) return std::to_string(value);
  std::string text;
  for (auto it = used.rbegin(); it != used.rend(); ++it) text += (text.empty() ? "" : ", ") + (*it)->name;
  return text;
}

Value TypeInfo::EnumFromInteger(std::int64_t value) const {
  // Only the type is checked here. The integer is not compared with the declared entries, so
  // combined flags can be boxed as well.
  if (!IsEnum()) throw InvalidOperationException("The type '" + m_fullName + "' is not an enum.");
  Value boxed;
  boxed.BoxValue(*this, m_ops.fromInteger(value));
  return boxed;
}

// ---- Members ----

MemberInfo& TypeInfo::AddMember(std::unique_ptr<MemberInfo> member) {
  // Members clash only when name and kind agree, and methods only when their parameters agree too.
  // For a repeated registration the passed object is destroyed and the stored one returned, so
  // callers must go on with the returned reference.
  for (const auto& existing : m_members) {
    if (existing->Name() != member->Name() || existing->Kind() != member->Kind()) continue;
    if (existing->Kind() == MemberKind::Method) {
      const auto& a = static_cast<const MethodInfo&>(*existing);
      const auto& b = static_cast<const MethodInfo&>(*member);
      if (a.m_parameters != b.m_parameters) continue;  // an overload
    }
    if (existing->m_memberType != member->m_memberType || existing->m_isStatic != member->m_isStatic ||
        existing->m_isPublic != member->m_isPublic) {
      throw InvalidOperationException("The member '" + m_fullName + "." + member->Name() +
                                      "' is already registered with other facts.");
    }
    return *existing;
  }
  // Only a newly added method is linked, and only to what the bases hold at this moment, so a
  // base's methods have to be registered before those of its derived types.
  if (member->Kind() == MemberKind::Method) LinkToBaseDefinition(static_cast<MethodInfo&>(*member));
  // The vector owns members through pointers, so its growth does not move them and references
  // handed out earlier stay valid.
  m_members.push_back(std::move(member));
  return *m_members.back();
}

void TypeInfo::LinkToBaseDefinition(MethodInfo& method) const {
  // Stops at the nearest base with a non-static method of the same name and parameters. Interfaces
  // are not searched.
  for (const TypeInfo* t = m_base; t; t = t->m_base) {
    for (const auto& m : t->m_members) {
      if (m->Kind() != MemberKind::Method || m->Name() != method.Name()) continue;
      const auto& candidate = static_cast<const MethodInfo&>(*m);
      if (candidate.m_parameters == method.m_parameters && !candidate.IsStatic()) {
        method.m_baseDefinition = &candidate;
        return;
      }
    }
  }
}

namespace {
// A filter needs a bit from each pair: Public alone passes nothing, because neither Static nor
// Instance is set.
bool Passes(const MemberInfo& m, MemberFilter filter) {
  const bool visibility = m.IsPublic() ? Has(filter, MemberFilter::Public) : Has(filter, MemberFilter::NonPublic);
  const bool binding = m.IsStatic() ? Has(filter, MemberFilter::Static) : Has(filter, MemberFilter::Instance);
  return visibility && binding;
}
}  // namespace

template <class M>
std::vector<const M*> TypeInfo::MembersOf(MemberKind kind, MemberFilter filter) const {
  // Collects the chain from derived to base, then reads it backwards so that base members come
  // first. DeclaredOnly cuts the chain after this type. A method redeclared in a derived type is
  // listed along with the base's one.
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* t = this; t; t = Has(filter, MemberFilter::DeclaredOnly) ? nullptr : t->m_base)
    chain.push_back(t);
  std::vector<const M*> found;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    for (const auto& m : (*it)->m_members) {
      if (!Passes(*m, filter)) continue;
      // For MemberInfo the kind is ignored. In the other branch the kind test is what makes the
      // static_cast valid, so each caller must pair M with its matching kind.
      if constexpr (std::is_same_v<M, MemberInfo>) {
        found.push_back(m.get());
      } else if (m->Kind() == kind) {
        found.push_back(static_cast<const M*>(m.get()));
      }
    }
  }
  return found;
}

std::vector<const MemberInfo*> TypeInfo::Members(MemberFilter filter) const {
  return MembersOf<MemberInfo>(MemberKind::Field, filter);
}
std::vector<const DataMemberInfo*> TypeInfo::Fields(MemberFilter filter) const {
  return MembersOf<DataMemberInfo>(MemberKind::Field, filter);
}
std::vector<const DataMemberInfo*> TypeInfo::Properties(MemberFilter filter) const {
  return MembersOf<DataMemberInfo>(MemberKind::Property, filter);
}
std::vector<const MethodInfo*> TypeInfo::Methods(MemberFilter filter) const {
  return MembersOf<MethodInfo>(MemberKind::Method, filter);
}
std::vector<const EventInfo*> TypeInfo::Events(MemberFilter filter) const {
  return MembersOf<EventInfo>(MemberKind::Event, filter);
}

const MemberInfo* TypeInfo::FindMember(std::string_view name, MemberFilter filter, MemberKind kind,
                                       bool anyKind) const {
  // A member that fails the filter does not hide one further up: with Public and Instance, a
  // non-public "x" here is passed over and a public instance "x" of a base is returned.
  for (const TypeInfo* t = this; t; t = Has(filter, MemberFilter::DeclaredOnly) ? nullptr : t->m_base) {
    for (const auto& m : t->m_members) {
      if (m->Name() == name && (anyKind || m->Kind() == kind) && Passes(*m, filter)) return m.get();
    }
  }
  return nullptr;
}

const MemberInfo* TypeInfo::GetMember(std::string_view name, MemberFilter filter) const {
  return FindMember(name, filter, MemberKind::Field, true);
}
const DataMemberInfo* TypeInfo::GetField(std::string_view name, MemberFilter filter) const {
  return static_cast<const DataMemberInfo*>(FindMember(name, filter, MemberKind::Field, false));
}
const DataMemberInfo* TypeInfo::GetProperty(std::string_view name, MemberFilter filter) const {
  return static_cast<const DataMemberInfo*>(FindMember(name, filter, MemberKind::Property, false));
}
const MethodInfo* TypeInfo::GetMethod(std::string_view name, MemberFilter filter) const {
  return static_cast<const MethodInfo*>(FindMember(name, filter, MemberKind::Method, false));
}
const EventInfo* TypeInfo::GetEvent(std::string_view name, MemberFilter filter) const {
  return static_cast<const EventInfo*>(FindMember(name, filter, MemberKind::Event, false));
}
const DataMemberInfo* TypeInfo::GetPrivateField(std::string_view name) const {
  return GetField(name, MemberFilter::NonPublic | MemberFilter::Instance | MemberFilter::Static |
                            MemberFilter::DeclaredOnly);
}

const MethodInfo* TypeInfo::FindInvocable(std::string_view name) const {
  const MethodInfo* method = GetMethod(name);
  return method && method->IsInvocable() ? method : nullptr;
}

// ---- Construction ----

bool TypeInfo::HasParameterlessConstructor() const {
  return m_storage == Storage::ByValue || static_cast<bool>(m_factory) || (m_engine && m_engine->factory);
}

Value TypeInfo::Create() const {
  // By-value types are boxed from makeDefault; those without one fall through to the factory.
  if (m_storage == Storage::ByValue && m_ops.makeDefault) {
    Value value;
    value.BoxValue(*this, m_ops.makeDefault());
    return value;
  }
  // Tested before the factory, so a component is refused here even if it has one.
  // HasParameterlessConstructor can still be true for it through the engine's factory.
  if (IsComponent()) {
    throw InvalidOperationException("The component type '" + m_fullName + "' is made on a scene object (AddComponentTo).");
  }
  if (!m_factory) {
    throw InvalidOperationException("The type '" + m_fullName + "' has no parameterless constructor.");
  }
  return m_factory();
}

VornEngine::Component* TypeInfo::AddComponentTo(VornEngine::SceneObject& sceneObject) const {
  if (!IsComponent()) throw InvalidOperationException("The type '" + m_fullName + "' is not a component type.");
  return sceneObject.AddComponent(m_cppType);
}

// Goes through Create, so a string or value type with neither makeDefault nor a factory throws
// InvalidOperationException instead of giving an empty Value.
Value TypeInfo::GetDefault() const {
  // Strings, arrays and lists are references in the design: only strings default to something ("").
  if (m_kind == TypeKind::String || IsValueType()) return Create();
  return {};
}

}  // namespace Reflection

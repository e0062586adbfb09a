/*
 * Fills in the private state of a TypeInfo on behalf of the registration builders. Where a setter
 * checks for a conflict, the check comes before the first write, so a call that throws leaves the
 * type as it was. Types are compared by address throughout, which works because each registered
 * type has one TypeInfo. Base and interface links are stored twice, once as the relation and once
 * as an upcast entry that carries the pointer cast.
 */
#include "platform/reflection/TypeRecord.h"

#include <algorithm>

#include "platform/engine/Exceptions.h"
#include "platform/reflection/DataMemberInfo.h"

namespace Reflection {

using VornEngine::InvalidOperationException;

// A type has a single base: the same base may be given again, another one throws.
void TypeRecord::SetBase(TypeInfo& type, const TypeInfo& base, void* (*upcast)(void*)) {
  if (type.m_base && type.m_base != &base) {
    throw InvalidOperationException("The type '" + type.FullName() + "' is already registered with the base '" +
                                    type.m_base->FullName() + "', not '" + base.FullName() + "'.");
  }
  type.m_base = &base;
  // Reuses an existing entry for this base, so a repeat adds no second cast. A cast that is
  // already set is kept.
  for (TypeInfo::Upcast& up : type.m_upcasts) {
    if (up.to != &base) continue;
    // An engine mirror learns its base before any builder can give the typed cast.
    if (!up.cast) up.cast = upcast;
    return;
  }
  // The base goes in front of the interface casts, which AddInterface appends at the back.
  type.m_upcasts.insert(type.m_upcasts.begin(), {&base, upcast});
}

void TypeRecord::AddInterface(TypeInfo& type, const TypeInfo& interface, void* (*upcast)(void*)) {
  if (!interface.IsInterface()) {
    throw InvalidOperationException("'" + interface.FullName() + "' is not an interface.");
  }
  // A repeat keeps the cast from the first registration and ignores the new one.
  if (std::find(type.m_interfaces.begin(), type.m_interfaces.end(), &interface) != type.m_interfaces.end()) return;
  type.m_interfaces.push_back(&interface);
  type.m_upcasts.push_back({&interface, upcast});
}

void TypeRecord::SetContainer(TypeInfo& type, const TypeInfo& element, ContainerOps ops) {
  type.m_elementType = &element;
  type.m_container = ops;
}

void TypeRecord::SetGeneric(TypeInfo& type, const TypeInfo& definition, std::vector<const TypeInfo*> arguments) {
  if (!definition.IsGenericTypeDefinition()) {
    throw InvalidOperationException("'" + definition.FullName() + "' is not a generic definition.");
  }
  // Arguments are compared in order, by address: a type registered with {int, float} rejects
  // {float, int} under the same definition.
  if (type.m_genericDefinition &&
      (type.m_genericDefinition != &definition || type.m_genericArguments != arguments)) {
    throw InvalidOperationException("The type '" + type.FullName() + "' is already registered as another generic.");
  }
  type.m_genericDefinition = &definition;
  type.m_genericArguments = std::move(arguments);
}

void TypeRecord::SetArrayOf(const TypeInfo& element, const TypeInfo& array) {
  // The registry owns every TypeInfo as mutable; builders hold only const handles to types other than their own.
  const_cast<TypeInfo&>(element).m_arrayType = &array;
}

void TypeRecord::SetEnum(TypeInfo& type, std::vector<EnumEntry> entries, bool flags) {
  // Before MarkDeclared the entries are simply replaced; afterwards they are only compared. The
  // comparison includes length and order, so {A=0, B=1} followed by {B=1, A=0} throws, as does a
  // list with one entry more.
  if (type.m_declared) {
    auto same = [](const EnumEntry& a, const EnumEntry& b) { return a.name == b.name && a.value == b.value; };
    if (type.m_flags != flags ||
        !std::equal(entries.begin(), entries.end(), type.m_enumEntries.begin(), type.m_enumEntries.end(), same)) {
      throw InvalidOperationException("The enum '" + type.FullName() + "' is already registered with other values.");
    }
    return;
  }
  type.m_enumEntries = std::move(entries);
  type.m_flags = flags;
}

void TypeRecord::AddAttribute(TypeInfo& type, AttributeList::Entry attribute) {
  type.m_attributes.Add(std::move(attribute));
}

void TypeRecord::AddMemberAttribute(MemberInfo& member, AttributeList::Entry attribute) {
  member.m_attributes.Add(std::move(attribute));
}

void TypeRecord::SetAccessors(DataMemberInfo& property, const MethodInfo* getter, const MethodInfo* setter) {
  property.m_getMethod = getter;
  property.m_setMethod = setter;
}

}  // namespace Reflection

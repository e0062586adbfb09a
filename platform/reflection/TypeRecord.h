/*
 * Gives the builders one narrow door to the private fields of TypeInfo, while the rest of the
 * program sees types as const. All functions are static and hold no state; each writes straight
 * into the type or member it is given. A builder typically adds a member first and then passes the
 * returned reference on to attach attributes.
 */
#pragma once
// The writing side of a TypeInfo, for the registration builders only. Every setter accepts a repeat of the same
// fact (registration functions may run twice) and throws InvalidOperationException on a different one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/reflection/TypeInfo.h"

namespace Reflection {

class TypeRecord {
 public:
  static void SetBase(TypeInfo& type, const TypeInfo& base, void* (*upcast)(void*));
  static void AddInterface(TypeInfo& type, const TypeInfo& interface, void* (*upcast)(void*));
  static void SetAbstract(TypeInfo& type, bool isAbstract) { type.m_abstract = isAbstract; }
  static void SetOps(TypeInfo& type, ValueOps ops) { type.m_ops = ops; }
  static void SetContainer(TypeInfo& type, const TypeInfo& element, ContainerOps ops);
  static void SetGeneric(TypeInfo& type, const TypeInfo& definition, std::vector<const TypeInfo*> arguments);
  static void SetGenericParameterCount(TypeInfo& type, int count) { type.m_genericParameterCount = count; }
  // Writes to the element type, not to the array type: it is the link from T to its array.
  static void SetArrayOf(const TypeInfo& element, const TypeInfo& array);
  static void SetFactory(TypeInfo& type, std::function<Value()> factory) { type.m_factory = std::move(factory); }
  static void SetConverter(TypeInfo& type, std::function<Value(std::string_view)> converter) {
    type.m_fromText = std::move(converter);
  }
  static void SetEnum(TypeInfo& type, std::vector<EnumEntry> entries, bool flags);
  // Only the address is kept, so the engine's entry must outlive the type.
  static void SetEngine(TypeInfo& type, const VornEngine::EngineTypeInfo& engine) { type.m_engine = &engine; }
  static void AddAttribute(TypeInfo& type, AttributeList::Entry attribute);
  static void AddMemberAttribute(MemberInfo& member, AttributeList::Entry attribute);
  // The type takes ownership; the returned reference is for further setup, such as
  // AddMemberAttribute.
  static MemberInfo& AddMember(TypeInfo& type, std::unique_ptr<MemberInfo> member) {
    return type.AddMember(std::move(member));
  }
  static void SetAccessors(DataMemberInfo& property, const MethodInfo* getter, const MethodInfo* setter);
  // Also changes how SetEnum behaves: from here on it compares entries instead of storing them.
  static void MarkDeclared(TypeInfo& type) { type.m_declared = true; }
  static bool IsDeclared(const TypeInfo& type) { return type.m_declared; }
};

}  // namespace Reflection

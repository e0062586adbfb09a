#pragma once
// Everything the registry knows of one type. There is exactly one TypeInfo per type, owned by the Registry and
// never moved, so types compare by address. Filled only by the registration builders (ClassBuilder.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/reflection/AttributeList.h"
#include "platform/reflection/ContainerOps.h"
#include "platform/reflection/MemberFilter.h"
#include "platform/reflection/MemberInfo.h"
#include "platform/reflection/Value.h"
#include "platform/reflection/ValueOps.h"

namespace VornEngine {
struct EngineTypeInfo;
class SceneObject;
class Component;
}  // namespace VornEngine

namespace Reflection {

class DataMemberInfo;
class EventInfo;
class MethodInfo;

enum class TypeKind { Primitive, Enum, Struct, String, Class, Interface, Delegate, Array };
// How a Value holds an instance: by value, through std::shared_ptr, through VornEngine::Ref, or not at all
// (interfaces and generic definitions have no instances of their own).
enum class Storage { None, ByValue, Shared, Engine };

struct EnumEntry {
  std::string name;
  std::int64_t value;
};

// An attribute found on a type or one of its bases, with the type that carries it.
template <class A>
struct AttributeHit {
  const A* attribute = nullptr;
  const TypeInfo* carrier = nullptr;
  explicit operator bool() const { return attribute != nullptr; }
};

class TypeInfo {
 public:
  TypeInfo(const TypeInfo&) = delete;
  TypeInfo& operator=(const TypeInfo&) = delete;

  // ---- Names ----
  const std::string& Name() const { return m_name; }
  const std::string& Namespace() const { return m_namespace; }
  const std::string& FullName() const { return m_fullName; }
  const std::string& Module() const { return m_module; }
  // Full name + ", " + module: the stable stored form of a type name.
  std::string QualifiedName() const { return m_fullName + ", " + m_module; }
  // typeid(void) for generic definitions, which have no C++ type.
  std::type_index CppType() const { return m_cppType; }

  // ---- Kind ----
  TypeKind Kind() const { return m_kind; }
  Storage HeldAs() const { return m_storage; }
  bool IsClass() const;
  bool IsValueType() const;
  bool IsPrimitive() const { return m_kind == TypeKind::Primitive; }
  bool IsEnum() const { return m_kind == TypeKind::Enum; }
  bool IsInterface() const { return m_kind == TypeKind::Interface; }
  bool IsAbstract() const { return m_abstract || IsInterface(); }
  bool IsDelegate() const { return m_kind == TypeKind::Delegate; }
  bool IsArray() const { return m_kind == TypeKind::Array; }

  // ---- Hierarchy ----
  const TypeInfo* BaseType() const { return m_base; }
  // Every interface the type implements, also through its bases and other interfaces, nearest first.
  std::vector<const TypeInfo*> Interfaces() const;
  // The same type, a base of the other, or an interface the other implements. Everything is assignable to
  // "object".
  bool IsAssignableFrom(const TypeInfo& other) const;
  // A strict base class (interfaces do not count).
  bool IsSubclassOf(const TypeInfo& other) const;
  // The value can be passed where this type is expected: nothing for a reference type, else an instance.
  bool Accepts(const Value& value) const;

  // ---- Containers and generics ----
  const TypeInfo* ElementType() const { return m_elementType; }  // arrays and lists
  const TypeInfo* ArrayType() const { return m_arrayType; }      // "T[]" of this type, when registered
  bool IsGenericType() const { return m_genericDefinition != nullptr; }
  bool IsGenericTypeDefinition() const { return m_genericParameterCount > 0; }
  const TypeInfo* GenericDefinition() const { return m_genericDefinition; }
  const std::vector<const TypeInfo*>& GenericArguments() const { return m_genericArguments; }
  // This type, a base or an interface that is an instance of the definition ("implements IHierarchicalData<T>,
  // and which T"), or null.
  const TypeInfo* FindGenericInterface(const TypeInfo& definition) const;
  // The order in which type-keyed maps are searched: this type, its generic definition, then each base type
  // followed by its definition.
  std::vector<const TypeInfo*> LookupOrder() const;

  // ---- Engine ----
  bool IsEngineObject() const { return m_storage == Storage::Engine; }
  bool IsComponent() const;
  bool IsDataAsset() const;
  bool IsScript() const;
  // The engine's own record, for component and data-asset types; null otherwise.
  const VornEngine::EngineTypeInfo* EngineType() const { return m_engine; }

  // ---- Enums ----
  const std::vector<EnumEntry>& EnumEntries() const { return m_enumEntries; }
  bool IsFlags() const { return m_flags; }
  // The declared name of the value, or empty when it has none.
  std::string GetEnumName(std::int64_t value) const;
  // The name, the flag names joined by ", ", or the integer when no names cover the value.
  std::string EnumText(std::int64_t value) const;
  // A boxed enum value of this type; throws InvalidOperationException on a type that is not an enum.
  Value EnumFromInteger(std::int64_t value) const;

  // ---- Members ----
  // In registration order, members of base types first.
  std::vector<const MemberInfo*> Members(MemberFilter filter = MemberFilter::Default) const;
  std::vector<const DataMemberInfo*> Fields(MemberFilter filter = MemberFilter::Default) const;
  std::vector<const DataMemberInfo*> Properties(MemberFilter filter = MemberFilter::Default) const;
  std::vector<const MethodInfo*> Methods(MemberFilter filter = MemberFilter::Default) const;
  std::vector<const EventInfo*> Events(MemberFilter filter = MemberFilter::Default) const;
  // The first member of the name that passes the filter, this type first, then its bases; null when none.
  const MemberInfo* GetMember(std::string_view name, MemberFilter filter = MemberFilter::Default) const;
  const DataMemberInfo* GetField(std::string_view name, MemberFilter filter = MemberFilter::Default) const;
  const DataMemberInfo* GetProperty(std::string_view name, MemberFilter filter = MemberFilter::Default) const;
  const MethodInfo* GetMethod(std::string_view name, MemberFilter filter = MemberFilter::Default) const;
  const EventInfo* GetEvent(std::string_view name, MemberFilter filter = MemberFilter::Default) const;
  // A non-public field declared by this type itself.
  const DataMemberInfo* GetPrivateField(std::string_view name) const;
  // The first public method of the name that was registered invocable; null for unknown or unmarked names.
  const MethodInfo* FindInvocable(std::string_view name) const;

  // ---- Attributes ----
  const AttributeList& OwnAttributes() const { return m_attributes; }
  template <class A>
  bool HasOwnAttribute() const {
    return m_attributes.Find<A>() != nullptr;
  }
  // The first A (or derived) on this type, else on its nearest base that has one, with the carrying type.
  template <class A>
  AttributeHit<A> FindAttributeInChain() const {
    for (const TypeInfo* t = this; t; t = t->m_base)
      if (const A* a = t->m_attributes.Find<A>()) return AttributeHit<A>{a, t};
    return {};
  }
  template <class A>
  const A* GetAttribute() const {
    return FindAttributeInChain<A>().attribute;
  }
  // As GetAttribute, but only attributes whose class is exactly A.
  template <class A>
  const A* GetAttributeExact() const {
    for (const TypeInfo* t = this; t; t = t->m_base)
      if (const A* a = t->m_attributes.FindExact<A>()) return a;
    return nullptr;
  }
  // Own ones first, then the bases'.
  template <class A>
  std::vector<const A*> GetAttributes() const {
    std::vector<const A*> all;
    for (const TypeInfo* t = this; t; t = t->m_base)
      for (const A* a : t->m_attributes.FindAll<A>()) all.push_back(a);
    return all;
  }

  // ---- Construction ----
  // Value types: true; otherwise a factory is registered (the engine's, for components and data assets).
  bool HasParameterlessConstructor() const;
  // A default value type, a class from its factory, or a data asset from the engine named with the short type
  // name. No factory, or a component type, throws InvalidOperationException; a throwing factory's exception
  // passes through.
  Value Create() const;
  // Through the engine's AddComponent; null when the engine refuses (a single-instance type already present).
  VornEngine::Component* AddComponentTo(VornEngine::SceneObject& sceneObject) const;
  // "" for string, a default-constructed value type, nothing otherwise.
  Value GetDefault() const;

  // ---- Internals for Value, ListView and text conversion ----
  const ValueOps& Ops() const { return m_ops; }
  const ContainerOps& Container() const { return m_container; }
  // Reads text with the type's invariant converter; null when the type has none.
  const std::function<Value(std::string_view)>& TextConverter() const { return m_fromText; }
  // The object of this type at `object` seen as the target type, through the registered casts; null when the
  // target is neither this type nor one of its bases or interfaces.
  void* CastTo(void* object, const TypeInfo& target) const;

 private:
  friend class Registry;
  friend class TypeRecord;
  TypeInfo() = default;

  // Adds the member, or checks that an equal one is there already (a repeated registration). A member of the
  // same name with other facts throws InvalidOperationException.
  MemberInfo& AddMember(std::unique_ptr<MemberInfo> member);
  template <class M>
  std::vector<const M*> MembersOf(MemberKind kind, MemberFilter filter) const;
  const MemberInfo* FindMember(std::string_view name, MemberFilter filter, MemberKind kind, bool anyKind) const;
  void LinkToBaseDefinition(MethodInfo& method) const;

  struct Upcast {
    const TypeInfo* to;
    void* (*cast)(void*);
  };

  std::string m_name, m_namespace, m_fullName, m_module;
  std::type_index m_cppType = typeid(void);
  TypeKind m_kind = TypeKind::Class;
  Storage m_storage = Storage::None;
  bool m_abstract = false;
  bool m_declared = false;  // a builder has declared it (engine mirrors start undeclared)
  const TypeInfo* m_base = nullptr;
  std::vector<const TypeInfo*> m_interfaces;  // direct ones
  std::vector<Upcast> m_upcasts;              // to the base and the direct interfaces
  const TypeInfo* m_elementType = nullptr;
  const TypeInfo* m_arrayType = nullptr;
  const TypeInfo* m_genericDefinition = nullptr;
  std::vector<const TypeInfo*> m_genericArguments;
  int m_genericParameterCount = 0;
  const VornEngine::EngineTypeInfo* m_engine = nullptr;
  ValueOps m_ops;
  ContainerOps m_container;
  std::function<Value()> m_factory;
  std::function<Value(std::string_view)> m_fromText;
  std::vector<EnumEntry> m_enumEntries;
  bool m_flags = false;
  std::vector<std::unique_ptr<MemberInfo>> m_members;  // declared here, in registration order
  AttributeList m_attributes;
};

}  // namespace Reflection

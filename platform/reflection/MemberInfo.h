#pragma once
// The facts every member shares: fields, properties, methods and events. Members are owned by their declaring
// TypeInfo and never copied, so a `const MemberInfo*` is a canonical handle: equal and hashed by address.

#include <string>
#include <typeindex>
#include <vector>

#include "platform/reflection/AttributeList.h"

namespace Reflection {

class TypeInfo;

enum class MemberKind { Field, Property, Method, Event };

// Options a registration passes for one member.
struct MemberOptions {
  bool isPublic = true;
  // Callable by name from stored or bound data (persistent calls, bindings, messages). For a property this marks
  // its setter.
  bool invocable = false;
  std::vector<AttributeList::Entry> attributes;
};

class MemberInfo {
 public:
  virtual ~MemberInfo() = default;
  MemberInfo(const MemberInfo&) = delete;
  MemberInfo& operator=(const MemberInfo&) = delete;

  // ---- Facts ----
  const std::string& Name() const { return m_name; }
  MemberKind Kind() const { return m_kind; }
  const TypeInfo& DeclaringType() const { return *m_declaringType; }
  // The field or property type, the method's return type (null for void) or the event's argument type (null
  // for an event without arguments). Throws InvalidOperationException when that type was never registered.
  const TypeInfo* MemberType() const;
  bool IsPublic() const { return m_isPublic; }
  bool IsStatic() const { return m_isStatic; }

  // ---- Attributes ----
  // Own attributes first, then those of the definitions this member overrides.
  const AttributeList& OwnAttributes() const { return m_attributes; }
  template <class A>
  const A* GetAttribute() const {
    for (const MemberInfo* m = this; m; m = m->Overridden())
      if (const A* a = m->m_attributes.Find<A>()) return a;
    return nullptr;
  }
  template <class A>
  const A* GetAttributeExact() const {
    for (const MemberInfo* m = this; m; m = m->Overridden())
      if (const A* a = m->m_attributes.FindExact<A>()) return a;
    return nullptr;
  }
  template <class A>
  std::vector<const A*> GetAttributes() const {
    std::vector<const A*> all;
    for (const MemberInfo* m = this; m; m = m->Overridden())
      for (const A* a : m->m_attributes.FindAll<A>()) all.push_back(a);
    return all;
  }
  template <class A>
  bool HasAttribute() const {
    return GetAttribute<A>() != nullptr;
  }

 protected:
  // memberType is typeid(void) for none; it is resolved on first use so that types may refer to each other.
  MemberInfo(MemberKind kind, std::string name, const TypeInfo& declaringType, std::type_index memberType,
             bool isStatic, const MemberOptions& options);
  // The base definition this member overrides; only methods have one.
  virtual const MemberInfo* Overridden() const { return nullptr; }
  std::type_index MemberTypeIndex() const { return m_memberType; }

 private:
  friend class TypeInfo;
  friend class TypeRecord;

  MemberKind m_kind;
  std::string m_name;
  const TypeInfo* m_declaringType;
  std::type_index m_memberType;
  bool m_isStatic;
  bool m_isPublic;
  AttributeList m_attributes;
};

}  // namespace Reflection

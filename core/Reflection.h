#pragma once
// The type and member queries the editor shares (inspector rows, undo copies, stored type names, scanners), over
// the type registry.

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/MemberInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/Value.h"

namespace Arbelt::QvCommon {

class Reflection {
 public:
  using TypeInfo = ::Reflection::TypeInfo;
  using MemberInfo = ::Reflection::MemberInfo;
  using DataMemberInfo = ::Reflection::DataMemberInfo;
  using Value = ::Reflection::Value;

  // ---- Names ----
  // Without the ", Version=a.b.c.d", ", Culture=word" and ", PublicKeyToken=word" parts, wherever they occur.
  static std::string CleanAssemblyName(const std::string& text);
  static std::string GetAssemblyQualifiedName(const TypeInfo& type);

  // ---- Members ----
  // The type of a field or property, a method's return type, an event's argument type. A missing member throws
  // ArgumentException.
  static const TypeInfo* GetUnderlyingType(const MemberInfo* member);
  // Instance fields, public and not, inherited ones too unless declaredOnly, that are serialisable.
  static std::vector<const DataMemberInfo*> GetSerializableFields(const TypeInfo& type, bool declaredOnly);
  // Instance properties the type declares itself that are serialisable.
  static std::vector<const DataMemberInfo*> GetSerializableProperties(const TypeInfo& type);
  // A field: public or marked with the serialise-field attribute; a property: public getter and setter. Never one
  // marked SerializeIgnore.
  static bool IsSerializable(const DataMemberInfo& member);
  template <class T>
  static const DataMemberInfo* FieldInfo(std::string_view name) {
    return RegisteredType<T>().GetField(name, ::Reflection::MemberFilter::All);
  }
  template <class T>
  static const DataMemberInfo* PropertyInfo(std::string_view name) {
    return RegisteredType<T>().GetProperty(name, ::Reflection::MemberFilter::All);
  }
  template <class V>
  static V GetValue(const DataMemberInfo& field, const Value& object) {
    return field.GetValue(object).Get<V>();
  }

  // ---- Types ----
  template <class A>
  static std::vector<std::pair<const TypeInfo*, const A*>> GetTypesWithAttribute(std::string_view module) {
    return ::Reflection::Registry::GetTypesWithAttribute<A>(module);
  }
  // The first A on the type or its nearest base that has one, with that carrying type; null (and no carrier) when
  // none in the chain has it.
  template <class A>
  static const A* GetCustomAttribute(const TypeInfo& type, const TypeInfo*& carrier) {
    ::Reflection::AttributeHit<A> hit = type.FindAttributeInChain<A>();
    carrier = hit.carrier;
    return hit.attribute;
  }
  // The text read in the invariant culture. No converter, or one that cannot read text: false and the type's
  // default. Malformed text (FormatException, OverflowException) reaches the caller.
  static bool TryConvert(std::string_view text, const TypeInfo& type, Value& value);
  static Value GetDefault(const TypeInfo& type) { return type.GetDefault(); }
  static bool IsDelegate(const TypeInfo& type) { return type.IsDelegate(); }
  static bool HasParameterlessConstructor(const TypeInfo& type) { return type.HasParameterlessConstructor(); }
  static bool IsScript(const TypeInfo& type) { return type.IsScript(); }
  // Every type of the application's own module.
  static std::vector<const TypeInfo*> GetAllFromCurrentAssembly();
  // Every class of every module that can be assigned to the type.
  static std::vector<const TypeInfo*> GetAssignableFromTypes(const TypeInfo& type);

 private:
  template <class T>
  static const TypeInfo& RegisteredType() {
    const TypeInfo* type = ::Reflection::Registry::Find(typeid(T));
    if (!type) throw VornEngine::InvalidOperationException(std::string("Unregistered type ") + typeid(T).name());
    return *type;
  }
};

}  // namespace Arbelt::QvCommon

#pragma once
// The process-wide type registry. It is filled only by explicit registration functions called in a fixed order by
// the shared start-up routine (RegisterBuiltinTypes, RegisterEngineMembers, then each layer's own), through the
// builder Module(...) returns:
//   Registry::Module("VornEngine.CoreModule").Class<Transform>("VornEngine", "Transform").Base<Component>()
//       .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
// Every type of the engine's own table is mirrored here as well, with the same names, base, factory and flags.

#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"

namespace VornEngine {
class Object;
}

namespace Reflection {

class DataMemberInfo;
class MethodInfo;
class ModuleBuilder;

class Registry {
 public:
  // ---- Registration ----
  // A builder that registers into the module. Naming a module registers it, in first-use order, even when no type
  // follows.
  static ModuleBuilder Module(std::string name);

  // ---- Lookup ----
  static const TypeInfo* Find(std::type_index type);
  // "{full name},{module}" or "{full name}, {module}"; white space at the comma and trailing Version, Culture and
  // PublicKeyToken parts are ignored, and a name without a module is looked up by full name. Null for anything
  // not registered; never throws.
  static const TypeInfo* FindType(std::string_view qualifiedName);
  static const TypeInfo* FindTypeByFullName(std::string_view fullName);
  // The exact registered type of the object's dynamic type; an unregistered class throws
  // InvalidOperationException naming it.
  static const TypeInfo& TypeOfObject(const VornEngine::Object& object);
  // The registered instance of a generic definition over exactly these arguments, in order; null when none is
  // registered (or the definition is not generic).
  static const TypeInfo* FindConstructedType(const TypeInfo& definition,
                                             std::span<const TypeInfo* const> arguments);

  // ---- Members by pointer ----
  // The member registered from this field or getter pointer: the same handle the lookup by name gives. Anything
  // else throws ArgumentException "Expression is not a member access" (parameter "expression").
  template <class P>
  static const DataMemberInfo& Member(P pointer) {
    return MemberByKey(KeyOf(pointer));
  }
  // The method registered from this member-function or function pointer. Anything else throws
  // ArgumentException "Expression is not a method call" (parameter "expression").
  template <class P>
  static const MethodInfo& Method(P pointer) {
    return MethodByKey(KeyOf(pointer));
  }

  // ---- Discovery ----
  // Modules in registration order.
  static std::vector<std::string> Modules();
  // The module's types in registration order; nothing for an unknown module or one without types.
  static std::vector<const TypeInfo*> TypesOf(std::string_view module);
  // Non-abstract classes the type is assignable from, in module order, then registration order.
  static std::vector<const TypeInfo*> AllTypesAssignableTo(const TypeInfo& type);
  // Each type of the module that carries an A (its own or inherited), with the first such attribute.
  template <class A>
  static std::vector<std::pair<const TypeInfo*, const A*>> GetTypesWithAttribute(std::string_view module) {
    std::vector<std::pair<const TypeInfo*, const A*>> found;
    for (const TypeInfo* type : TypesOf(module))
      if (const A* a = type->GetAttribute<A>()) found.emplace_back(type, a);
    return found;
  }
  // The first public method of the name registered invocable on the type or its bases; null otherwise.
  static const MethodInfo* FindInvocable(const TypeInfo& type, std::string_view name) {
    return type.FindInvocable(name);
  }

  // ---- For the builders ----
  struct MemberKey {
    std::type_index pointerType = typeid(void);
    std::string bytes;
    friend bool operator==(const MemberKey&, const MemberKey&) = default;
  };
  template <class P>
  static MemberKey KeyOf(P pointer) {
    MemberKey key{typeid(P), std::string(sizeof(P), '\0')};
    std::memcpy(key.bytes.data(), &pointer, sizeof(P));
    return key;
  }
  // Creates the type, or returns the one registered under the same C++ type and names. Different facts under the
  // C++ type or the full name throw InvalidOperationException. `created` tells whether this call declared it.
  static TypeInfo& Declare(std::type_index cppType, std::string_view ns, std::string_view name, std::string module,
                           TypeKind kind, Storage storage, bool& created);
  static void RememberPointer(MemberKey key, const DataMemberInfo& member);
  static void RememberMethodPointer(MemberKey key, const MethodInfo& method);
  // Mirrors every engine-table type not mirrored yet.
  static void SyncEngineTypes();

 private:
  static const DataMemberInfo& MemberByKey(const MemberKey& key);
  static const MethodInfo& MethodByKey(const MemberKey& key);
};

}  // namespace Reflection

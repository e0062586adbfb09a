#pragma once
// Names a member of a registered type without writing its name as text, so that a renamed member breaks the build
// instead of an inspector row or an undo record. C++ has no accessor expressions to take apart, so the accessor is
// given as what the registration itself was made from: a pointer to a field, to a property's getter or to a
// method. The type registry remembers each of those pointers with the descriptor it registered, and the lookup
// answers that same descriptor (the one the lookup by name gives). What cannot name a member at all (a pointer to
// a value, a lambda) does not compile; a pointer that was never registered throws.

#include <type_traits>

#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/MethodInfo.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::QvCommon {

class Strong {
 public:
  // A field (&T::Field) or a property (&T::Getter). Unregistered: ArgumentException "Expression is not a member
  // access" (parameter "expression").
  template <class P>
  static const ::Reflection::DataMemberInfo& MemberInfo(P accessor) {
    static_assert(std::is_member_pointer_v<P>, "a member is named by a pointer to a field or a getter");
    return ::Reflection::Registry::Member(accessor);
  }
  // A property, named by its getter; the same failure.
  template <class P>
  static const ::Reflection::DataMemberInfo& PropertyInfo(P getter) {
    static_assert(std::is_member_function_pointer_v<P>, "a property is named by a pointer to its getter");
    return ::Reflection::Registry::Member(getter);
  }
  // A method (&T::Method) or a static method (&T::Function). Unregistered: ArgumentException "Expression is not a
  // method call" (parameter "expression").
  template <class P>
  static const ::Reflection::MethodInfo& MethodInfo(P method) {
    static_assert(std::is_member_function_pointer_v<P> || std::is_function_v<std::remove_pointer_t<P>>,
                  "a method is named by a pointer to it");
    return ::Reflection::Registry::Method(method);
  }
};

}  // namespace Arbelt::QvCommon

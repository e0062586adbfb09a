#pragma once
// Registered records as XML: the form stored layouts and string tables are kept in.
//
// Writing: UTF-8 with an XML declaration; the root element is the type's short name, then one element per public
// field and public read/write property in declaration order, nested records alike. Empty references are left out.
// A list or array is an element named after the member with one child per item, named after the item's type.
// Numbers are invariant (shortest round-trip floats), booleans "true"/"false", enums by name. Indented output uses
// two spaces; otherwise nothing stands between elements.
//
// Reading: unknown elements are ignored and missing ones keep the values the type's factory gives. Only
// registered types are built. A document type declaration is refused and only the predefined and numeric entities
// are expanded, so a stored file cannot pull in other files or blow up in size. Empty or damaged text, a wrong
// root or a bad value throws InvalidDataException with the parser's description and offset, or the member path.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/Value.h"

namespace Formats {

class Xml {
 public:
  static std::string ToXml(const Reflection::Value& value, bool indented);

  static Reflection::Value FromXml(std::string_view text, const Reflection::TypeInfo& type);
  // T is a value type (a struct) or std::shared_ptr<C> for a registered class C.
  template <class T>
  static T FromXml(std::string_view text) {
    if constexpr (IsShared<T>::value) {
      using C = typename T::element_type;
      return FromXml(text, RegisteredType(typeid(C))).template SharedAs<C>();
    } else {
      return FromXml(text, RegisteredType(typeid(T))).template Get<T>();
    }
  }

 private:
  template <class T>
  struct IsShared : std::false_type {};
  template <class C>
  struct IsShared<std::shared_ptr<C>> : std::true_type {};

  // The registry's type, or InvalidOperationException for an unregistered one.
  static const Reflection::TypeInfo& RegisteredType(std::type_index type);
};

}  // namespace Formats

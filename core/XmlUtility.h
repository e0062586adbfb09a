#pragma once
// Registered records to and from XML text (UTF-8), the form stored layouts and string tables take. Reading refuses
// document type declarations and builds only registered types; damaged text throws InvalidDataException and gives
// nothing back.

#include <istream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/formats/Xml.h"
#include "platform/reflection/Value.h"

namespace Arbelt::QvCommon {

class XmlUtility {
 public:
  // ---- Writing ----
  // T is a registered value type, or std::shared_ptr<C> for a registered class C.
  template <class T>
  static std::string ToXml(const T& value, bool indented) {
    return Formats::Xml::ToXml(Reflection::Value(value), indented);
  }
  template <class T>
  static void ToXml(const T& value, std::ostream& stream, bool indented = true) {
    stream << ToXml(value, indented);
  }

  // ---- Reading ----
  template <class T>
  static T FromXml(std::string_view text) {
    return Formats::Xml::FromXml<T>(text);
  }
  template <class T>
  static T FromXml(std::istream& stream) {
    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    return FromXml<T>(text);
  }
};

}  // namespace Arbelt::QvCommon

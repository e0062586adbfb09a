/*
 * Answers the editor's questions about types and members by filtering what the type registry
 * returns. IsSerializable is the shared rule: the field and property queries gather candidates
 * with a member filter and keep those it accepts. The functions hold no editor state, and their
 * lists contain pointers to the registry's own entries.
 */
#include "core/Reflection.h"

#include <regex>

#include "core/KnownAssemblies.h"
#include "core/SerializeIgnore.h"
#include "platform/reflection/EngineAttributes.h"
#include "platform/reflection/TextConversion.h"

namespace Arbelt::QvCommon {

using ::Reflection::MemberFilter;

std::string Reflection::CleanAssemblyName(const std::string& text) {
  if (text.empty()) return text;
  static const std::regex parts(R"(, Version=\d+\.\d+\.\d+\.\d+|, Culture=\w+|, PublicKeyToken=\w+)");
  return std::regex_replace(text, parts, "");
}

std::string Reflection::GetAssemblyQualifiedName(const TypeInfo& type) { return CleanAssemblyName(type.QualifiedName()); }

const Reflection::TypeInfo* Reflection::GetUnderlyingType(const MemberInfo* member) {
  if (!member)
    throw VornEngine::ArgumentException(
        "Input MemberInfo must be if type EventInfo, FieldInfo, MethodInfo, or PropertyInfo");
  return member->MemberType();
}

bool Reflection::IsSerializable(const DataMemberInfo& member) {
  // Tested first, so the ignore mark wins over a public field and over the serialise-field
  // attribute.
  if (member.HasAttribute<SerializeIgnore>()) return false;
  if (member.IsField()) return member.IsPublic() || member.HasAttribute<::Reflection::SerializeFieldAttribute>();
  return member.CanRead() && member.CanWrite();
}

std::vector<const Reflection::DataMemberInfo*> Reflection::GetSerializableFields(const TypeInfo& type,
                                                                                  bool declaredOnly) {
  // NonPublic is needed here because a private field can still qualify through its attribute.
  MemberFilter filter = MemberFilter::Public | MemberFilter::NonPublic | MemberFilter::Instance;
  if (declaredOnly) filter = filter | MemberFilter::DeclaredOnly;
  std::vector<const DataMemberInfo*> fields;
  for (const DataMemberInfo* field : type.Fields(filter))
    if (IsSerializable(*field)) fields.push_back(field);
  return fields;
}

std::vector<const Reflection::DataMemberInfo*> Reflection::GetSerializableProperties(const TypeInfo& type) {
  std::vector<const DataMemberInfo*> properties;
  // DeclaredOnly leaves inherited properties out, so a caller that wants them has to ask for the
  // base types too.
  for (const DataMemberInfo* property : type.Properties(MemberFilter::Public | MemberFilter::NonPublic |
                                                        MemberFilter::Instance | MemberFilter::DeclaredOnly))
    if (IsSerializable(*property)) properties.push_back(property);
  return properties;
}

bool Reflection::TryConvert(std::string_view text, const TypeInfo& type, Value& value) {
  // The leading colons pick the registry's namespace; without them the name would mean this class
  // and the function would call itself.
  return ::Reflection::TryConvert(text, type, value);
}

std::vector<const Reflection::TypeInfo*> Reflection::GetAllFromCurrentAssembly() {
  return ::Reflection::Registry::TypesOf(KnownAssemblies::kApplicationModule);
}

std::vector<const Reflection::TypeInfo*> Reflection::GetAssignableFromTypes(const TypeInfo& type) {
  std::vector<const TypeInfo*> classes;
  // Interfaces and other types that are not classes are dropped; the registry's order is kept.
  for (const TypeInfo* candidate : ::Reflection::Registry::AllTypesAssignableTo(type))
    if (candidate->IsClass()) classes.push_back(candidate);
  return classes;
}

}  // namespace Arbelt::QvCommon

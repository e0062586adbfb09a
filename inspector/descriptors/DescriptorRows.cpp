/*
 * Turns a label key and a reflected member into a PropertyDescriptor, the unit from which the
 * component descriptors build their lists. The localization is fetched once at construction, while
 * the targets are read from the editor on each Components() call. The row shapes differ only in
 * the members, targets and animation name they pass on.
 */
#include "inspector/descriptors/DescriptorRows.h"

#include "inspector/ComponentDescriptorUtils.h"
#include "platform/engine/Exceptions.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/MethodInfo.h"

namespace Arbelt::DaRevadi {

DescriptorRows::DescriptorRows(const ComponentEditor* editor)
    : m_editor(editor), m_localization(ComponentDescriptorUtils::Localization()) {}

std::string DescriptorRows::Label(std::string_view key, std::string_view fallback) const {
  return ComponentDescriptorUtils::Label(m_localization, key, fallback);
}

// A null editor gives an empty target list instead of being dereferenced.
std::vector<Reflection::Value> DescriptorRows::Components() const {
  return m_editor ? m_editor->Components() : std::vector<Reflection::Value>{};
}

// The member is dereferenced for its name, so it must not be null; Of() and Member() ensure that
// by throwing.
PropertyDescriptor DescriptorRows::Plain(std::string_view key, std::string_view fallback,
                                         const Reflection::MemberInfo* member) const {
  return PropertyDescriptor(Label(key, fallback), Components(), member, member, member->Name());
}

PropertyDescriptor DescriptorRows::Animated(std::string_view key, std::string_view fallback,
                                            const Reflection::MemberInfo* member, std::string animation) const {
  return PropertyDescriptor(Label(key, fallback), Components(), member, member, std::move(animation));
}

// Only a null pointer falls back to the components; a pointer to an empty vector is kept and gives
// a row without targets.
PropertyDescriptor DescriptorRows::Component(std::string_view key, std::string_view fallback,
                                             const Reflection::MemberInfo* member,
                                             const Reflection::MemberInfo* componentMember,
                                             const std::vector<Reflection::Value>* targets) const {
  return PropertyDescriptor(Label(key, fallback), targets ? *targets : Components(), member, componentMember);
}

PropertyDescriptor DescriptorRows::Child(std::string_view key, std::string_view fallback,
                                         const Reflection::MemberInfo* member) const {
  return PropertyDescriptor(Label(key, fallback), std::vector<Reflection::Value>{}, member, member, member->Name());
}

// The first match wins, so a property hides a field or method of the same name.
const Reflection::MemberInfo* DescriptorRows::Member(const Reflection::TypeInfo& type, std::string_view name) {
  if (const Reflection::MemberInfo* property = type.GetProperty(name)) return property;
  if (const Reflection::MemberInfo* field = type.GetField(name)) return field;
  if (const Reflection::MemberInfo* method = type.GetMethod(name)) return method;
  throw VornEngine::InvalidOperationException("The type '" + type.FullName() + "' has no member '" +
                                              std::string(name) + "'.");
}

}  // namespace Arbelt::DaRevadi

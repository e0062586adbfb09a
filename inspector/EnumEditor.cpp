/*
 * Turns a registered enumeration into the options of the base options editor. On init the member's
 * entries are sorted by value and handed over as options, each carrying its value as an int; later
 * reads and writes pass through FromMember and ToMember, which convert between that int and the
 * boxed enumeration.
 */
#include "inspector/EnumEditor.h"

#include <algorithm>
#include <string>

#include "platform/reflection/TypeInfo.h"

namespace Arbelt::DaRevadi {
namespace {

// Registered names are identifiers, some of them words joined by underscores; a person reads the words.
std::string Shown(std::string name) {
  // The option's number is what gets stored, so changing the shown text cannot change the value
  // written.
  std::replace(name.begin(), name.end(), '_', ' ');
  return name;
}

}  // namespace

void EnumEditor::InitOverride(const ObjectValues& targets, const ObjectValues& accessors,
                              const Reflection::MemberInfo* memberInfo,
                              const QvCommon::TargetErasedCallback& eraseTargetCallback,
                              const std::optional<std::string>& label) {
  // Stays empty when the type is unknown or no enumeration, which leaves a list without options.
  std::vector<Reflection::EnumEntry> entries;
  if (const Reflection::TypeInfo* type = ValueTypeOf(targets, memberInfo); type && type->IsEnum())
    entries = type->EnumEntries();
  // Stable, so names sharing one value keep their registered order.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.value < b.value; });
  std::vector<RangeOptions::Option> options;
  for (const Reflection::EnumEntry& entry : entries)
    options.push_back({Shown(entry.name), Reflection::Value(static_cast<int>(entry.value))});
  SetOptions(std::move(options));
  OptionsEditor::InitOverride(targets, accessors, memberInfo, eraseTargetCallback, label);
}

int EnumEditor::FromMember(const Reflection::Value& boxed) const { return static_cast<int>(boxed.ToFloat()); }

Reflection::Value EnumEditor::ToMember(const int& value) const {
  const Reflection::TypeInfo* type = MemberInfoType();
  // A member that is no enumeration gets the plain integer.
  return type && type->IsEnum() ? type->EnumFromInteger(value) : Reflection::Value(value);
}

}  // namespace Arbelt::DaRevadi

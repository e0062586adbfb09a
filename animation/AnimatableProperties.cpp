/*
 * Walks the component types the editors map can edit and turns the ones present on the target into
 * header rows with children to pick from. The clip's rows are first reduced to a set of keys, and
 * a member whose key is in the set is not offered again. The lent editor is pointed at one
 * component at a time, because the descriptors fetched through it supply the children's targets.
 * Headers own their children while children refer back weakly, so the returned list is what keeps
 * the tree together.
 */
#include "animation/AnimatableProperties.h"

#include <cctype>
#include <memory>
#include <set>
#include <string>

#include "inspector/IEditorsMap.h"
#include "inspector/VoidComponentEditor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/MemberInfo.h"
#include "platform/reflection/TypeOf.h"

namespace Arbelt::DaRevadi {

namespace {

using Property = QvCommon::RuntimeAnimationProperty;

// Identifies a member by component type and name together, so two components with a member of the
// same name do not hide each other.
std::string Key(const std::string& componentTypeName, const std::string& propertyName) {
  return componentTypeName + " " + propertyName;
}

bool IsAnimatable(const Reflection::TypeInfo& component, const Reflection::MemberInfo& member) {
  const Reflection::TypeInfo* type = member.MemberType();
  if (!type || !type->IsValueType() || type->IsEnum()) return false;
  return !component.IsScript() || member.Kind() == Reflection::MemberKind::Field;
}

// The curve binding name the engine player resolves for the member.
std::string AnimationName(const Reflection::TypeInfo& component, const Reflection::MemberInfo& member,
                          const PropertyDescriptor& descriptor) {
  // This case comes before the general naming below, so the flag declared on Behaviour gets its
  // fixed name whatever the descriptor or the component type says.
  if (member.Name() == "enabled" && &member.DeclaringType() == &Reflection::TypeOf<VornEngine::Behaviour>())
    return "m_Enabled";
  if (!descriptor.AnimationPropertyName.empty()) return descriptor.AnimationPropertyName;
  std::string name = member.Name();
  // Script members keep their own name. For other components the first letter is raised and a
  // prefix added, so "mass" becomes "m_Mass".
  if (component.IsScript() || name.empty()) return name;
  // std::toupper is undefined for negative values other than EOF, which a plain char may hold,
  // hence the cast to unsigned char first.
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return "m_" + name;
}

}  // namespace

Property::List AnimatableProperties(const VornEngine::SceneObject& target, const Property::List& inClip,
                                    IEditorsMap& editorsMap, VoidComponentEditor& editor) {
  std::set<std::string> keys;
  for (const std::shared_ptr<Property>& row : inClip)
    if (row) keys.insert(Key(row->ComponentTypeName, row->PropertyName));
  const Reflection::TypeInfo& componentBase = Reflection::TypeOf<VornEngine::Component>();
  Property::List headers;
  for (const Reflection::TypeInfo* type : editorsMap.GetEditableTypes()) {
    if (!type || type == &componentBase || !type->IsSubclassOf(componentBase)) continue;
    VornEngine::Component* component = target.GetComponent(type->CppType());
    if (!component) continue;
    // Must come before the descriptors are requested below, since they are built for the
    // components the editor holds at that moment.
    editor.SetComponents({Reflection::Value(component)});
    auto header = std::make_shared<Property>();
    header->ComponentDisplayName = type->Name();
    // Type and module are joined by a comma without a space. The key test below compares this text
    // with the clip rows' ComponentTypeName, so both must use the same form.
    header->ComponentTypeName = type->FullName() + "," + type->Module();
    header->Component = Reflection::Value(component);
    header->Children.emplace();
    for (const PropertyDescriptor& descriptor : editorsMap.GetPropertyDescriptors(*type, &editor, {})) {
      const Reflection::MemberInfo* member = descriptor.MemberInfo;
      if (!member || !IsAnimatable(*type, *member)) continue;
      if (keys.contains(Key(header->ComponentTypeName, member->Name()))) continue;
      auto child = std::make_shared<Property>();
      child->Parent = header;
      child->ComponentTypeName = header->ComponentTypeName;
      child->ComponentDisplayName = header->ComponentDisplayName;
      child->PropertyName = member->Name();
      child->PropertyDisplayName = descriptor.Label;
      child->AnimationPropertyName = AnimationName(*type, *member, descriptor);
      if (!descriptor.Targets.empty()) child->Component = descriptor.Targets.front();
      header->Children->push_back(std::move(child));
    }
    if (!header->Children->empty()) headers.push_back(std::move(header));
  }
  editor.SetComponents({});
  return headers;
}

}  // namespace Arbelt::DaRevadi

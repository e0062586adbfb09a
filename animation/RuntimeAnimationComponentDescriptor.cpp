/*
 * Builds the inspector rows for the animation player. Each row pairs a label, looked up by key
 * with an English fallback, with a registered member and the components being edited. The rows
 * appear in the order of the add calls.
 */
#include "animation/RuntimeAnimationComponentDescriptor.h"

#include "platform/reflection/Registry.h"

namespace Arbelt::DaRevadi {

std::vector<PropertyDescriptor> RuntimeAnimationComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                                   const Reflection::Value&) {
  using QvCommon::RuntimeAnimation;
  const QvCommon::ILocalization* localization = ComponentDescriptorUtils::Localization();
  std::vector<PropertyDescriptor> rows;
  // The member is found through its getter, and its registered name becomes the last argument of
  // the row.
  const auto add = [&](const Reflection::MemberInfo& member, std::string_view key, std::string_view fallback) {
    rows.emplace_back(ComponentDescriptorUtils::Label(localization, key, fallback), editor->Components(), &member,
                      &member, member.Name());
  };
  add(Reflection::Registry::Member(&RuntimeAnimation::PlayOnAwake), "RuntimeAnimation_PlayOnAwake", "Play On Awake");
  add(Reflection::Registry::Member(&RuntimeAnimation::Loop), "RuntimeAnimation_Loop", "Loop");
  add(Reflection::Registry::Member(&RuntimeAnimation::Clips), "RuntimeAnimation_Clips", "Clips");
  return rows;
}

}  // namespace Arbelt::DaRevadi

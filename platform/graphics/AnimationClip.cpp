/*
 * Keeps curves keyed by component type and property path, and writes their values into an object
 * at a given time. SetCurve resolves the path when it creates a binding, so SampleInto can write
 * without searching by name again.
 */
#include "platform/graphics/AnimationClip.h"

#include <algorithm>
#include <string>

#include "platform/engine/Exceptions.h"

namespace VornEngine {

float AnimationClip::Length() const {
  float length = 0;
  for (const Binding& binding : m_bindings) {
    const std::vector<Keyframe> keys = binding.curve.keys();
    // Taking the last key as the latest relies on the curve keeping its keys in time order.
    if (!keys.empty()) length = std::max(length, keys.back().time);
  }
  return length;
}

void AnimationClip::SetCurve(std::string_view relativePath, const Reflection::TypeInfo& componentType,
                             std::string_view propertyPath, const AnimationCurve* curve) {
  if (!relativePath.empty()) {
    throw ArgumentException("An animation clip binds curves on the object that plays it only, not on \"" +
                                std::string(relativePath) + "\".",
                            "relativePath");
  }
  const auto same = [&](const Binding& b) { return b.type == &componentType && b.path == propertyPath; };
  if (curve == nullptr) {
    // The added dot limits the match to parts of the property: "offset" unbinds "offset.x" but
    // leaves "offsetScale" bound.
    const std::string below = std::string(propertyPath) + ".";
    std::erase_if(m_bindings,
                  [&](const Binding& b) { return b.type == &componentType && (same(b) || b.path.starts_with(below)); });
    return;
  }
  const auto found = std::find_if(m_bindings.begin(), m_bindings.end(), same);
  if (found != m_bindings.end()) {
    // The resolved member stays valid, since type and path are unchanged.
    found->curve = *curve;
    return;
  }
  m_bindings.push_back(
      {&componentType, std::string(propertyPath), *curve, FindFloatBinding(componentType, propertyPath)});
}

void AnimationClip::SampleInto(SceneObject& target, float time) const {
  for (const Binding& binding : m_bindings) {
    // Such a binding writes nothing, yet its keys still count towards Length.
    if (!binding.member) continue;
    if (Component* component = target.GetComponent(binding.type->CppType()))
      binding.member->set(*component, binding.curve.Evaluate(time));
  }
}

}  // namespace VornEngine

/*
 * Keeps an engine clip in step with a list of animated properties. Adding or refreshing goes
 * through BindLeaves to SetCurve, which binds each curve under its component type and animation
 * path; removal goes through ClearCurve. Keyframe edits change only the properties' own curves, so
 * Refresh has to run before the engine clip is given them again. Binding and clearing do nothing
 * while there is no engine clip.
 */
#include "animation/RuntimeAnimationClip.h"

#include <algorithm>
#include <functional>
#include <typeinfo>

#include "platform/reflection/Registry.h"

namespace Arbelt::QvCommon {
namespace {

// Every leaf below the properties (a property with an empty or absent children list), nulls skipped.
void ForEachLeaf(const RuntimeAnimationProperty::List& properties,
                 const std::function<void(RuntimeAnimationProperty&)>& visit) {
  for (const auto& property : properties) {
    if (!property) continue;
    if (property->HasChildren())
      ForEachLeaf(*property->Children, visit);
    else
      visit(*property);
  }
}

}  // namespace

RuntimeAnimationClip& RuntimeAnimationClip::operator=(const RuntimeAnimationClip& other) {
  DataAsset::operator=(other);
  // The list holds shared pointers, so a later edit to a property shows in both assets.
  m_properties = other.m_properties;
  return *this;
}

void RuntimeAnimationClip::OnEnable() {
  if (m_clip) Object::Destroy(m_clip.Get());
  // The new clip starts without curves: properties already in the list are bound to it only by a
  // later Refresh.
  m_clip = DataAsset::Create<VornEngine::AnimationClip>();
  m_clip->SetName("AnimationClip");
}

void RuntimeAnimationClip::OnDestroy() {
  if (m_clip) Object::Destroy(m_clip.Get());
}

bool RuntimeAnimationClip::AnimatesTypeOf(const VornEngine::Component& component) const {
  const Reflection::TypeInfo* type = Reflection::Registry::Find(typeid(component));
  // The test of type matters: a property of an unknown component type also has a null type, and
  // would otherwise match an unregistered component.
  return type && std::any_of(m_properties.begin(), m_properties.end(), [type](const auto& property) {
           return property && property->ComponentType() == type;
         });
}

void RuntimeAnimationClip::Add(const std::shared_ptr<RuntimeAnimationProperty>& property) {
  m_properties.push_back(property);
  if (property) BindLeaves(*property);
}

void RuntimeAnimationClip::BindLeaves(const RuntimeAnimationProperty& property) {
  // A children list that exists but is empty binds nothing, even if the property has a curve.
  if (!property.Children) {
    SetCurve(property);
    return;
  }
  for (const auto& child : *property.Children)
    if (child) SetCurve(*child);
}

void RuntimeAnimationClip::Remove(std::shared_ptr<RuntimeAnimationProperty> property) {
  const auto found = std::find(m_properties.begin(), m_properties.end(), property);
  if (found != m_properties.end()) m_properties.erase(found);
  // A child passed here changes nothing: it is not in the top-level list, and ClearCurve ignores a
  // property with a parent.
  if (property) ClearCurve(*property);
}

void RuntimeAnimationClip::Clear() {
  if (m_clip) {
    for (const auto& property : m_properties)
      if (property) ClearCurve(*property);
  }
  m_properties.clear();
}

void RuntimeAnimationClip::SetCurve(const RuntimeAnimationProperty& property) {
  const Reflection::TypeInfo* type = property.ComponentType();
  if (!type || property.Children || !m_clip) return;
  m_clip->SetCurve("", *type, property.AnimationPropertyPath(), property.Curve.get());
}

void RuntimeAnimationClip::ClearCurve(const RuntimeAnimationProperty& property) {
  const Reflection::TypeInfo* type = property.ComponentType();
  if (!type || !property.Parent.expired() || !m_clip) return;
  m_clip->SetCurve("", *type, property.AnimationPropertyPath(), nullptr);
}

void RuntimeAnimationClip::Refresh() {
  for (const auto& property : m_properties) {
    if (!property) continue;
    // Clearing comes first because it drops the paths below the property too; done after
    // BindLeaves it would remove the curves just bound.
    ClearCurve(*property);
    BindLeaves(*property);
  }
}

void RuntimeAnimationClip::AddKeyframes(float time) {
  ForEachLeaf(m_properties, [time](RuntimeAnimationProperty& leaf) {
    if (leaf.Curve) leaf.Curve->AddKey(time, leaf.FloatValue());
  });
}

void RuntimeAnimationClip::RemoveKeyframes(int index) {
  // The same index is removed from every leaf's curve, so the curves are expected to hold their
  // keys in step, as AddKeyframes adds them.
  ForEachLeaf(m_properties, [index](RuntimeAnimationProperty& leaf) {
    if (leaf.Curve) leaf.Curve->RemoveKey(index);
  });
}

}  // namespace Arbelt::QvCommon

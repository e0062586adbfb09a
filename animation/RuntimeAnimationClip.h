#pragma once
// An animation clip asset: its top-level animated properties and the engine clip bound from their curves. The
// engine clip ("AnimationClip", the name every clip shares, so the player holds one at a time under it) is made
// anew each time the asset is enabled; Refresh binds the curves again before playback, so edits take effect.
// A property whose component type the registry does not know is kept and binds nothing.

#include <memory>

#include "animation/RuntimeAnimationProperty.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/AnimationClip.h"

namespace Arbelt::QvCommon {

class RuntimeAnimationClip : public VornEngine::DataAsset {
 public:
  RuntimeAnimationClip() = default;
  // A copy shares the properties and keeps its own engine clip.
  RuntimeAnimationClip& operator=(const RuntimeAnimationClip& other);

  VornEngine::AnimationClip* Clip() const { return m_clip.Get(); }
  // The live list, not a copy.
  RuntimeAnimationProperty::List& Properties() { return m_properties; }
  // A property of the clip is bound to the component's exact type (a derived type does not count).
  bool AnimatesTypeOf(const VornEngine::Component& component) const;

  // Appends the property and binds its curve, or its children's.
  void Add(const std::shared_ptr<RuntimeAnimationProperty>& property);
  // By value: the caller may pass an element of Properties() itself.
  void Remove(std::shared_ptr<RuntimeAnimationProperty> property);
  void Clear();
  // Binds a leaf's curve (a property with no children list).
  void SetCurve(const RuntimeAnimationProperty& property);
  // Unbinds a top-level property's path and every path below it.
  void ClearCurve(const RuntimeAnimationProperty& property);
  void Refresh();
  // Keys every leaf with a curve at the time with its current value.
  void AddKeyframes(float time);
  void RemoveKeyframes(int index);

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  // The property's own curve without a children list, else each child's.
  void BindLeaves(const RuntimeAnimationProperty& property);

  RuntimeAnimationProperty::List m_properties;
  VornEngine::Ref<VornEngine::AnimationClip> m_clip;
};

}  // namespace Arbelt::QvCommon

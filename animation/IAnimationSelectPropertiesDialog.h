#pragma once
// The property selection dialog as the property tree sees it: it offers the target object's animatable members that
// the view's clip lacks, and drops each row once its property was added.

#include <memory>

#include "animation/RuntimeAnimationProperty.h"

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::DaRevadi {

class AnimationPropertiesView;

class IAnimationSelectPropertiesDialog {
 public:
  virtual ~IAnimationSelectPropertiesDialog() = default;

  virtual AnimationPropertiesView* View() const = 0;
  virtual void SetView(AnimationPropertiesView* view) = 0;
  virtual VornEngine::SceneObject* Target() const = 0;
  virtual void SetTarget(VornEngine::SceneObject* target) = 0;
  // Removes the property's row, and its component's row once that has no property left.
  virtual void RemoveProperty(const std::shared_ptr<QvCommon::RuntimeAnimationProperty>& property) = 0;
};

}  // namespace Arbelt::DaRevadi

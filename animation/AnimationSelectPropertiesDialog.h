#pragma once
// The "Select Properties" dialog window: the target object's animatable members that the view's clip lacks, grouped
// under their components in a read-only tree whose rows are AnimationComponentViews. The fallback
// IAnimationSelectPropertiesDialog from creation to destruction; the list is built when the window first shows.

#include "animation/AnimationPropertySelection.h"
#include "core/RuntimeWindow.h"

namespace Arbelt::DaRevadi {

class AnimationSelectPropertiesDialog : public QvCommon::RuntimeWindow, public AnimationPropertySelection {
 protected:
  void AwakeOverride() override;
  void OnDestroyOverride() override;

 private:
  void OnFirstFrame() override { Show(*SceneObject()); }
};

}  // namespace Arbelt::DaRevadi

#pragma once
// Binds the animation window on its object to the AnimationViewModel beside it, by name: the target object, the
// animation and the current clip both ways (the view model's value first, when connecting), the editing flag into
// the window, and the window's begin and end of a clip change and its save requests to the view model's handlers.
// Bound, the window leaves the undo steps and the saving to the view model.

#include "animation/AnimationView.h"
#include "platform/engine/Ref.h"
#include "ui_controls/ControlBinding.h"

namespace Arbelt::DaRevadi::Binding {

class AnimationViewBinding : public UIControls::ControlBinding {
 public:
  AnimationViewBinding();
  AnimationViewBinding& operator=(const AnimationViewBinding& other) {
    ControlBinding::operator=(other);
    return *this;
  }

  // The window on this binding's object.
  VornEngine::Object* TargetControl() override;

  // Adds the view model (when missing) and this binding to the window's object.
  static AnimationViewBinding& Bind(AnimationView& window);

 private:
  VornEngine::Ref<AnimationView> m_view;
};

}  // namespace Arbelt::DaRevadi::Binding

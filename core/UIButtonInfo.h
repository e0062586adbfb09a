#pragma once
// A toolbar button of the editing screen: its object, its control, and the tests of whether it may show and act.

#include <functional>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"

namespace Arbelt::QvCommon {

class UIButtonInfo {
 public:
  VornEngine::Ref<VornEngine::SceneObject> Go;
  VornEngine::Ref<VornEngine::UI::Button> UiButton;
  std::function<bool()> Show;
  std::function<bool()> CanButtonClick;

  // The control is interactable exactly when it may act; the object is shown exactly when it may show. A missing
  // part leaves its half alone.
  void ToggleVisibility();
};

}  // namespace Arbelt::QvCommon

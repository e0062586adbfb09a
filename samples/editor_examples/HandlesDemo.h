#pragma once
// The touch-sensitivity demo: every Scene window gets the touch camera driver and, in the view's lower right corner
// (the driver's bar takes the lower left), a "Sensitivity" slider that scales the driver's move, rotate and zoom
// sensitivities from their start values.

#include <string>

#include "editor_shell/RuntimeWindowExtension.h"
#include "platform/engine/Behaviour.h"

namespace Tavrin::Samples {

// Marks the handles demo; runs before the demo's other components.
class DemoEditor final : public VornEngine::ScriptBehaviour {};

class SensitivityDemoExtension final : public Arbelt::DaRevadi::RuntimeWindowExtension {
 public:
  static constexpr float kMinSensitivity = 0.1f;
  static constexpr float kMaxSensitivity = 3.0f;

  std::string WindowTypeName() const override { return "Scene"; }

 protected:
  // The window's own driver is used when it has one; the slider goes with the window.
  void Extend(Arbelt::QvCommon::RuntimeWindow& window) override;
};

void BuildHandlesDemoScene();

}  // namespace Tavrin::Samples

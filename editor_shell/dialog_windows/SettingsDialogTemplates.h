#pragma once
// The settings dialog's content in code: the rows of the editors map's templates stacked under "Panel" in their
// visual order (scene, UI, navigation, measurement, graphics, light, themes), each range editor with its limits, and
// the reset button as the panel's last child. The view form has the same column on a Custom window with the
// settings view and its view model.

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::DaRevadi {

class SettingsDialogTemplates {
 public:
  SettingsDialogTemplates() = delete;
  static VornEngine::SceneObject* CreateSettingsDialogContent();
  static VornEngine::SceneObject* CreateSettingsViewContent();
};

}  // namespace Arbelt::DaRevadi

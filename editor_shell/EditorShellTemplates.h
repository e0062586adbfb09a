#pragma once
// Builds the editor shell's scene data in code, since the program holds no scene data. The editor object is built
// inactive and activated once complete, so its components start in their execution priorities. Child names:
//
//   editor  "Editor" (QvEDeps, QvStudio, Localization) > "Models" (the shared models' root);
//           optionally "UIBackgroundCamera" (Camera, disabled, inactive), "UICamera" (Camera) and "UIBackground"
//           (Canvas); optionally "ProgressIndicator" (inactive; the runtime's progress indicator)

#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

class EditorShellTemplates {
 public:
  struct Options {
    bool uiCameras = false;
    bool progressIndicator = false;
  };

  EditorShellTemplates() = delete;

  // The editor object, active, at the scene's root.
  static VornEngine::SceneObject* CreateEditor(const Options& options);
  static VornEngine::SceneObject* CreateEditor() { return CreateEditor(Options{}); }
};

}  // namespace Arbelt::DaRevadi

#pragma once
// The Scene window in its view-model form, built in code as the program holds no scene data: the shell's Scene
// window content with the binding layer's scene view and scene view model on it, bound to each other.

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::QvCommon {
class IWindowManager;
}

namespace Arbelt::DaRevadi {

class SceneWindowTemplates {
 public:
  // The shell's Scene content (its window, camera and scene component) carrying Views::SceneView and
  // ViewModels::SceneViewModel and the view binding between them: the view's pointer ray and camera flow into the view
  // model, its drag objects into ExternalDragObjects and the view model's CanDropExternalObjects back; its nine
  // events call the view model's hooks (SelectAll … Deactivated to OnSelectAll … OnDeactivated). The window leaves
  // its hot keys and drops to them.
  static VornEngine::SceneObject* CreateSceneContent();
  // Makes the window manager create Scene windows from that content, under the shell's header and icon.
  static void OverrideSceneWindow(QvCommon::IWindowManager& windows);
};

}  // namespace Arbelt::DaRevadi

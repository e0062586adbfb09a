#pragma once
// An editor extension that sets up every Scene window its own way, as each is created and after each layout: an
// orthographic camera looking along the x axis, coarser handle snapping, no scale handle, box selection or panning,
// a tab that cannot be closed and the orientation gizmo in the window's lower right corner. Other windows are left
// as they are.

#include "editor_shell/EditorExtension.h"
#include "platform/engine/Connection.h"

namespace Arbelt::QvCommon {
class IWindowManager;
}  // namespace Arbelt::QvCommon

namespace VornEngine {
class Transform;
}  // namespace VornEngine

namespace Tavrin::Samples {

class SceneParametersOverrideExample : public Arbelt::QvCommon::EditorExtension {
 public:
  // Does nothing to a window that holds no scene component.
  static void SetupScene(VornEngine::Transform* window);

 protected:
  void OnEditorExist() override;
  void OnEditorClosed() override;
  void OnDestroy() override;

 private:
  void OnAfterLayout(Arbelt::QvCommon::IWindowManager* windows);
  void OnWindowCreated(VornEngine::Transform* window) { SetupScene(window); }
  void Unsubscribe();

  VornEngine::ScopedConnection m_afterLayout;
  VornEngine::ScopedConnection m_windowCreated;
};

}  // namespace Tavrin::Samples

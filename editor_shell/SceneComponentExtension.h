#pragma once
// The base of extensions that follow the scene component of the active window: OnSceneDeactivated for the one
// left, OnSceneActivated for the new one (none when the active window has no scene component).

#include "core/InterfaceRef.h"
#include "editor_shell/EditorExtension.h"
#include "platform/engine/Connection.h"

namespace Arbelt::QvHandles {
class IRuntimeSceneComponent;
}  // namespace Arbelt::QvHandles

namespace Arbelt::QvCommon {

class RuntimeWindow;

class SceneComponentExtension : public EditorExtension {
 protected:
  void OnInit() override;
  void OnCleanup() override;
  virtual void OnSceneActivated(QvHandles::IRuntimeSceneComponent* sceneComponent) { (void)sceneComponent; }
  virtual void OnSceneDeactivated(QvHandles::IRuntimeSceneComponent* sceneComponent) { (void)sceneComponent; }

 private:
  void OnActiveWindowChanged(RuntimeWindow* deactivatedWindow);

  InterfaceRef<IQvE> m_editor;
  InterfaceRef<QvHandles::IRuntimeSceneComponent> m_sceneComponent;
  VornEngine::ScopedConnection m_activeWindowChanged;
};

}  // namespace Arbelt::QvCommon

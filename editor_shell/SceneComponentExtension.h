#pragma once
// The base of extensions bound to a Scene window's scene component: a subclass runs OnSceneActivated first, then
// binds itself to that component.

#include "editor_shell/EditorExtension.h"

namespace Arbelt::QvHandles {
class IRuntimeSceneComponent;
}  // namespace Arbelt::QvHandles

namespace Arbelt::QvCommon {

class SceneComponentExtension : public EditorExtension {
 protected:
  virtual void OnSceneActivated(QvHandles::IRuntimeSceneComponent* sceneComponent) { (void)sceneComponent; }
};

}  // namespace Arbelt::QvCommon

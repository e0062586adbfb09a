#pragma once
// The base of extensions bound to a Scene window's scene component: a subclass runs OnSceneActivated first, then
// binds itself to that component.

#include "editor_shell/EditorExtension.h"

namespace Arbelt::QvCommon {

class IRuntimeSceneComponent;

class SceneComponentExtension : public EditorExtension {
 protected:
  virtual void OnSceneActivated(IRuntimeSceneComponent* sceneComponent) { (void)sceneComponent; }
};

}  // namespace Arbelt::QvCommon

#pragma once
// Snaps the objects the move handle drags to whole units: after each drag step every dragged object's world x, y
// and z are rounded to the nearest integer, halves to the even neighbour, so no side is favoured.

#include "editor_shell/SceneComponentExtension.h"
#include "platform/engine/Connection.h"

namespace Tavrin::Samples {

class HandleDragEventExample : public Arbelt::QvCommon::SceneComponentExtension {
 public:
  static float RoundHalfToEven(float value);

 protected:
  void OnSceneActivated(Arbelt::QvHandles::IRuntimeSceneComponent* sceneComponent) override;
  void OnSceneDeactivated(Arbelt::QvHandles::IRuntimeSceneComponent* sceneComponent) override;

 private:
  // On the active scene window's move handle; off it again when that window is left.
  VornEngine::ScopedConnection m_drag;
};

}  // namespace Tavrin::Samples

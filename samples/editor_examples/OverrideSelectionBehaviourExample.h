#pragma once
// Turns a pick of a child into a pick of its editable parent while a Scene window is active: before the window
// applies a pick or a box selection, each selected object whose direct parent is an editable object still alive is
// replaced by that parent. Parents are appended behind the objects still to be looked at, so a pick climbs exactly
// one editable level.

#include "core/IRuntimeSelection.h"
#include "editor_shell/SceneComponentExtension.h"
#include "platform/engine/Connection.h"

namespace Tavrin::Samples {

class OverrideSelectionBehaviourExample : public Arbelt::QvCommon::SceneComponentExtension {
 public:
  // The selection a pick of `selected` becomes. Objects that are not editable stay where they are; a parent that
  // several picked children lead to is kept once, at its first place.
  static Arbelt::QvCommon::ObjectArray PickParents(Arbelt::QvCommon::ObjectArray selected);

 protected:
  void OnSceneActivated(Arbelt::QvHandles::IRuntimeSceneComponent* sceneComponent) override;
  void OnSceneDeactivated(Arbelt::QvHandles::IRuntimeSceneComponent* sceneComponent) override;

 private:
  VornEngine::ScopedConnection m_selectionChanging;
};

}  // namespace Tavrin::Samples

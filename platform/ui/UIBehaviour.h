#pragma once
// The base of every UI component. Besides the behaviour lifecycle it hears about changes that only the toolkit
// knows of: its rectangle changed size, its transform moved in the tree, a canvas or canvas group above it came or
// went or changed. It is a script component, as saved scenes file every UI component under the script components.

#include "platform/engine/Behaviour.h"

namespace VornEngine::UI {

class UIBehaviour : public ScriptBehaviour {
 public:
  // ---- State ----
  // Taking part: enabled on an object active in the hierarchy. Derived types may narrow it.
  virtual bool IsActive() const { return IsActiveAndEnabled(); }
  bool IsDestroyed() const { return !IsAlive(); }

  // ---- Notices to a subtree ----
  // Each reaches every UI behaviour on the object and its descendants, inactive ones included, so that a
  // behaviour coming back later finds its cached canvas or group state already dropped.
  static void SendCanvasHierarchyChanged(VornEngine::SceneObject& root);
  static void SendCanvasGroupChanged(VornEngine::SceneObject& root);
  // Only the object itself: its rectangle's size or placement around the pivot changed.
  static void SendRectTransformDimensionsChange(VornEngine::SceneObject& object);

 protected:
  UIBehaviour() = default;

  // ---- Toolkit hooks ----
  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnBeforeTransformParentChanged() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnCanvasHierarchyChanged() {}
  virtual void OnCanvasGroupChanged() {}

  // The engine's parent hooks arrive here for this object and every object below the one that moved.
  void OnBeforeParentChange() final { OnBeforeTransformParentChanged(); }
  void OnParentChanged() final { OnTransformParentChanged(); }
};

}  // namespace VornEngine::UI

#pragma once
// The Scene window's view and view model swapped for subclasses that log what happens to them: the view its
// creation, destruction and every can-drop change, the view model drags entering and leaving (with the first
// dragged object) and the window's activation.

#include <string>

#include "editor_shell/RuntimeWindowExtension.h"
#include "view_models/SceneView.h"
#include "view_models/SceneViewModel.h"

namespace Tavrin::Samples {

class SceneViewOverrideExample : public Arbelt::DaRevadi::Views::SceneView {
 public:
  void SetCanDropExternalObjects(bool value) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

class SceneViewModelOverrideExample : public Arbelt::DaRevadi::ViewModels::SceneViewModel {
 public:
  void OnActivated() override;
  void OnDeactivated() override;
  void OnExternalObjectEnter() override;
  void OnExternalObjectLeave() override;

 private:
  // The prefix and the first dragged object's text; the prefix alone when nothing is dragged.
  std::string WithFirstDragObject(const char* prefix) const;
};

class ReplaceSceneViewAndViewModelExample final : public Arbelt::DaRevadi::RuntimeWindowExtension {
 public:
  std::string WindowTypeName() const override { return "Scene"; }
  // The view first (its binding is not initialised again), then the view model, whose bindings are; a window
  // without one of them logs that it was not found and keeps the other.
  static void Replace(Arbelt::QvCommon::RuntimeWindow& window);

 protected:
  void Extend(Arbelt::QvCommon::RuntimeWindow& window) override { Replace(window); }
};

}  // namespace Tavrin::Samples

/*
 * Lets each override write its log line and then call the base class, so the Scene window keeps
 * its own behaviour and a log line precedes the work it announces. The drag handlers share
 * WithFirstDragObject for their text. Nothing here takes effect until Replace has put both
 * subclasses into a window.
 */
#include "samples/editor_examples/SceneViewReplacementExample.h"

#include "core/RuntimeWindow.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Debug.h"
#include "view_models/View.h"
#include "view_models/ViewModelBase.h"

namespace Tavrin::Samples {

using VornEngine::Debug;

void SceneViewOverrideExample::OnCreate() {
  Debug::Log("SceneViewOverrideExample Awake");
  SceneView::OnCreate();
}

void SceneViewOverrideExample::OnDestroy() {
  Debug::Log("SceneViewOverrideExample OnDestroy");
  SceneView::OnDestroy();
}

void SceneViewOverrideExample::SetCanDropExternalObjects(bool value) {
  Debug::Log(std::string("SceneViewOverrideExample CanDropExternalObjects = ") + (value ? "True" : "False"));
  SceneView::SetCanDropExternalObjects(value);
}

// A missing list and an empty one are treated alike, so At(0) is reached with at least one
// element. With three objects dragged, the line names the one at index 0.
std::string SceneViewModelOverrideExample::WithFirstDragObject(const char* prefix) const {
  const Objects& objects = ExternalDragObjects();
  std::string line = prefix;
  if (objects && objects->Count() > 0) line += objects->At(0).ToText();
  return line;
}

void SceneViewModelOverrideExample::OnActivated() {
  Debug::Log("OnActivated");
  SceneViewModel::OnActivated();
}

void SceneViewModelOverrideExample::OnDeactivated() {
  Debug::Log("OnDeactivated");
  SceneViewModel::OnDeactivated();
}

void SceneViewModelOverrideExample::OnExternalObjectEnter() {
  Debug::Log(WithFirstDragObject("OnExternalObjectEnter "));
  SceneViewModel::OnExternalObjectEnter();
}

void SceneViewModelOverrideExample::OnExternalObjectLeave() {
  // The text is built before the base handler runs, so it shows the drag list as it stood when the
  // drag left.
  Debug::Log(WithFirstDragObject("OnExternalObjectLeave "));
  SceneViewModel::OnExternalObjectLeave();
}

void ReplaceSceneViewAndViewModelExample::Replace(Arbelt::QvCommon::RuntimeWindow& window) {
  Arbelt::DaRevadi::Views::View::ReplaceWith<SceneViewOverrideExample>(window, false);
  Arbelt::DaRevadi::ViewModels::ViewModelBase::ReplaceWith<SceneViewModelOverrideExample>(window);
}

}  // namespace Tavrin::Samples

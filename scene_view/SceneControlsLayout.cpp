/*
 * Works out, from arguments alone, which buttons a touch scene bar shows and whether focus is
 * usable, and places a copy of the bar's template under a window.
 */
#include "scene_view/SceneControlsLayout.h"

#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/RectTransformState.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/MobileSceneControls.h"

namespace Arbelt::QvHandles {

// Perspective orbiting shows orbit, pan, rectangle selection, focus and reset. Perspective panning
// shows cancel alone. In orthographic views the panning flag has no effect: panning there still
// shows rectangle selection and focus, and only boxing brings up cancel.
SceneControlsShown ShownSceneControls(bool orthographic, bool viewing, bool orbiting, bool panning, bool boxing) {
  const bool idle = !panning && !boxing;
  return {
      .viewMode = !orthographic && viewing,
      .orbitMode = !orthographic && orbiting,
      .panMode = !orthographic && idle,
      .boxSelection = orthographic ? !boxing : idle,
      .cancel = orthographic ? boxing : !idle,
      .focus = orthographic ? !boxing : idle,
      .resetPosition = !orthographic && idle,
  };
}

void SetButtonShown(const VornEngine::Ref<VornEngine::UI::Button>& button, bool shown) {
  if (VornEngine::UI::Button* b = button.Get()) b->SceneObject()->SetActive(shown);
}

VornEngine::SceneObject* PlaceSceneControlsTemplate(QvCommon::RuntimeWindow* window) {
  auto* bar = VornEngine::Resources::Load<VornEngine::SceneObject>(MobileSceneControls::kTemplateName);
  if (!bar || !window) return nullptr;
  VornEngine::Transform* parent = window->ViewRoot() ? window->ViewRoot() : window->Transform();
  VornEngine::SceneObject* copy = VornEngine::Object::Instantiate(bar, parent, false);
  // A rectangle keeps its local position when it changes parent; the bar's place is its anchoring.
  auto* from = dynamic_cast<VornEngine::UI::RectTransform*>(bar->Transform());
  // If either object has a plain transform instead of a rectangle, the copy is returned as it was
  // instantiated.
  if (auto* to = dynamic_cast<VornEngine::UI::RectTransform*>(copy->Transform()); from && to) {
    QvCommon::RectTransformState(*from).WriteTo(*to);
  }
  return copy;
}

void UpdateFocusButton(const VornEngine::Ref<VornEngine::UI::Button>& focus, QvCommon::IQvE* editor) {
  VornEngine::UI::Button* button = focus.Get();
  if (!button) return;
  QvCommon::IRuntimeSelection* selection = editor ? editor->Selection() : nullptr;
  // A missing editor, a missing selection and an empty selection all disable the button; whether
  // it is visible is up to SetButtonShown.
  button->SetInteractable(selection && selection->ActiveObject());
}

}  // namespace Arbelt::QvHandles

#pragma once
// Keeps the controls behind an open dialog from taking presses: while the dialog is shown, a clear backdrop over the
// whole of the dialog's parent lies just under it, and the two stand over everything else of that parent.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Tavrin {

class ModalBackdrop : public VornEngine::ScriptBehaviour {
 public:
  // Gives the dialog its backdrop, hidden until the dialog is shown.
  static void Attach(VornEngine::SceneObject& dialog);

  // ---- Scene settings ----
  VornEngine::Ref<VornEngine::SceneObject> backdrop;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Tavrin

#pragma once
// One row of the scene-objects list: the object it stands for and its visibility icon. The workspace manager
// keeps the rows in step with the scene.
//
// So far a row shows the object's visibility; the selection highlight, the preview picture and the row's own
// buttons come with the shell's selection test and the model-preview renderer.

#include "core/ExposeToEditor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Button.h"

namespace Tavrin {

class SceneViewEntry : public VornEngine::ScriptBehaviour {
 public:
  // ---- Scene settings ----
  // The editable object of this row.
  VornEngine::Ref<Arbelt::QvCommon::ExposeToEditor> Script;
  VornEngine::Ref<VornEngine::Sprite> Visible;
  VornEngine::Ref<VornEngine::Sprite> Invisible;
  VornEngine::Ref<VornEngine::UI::Button> VisibleButton;

  // Refreshes the row for the workspace mode.
  void UpdateView(int mode);
  // The object's modifier's `visible`; a modifier is added first when the object has none.
  bool IsVisible();
  // The visibility button shows Visible or Invisible.
  void UpdateVisibility();
};

}  // namespace Tavrin

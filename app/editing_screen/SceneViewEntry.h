#pragma once
// One row of the scene-objects list: the object it stands for and its visibility icon. The workspace manager
// keeps the rows in step with the scene.
//
// A row shows whether the object is selected, its visibility and, while the object is visible, a 128 x 128 picture
// of it. Its buttons act through the workspace shell and manager: a tap on the row selects, the others hide or show,
// rename and open the modifier dialog. The row binds them itself, so that every copy of the row template acts on
// its own object.

#include "core/ExposeToEditor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tavrin {

class PKMeshModifier;

class SceneViewEntry : public VornEngine::ScriptBehaviour {
 public:
  // ---- Scene settings ----
  // The editable object of this row.
  VornEngine::Ref<Arbelt::QvCommon::ExposeToEditor> Script;
  VornEngine::Ref<VornEngine::Sprite> Visible;
  VornEngine::Ref<VornEngine::Sprite> Invisible;
  VornEngine::Ref<VornEngine::UI::Button> VisibleButton;
  VornEngine::Ref<VornEngine::UI::Image> Background;
  VornEngine::Ref<VornEngine::UI::Image> Preview;
  // The object's name, so that rows of objects that look alike are told apart.
  VornEngine::Ref<VornEngine::UI::Text> Name;
  VornEngine::Ref<VornEngine::UI::Button> SelectButton;
  VornEngine::Ref<VornEngine::UI::Button> RenameButton;
  VornEngine::Ref<VornEngine::UI::Button> ModifiersButton;

  // Refreshes the row for the workspace mode, its name included.
  void UpdateView(int mode);
  // Grey 0.3 while the shell counts the object as selected, else grey 36/255.
  void UpdateSelectionHighlight(int mode);
  // The object's modifier's `visible`; a modifier is added first when the object has none.
  bool IsVisible();
  // The visibility button shows Visible or Invisible.
  void UpdateVisibility();
  // A visible object's picture, seen along (-1, -1, 1) on grey 0.3; a hidden object's stays as it was.
  void UpdatePreview();
  // Shows the picture whole (pivot in the middle, 100 pixels a unit); without one the preview is off.
  void UpdatePreviewImage(VornEngine::Texture2D* texture);

  // A visible object is selected through the shell, adding to the selection while the hold button is pressed.
  void SwitchSelection();
  // Hides or shows the object through the shell (an undo step), then the list is reloaded.
  void ToggleVisibility();
  void ShowRename();
  // The modifier dialog for the object's modifier, added when missing.
  void ShowModifiers();

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  // The row owns its picture: each new one replaces and frees the last.
  void ReleasePreview();
  PKMeshModifier* Modifier();

  VornEngine::Ref<VornEngine::Texture2D> m_previewTexture;
  VornEngine::Ref<VornEngine::Sprite> m_previewSprite;
};

}  // namespace Tavrin

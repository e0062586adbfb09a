#pragma once
// One row of the scene-objects list: the object it stands for and its visibility icon. The workspace manager
// keeps the rows in step with the scene.
//
// A row shows the object's visibility and, while the object is visible, a 128 x 128 picture of it; the selection
// highlight and the row's own buttons come with the shell's selection test and object commands.

#include "core/ExposeToEditor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Tavrin {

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

  // Refreshes the row for the workspace mode.
  void UpdateView(int mode);
  // The object's modifier's `visible`; a modifier is added first when the object has none.
  bool IsVisible();
  // The visibility button shows Visible or Invisible.
  void UpdateVisibility();
  // A visible object's picture, seen along (-1, -1, 1) on grey 0.3; a hidden object's stays as it was.
  void UpdatePreview();
  // Shows the picture whole (pivot in the middle, 100 pixels a unit); without one the preview is off.
  void UpdatePreviewImage(VornEngine::Texture2D* texture);

 protected:
  void OnDestroy() override;

 private:
  // The row owns its picture: each new one replaces and frees the last.
  void ReleasePreview();

  VornEngine::Ref<VornEngine::Texture2D> m_previewTexture;
  VornEngine::Ref<VornEngine::Sprite> m_previewSprite;
};

}  // namespace Tavrin

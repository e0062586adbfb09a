#pragma once
// Draws the preview picture of one object into a UI image: on the first frame and on each press of space the old
// picture is destroyed and a new one made. An object that cannot be previewed leaves the image empty rather than
// pointing at the destroyed picture.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Image.h"

namespace Tavrin::Samples {

class CreatePreviewExample : public VornEngine::ScriptBehaviour {
 public:
  void CreatePreview();

  // ---- Scene data ----
  VornEngine::Ref<VornEngine::UI::Image> m_image;
  VornEngine::Ref<VornEngine::Object> m_object;

 protected:
  void OnFirstFrame() override { CreatePreview(); }
  void OnUpdate() override;
  void OnDestroy() override { DestroyPreview(); }

 private:
  void DestroyPreview();

  // Made and owned here.
  VornEngine::Ref<VornEngine::Texture2D> m_previewTexture;
  VornEngine::Ref<VornEngine::Sprite> m_previewSprite;
};

}  // namespace Tavrin::Samples

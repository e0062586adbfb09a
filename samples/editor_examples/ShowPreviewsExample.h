#pragma once
// Lists the stored preview of every asset of the open project as images under a panel, once: it waits for a project
// to be opened (without limit), asks the store for all previews in one call and makes one image per answer, a decoded
// picture where preview bytes were stored and the default sprite elsewhere. The pictures it makes are not destroyed
// by it: they belong to the images, which live on after a later project change.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "project_store/Preview.h"

namespace Tavrin::Samples {

class ShowPreviewsExample : public VornEngine::ScriptBehaviour {
 public:
  static bool IsValidPreview(const Arbelt::QvSL::Preview<>* preview);

  // ---- Scene data; what is left empty is filled when the component is created ----
  VornEngine::Ref<VornEngine::Transform> m_panel;
  VornEngine::Ref<VornEngine::UI::Image> m_previewUIPrefab;
  VornEngine::Ref<VornEngine::Sprite> m_defaultPreview;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { StartRoutine(ShowPreviews()); }

 private:
  VornEngine::Routine ShowPreviews();
  VornEngine::Sprite* SpriteFor(const Arbelt::QvSL::Preview<>* preview) const;
};

}  // namespace Tavrin::Samples

/*
 * Finds the graphic on the effect's own object at each call and dirties its vertices, doing
 * nothing when there is none.
 */
#include "platform/ui/BaseMeshEffect.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Graphic.h"

namespace VornEngine::UI {

Graphic* BaseMeshEffect::TargetGraphic() const {
  return SceneObject() ? SceneObject()->GetComponent<Graphic>() : nullptr;
}

void BaseMeshEffect::Redraw() const {
  if (Graphic* graphic = TargetGraphic()) graphic->SetVerticesDirty();
}

}  // namespace VornEngine::UI

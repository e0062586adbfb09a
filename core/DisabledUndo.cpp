#include "core/DisabledUndo.h"

#include "platform/engine/SceneObject.h"

namespace Arbelt::QvCommon {

void DisabledUndo::DestroyObjects(const std::vector<VornEngine::Ref<ExposeToEditor>>& objects,
                                  const std::function<void()>&, const std::function<void()>&) {
  for (const VornEngine::Ref<ExposeToEditor>& marker : objects)
    if (marker && marker->CanDelete) VornEngine::Object::Destroy(marker->SceneObject());
}

}  // namespace Arbelt::QvCommon

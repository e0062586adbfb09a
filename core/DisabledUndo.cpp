/*
 * Deletes objects outright; both callbacks are ignored, as no redo or undo will ever come to run
 * them.
 */
#include "core/DisabledUndo.h"

#include "platform/engine/SceneObject.h"

namespace Arbelt::QvCommon {

void DisabledUndo::DestroyObjects(const ExposeToEditorArray& objects, UndoAction, UndoAction) {
  for (const VornEngine::Ref<ExposeToEditor>& marker : objects)
    if (marker && marker->CanDelete) VornEngine::Object::Destroy(marker->SceneObject());
}

}  // namespace Arbelt::QvCommon

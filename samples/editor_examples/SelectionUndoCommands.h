#pragma once
// The example commands over the editor's selected scene objects (in selection order), each one undo group of the
// editor's current undo service, so one undo reverts the whole command.

#include <vector>

#include "core/IQvE.h"
#include "platform/engine/SceneObject.h"

namespace Tavrin::Samples {

// The editor resolved anew, so a menu's validation follows the editor of the moment.
bool EditorHasSelection();
std::vector<VornEngine::SceneObject*> SelectedSceneObjects(Arbelt::QvCommon::IQvE& editor);
// The selection cleared in the same group, so one undo brings it back with the objects.
void DestroySelection(Arbelt::QvCommon::IQvE& editor);
void AddBoxColliders(Arbelt::QvCommon::IQvE& editor);
// Objects without a box collider are left as they are.
void DestroyBoxColliders(Arbelt::QvCommon::IQvE& editor);
// Each object renamed to a fresh identifier's 8-4-4-4-12 lower-case text.
void RenameSelectionToIdentifiers(Arbelt::QvCommon::IQvE& editor);

}  // namespace Tavrin::Samples

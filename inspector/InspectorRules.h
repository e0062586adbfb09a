#pragma once
// The inspector's rules that both of its forms, the window and the view model, apply: which object editor a
// selection gets, how that editor is placed, and how edited objects are saved before the inspector moves on.

#include "core/IRuntimeSelection.h"
#include "platform/engine/Task.h"

namespace VornEngine {
class SceneObject;
class Transform;
}  // namespace VornEngine

namespace Arbelt::DaRevadi {

class IEditorsMap;

namespace InspectorRules {

// The template of the object editor for the objects (all live): none for mixed types, when `inspected` carries a
// marker that forbids inspecting, for materials without a shader or of different shaders (else the shader's
// material editor), or for a type whose editor is disabled or missing.
VornEngine::SceneObject* ObjectEditorTemplateFor(IEditorsMap* map, const QvCommon::ObjectArray& objects,
                                                 const VornEngine::SceneObject* inspected);

// A copy of the template as the parent's first child, named like the template. The template is inactive while it
// is copied, so the copy's creation steps run only once it is in place; the template's own state comes back after.
VornEngine::SceneObject* PlaceObjectEditor(VornEngine::SceneObject* editorTemplate, VornEngine::Transform* parent);

// Saves the objects as assets through the editor. The editor is marked clean only once the save succeeded, so a
// failed save keeps the changes marked unsaved; the failure is logged and, with a window manager, shown ("Unable to
// save assets" and the failure's text). True when the objects were saved.
VornEngine::Task<bool> SaveEditedAssets(QvCommon::ObjectArray objects);

}  // namespace InspectorRules
}  // namespace Arbelt::DaRevadi

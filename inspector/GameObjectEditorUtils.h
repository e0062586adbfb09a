#pragma once
// The game-object editor's shared steps: the name of a selection, the components shown and how they group across
// the selected objects, making a component editor for a group, previews after an edit, and renaming with undo.

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/IRuntimeSelection.h"
#include "inspector/ComponentEditor.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

class LayersInfo;
class OptionsEditor;

class GameObjectEditorUtils {
 public:
  // The selection the inspector shows: the window's own while it has an active object, else the editor's.
  static QvCommon::IRuntimeSelection* ChooseSelection(QvCommon::IRuntimeSelection* scoped, QvCommon::IQvE* editor);

  using Components = std::vector<VornEngine::Component*>;
  using ComponentSet = std::unordered_set<const VornEngine::Component*>;
  // Held weakly: an object destroyed meanwhile reads as none.
  using ObjectRefs = std::vector<VornEngine::Ref<VornEngine::Object>>;
  using SceneObjectRefs = std::vector<VornEngine::Ref<VornEngine::SceneObject>>;
  using ComponentRefs = std::vector<VornEngine::Ref<VornEngine::Component>>;

  // The first object's name; none when a later object that still exists is named otherwise.
  static std::optional<std::string> GetObjectName(const ObjectRefs& objects);
  // Never shown: the object's ExposeToEditor and the colliders it made for picking.
  static ComponentSet IgnoreComponents(const VornEngine::SceneObject& object);
  // Exists, is not ignored and is not hidden from the inspector.
  static bool IsComponentValid(const VornEngine::Component* component, const ComponentSet& ignore);
  // One group per component of the first object that every object has (exact type, matched in order).
  static std::vector<Components> GetComponentGroups(const std::vector<VornEngine::SceneObject*>& objects);
  // The group's component editor under the panel, from the editors map's template; none without one.
  static ComponentEditor* CreateComponentEditor(VornEngine::Transform* panel, const Components& components);
  // Renews the previews of the components' objects (not waited for) and marks the editor dirty.
  static void UpdatePreviews(const ComponentRefs& components);
  // Renames every live object as one undo step, through its ExposeToEditor when it has one. Empty or unchanged
  // text renames nothing, and objects whose marker forbids renaming keep their names.
  static void EndEditName(const std::string& name, const SceneObjectRefs& objects);
  // The layer editor over the objects' layer, with undo: one option per named layer, "{index}: {name}".
  static void InitLayerEditor(OptionsEditor& editor, const LayersInfo& layers, const SceneObjectRefs& objects);
};

}  // namespace Arbelt::DaRevadi

#pragma once
// What the terrain's layer and tree lists share: a select-only list, the controls that need a selection, the undo
// history and the rule that a step acts only on the data it was recorded against.

#include <functional>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/IRuntimeUndo.h"
#include "inspector/PropertyEditor.h"
#include "platform/engine/Ref.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "platform/ui/Button.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::QvTerrain::PrototypeList {

// Rows can only be selected: no select-all, editing, removing, dragging or reordering by the user.
void SetUpList(UIControls::VirtualizingTreeView& list);
// Fills the list; the selection stays when the selected item is among the rows and is cleared otherwise.
void Refill(UIControls::VirtualizingTreeView& list, UIControls::ItemList rows);
// The buttons and the group's canvas group (any may be missing) take the state.
void SetInteractable(std::initializer_list<VornEngine::UI::Button*> buttons, VornEngine::SceneObject* group,
                     bool value);
// Binds the editor (when there is one) to the owner's member with the label of the id (the fallback when the text
// table has none); the editor records no undo of its own, the owner's begin and end hooks record instead.
void BindRecorded(DaRevadi::PropertyEditor* editor, VornEngine::Object* owner, const Reflection::MemberInfo& member,
                  const char* id, const char* fallback, std::function<void()> beginRecord,
                  std::function<void()> endRecord);
// The name of the previews rows make and destroy.
inline constexpr const char* kPreviewName = "TemporaryPreview";
// Shows in the row's first raw image a rendered preview of the template, else the fallback texture. The row's
// previous preview goes first, so scrolling through a long list keeps one texture a shown row.
void BindPreview(UIControls::VirtualizingTreeViewItemDataBindingArgs& args, VornEngine::SceneObject* prefab,
                 VornEngine::Texture* fallback);
// Removes the first prototype equal to the given one (by value, as the terrain compares them).
template <class T>
void EraseFirstEqual(std::vector<std::shared_ptr<T>>& prototypes, const T& prototype) {
  const auto equal = std::find_if(prototypes.begin(), prototypes.end(),
                                  [&](const std::shared_ptr<T>& p) { return p && *p == prototype; });
  if (equal != prototypes.end()) prototypes.erase(equal);
}
// Null without an editor or undo service.
QvCommon::IRuntimeUndo* History();
// The terrain's data while it is still the recorded one; null once replaced or gone.
VornEngine::TerrainData* LiveData(const VornEngine::Ref<VornEngine::Terrain>& terrain,
                                  const VornEngine::Ref<VornEngine::TerrainData>& data);

}  // namespace Arbelt::QvTerrain::PrototypeList

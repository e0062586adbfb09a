#pragma once
// What every list of a folder's contents does the same way, whether the shell's window or a view model shows it:
// the display order, and the store steps behind the "Create" menu entries. Kept in one place so the two forms list
// and create alike.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "project_store/IProjectAsync.h"
#include "project_store/ProjectItem.h"

namespace VornEngine {
class Object;
}
namespace Reflection {
class TypeInfo;
}
namespace Arbelt::QvCommon {
class IRuntimeSelection;
class IRuntimeUndo;
}

namespace Arbelt::DaRevadi::ProjectContents {

using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;
using Items = std::vector<ItemPtr>;

// Folders first, then the rest, each by name (culture-aware: case-blind first, lower case first on ties).
bool DisplaysBefore(const ItemPtr& a, const ItemPtr& b);
// The items in display order, stable, each once, nulls dropped.
Items Ordered(const Items& items);

// An asset kind the Create menu offers. The entry's text is looked up under the caller's id prefix + Key.
struct CreatableAsset {
  const Reflection::TypeInfo* Type;
  const char* Key;
  const char* Fallback;
  // The new asset's name is the entry's text with its blanks removed ("Animation Clip" names "AnimationClip").
  bool NameWithoutBlanks;
};
// The material and animation clip kinds, only those whose type the store can save.
std::vector<CreatableAsset> CreatableAssets(QvSL::IProjectAsync& project);
std::string DefaultAssetName(const CreatableAsset& kind, std::string text);

// Both steps hand back the locked form's own task, so awaiting them costs no frame more than calling the store.
// A folder under the parent, named from the base name so that no folder there has the name. The store's answer
// (the made folder first); adding it to the parent is the caller's.
VornEngine::Task<Items> CreateUniqueFolderAsync(QvSL::IProjectAsync& project, ItemPtr parent, std::string baseName);
// Saves a new asset with its preview into the folder, as a user action.
VornEngine::Task<Items> SaveNewAssetAsync(QvSL::IProjectAsync& project, VornEngine::Object* asset, ItemPtr folder);

// After a confirmed delete: the editor's selection may hold objects of the deleted assets; clearing it is no step
// the user could undo, so it is made with undo recording off (and the recording state restored).
void ClearSelectionWithoutUndo(QvCommon::IRuntimeSelection& selection, QvCommon::IRuntimeUndo* undo);

}  // namespace Arbelt::DaRevadi::ProjectContents

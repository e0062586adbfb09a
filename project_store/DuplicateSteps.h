#pragma once
// The duplication's steps that never wait, which the task-form store and the callback-form component both run: the
// selection expanded (a folder brings what is below it, once), the new folders with names free among their target's
// folders (added to the tree so their children have paths, taken out again when the storage refuses them), the
// scene copies under new identifiers, the other assets' sources and targets, their clones, and the result in the
// selection's order. The fronts differ in how they wait for the storage, identifiers, loading and saving.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "project_store/IProjectAsyncState.h"
#include "project_store/ProjectItem.h"
#include "project_store/ProjectTypes.h"
#include "project_store/SaveSteps.h"
#include "project_store/base/StoreID.h"

namespace Arbelt::QvSL {

template <StoreID TID>
class DuplicateSteps {
 public:
  // ArgumentNullException for a missing item.
  DuplicateSteps(const ProjectItems& items, ItemIdentifiers<TID>& identifiers);

  // The new folders, each under its target parent (a duplicated parent's copy, else the parent itself); a folder
  // without parent is a warning and skipped.
  struct Folders {
    std::vector<std::string> paths;
    std::vector<std::string> names;
  };
  Folders PlanFolders();
  // After the storage refused them: out of the tree again.
  void FoldersRefused();
  // After the storage made them: each target's children sorted by name, compared in upper case.
  void FoldersMade();

  // The scene items to copy, and every other asset item (a scene is told by isScene).
  template <class IsScene>
  void Partition(IsScene isScene) {
    for (std::size_t i = 0; i < m_expanded.size(); ++i) {
      if (m_expanded[i]->IsFolder() || !m_expanded[i]->Parent.lock()) continue;
      (isScene(m_expanded[i]) ? m_scenes : m_assets).push_back(i);
    }
  }
  std::size_t SceneCount() const { return m_scenes.size(); }
  std::size_t AssetCount() const { return m_assets.size(); }

  // The scene copies under the identifiers (one per scene): type, name (made free when the folder is not a copy),
  // extension, dependencies and thumbnail; the storage loads the sources' records and saves them under the copies.
  struct SceneCopies {
    ProjectItems sources;
    ProjectItems copies;
    std::vector<std::string> paths;
  };
  SceneCopies CopyScenes(const std::vector<TID>& ids);
  // After the storage saved them: each copy in its folder and the cache.
  void ScenesSaved(IProjectAsyncState<TID>& state);

  // The other assets: the items to load (and whose thumbnails to read, by their paths) and the folders their copies
  // go to.
  struct Assets {
    ProjectItems sources;
    ProjectItems targets;
    std::vector<std::string> paths;
  };
  Assets AssetsToCopy() const;
  // Clones of the loaded objects, named as they are; a scene object is deactivated while it is cloned and both keep
  // its former active state.
  static VornObjects Clone(const VornObjects& objects);
  static void Destroy(const VornObjects& clones);
  void AssetsSaved(const ProjectItems& saved);

  // The new items in the expanded selection's order.
  ProjectItems Result() const;

 private:
  ProjectItem::Ptr TargetOf(const ProjectItem::Ptr& parent) const;

  ItemIdentifiers<TID>& m_ids;
  std::vector<ProjectItem::Ptr> m_expanded;
  std::vector<ProjectItem::Ptr> m_duplicates;
  std::unordered_map<const ProjectItem*, ProjectItem::Ptr> m_copies;
  std::vector<ProjectItem::Ptr> m_newFolders;
  std::vector<ProjectItem::Ptr> m_sortedParents;
  std::vector<std::size_t> m_scenes;
  std::vector<std::size_t> m_assets;
  SceneCopies m_sceneCopies;
  std::vector<TID> m_sceneIDs;
};

extern template class DuplicateSteps<std::int64_t>;
extern template class DuplicateSteps<Formats::Guid>;

}  // namespace Arbelt::QvSL

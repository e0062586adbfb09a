#pragma once
// The import's steps that never wait, which the task-form store and the callback-form component both run: each entry
// of an import tree becomes a project asset (an asset the project has under the entry's identifier is overwritten
// where it is, a new one goes to the entry's folders, made where missing), named uniquely in its folder, with the
// object to save. The save comes first and only the old files it did not rewrite go after it; a failing save takes
// every change out of the tree again.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/PathHelper.h"
#include "platform/engine/Object.h"
#include "project_store/IProjectAsyncState.h"
#include "project_store/ProjectItem.h"
#include "project_store/SaveSteps.h"
#include "project_store/base/IAssetDB.h"
#include "project_store/base/StoreID.h"

namespace Arbelt::QvSL {

template <StoreID TID>
class ImportSteps {
 public:
  // One entry of an import tree: its name, extension, type Guid and thumbnail are the asset's, its folders below
  // the tree's root the asset's folders.
  struct Entry {
    ProjectItem::Ptr source;
    TID id;
    // A template's parts.
    std::optional<std::vector<TID>> parts;
    // Saved when the identifier map gives no object of the identifier (a library loaded for the import makes its own).
    VornEngine::Object* object = nullptr;
  };

  ImportSteps(ItemIdentifiers<TID>& items, IProjectAsyncState<TID>& state, IAssetDB<TID>& db)
      : m_items(items), m_state(state), m_db(db) {}

  // In order: the entry's item, cached and in its folder, and the object to save for it.
  void Plan(const Entry& entry);
  // The folders made in memory for new items, for the storage to create first.
  const std::vector<std::string>& FolderParents() const { return m_folderParents; }
  const std::vector<std::string>& FolderNames() const { return m_folderNames; }
  // The save of the planned items (as existing items) with their objects.
  typename SaveSteps<TID>::Request SaveRequest() const;
  // Once the save succeeded: the old paths of overwritten assets that it did not rewrite (a name that changed).
  std::vector<std::string> StalePaths() const;
  // After a failure: new items and folders out of the tree and the cache, overwritten ones their old names.
  void Undo();

 private:
  struct Change {
    ProjectItem::Ptr item;
    TID id;
    bool added = false;
    std::optional<std::string> name;
    std::optional<std::string> ext;
    std::string path;  // the overwritten asset's old path
  };
  ProjectItem::Ptr FolderFor(const ProjectItem::Ptr& source);

  ItemIdentifiers<TID>& m_items;
  IProjectAsyncState<TID>& m_state;
  IAssetDB<TID>& m_db;
  std::vector<Change> m_changes;
  ProjectItems m_newFolders;
  std::vector<std::string> m_folderParents;
  std::vector<std::string> m_folderNames;
  VornObjects m_objects;
  // Each folder's asset names, gathered once per folder so a large import stays linear.
  std::unordered_map<const ProjectItem*, QvCommon::PathHelper::TakenNames> m_taken;
};

extern template class ImportSteps<std::int64_t>;
extern template class ImportSteps<Formats::Guid>;

}  // namespace Arbelt::QvSL

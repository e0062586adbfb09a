#pragma once
// The import's steps that never wait, which the task-form store and the callback-form component both run: each entry
// of an import tree becomes a project asset (an asset the project has under the entry's identifier is overwritten
// where it is, a new one goes to the entry's folders, made where missing), named uniquely in its folder, with the
// object to save. A template's parts become its own: another asset holding one of them is replaced by it, so no part
// has two owners. The save comes first and only the old files it did not rewrite (and the replaced assets') go after
// it; a failing save takes every change out of the tree again and gives the replaced assets back.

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
  // Once the save succeeded: the old paths of overwritten assets that it did not rewrite (a name that changed), and
  // the paths of the assets replaced because they held a template's parts.
  std::vector<std::string> StalePaths() const;
  // After a failure: new items and folders out of the tree and the cache, overwritten ones their old names, replaced
  // ones back in their folders and the cache.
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
  // An asset that held one of a template's parts, out of the tree and the cache until the save decides.
  struct Replaced {
    ProjectItem::Ptr item;
    ProjectItem::Ptr folder;
    int index = 0;
    std::string path;
    std::vector<TID> cached;  // the identifiers the cache gave it
  };
  ProjectItem::Ptr FolderFor(const ProjectItem::Ptr& source);
  QvCommon::PathHelper::TakenNames& TakenIn(const ProjectItem::Ptr& folder);
  // Takes the asset the cache gives for the part out, unless it is the one the part goes to.
  void Replace(const TID& part, const ProjectItem::Ptr& owner);

  ItemIdentifiers<TID>& m_items;
  IProjectAsyncState<TID>& m_state;
  IAssetDB<TID>& m_db;
  std::vector<Change> m_changes;
  std::vector<Replaced> m_replaced;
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

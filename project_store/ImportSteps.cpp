/*
 * Turns import entries into changes of the in-memory project tree and cache, noting what Undo
 * needs to reverse them. Plan runs once per entry and appends to m_changes, m_objects and, through
 * Replace, m_replaced. SaveRequest then hands the items and objects to the save, after which
 * StalePaths names the old files to delete or Undo unwinds the lists backwards. StalePaths must be
 * read before Undo, which empties the lists it works from.
 */
#include "project_store/ImportSteps.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/reflection/TypeOf.h"

namespace Arbelt::QvSL {

// The chain is gathered from the nearest folder upwards and stops short of the root, which has no
// parent, so it is walked in reverse: for an entry in root/A/B it holds B, A and the loop enters
// A, then B. An entry directly below the root has an empty chain and gets the project's root
// folder.
template <StoreID TID>
ProjectItem::Ptr ImportSteps<TID>::FolderFor(const ProjectItem::Ptr& source) {
  // The entry's folders below the import tree's root, made in the project where missing.
  std::vector<ProjectItem::Ptr> chain;
  for (ProjectItem::Ptr up = source->Parent.lock(); up && up->Parent.lock(); up = up->Parent.lock()) {
    chain.push_back(up);
  }
  ProjectItem::Ptr folder = m_state.RootFolder();
  for (auto part = chain.rbegin(); part != chain.rend(); ++part) {
    ProjectItem::Ptr next;
    for (const ProjectItem::Ptr& child : folder->Children.value_or(ProjectItems())) {
      if (child->IsFolder() && child->m_name == (*part)->m_name) next = child;
    }
    if (!next) {
      m_folderParents.push_back(folder->ToString());
      m_folderNames.push_back((*part)->m_name.value_or(""));
      next = folder->AddChild(std::make_shared<ProjectItem>((*part)->m_name));
      m_newFolders.push_back(next);
    }
    folder = next;
  }
  return folder;
}

// The names are read from the tree at the first call for a folder. Later ones must go through Add
// on the returned set, and a removed child's name stays in it. The reference survives calls for
// other folders, as unordered_map does not move its elements.
template <StoreID TID>
QvCommon::PathHelper::TakenNames& ImportSteps<TID>::TakenIn(const ProjectItem::Ptr& folder) {
  auto taken = m_taken.find(folder.get());
  if (taken == m_taken.end()) {
    std::vector<std::string> names;
    for (const ProjectItem::Ptr& child : folder->Children.value_or(ProjectItems())) {
      if (ProjectItem::IsAssetItem(child.get())) names.push_back(child->NameExt());
    }
    taken = m_taken.emplace(folder.get(), QvCommon::PathHelper::TakenNames(names)).first;
  }
  return taken->second;
}

template <StoreID TID>
void ImportSteps<TID>::Replace(const TID& part, const ProjectItem::Ptr& owner) {
  ProjectItem::Ptr holder;
  if (!m_state.TryGetProjectItemFromCache(part, holder) || holder == owner || !ProjectItem::IsAssetItem(holder.get())) {
    return;
  }
  // A library gives no part the identifier of another of its entries, so an asset this import writes is never one.
  for (const Change& change : m_changes) {
    if (change.item == holder) return;
  }
  Replaced replaced{.item = holder, .folder = holder->Parent.lock(), .path = holder->ToString()};
  if (replaced.folder) {
    // Its name stays taken until its files are gone: a new asset written over them would leave nothing to give back
    // if the save failed.
    (void)TakenIn(replaced.folder);
    replaced.index = holder->GetSiblingIndex();
    replaced.folder->RemoveChild(holder);
  }
  std::vector<TID> ids{m_items.GetID(holder)};
  if (std::optional<std::vector<TID>> embedded = m_items.GetEmbeddedIDs(holder)) {
    ids.insert(ids.end(), embedded->begin(), embedded->end());
  }
  for (const TID& id : ids) {
    ProjectItem::Ptr cached;
    // Identifiers the cache maps to another item are left alone and not noted, so Undo gives back
    // exactly what was taken here.
    if (m_state.TryGetProjectItemFromCache(id, cached) && cached == holder) {
      m_state.RemoveProjectItemFromCache(id);
      replaced.cached.push_back(id);
    }
  }
  m_replaced.push_back(std::move(replaced));
}

template <StoreID TID>
void ImportSteps<TID>::Plan(const Entry& entry) {
  const ProjectItem& source = *entry.source;
  Change change{.id = entry.id};
  ProjectItem::Ptr folder;
  if (m_state.TryGetProjectItemFromCache(entry.id, change.item) && ProjectItem::IsAssetItem(change.item.get())) {
    change.name = change.item->m_name;
    change.ext = change.item->Ext;
    change.path = change.item->ToString();
    folder = change.item->Parent.lock();
  } else {
    change.item = m_items.CreateAssetItem(entry.id, source.GetTypeGuid(), "", "");
    change.added = true;
  }
  if (entry.parts) {
    m_items.SetEmbeddedIDs(change.item, *entry.parts);
    for (const TID& part : *entry.parts) Replace(part, change.item);
  }
  if (!folder) folder = FolderFor(entry.source);
  QvCommon::PathHelper::TakenNames& taken = TakenIn(folder);
  const std::string desired = source.m_name.value_or("");
  const std::string ext = source.Ext.value_or("");
  // An overwritten asset keeps a name it already has: its own name does not count against it.
  const bool keeps = !change.added && desired + ext == change.item->NameExt();
  // Rock.mat overwritten by an entry also named Rock.mat stays as it is. Overwritten by Stone.mat,
  // it goes through GetUniqueName, and StalePaths later reports the old path.
  change.item->m_name = keeps ? desired : QvCommon::PathHelper::GetUniqueName(desired, ext, taken, false);
  // The set is not gathered again, so the next entry for this folder knows of this name through
  // this call.
  taken.Add(*change.item->m_name + ext);
  change.item->Ext = source.Ext;
  change.item->SetTypeGuid(source.GetTypeGuid());
  change.item->SetPreview(source.GetPreview());
  if (change.added) {
    m_state.AddProjectItemToCache(entry.id, change.item);
    folder->AddChild(change.item);
  }
  // The library loaded for the import made its own objects: the identifier map gives the one to save.
  VornEngine::Object* object = m_db.FromID(entry.id, Reflection::TypeOf<VornEngine::Object>());
  if (!object) object = entry.object;
  if (object && m_db.TryToReplaceID(object, entry.id)) {
    VornEngine::Debug::Log(fmt::format(
        "Object  {0} is present in asset db. This means that it was already loaded from different asset library "
        "(SceneAssetLibrary for example). -> PersistentID replaced with {1}",
        object->Name(), IdText(entry.id)));
  }
  // Pushed even when null: slot i of m_objects and slot i of m_changes must stand for the same
  // entry.
  m_objects.emplace_back(object);
  m_changes.push_back(std::move(change));
}

template <StoreID TID>
typename SaveSteps<TID>::Request ImportSteps<TID>::SaveRequest() const {
  ProjectItems items;
  for (const Change& change : m_changes) items.push_back(change.item);
  return {.existing = std::move(items), .objects = m_objects};
}

template <StoreID TID>
std::vector<std::string> ImportSteps<TID>::StalePaths() const {
  std::vector<std::string> stale;
  for (const Change& change : m_changes) {
    if (!change.added && change.path != change.item->ToString()) stale.push_back(change.path);
  }
  for (const Replaced& replaced : m_replaced) {
    if (replaced.folder) stale.push_back(replaced.path);
  }
  return stale;
}

// Changes go before replaced assets because a new item may be cached under an identifier that a
// replaced asset held: removing it after SetAt would drop the restored entry. New folders go last,
// once the new items are out of them.
template <StoreID TID>
void ImportSteps<TID>::Undo() {
  for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change) {
    if (change->added) {
      if (ProjectItem::Ptr parent = change->item->Parent.lock()) parent->RemoveChild(change->item);
      m_state.RemoveProjectItemFromCache(change->id);
    } else {
      change->item->m_name = change->name;
      change->item->Ext = change->ext;
    }
  }
  for (auto replaced = m_replaced.rbegin(); replaced != m_replaced.rend(); ++replaced) {
    if (replaced->folder) {
      replaced->folder->AddChild(replaced->item);
      // The saved indexes fit again because the walk runs backwards. With children a, b, c, taking
      // out a and then b saves index 0 twice; b returns to 0, then a to 0, which gives a, b, c.
      // The min keeps the index within the current list.
      replaced->item->SetSiblingIndex(std::min(replaced->index, replaced->item->GetSiblingIndex()));
    }
    for (const TID& id : replaced->cached) m_state.SetAt(id, replaced->item);
  }
  for (auto folder = m_newFolders.rbegin(); folder != m_newFolders.rend(); ++folder) {
    if (ProjectItem::Ptr parent = (*folder)->Parent.lock()) parent->RemoveChild(*folder);
  }
  m_changes.clear();
  m_replaced.clear();
  m_newFolders.clear();
}

template class ImportSteps<std::int64_t>;
template class ImportSteps<Formats::Guid>;

}  // namespace Arbelt::QvSL

#include "project_store/ImportSteps.h"

#include <fmt/format.h>

#include <utility>

#include "platform/engine/Debug.h"
#include "platform/reflection/TypeOf.h"

namespace Arbelt::QvSL {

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
  if (entry.parts) m_items.SetEmbeddedIDs(change.item, *entry.parts);
  if (!folder) folder = FolderFor(entry.source);
  auto taken = m_taken.find(folder.get());
  if (taken == m_taken.end()) {
    std::vector<std::string> names;
    for (const ProjectItem::Ptr& child : folder->Children.value_or(ProjectItems())) {
      if (ProjectItem::IsAssetItem(child.get())) names.push_back(child->NameExt());
    }
    taken = m_taken.emplace(folder.get(), QvCommon::PathHelper::TakenNames(names)).first;
  }
  const std::string desired = source.m_name.value_or("");
  const std::string ext = source.Ext.value_or("");
  // An overwritten asset keeps a name it already has: its own name does not count against it.
  const bool keeps = !change.added && desired + ext == change.item->NameExt();
  change.item->m_name = keeps ? desired : QvCommon::PathHelper::GetUniqueName(desired, ext, taken->second, false);
  taken->second.Add(*change.item->m_name + ext);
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
  return stale;
}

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
  for (auto folder = m_newFolders.rbegin(); folder != m_newFolders.rend(); ++folder) {
    if (ProjectItem::Ptr parent = (*folder)->Parent.lock()) parent->RemoveChild(*folder);
  }
  m_changes.clear();
  m_newFolders.clear();
}

template class ImportSteps<std::int64_t>;
template class ImportSteps<Formats::Guid>;

}  // namespace Arbelt::QvSL

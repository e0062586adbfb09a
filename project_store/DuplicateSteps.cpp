#include "project_store/DuplicateSteps.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "core/PathHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "project_store/StoreCommon.h"

namespace Arbelt::QvSL {
namespace {
std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}
}  // namespace

template <StoreID TID>
DuplicateSteps<TID>::DuplicateSteps(const ProjectItems& items, ItemIdentifiers<TID>& identifiers)
    : m_ids(identifiers) {
  // A folder below another selected folder comes with that one.
  std::unordered_set<const ProjectItem*> seen;
  const auto take = [&](const ProjectItem::Ptr& item) {
    if (seen.insert(item.get()).second) m_expanded.push_back(item);
  };
  for (const ProjectItem::Ptr& item : items) {
    if (!item) throw VornEngine::ArgumentNullException("An item is missing.", "items");
    if (!item->IsFolder()) {
      take(item);
      continue;
    }
    const bool inside = std::any_of(items.begin(), items.end(), [&](const ProjectItem::Ptr& other) {
      return other && other != item && other->IsFolder() && item->IsDescendantOf(other.get());
    });
    if (!inside) {
      for (const ProjectItem::Ptr& below : item->Flatten(false, false)) take(below);
    }
  }
  m_duplicates.resize(m_expanded.size());
}

template <StoreID TID>
ProjectItem::Ptr DuplicateSteps<TID>::TargetOf(const ProjectItem::Ptr& parent) const {
  const auto copy = m_copies.find(parent.get());
  return copy != m_copies.end() ? copy->second : parent;
}

template <StoreID TID>
typename DuplicateSteps<TID>::Folders DuplicateSteps<TID>::PlanFolders() {
  Folders folders;
  for (std::size_t i = 0; i < m_expanded.size(); ++i) {
    const ProjectItem::Ptr& folder = m_expanded[i];
    if (!folder->IsFolder()) continue;
    const ProjectItem::Ptr parent = folder->Parent.lock();
    if (!parent) {
      VornEngine::Debug::LogWarning("Unable to duplicate folder '" + folder->Name().value_or("") +
                                    "'. Parent folder is null.");
      continue;
    }
    const ProjectItem::Ptr target = TargetOf(parent);
    std::vector<std::string> taken;
    if (target->Children) {
      for (const ProjectItem::Ptr& child : *target->Children) {
        if (child->IsFolder()) taken.push_back(child->Name().value_or(""));
      }
    }
    const std::string name = QvCommon::PathHelper::GetUniqueName(folder->Name().value_or(""), taken);
    folders.paths.push_back(target->ToString());
    folders.names.push_back(name);
    ProjectItem::Ptr copy = target->AddChild(std::make_shared<ProjectItem>(name));
    m_copies.emplace(folder.get(), copy);
    m_newFolders.push_back(copy);
    m_duplicates[i] = copy;
    if (std::find(m_sortedParents.begin(), m_sortedParents.end(), target) == m_sortedParents.end()) {
      m_sortedParents.push_back(target);
    }
  }
  return folders;
}

template <StoreID TID>
void DuplicateSteps<TID>::FoldersRefused() {
  for (auto folder = m_newFolders.rbegin(); folder != m_newFolders.rend(); ++folder) {
    if (ProjectItem::Ptr parent = (*folder)->Parent.lock()) parent->RemoveChild(*folder);
  }
}

template <StoreID TID>
void DuplicateSteps<TID>::FoldersMade() {
  for (const ProjectItem::Ptr& parent : m_sortedParents) {
    std::stable_sort(parent->Children->begin(), parent->Children->end(),
                     [](const ProjectItem::Ptr& x, const ProjectItem::Ptr& y) {
                       return UpperCase(x->Name().value_or("")) < UpperCase(y->Name().value_or(""));
                     });
  }
}

template <StoreID TID>
typename DuplicateSteps<TID>::SceneCopies DuplicateSteps<TID>::CopyScenes(const std::vector<TID>& ids) {
  m_sceneIDs = ids;
  SceneCopies made;
  for (std::size_t n = 0; n < m_scenes.size() && n < ids.size(); ++n) {
    const ProjectItem::Ptr& scene = m_expanded[m_scenes[n]];
    const ProjectItem::Ptr parent = scene->Parent.lock();
    const ProjectItem::Ptr target = TargetOf(parent);
    std::string name = scene->Name().value_or("");
    if (target == parent) {
      name = QvCommon::PathHelper::GetUniqueName(
          name, scene->Ext.value_or(""),
          target->Children ? StoreCommon::AssetNames(*target->Children) : std::vector<std::string>(), false);
    }
    ProjectItem::Ptr copy = m_ids.CreateAssetItem(ids[n], scene->GetTypeGuid(), name, scene->Ext.value_or(""));
    if (std::optional<std::vector<TID>> deps = m_ids.GetDependencyIDs(scene)) m_ids.SetDependencyIDs(copy, *deps);
    copy->SetPreview(scene->GetPreview());
    made.sources.push_back(scene);
    made.copies.push_back(copy);
    made.paths.push_back(target->ToString());
    m_duplicates[m_scenes[n]] = copy;
  }
  m_sceneCopies = made;
  return made;
}

template <StoreID TID>
void DuplicateSteps<TID>::ScenesSaved(IProjectAsyncState<TID>& state) {
  for (std::size_t n = 0; n < m_sceneCopies.copies.size(); ++n) {
    TargetOf(m_sceneCopies.sources[n]->Parent.lock())->AddChild(m_sceneCopies.copies[n]);
    if (!state.ContainsProjectItemWithKey(m_sceneIDs[n])) {
      state.AddProjectItemToCache(m_sceneIDs[n], m_sceneCopies.copies[n]);
    }
  }
}

template <StoreID TID>
typename DuplicateSteps<TID>::Assets DuplicateSteps<TID>::AssetsToCopy() const {
  Assets assets;
  for (std::size_t i : m_assets) {
    assets.sources.push_back(m_expanded[i]);
    assets.targets.push_back(TargetOf(m_expanded[i]->Parent.lock()));
    assets.paths.push_back(m_expanded[i]->ToString());
  }
  return assets;
}

template <StoreID TID>
VornObjects DuplicateSteps<TID>::Clone(const VornObjects& objects) {
  VornObjects clones;
  for (const VornEngine::Ref<VornEngine::Object>& object : objects) {
    auto* sceneObject = dynamic_cast<VornEngine::SceneObject*>(object.Get());
    const bool wasActive = sceneObject && sceneObject->ActiveSelf();
    if (sceneObject) sceneObject->SetActive(false);
    VornEngine::Object* clone = object ? VornEngine::Object::Instantiate(object.Get()) : nullptr;
    if (sceneObject) {
      sceneObject->SetActive(wasActive);
      static_cast<VornEngine::SceneObject*>(clone)->SetActive(wasActive);
    }
    if (clone) clone->SetName(object->Name());
    clones.push_back(clone);
  }
  return clones;
}

template <StoreID TID>
void DuplicateSteps<TID>::Destroy(const VornObjects& clones) {
  for (const VornEngine::Ref<VornEngine::Object>& clone : clones) {
    if (clone) VornEngine::Object::Destroy(clone.Get());
  }
}

template <StoreID TID>
void DuplicateSteps<TID>::AssetsSaved(const ProjectItems& saved) {
  for (std::size_t n = 0; n < m_assets.size() && n < saved.size(); ++n) m_duplicates[m_assets[n]] = saved[n];
}

template <StoreID TID>
ProjectItems DuplicateSteps<TID>::Result() const {
  ProjectItems result;
  for (const ProjectItem::Ptr& duplicate : m_duplicates) {
    if (duplicate) result.push_back(duplicate);
  }
  return result;
}

template class DuplicateSteps<std::int64_t>;
template class DuplicateSteps<Formats::Guid>;

}  // namespace Arbelt::QvSL

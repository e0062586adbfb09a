/*
 * Lists a library's content as a tree of project items and cleans up after it. BuildImportTree
 * makes an item for each library folder and checks the assets against the project's cache, leaving
 * the kind of entry to the caller's makeEntry. A folder that gets no entries stays in the tree
 * until RemoveEmptyFolders is run on it, and DestroyBundleEntry disposes of the objects behind an
 * entry.
 */
#include "project_store/ImportTree.h"

#include <iterator>
#include <utility>
#include <vector>

#include "core/PathHelper.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/Registry.h"
#include "project_store/StoreCommon.h"

namespace Arbelt::QvSL {

template <class TID>
void BuildImportTree(const ProjectItem::Ptr& root, const std::shared_ptr<AssetFolderInfo>& folder,
                     const ImportTreeSource<TID>& source) {
  using Pending = std::vector<std::pair<ProjectItem::Ptr, std::shared_ptr<AssetFolderInfo>>>;
  Pending pending{{root, folder}};
  while (!pending.empty()) {
    auto [target, library] = std::move(pending.back());
    pending.pop_back();
    target->m_name = library->Name();
    Pending children;
    if (const QvCommon::TreeElement::ChildList* folders = library->Children()) {
      for (const auto& child : *folders) {
        auto childFolder = std::dynamic_pointer_cast<AssetFolderInfo>(child);
        if (childFolder) children.emplace_back(target->AddChild(std::make_shared<ProjectItem>()), childFolder);
      }
    }
    // Pushed in reverse so that the first child is popped first and the folders are visited in
    // library order.
    pending.insert(pending.end(), std::make_move_iterator(children.rbegin()), std::make_move_iterator(children.rend()));
    QvCommon::PathHelper::TakenNames given({});
    for (const std::shared_ptr<AssetInfo>& asset : library->Assets) {
      VornEngine::Object* object = asset ? asset->Object.Get() : nullptr;
      if (!object) continue;
      const Formats::Guid typeGuid = source.types.ToGuid(&Reflection::Registry::TypeOfObject(*object));
      const std::optional<TID> id = source.idOf(asset->PersistentID());
      // An asset whose type has no Guid in the map, or whose identifier has no store form, is left
      // out before it can take a name.
      if (typeGuid.IsEmpty() || !id) continue;
      const std::string ext = StoreCommon::ExtensionOf(object);
      ImportCandidate<TID> candidate{.asset = asset,
                                     .object = *object,
                                     .name = QvCommon::PathHelper::GetUniqueName(asset->Name(), ext, given, false),
                                     .ext = ext,
                                     .typeGuid = typeGuid,
                                     .id = *id};
      ProjectItem::Ptr cached;
      if (asset->PrefabParts.empty()) {
        if (source.state.TryGetProjectItemFromCache(*id, cached)) {
          if (cached->GetTypeGuid() == typeGuid) continue;  // the project has the asset already
          candidate.status = ImportStatus::Conflict;
          candidate.name = cached->Name().value_or("");
        }
      } else {
        // A cached part must belong to this template, with the type unchanged. For template 7 with
        // parts 8 and 9, a cache that gives item 7 for part 8 passes, but item 12 for part 9 makes
        // a Conflict. Parts without a store identifier or not cached are passed over.
        for (const PrefabPartInfo& part : asset->PrefabParts) {
          const std::optional<TID> partID = source.idOf(part.PersistentID);
          if (!partID || !source.state.TryGetProjectItemFromCache(*partID, cached)) continue;
          const bool sameAsset = ProjectItem::IsAssetItem(cached.get()) && source.itemID(cached) == *id;
          if (!sameAsset || cached->GetTypeGuid() != typeGuid) {
            candidate.status = ImportStatus::Conflict;
            break;
          }
        }
      }
      ProjectItem::Ptr entry = source.makeEntry(candidate);
      entry->m_name = candidate.name;
      entry->Ext = candidate.ext;
      // Names count once an entry is listed: of two assets named Rock, the second keeps the plain
      // name if the first was skipped.
      given.Add(entry->NameExt());
      target->AddChild(entry);
    }
  }
}

// Either argument may be null. Scene objects and components among the parts are passed over, since
// destroying them here would take pieces out of the object before its own turn.
void DestroyBundleEntry(VornEngine::Object* object, const AssetInfo* asset) {
  if (asset) {
    for (const PrefabPartInfo& part : asset->PrefabParts) {
      VornEngine::Object* subAsset = part.Object.Get();
      if (subAsset && !dynamic_cast<VornEngine::SceneObject*>(subAsset) &&
          !dynamic_cast<VornEngine::Component*>(subAsset)) {
        VornEngine::Object::DestroyImmediate(subAsset);
      }
    }
  }
  if (object) VornEngine::Object::DestroyImmediate(object);
}

// The given item itself stays, even when empty. If it holds A, which holds only an empty B, the
// backward walk visits A first, which drops B, and then the item, which finds A childless and
// drops it.
void RemoveEmptyFolders(const ProjectItem::Ptr& item) {
  if (!item) return;
  // Parents before children here, so walking the list backwards cleans every child before its parent.
  std::vector<ProjectItem::Ptr> folders;
  std::vector<ProjectItem::Ptr> pending{item};
  while (!pending.empty()) {
    ProjectItem::Ptr folder = std::move(pending.back());
    pending.pop_back();
    folders.push_back(folder);
    if (!folder->Children) continue;
    for (const ProjectItem::Ptr& child : *folder->Children) {
      if (child && child->IsFolder()) pending.push_back(child);
    }
  }
  for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
    if (!(*folder)->Children) continue;
    std::vector<ProjectItem::Ptr>& children = *(*folder)->Children;
    // Counting down keeps the indexes still to be visited valid when RemoveChild shortens the
    // list.
    for (std::size_t i = children.size(); i-- > 0;) {
      const ProjectItem::Ptr child = children[i];
      if (child && child->IsFolder() && (!child->Children || child->Children->empty())) (*folder)->RemoveChild(child);
    }
  }
}

template void BuildImportTree<std::int64_t>(const ProjectItem::Ptr&, const std::shared_ptr<AssetFolderInfo>&,
                                            const ImportTreeSource<std::int64_t>&);
template void BuildImportTree<Formats::Guid>(const ProjectItem::Ptr&, const std::shared_ptr<AssetFolderInfo>&,
                                             const ImportTreeSource<Formats::Guid>&);

}  // namespace Arbelt::QvSL

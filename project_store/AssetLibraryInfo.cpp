#include "project_store/AssetLibraryInfo.h"

#include "platform/engine/Exceptions.h"

namespace Arbelt::QvSL {

void AssetLibraryInfo::OnAfterRead() {
  if (!Folders) return;
  for (const auto& folder : *Folders) {
    if (!folder) continue;
    for (const auto& asset : folder->Assets) {
      if (asset) asset->Folder = folder;
    }
  }
}

void AssetLibraryInfo::BuildTree() {
  if (!Folders || Folders->empty()) return;
  const std::vector<std::shared_ptr<AssetFolderInfo>>& folders = *Folders;
  if (!folders[0] || folders[0]->Depth() != -1) {
    throw VornEngine::InvalidOperationException("Unable to build AssetLibraryInfo tree -> root.depth != -1");
  }
  // The folders whose child lists are being filled, innermost last.
  std::vector<QvCommon::TreeElement*> open{folders[0].get()};
  folders[0]->SetChildren(ChildList{});
  std::size_t i = 1;
  while (i < folders.size() && !open.empty()) {
    AssetFolderInfo* folder = folders[i].get();
    if (!folder) {
      ++i;
      continue;
    }
    QvCommon::TreeElement* parent = open.back();
    const int depth = folder->Depth();
    const int parentDepth = parent->Depth();
    if (depth == parentDepth + 1) {
      parent->Children()->push_back(folders[i]);
      ++i;
    } else if (depth == parentDepth + 2) {
      // A subtree under the folder just before it; that one must be in this subtree, or the walk would fill the
      // same folder again without end.
      if (parent->Children()->empty()) {
        throw VornEngine::InvalidOperationException(
            "Unable to build AssetLibraryInfo tree -> folder.depth > parent.depth + 1 with no folder before it");
      }
      QvCommon::TreeElement* previous = parent->Children()->back().get();
      previous->SetChildren(ChildList{});
      open.push_back(previous);
    } else if (depth <= parentDepth) {
      open.pop_back();
    } else {
      throw VornEngine::InvalidOperationException(
          "Unable to build AssetLibraryInfo tree -> folder.depth > parent.depth + 2");
    }
  }
}

bool AssetLibraryInfo::TryGetAssetInfo(VornEngine::Object* object, std::shared_ptr<AssetFolderInfo>& folder,
                                       std::shared_ptr<AssetInfo>& assetInfo) const {
  folder = nullptr;
  assetInfo = nullptr;
  if (!object || !Folders) return false;
  // The flat list holds every folder in depth-first order, so it is searched in the tree's own order without
  // walking the child lists.
  for (const auto& candidate : *Folders) {
    if (!candidate) continue;
    for (const auto& asset : candidate->Assets) {
      if (asset && asset->Object.Get() == object) {
        folder = candidate;
        assetInfo = asset;
        return true;
      }
    }
  }
  return false;
}

bool AssetLibraryInfo::Contains(VornEngine::Object* object) const {
  std::shared_ptr<AssetFolderInfo> folder;
  std::shared_ptr<AssetInfo> assetInfo;
  return TryGetAssetInfo(object, folder, assetInfo);
}

}  // namespace Arbelt::QvSL

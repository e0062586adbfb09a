#pragma once
// An entry of a library: one engine object with its numbered parts. Its tree id is its local id.

#include <memory>
#include <vector>

#include "core/TreeElement.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "project_store/PrefabPartInfo.h"

namespace Arbelt::QvSL {

class AssetFolderInfo;
class AssetLibraryInfo;

class AssetInfo : public QvCommon::TreeElement {
 public:
  using TreeElement::TreeElement;

  int PersistentID() const { return Id(); }

  // Numbers the components and child objects of a scene-object entry, depth first: parts whose object is still
  // there keep their numbers, new ones take the library's next Identity, parts of objects gone are dropped.
  void Sync(AssetLibraryInfo& library);
  // Whether a component or child has no part, or a part no longer sits under the part of its owner.
  bool IsSyncRequired() const;

  // Set by the library's after-read step; weak, as the folder holds the entry.
  std::weak_ptr<AssetFolderInfo> Folder;
  VornEngine::Ref<VornEngine::Object> Object;
  bool IsEnabled = false;
  std::vector<PrefabPartInfo> PrefabParts;
};

}  // namespace Arbelt::QvSL

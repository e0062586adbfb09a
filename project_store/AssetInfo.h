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

class AssetInfo : public QvCommon::TreeElement {
 public:
  using TreeElement::TreeElement;

  int PersistentID() const { return Id(); }

  // Set by the library's after-read step; weak, as the folder holds the entry.
  std::weak_ptr<AssetFolderInfo> Folder;
  VornEngine::Ref<VornEngine::Object> Object;
  bool IsEnabled = false;
  std::vector<PrefabPartInfo> PrefabParts;
};

}  // namespace Arbelt::QvSL

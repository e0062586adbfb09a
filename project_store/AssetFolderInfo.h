#pragma once
// A folder of a library with its entries.

#include <memory>
#include <vector>

#include "core/TreeElement.h"
#include "project_store/AssetInfo.h"

namespace Arbelt::QvSL {

class AssetFolderInfo : public QvCommon::TreeElement {
 public:
  using TreeElement::TreeElement;

  std::vector<std::shared_ptr<AssetInfo>> Assets;
  bool IsEnabled = false;
};

}  // namespace Arbelt::QvSL

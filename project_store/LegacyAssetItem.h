#pragma once
// The asset entry of the older, untyped form, kept so that item records written by earlier versions still load. Its
// identifier lives in the base's m_itemID or m_ItemGUID.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/formats/Guid.h"
#include "project_store/PrefabPart.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::QvSL {

class LegacyAssetItem : public ProjectItem {
 public:
  Formats::Guid TypeGuid;
  std::optional<std::vector<std::shared_ptr<PrefabPart>>> Parts;
  std::optional<std::vector<std::int64_t>> Dependencies;
  // -1: the asset has no custom data.
  std::int64_t CustomDataOffset = -1;
  std::optional<std::vector<Formats::Guid>> DependenciesGuids;
};

}  // namespace Arbelt::QvSL

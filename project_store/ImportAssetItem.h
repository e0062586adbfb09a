#pragma once
// One asset of the import tree built from an asset library; the tree's folders are plain ProjectItems.

#include <cstdint>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/formats/Guid.h"
#include "project_store/ImportStatus.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::QvSL {

// The library's entry for the asset, with the library content.
class AssetInfo;

class ImportAssetItem : public ProjectItem {
 public:
  VornEngine::Ref<VornEngine::Object> Object;
  ImportStatus Status = ImportStatus::None;
  std::shared_ptr<QvSL::AssetInfo> AssetInfo;
  std::int32_t AssetLibraryID = 0;
  Formats::Guid m_typeGuid;
  Bytes m_preview;

  bool IsFolder() const override { return false; }
  Formats::Guid GetTypeGuid() const override { return m_typeGuid; }
  void SetTypeGuid(Formats::Guid guid) override { m_typeGuid = guid; }
  const Bytes& GetPreview() const override { return m_preview; }
  // Stores the bytes and raises PreviewDataChanged every time, also for the same bytes.
  void SetPreview(Bytes bytes) override {
    m_preview = std::move(bytes);
    RaisePreviewDataChanged();
  }
};

}  // namespace Arbelt::QvSL

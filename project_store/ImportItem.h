#pragma once
// An asset being imported by the callback-form store, with the engine object it stands for.

#include <cstdint>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "project_store/AssetItem.h"
#include "project_store/ImportStatus.h"

namespace Arbelt::QvSL {

class AssetInfo;

class ImportItem : public AssetItem<std::int64_t> {
 public:
  VornEngine::Ref<VornEngine::Object> Object;
  ImportStatus Status = ImportStatus::None;
  // The library's entry: a bundle made its parts' assets with the object, and they go with it.
  std::shared_ptr<QvSL::AssetInfo> AssetInfo;

  // An entry keeps its template parts whole (names, type Guids, parents), an asset's file only their identifiers.
  PartList Parts() const override { return m_parts; }
  void SetParts(const PartList& parts) override { m_parts = parts; }

 private:
  PartList m_parts;
};

}  // namespace Arbelt::QvSL

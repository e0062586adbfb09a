#pragma once
// An asset being imported by the callback-form store, with the engine object it stands for.

#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "project_store/AssetItem.h"
#include "project_store/ImportStatus.h"

namespace Arbelt::QvSL {

class ImportItem : public AssetItem<std::int64_t> {
 public:
  VornEngine::Ref<VornEngine::Object> Object;
  ImportStatus Status = ImportStatus::None;
};

}  // namespace Arbelt::QvSL

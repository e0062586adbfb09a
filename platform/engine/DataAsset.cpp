/*
 * Makes a data asset by looking up its type, running the factory, naming the result and enabling
 * it.
 */
#include "platform/engine/DataAsset.h"

#include "platform/engine/Engine.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/ObjectWorld.h"

namespace VornEngine {

DataAsset* DataAsset::Create(std::type_index type) {
  const EngineTypeInfo& info = EngineTypeTable::Get(type);
  if (!info.isDataAsset || !info.factory) {
    throw InvalidOperationException("'" + info.fullName + "' is not a data asset type that can be made.");
  }
  std::unique_ptr<Object> made = info.factory();
  // The isDataAsset check above is what justifies this unchecked downcast.
  auto* asset = static_cast<DataAsset*>(made.release());
  asset->SetName(info.ShortName());
  // Ownership passes to the world before OnEnable runs; the returned pointer does not own the
  // asset.
  Engine::Current().World().Adopt(std::unique_ptr<DataAsset>(asset));
  asset->OnEnable();
  return asset;
}

}  // namespace VornEngine

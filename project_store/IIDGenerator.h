#pragma once
// The source of new asset identifiers.

#include <cstdint>
#include <vector>

#include "platform/engine/CancellationToken.h"
#include "platform/engine/Task.h"
#include "project_store/AssetItem.h"

namespace Arbelt::QvSL {

template <StoreID TID>
class IIDGenerator {
 public:
  virtual ~IIDGenerator() = default;
  // `count` new identifiers.
  virtual VornEngine::Task<std::vector<TID>> GenerateAsync(int count, VornEngine::CancellationToken ct) = 0;
};

}  // namespace Arbelt::QvSL

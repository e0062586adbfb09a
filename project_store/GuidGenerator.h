#pragma once
// The Guid store's identifier source: fresh random Guids, in the frame after the call.

#include "platform/formats/Guid.h"
#include "project_store/IIDGenerator.h"

namespace Arbelt::QvSL {

class GuidGenerator final : public IIDGenerator<Formats::Guid> {
 public:
  // Yields once, then checks the token; a negative count fails the task with ArgumentOutOfRangeException.
  VornEngine::Task<std::vector<Formats::Guid>> GenerateAsync(int count, VornEngine::CancellationToken ct) override;
};

}  // namespace Arbelt::QvSL

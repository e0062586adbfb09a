#pragma once
// The identifier source of a store keyed by CustomID: fresh random identifiers, in the frame after the call (the
// Guid store's source underneath).

#include <vector>

#include "platform/engine/CancellationToken.h"
#include "platform/engine/Task.h"
#include "project_store/IIDGenerator.h"
#include "samples/persistence/CustomID.h"

namespace Arbelt::QvSL {

class CustomIDGenerator final : public IIDGenerator<Demo::CustomID> {
 public:
  // Yields once, then fails cancelled when the token asks, else gives exactly `count` identifiers; a negative
  // count fails with ArgumentOutOfRangeException.
  VornEngine::Task<std::vector<Demo::CustomID>> GenerateAsync(int count, VornEngine::CancellationToken ct) override;
};

}  // namespace Arbelt::QvSL

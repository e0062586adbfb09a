/*
 * Produces a batch of random Guids in one go, one frame after the request.
 */
#include "project_store/GuidGenerator.h"

#include "platform/engine/Dispatcher.h"
#include "platform/engine/Exceptions.h"

namespace Arbelt::QvSL {

VornEngine::Task<std::vector<Formats::Guid>> GuidGenerator::GenerateAsync(int count,
                                                                          VornEngine::CancellationToken ct) {
  // Checked first because the cast to size_t below would turn -1 into an enormous reservation.
  if (count < 0) throw VornEngine::ArgumentOutOfRangeException("The count cannot be negative.", "count");
  co_await VornEngine::Dispatcher::Yield();
  ct.ThrowIfCancellationRequested();
  std::vector<Formats::Guid> ids;
  ids.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) ids.push_back(Formats::Guid::NewGuid());
  co_return ids;
}

}  // namespace Arbelt::QvSL

/*
 * Wraps each Guid from the Guid store's generator in a CustomID, keeping count and order.
 */
#include "samples/persistence/CustomIDGenerator.h"

#include "project_store/GuidGenerator.h"

namespace Arbelt::QvSL {

VornEngine::Task<std::vector<Demo::CustomID>> CustomIDGenerator::GenerateAsync(int count,
                                                                              VornEngine::CancellationToken ct) {
  GuidGenerator guids;
  // Cancellation and a bad count surface at this await, so the conversion below runs only on a
  // complete list.
  const std::vector<Formats::Guid> fresh = co_await guids.GenerateAsync(count, std::move(ct));
  std::vector<Demo::CustomID> ids;
  ids.reserve(fresh.size());
  for (const Formats::Guid& guid : fresh) ids.push_back(Demo::CustomID{guid});
  co_return ids;
}

}  // namespace Arbelt::QvSL

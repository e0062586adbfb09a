#include "platform/engine/FreedBlocks.h"

#include <cstdlib>

namespace VornEngine {

void GatherFreedBlocks() {
  // Larger than the sizes the allocator keeps per thread and keeps aside (about a kilobyte), smaller than those it
  // maps on their own; volatile, so that the request is not dropped as unused.
  constexpr std::size_t kLargeRequest = 4096;
  void* volatile block = std::malloc(kLargeRequest);
  std::free(block);
}

}  // namespace VornEngine

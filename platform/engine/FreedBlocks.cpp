#include "platform/engine/FreedBlocks.h"

#include <cstdlib>

#include <malloc.h>

namespace VornEngine {

void GatherFreedBlocks() {
  // Larger than the sizes the allocator keeps per thread and keeps aside (about a kilobyte), smaller than those it
  // maps on their own; volatile, so that the request is not dropped as unused.
  constexpr std::size_t kLargeRequest = 4096;
  void* volatile block = std::malloc(kLargeRequest);
  std::free(block);
}

void KeepFreedMemory() {
  constexpr int kKeptTop = 256 << 20;
  constexpr int kLargestFromHeap = 32 << 20;
  mallopt(M_TRIM_THRESHOLD, kKeptTop);
  mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
}

}  // namespace VornEngine

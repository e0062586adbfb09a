#include "platform/engine/ReturnedPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace VornEngine {

void ReturnPages(void* data, std::size_t bytes) {
  static const std::uintptr_t kPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + kPage - 1) / kPage * kPage;
  const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + bytes) / kPage * kPage;
  // Advice only: a page not given back stays the block's and goes with its free.
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

}  // namespace VornEngine

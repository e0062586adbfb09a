#include "platform/engine/SystemInfo.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>

namespace VornEngine {

namespace {

struct PageCounts {
  std::int64_t reserved = 0;  // total program size
  std::int64_t resident = 0;
};

PageCounts ReadStatm() {
  PageCounts pages;
  std::ifstream statm("/proc/self/statm");
  if (!(statm >> pages.reserved >> pages.resident)) return {};
  return pages;
}

std::int64_t PageSize() { return std::max<long>(::sysconf(_SC_PAGESIZE), 0); }

}  // namespace

int SystemInfo::ProcessorCount() { return std::max(1u, std::thread::hardware_concurrency()); }

std::int64_t SystemInfo::ProcessMemoryUsed() { return ReadStatm().resident * PageSize(); }

std::int64_t SystemInfo::ProcessMemoryReserved() { return ReadStatm().reserved * PageSize(); }

}  // namespace VornEngine

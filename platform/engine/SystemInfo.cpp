/*
 * Reports on the processor, the process's memory and the graphics device. Processor and memory
 * figures are asked for at each call, while the graphics facts sit in one shared record that holds
 * defaults until the setters replace them.
 */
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

struct GraphicsFacts {
  int maxTextureSize = 16384;
  std::string deviceName = "Recording";
  int memoryMegabytes = 1024;
};

GraphicsFacts& Graphics() {
  static GraphicsFacts facts;
  return facts;
}

PageCounts ReadStatm() {
  PageCounts pages;
  std::ifstream statm("/proc/self/statm");
  // Both fields count pages, so callers multiply by the page size: 2560 pages of 4096 bytes are
  // 10485760 bytes. If either field fails to read, both come back as zero.
  if (!(statm >> pages.reserved >> pages.resident)) return {};
  return pages;
}

// sysconf answers -1 on failure; raised to 0, it makes the memory figures zero instead of
// negative.
std::int64_t PageSize() { return std::max<long>(::sysconf(_SC_PAGESIZE), 0); }

}  // namespace

// hardware_concurrency may answer 0 when the count is unknown.
int SystemInfo::ProcessorCount() { return std::max(1u, std::thread::hardware_concurrency()); }

std::int64_t SystemInfo::ProcessMemoryUsed() { return ReadStatm().resident * PageSize(); }

std::int64_t SystemInfo::ProcessMemoryReserved() { return ReadStatm().reserved * PageSize(); }

int SystemInfo::MaxTextureSize() { return Graphics().maxTextureSize; }
void SystemInfo::SetMaxTextureSize(int pixels) { Graphics().maxTextureSize = pixels; }
const std::string& SystemInfo::GraphicsDeviceName() { return Graphics().deviceName; }
void SystemInfo::SetGraphicsDeviceName(std::string name) { Graphics().deviceName = std::move(name); }
int SystemInfo::GraphicsMemorySize() { return Graphics().memoryMegabytes; }
void SystemInfo::SetGraphicsMemorySize(int megabytes) { Graphics().memoryMegabytes = megabytes; }

bool SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat format) {
  // Depth-only colour targets are not offered; depth comes with a colour target's depth bits.
  return format != RenderTextureFormat::Depth;
}

void SystemInfo::ResetGraphicsForTests() { Graphics() = GraphicsFacts{}; }

}  // namespace VornEngine

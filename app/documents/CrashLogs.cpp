/*
 * Pairs each log's path with its creation time, sorts the pairs in descending order and hands back
 * the paths alone. A log whose time cannot be read is left out without losing the rest.
 */
#include "app/documents/CrashLogs.h"

#include <algorithm>
#include <utility>

#include "platform/device/Files.h"

namespace Tavrin::CrashLogs {

std::vector<std::string> NewestFirst(const std::string& folder) {
  std::vector<std::pair<Device::Files::Clock::time_point, std::string>> dated;
  try {
    for (std::string& path : Device::Files::GetFiles(folder, "*.log")) {
      try {
        // std::move only casts here; the pair takes the string after the time has been read from
        // it.
        dated.emplace_back(Device::Files::GetCreationTimeUtc(path), std::move(path));
      } catch (const std::exception&) {
        // Gone since the listing.
      }
    }
  } catch (const std::exception&) {
    return {};
  }
  std::sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) { return a > b; });
  std::vector<std::string> paths;
  paths.reserve(dated.size());
  for (auto& entry : dated) paths.push_back(std::move(entry.second));
  return paths;
}

}  // namespace Tavrin::CrashLogs

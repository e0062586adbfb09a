#pragma once
// The crash logs of a folder as the reporter trims them and the viewer pages them.

#include <string>
#include <vector>

namespace Tavrin::CrashLogs {

// The folder's "*.log" files, newest first by creation time (ties by name, later first); empty when the folder
// cannot be listed.
std::vector<std::string> NewestFirst(const std::string& folder);

}  // namespace Tavrin::CrashLogs

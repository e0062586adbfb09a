#include "platform/device/DesktopShareSheet.h"

#include <algorithm>
#include <vector>

#include "platform/device/Files.h"
#include "platform/device/ProcessLauncher.h"
#include "platform/engine/Debug.h"

namespace Device {

void DesktopShareSheet::Share(const ShareRequest& request) {
  std::vector<std::string> shared, folders;
  for (const std::string& file : request.Files) {
    // Absolute, so the opener cannot take the folder for an option.
    const std::string path = Files::GetFullPath(file);
    if (!Files::FileExists(path)) {
      VornEngine::Debug::LogErrorFormat("Cannot share {0}: the file does not exist.", path);
      continue;
    }
    shared.push_back(path);
    const std::string folder = Files::GetDirectoryName(path).value_or("/");
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  if (shared.empty()) {
    if (request.Text.empty()) return;
    if (m_setClipboard) m_setClipboard(request.Text);
    VornEngine::Debug::LogFormat("Shared text as {0}", request.Mime);
    return;
  }
  std::string clipboard;
  for (const std::string& path : shared) clipboard += (clipboard.empty() ? "" : "\n") + path;
  if (m_setClipboard) m_setClipboard(clipboard);
  // The folders open only where the desktop has an opener; without one the paths on the clipboard and the log say
  // where the files are, and the log says why no folder opened.
  if (ProcessLauncher::FindOnPath("xdg-open")) {
    for (const std::string& folder : folders) ProcessLauncher::Start({"xdg-open", folder}, false, nullptr);
  } else {
    VornEngine::Debug::LogWarning(
        "No folder opener (xdg-open) on this desktop: the shared paths are on the clipboard.");
  }
  for (const std::string& path : shared) VornEngine::Debug::LogFormat("Shared {0} as {1}", path, request.Mime);
}

}  // namespace Device

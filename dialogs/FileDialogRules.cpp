#include "dialogs/FileDialogRules.h"

#include <optional>

#include "platform/device/Files.h"

namespace Arbelt::DaRevadi {

using Files = ::Device::Files;

namespace {

bool HasSeparator(const std::string& path) { return path.find_first_of("/\\") != std::string::npos; }

// A new file: its folder exists and it is no folder itself.
bool IsNewFileInFolder(const std::string& path) {
  const std::optional<std::string> parent = Files::GetDirectoryName(path);
  return parent && Files::DirectoryExists(*parent) && !Files::DirectoryExists(path);
}

}  // namespace

std::string FileDialogRules::InFolder(const std::string& folder, const std::string& path) {
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) return folder + path;
  return folder + "/" + path;
}

bool FileDialogRules::IsSavePath(const std::string& path) {
  if (path.empty()) return false;
  return Files::FileExists(path) || IsNewFileInFolder(path) || !HasSeparator(path);
}

FileDialogRules::Acceptance FileDialogRules::Accept(FileDialogMode mode, const std::string& currentDir,
                                                    const std::string& path, const FolderConfinement& root) {
  Acceptance acceptance{Outcome::None, Files::IsPathRooted(path) ? path : InFolder(currentDir, path)};
  const std::string& full = acceptance.path;
  if (!root.Contains(full)) {
    acceptance.outcome = Outcome::Outside;
    return acceptance;
  }
  switch (mode) {
    case FileDialogMode::OpenFile:
      if (Files::FileExists(full)) acceptance.outcome = Outcome::Accepted;
      break;
    case FileDialogMode::OpenFolder:
      if (Files::FileExists(full) || Files::DirectoryExists(full)) acceptance.outcome = Outcome::Accepted;
      break;
    case FileDialogMode::Save:
      if (Files::FileExists(full)) {
        acceptance.outcome = Outcome::AskOverwrite;
      } else if (!Files::DirectoryExists(full)) {
        acceptance.outcome = Outcome::Accepted;
      }
      break;
  }
  return acceptance;
}

}  // namespace Arbelt::DaRevadi

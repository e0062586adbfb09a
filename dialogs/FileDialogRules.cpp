/*
 * Decides what the file dialogs do with a path and asks before a save overwrites a file. Accept
 * makes the path full, checks it against the root and only then looks at the disk as the mode
 * requires. It just returns an outcome; acting on it, including calling AskOverwrite, is left to
 * the caller. IsSavePath is a separate test of the path as typed and knows neither the current
 * folder nor the root.
 */
#include "dialogs/FileDialogRules.h"

#include <algorithm>
#include <optional>

#include "core/ILocalization.h"
#include "core/IOC.h"
#include "editor_shell/IWindowManager.h"
#include "platform/device/Files.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::DaRevadi {

using Files = ::Device::Files;

namespace {

bool HasSeparator(const std::string& path) { return path.find_first_of("/\\") != std::string::npos; }

// A new file: its folder exists and it is no folder itself.
bool IsNewFileInFolder(const std::string& path) {
  const std::optional<std::string> parent = Files::GetDirectoryName(path);
  return parent && Files::DirectoryExists(*parent) && !Files::DirectoryExists(path);
}

// A file the dialog reports is later named in the project store, which takes only names a user could type back.
bool IsSoundName(const std::string& path) { return !QvSL::ProjectItem::CheckUserName(Files::GetFileName(path)); }

}  // namespace

std::string FileDialogRules::InFolder(const std::string& folder, const std::string& path) {
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) return folder + path;
  return folder + "/" + path;
}

bool FileDialogRules::IsSoundPath(const std::string& path) {
  // Read as unsigned: where char is signed, the bytes of UTF-8 text from 0x80 up would be negative
  // and count as control characters.
  return !path.empty() && std::none_of(path.begin(), path.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

bool FileDialogRules::IsSavePath(const std::string& path) {
  if (!IsSoundPath(path) || !IsSoundName(path)) return false;
  // A bare name such as "a.txt" passes once it is sound, whatever is on disk; "sub/a.txt" must be
  // a file already or have an existing folder "sub".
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
      // With the folder "/p", "a.txt" has become "/p/a.txt": an existing file asks, a folder stays
      // None, and a new name is accepted only if sound. An existing file's name is not tested.
      if (Files::FileExists(full)) {
        acceptance.outcome = Outcome::AskOverwrite;
      } else if (!Files::DirectoryExists(full) && IsSoundName(full)) {
        acceptance.outcome = Outcome::Accepted;
      }
      break;
  }
  return acceptance;
}

void FileDialogRules::AskOverwrite(const QvCommon::ILocalization* localization, std::function<void()> overwrite) {
  auto* windows = QvCommon::IOC::Resolve<QvCommon::IWindowManager>();
  if (!windows) return;
  const auto text = [localization](const char* id) {
    return localization ? localization->GetString(id).value_or(std::string()) : std::string();
  };
  // The OK callback owns overwrite, so whatever that captures must live until the user answers. A
  // missing localization or text gives an empty string.
  windows->Confirmation(
      text("ID_DaRevadi_SaveFileDialog_SaveAsConfirmationHeader"), text("ID_DaRevadi_SaveFileDialog_SaveAsConfirmation"),
      [overwrite = std::move(overwrite)](UIControls::Dialog*, UIControls::DialogCancelArgs&) { overwrite(); },
      [](UIControls::Dialog*, UIControls::DialogCancelArgs&) {}, "OK", "Cancel");
}

}  // namespace Arbelt::DaRevadi

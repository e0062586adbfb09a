#pragma once
// What the open-file and save-file dialogs take from what the user typed or double-clicked, shared by the dialogs'
// window and view-model forms so that both accept exactly the same paths.

#include <functional>
#include <string>

#include "dialogs/FolderConfinement.h"

namespace Arbelt::QvCommon {
class ILocalization;
}

namespace Arbelt::DaRevadi {

enum class FileDialogMode { OpenFile, OpenFolder, Save };

class FileDialogRules {
 public:
  enum class Outcome {
    // Nothing is taken: the dialog stays as it is.
    None,
    // The path is taken; the dialog closes with OK.
    Accepted,
    // The path names an existing file a save would overwrite: taken only once the user agreed.
    AskOverwrite,
    // The path lies outside the folder the dialog's browser was opened on: never taken.
    Outside,
  };
  struct Acceptance {
    Outcome outcome = Outcome::None;
    // The path the dialog reports: a relative one joined to the folder.
    std::string path;
  };

  // A relative path inside the folder, joined with this system's separator unless the folder already ends with one.
  static std::string InFolder(const std::string& folder, const std::string& path);
  // Not empty, and no NUL or other control character: what a save considers at all.
  static bool IsSoundPath(const std::string& path);
  // Whether a save takes the path as it stands (its OK reads "Save"): a sound path whose file name the project
  // store would take as a typed name, naming an existing file, a new file in an existing folder, or a bare name;
  // anything else is a folder to open first.
  static bool IsSavePath(const std::string& path);
  // What taking the path leads to in the mode: an open takes an existing file (or folder, choosing folders); a save
  // takes a new file with a sound name, asks before an existing one and takes no folder; nothing outside the root
  // is taken.
  static Acceptance Accept(FileDialogMode mode, const std::string& currentDir, const std::string& path,
                           const FolderConfinement& root);
  // A save that would overwrite asks the window manager's confirmation first (its OK runs overwrite, its Cancel
  // nothing); without a window manager nobody can be asked, so nothing is overwritten.
  static void AskOverwrite(const QvCommon::ILocalization* localization, std::function<void()> overwrite);
};

}  // namespace Arbelt::DaRevadi

#pragma once
// The desktop's file dialog: zenity, else kdialog, started through ProcessLauncher. Without either program, or
// without a display, it warns once per run and answers as if the user had dismissed it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Device {

class DialogProgram {
 public:
  struct Filter {
    std::string Name;
    std::vector<std::string> Patterns;  // "*.obj"
  };
  // Runs on a worker thread once the dialog closed, or on the main thread a frame later when there is no dialog:
  // never inline, and never assume the main thread.
  using Callback = std::function<void(const std::optional<std::string>& path)>;

  // Why no dialog can be shown here ("no file chooser (zenity or kdialog) is installed", "there is no display for a
  // file chooser"), or none where one can: the caller tells the user rather than wait for an answer that is a dismissal.
  static std::optional<std::string> Unavailable();
  // Asks for one existing file; the answer is its absolute path, or none when dismissed.
  static void OpenFile(const std::string& title, const std::vector<Filter>& filters, Callback callback);
  // "*.obj *.OBJ": both cases, as the dialogs match case-sensitively.
  static std::vector<std::string> BothCasePatterns(const std::string& extension);
};

}  // namespace Device

#pragma once
// The open-file dialog's window: chooses an existing file of the allowed extensions, or with SelectDirectory an
// existing folder; a typed folder is entered while files are chosen. Registered as the fallback IOpenFileDialog
// while it exists.

#include <optional>
#include <string>

#include "dialogs/base/IOpenFileDialog.h"
#include "editor_shell/dialog_windows/FileDialogWindow.h"

namespace Arbelt::DaRevadi {

class OpenFileDialog : public FileDialogWindow, public IOpenFileDialog {
 public:
  bool m_selectDirectory = false;
  std::string m_chosenPath;

  std::optional<std::vector<std::string>> Extensions() const override { return FileDialogWindow::Extensions(); }
  void SetExtensions(std::optional<std::vector<std::string>> extensions) override {
    FileDialogWindow::SetExtensions(std::move(extensions));
  }
  std::string Path() const override { return m_chosenPath; }
  bool SelectDirectory() const override { return m_selectDirectory; }
  // The browser shows files exactly while folders are not being chosen.
  void SetSelectDirectory(bool value) override;
  // The browser's folder; empty without a browser.
  std::string CurrentDir() const override;
  void SetCurrentDir(const std::string& folder) override;

 protected:
  void AwakeOverride() override;
  void OnDestroyOverride() override;
  void OnFirstFrame() override;
  void OnOk() override;
  void OnDoubleClick(const std::string& path) override;

 private:
  void TryAccept(const std::string& path);
};

}  // namespace Arbelt::DaRevadi

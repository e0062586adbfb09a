#pragma once
// The save-file dialog's window: a typed name or path is accepted as the file to save to, an existing file only
// after the overwrite question; a typed folder is entered instead. OK reads "Save" or "Open" as the typed path
// would act. Registered as the fallback ISaveFileDialog while it exists. It writes nothing itself.

#include <optional>
#include <string>

#include "dialogs/base/ISaveFileDialog.h"
#include "editor_shell/dialog_windows/FileDialogWindow.h"

namespace Arbelt::DaRevadi {

class SaveFileDialog : public FileDialogWindow, public ISaveFileDialog {
 public:
  std::string m_path;

  std::optional<std::vector<std::string>> Extensions() const override { return FileDialogWindow::Extensions(); }
  void SetExtensions(std::optional<std::vector<std::string>> extensions) override {
    FileDialogWindow::SetExtensions(std::move(extensions));
  }
  std::string Path() const override { return m_path; }
  void SetPath(const std::string& path) override { m_path = path; }

 protected:
  void AwakeOverride() override;
  void OnDestroyOverride() override;
  void OnFirstFrame() override;
  void OnOk() override;
  void OnDoubleClick(const std::string& path) override { TryAccept(path); }

 private:
  void TryAccept(const std::string& path);
  void OnPathChanged(const std::string& path);
  void OnSelectionChanged(const std::optional<std::string>& path);
  void ShowOkText(bool save);
};

}  // namespace Arbelt::DaRevadi

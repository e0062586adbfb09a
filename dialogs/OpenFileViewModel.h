#pragma once
// The open-file dialog's view model: chooses an existing file of the allowed extensions, or with SelectDirectory an
// existing folder. OK on a typed path that names no file (choosing files) announces "CurrentDir", so the browser
// acts on its input: enters a typed folder, goes up, or restores the input. The fallback IOpenFileDialog while it
// exists.

#include <optional>
#include <string>
#include <vector>

#include "dialogs/FileDialogViewModel.h"
#include "dialogs/base/IOpenFileDialog.h"

namespace Arbelt::DaRevadi::ViewModels {

class OpenFileViewModel : public FileDialogViewModel, public IOpenFileDialog {
 public:
  // ---- The contract and the bindable members ----
  std::optional<std::vector<std::string>> Extensions() const override { return AllowedExtensions(); }
  void SetExtensions(std::optional<std::vector<std::string>> extensions) override {
    SetAllowedExtensions(std::move(extensions));
  }
  // The typed or chosen path, unannounced; the accepted one once the dialog closed with OK.
  std::string Path() const override { return m_path; }
  void SetPath(const std::string& path) { m_path = path; }
  bool SelectDirectory() const override { return m_selectDirectory; }
  // Announced as "SelectDirectory" on a change.
  void SetSelectDirectory(bool value) override;
  std::string CurrentDir() const override { return m_currentDir; }
  // Announced as "CurrentDir" when it differs.
  void SetCurrentDir(const std::string& folder) override;
  // The browser's double click, after Path became the clicked path: taken only while files are chosen.
  void OnFileBrowserDoubleClick();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnOkPressed() override;

 private:
  void TryAccept();

  std::string m_path;
  bool m_selectDirectory = false;
};

}  // namespace Arbelt::DaRevadi::ViewModels

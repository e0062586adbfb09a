#pragma once
// The save-file dialog's view model: a typed name or path is taken as the file to save to, an existing file only
// after the overwrite question; a rooted path naming a folder (or with a missing folder) is handed to the browser
// as "CurrentDir" instead. OK reads "Save" or "Open" as the path would act. It writes nothing itself. The fallback
// ISaveFileDialog while it exists.

#include <optional>
#include <string>
#include <vector>

#include "dialogs/FileDialogViewModel.h"
#include "dialogs/base/ISaveFileDialog.h"

namespace Arbelt::DaRevadi::ViewModels {

class SaveFileViewModel : public FileDialogViewModel, public ISaveFileDialog {
 public:
  // ---- The contract and the bindable members ----
  std::optional<std::vector<std::string>> Extensions() const override { return AllowedExtensions(); }
  void SetExtensions(std::optional<std::vector<std::string>> extensions) override {
    SetAllowedExtensions(std::move(extensions));
  }
  std::string Path() const override { return m_path; }
  // Another path updates OK's caption.
  void SetPath(const std::string& path) override;
  // A plain store: the browser's folder as the view reports it.
  const std::string& CurrentDir() const { return m_currentDir; }
  void SetCurrentDir(const std::string& folder) { m_currentDir = folder; }
  // The browser's double click, after Path became the clicked path.
  void OnFileBrowserDoubleClick() { TryAccept(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFirstFrame() override;
  void OnOkPressed() override;

 private:
  void TryAccept();
  void ShowOkText();

  std::string m_path;
};

}  // namespace Arbelt::DaRevadi::ViewModels

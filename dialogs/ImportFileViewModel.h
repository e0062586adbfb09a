#pragma once
// The import-file dialog's view model: the importer model's extensions and icons for the browser, OK "Import" while
// the path names an existing file (else "Open", and the browser opens what its input holds: a folder is entered),
// and the import of that file, which closes the frame with no result once it ended. A failed import is told to the
// user and the dialog stays.

#include <memory>
#include <string>
#include <vector>

#include "dialogs/DialogViewModel.h"
#include "dialogs/FileIcon.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Task.h"
#include "view_models/ViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {

class ImportFileViewModel : public ViewModel {
 public:
  // Made on the first read.
  std::shared_ptr<DialogViewModel> ParentDialog() const;
  const std::vector<std::string>& Extensions() const { return m_extensions; }
  // Another list is announced as "Extensions".
  void SetExtensions(std::vector<std::string> extensions);
  const std::vector<FileIcon>& Icons() const { return m_icons; }
  // Another list is announced as "Icons".
  void SetIcons(std::vector<FileIcon> icons);
  const std::string& Path() const { return m_path; }
  // Unannounced; a changed path sets OK's caption.
  void SetPath(const std::string& path);
  // The browser's double click, after Path became the clicked path.
  virtual void OnFileBrowserDoubleClick();

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  VornEngine::Task<> Import();
  std::string Text(const char* id, const char* fallback) const;

  mutable std::shared_ptr<DialogViewModel> m_parentDialog;
  std::vector<std::string> m_extensions;
  std::vector<FileIcon> m_icons;
  std::string m_path;
  VornEngine::Connection m_ok;
};

}  // namespace Arbelt::DaRevadi::ViewModels

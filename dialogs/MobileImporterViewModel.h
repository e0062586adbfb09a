#pragma once
// The import-from-address dialog's view model: the user types a web address or a file path and it is imported into
// the project window's folder. OK ("Import") is interactable exactly while the path is not empty; the dialog closes
// as the import starts, which goes on under the editor's busy flag. An address is downloaded by the web download
// rule (http and https only, within its limits) into a folder of its own under the app's data folder, removed
// afterwards; a plain path is taken only inside the app's data folder. A failure is told in a message box and
// passed on.

#include <memory>
#include <string>
#include <vector>

#include "dialogs/DialogViewModel.h"
#include "dialogs/FileIcon.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Task.h"
#include "view_models/ViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {

class MobileImporterViewModel : public ViewModel {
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
  // A changed path is announced as "Path" and sets whether OK is interactable.
  void SetPath(const std::string& path);
  bool IsPathValid() const { return !m_path.empty(); }

  // The extension an import of the address or path uses: from the last dot of the last segment of its path (an
  // address's query and fragment left out), lower-cased with the dot; ".gltf" when it has none.
  static std::string ExtensionOf(const std::string& address);
  // The import's task: it fails with the import's failure, after the message box told it.
  VornEngine::Task<> Import();

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  std::string Text(const char* id, const char* fallback) const;

  mutable std::shared_ptr<DialogViewModel> m_parentDialog;
  std::vector<std::string> m_extensions;
  std::vector<FileIcon> m_icons;
  std::string m_path;
  VornEngine::Connection m_ok;
};

}  // namespace Arbelt::DaRevadi::ViewModels

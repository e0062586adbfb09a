#pragma once
// What the open-file and save-file view models share: the dialog frame they drive (OK "Open", Cancel "Cancel"), the
// allowed extensions and the folder the browser shows, taking a path through the file dialogs' accept rule against
// the root of the browser below them, and closing with OK once a path is accepted. Every OK press keeps the frame
// open unless a path is accepted.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DialogViewModel.h"
#include "dialogs/FileDialogRules.h"
#include "platform/engine/Connection.h"
#include "view_models/ViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {

class FileDialogViewModel : public ViewModel {
 public:
  using Extensions = std::optional<std::vector<std::string>>;

  // Made on the first read.
  std::shared_ptr<DialogViewModel> ParentDialog() const;
  const Extensions& AllowedExtensions() const { return m_extensions; }
  // Another list is stored and announced as "Extensions".
  void SetAllowedExtensions(Extensions extensions);
  const std::string& Folder() const { return m_currentDir; }

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
  // The frame's OK: the press is already kept from closing the frame.
  virtual void OnOkPressed() = 0;
  // The accept rule in the mode, against the folder and the browser's root; a path outside the root is told to the
  // user and comes back as Outside.
  FileDialogRules::Acceptance Accept(FileDialogMode mode, const std::string& path) const;
  // Stops listening to OK and closes the frame with OK, so a path is accepted once.
  void CloseAccepted();
  std::string Text(const char* id, const char* fallback) const;

  std::string m_currentDir;

 private:
  mutable std::shared_ptr<DialogViewModel> m_parentDialog;
  Extensions m_extensions = std::vector<std::string>{};
  VornEngine::Connection m_ok;
};

}  // namespace Arbelt::DaRevadi::ViewModels

/*
 * Connects a file dialog's view model to its frame and to the browser below it. The first frame
 * sets up the buttons and subscribes to OK; each press is cancelled first and then handed to
 * OnOkPressed, so an accepted path closes the frame through CloseAccepted, not through the press
 * itself.
 */
#include "dialogs/FileDialogViewModel.h"

#include "core/ILocalizationExt.h"
#include "dialogs/FileBrowser.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi::ViewModels {

std::shared_ptr<DialogViewModel> FileDialogViewModel::ParentDialog() const {
  // Callers share the one frame made here; once OnDestroy has dropped it, another call would make
  // a new one.
  if (!m_parentDialog) m_parentDialog = std::make_shared<DialogViewModel>();
  return m_parentDialog;
}

void FileDialogViewModel::SetAllowedExtensions(Extensions extensions) {
  // No list and an empty list compare as different, so a change from one to the other is
  // announced.
  if (extensions == m_extensions) return;
  m_extensions = std::move(extensions);
  RaisePropertyChanged("Extensions");
}

void FileDialogViewModel::OnFirstFrame() {
  const std::shared_ptr<DialogViewModel> dialog = ParentDialog();
  auto settings = std::make_shared<DialogViewModel::Settings>();
  settings->OkText = Text("ID_DaRevadi_SaveFileDialog_Btn_Open", "Open");
  settings->CancelText = Text("ID_DaRevadi_SaveFileDialog_Btn_Cancel", "Cancel");
  settings->IsOkVisible = true;
  settings->IsCancelVisible = true;
  dialog->SetDialogSettings(std::move(settings));
  m_ok = dialog->Ok.Subscribe([this](DialogViewModel*, DialogViewModel::CancelEventArgs& args) {
    args.Cancel = true;
    OnOkPressed();
  });
}

void FileDialogViewModel::OnDestroy() {
  m_ok.Disconnect();
  m_parentDialog.reset();
  ViewModel::OnDestroy();
}

FileDialogRules::Acceptance FileDialogViewModel::Accept(FileDialogMode mode, const std::string& path) const {
  // The browser this dialog drives sits below it and holds the root; without one the browser's default root counts.
  const FileBrowser* browser = SceneObject()->GetComponentInChildren<FileBrowser>(true);
  // A named object because the rule takes the root by reference; it holds the data folder only
  // when there is no browser.
  const FolderConfinement fallback = browser ? FolderConfinement() : FolderConfinement(VornEngine::Application::DataFolder());
  FileDialogRules::Acceptance acceptance =
      FileDialogRules::Accept(mode, m_currentDir, path, browser ? browser->Confinement() : fallback);
  if (acceptance.outcome == FileDialogRules::Outcome::Outside && browser) browser->TellOutsideRoot();
  return acceptance;
}

void FileDialogViewModel::CloseAccepted() {
  // The handler cancels each OK it hears: still connected, it would cancel one raised by Close and
  // run OnOkPressed again.
  m_ok.Disconnect();
  ParentDialog()->Close(true);
}

std::string FileDialogViewModel::Text(const char* id, const char* fallback) const {
  return QvCommon::ILocalizationExt::GetString(Localization(), id, std::string(fallback));
}

}  // namespace Arbelt::DaRevadi::ViewModels

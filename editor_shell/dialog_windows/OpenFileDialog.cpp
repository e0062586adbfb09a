#include "editor_shell/dialog_windows/OpenFileDialog.h"

#include "core/IOC.h"
#include "dialogs/FileDialogRules.h"
#include "platform/device/Files.h"

namespace Arbelt::DaRevadi {

using Files = ::Device::Files;

void OpenFileDialog::SetSelectDirectory(bool value) {
  m_selectDirectory = value;
  if (FileBrowser* browser = m_fileBrowser.Get()) browser->SetShowFiles(!value);
}

std::string OpenFileDialog::CurrentDir() const {
  const FileBrowser* browser = m_fileBrowser.Get();
  return browser ? browser->CurrentDir() : std::string();
}

void OpenFileDialog::SetCurrentDir(const std::string& folder) {
  if (FileBrowser* browser = m_fileBrowser.Get()) browser->SetCurrentDir(folder);
}

void OpenFileDialog::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::OpenFile);
  FileDialogWindow::AwakeOverride();
  QvCommon::IOC::RegisterFallback<IOpenFileDialog>(this);
}

void OpenFileDialog::OnDestroyOverride() {
  FileDialogWindow::OnDestroyOverride();
  QvCommon::IOC::UnregisterFallback<IOpenFileDialog>(this);
}

void OpenFileDialog::OnFirstFrame() {
  TakeFrameAndBrowser();
  if (FileBrowser* browser = m_fileBrowser.Get()) browser->SetShowFiles(!m_selectDirectory);
}

void OpenFileDialog::OnOk() {
  FileBrowser* browser = m_fileBrowser.Get();
  if (!browser) return;
  const std::string typed = browser->Text();
  if (typed.empty()) return;
  if (m_selectDirectory) {
    if (Files::DirectoryExists(typed)) TryAccept(typed);
  } else if (Files::FileExists(typed)) {
    TryAccept(typed);
  } else {
    browser->Open();
  }
}

void OpenFileDialog::OnDoubleClick(const std::string& path) {
  if (!m_selectDirectory) TryAccept(path);
}

void OpenFileDialog::TryAccept(const std::string& path) {
  const FileBrowser* browser = m_fileBrowser.Get();
  if (!browser) return;
  const FileDialogRules::Acceptance acceptance =
      FileDialogRules::Accept(m_selectDirectory ? FileDialogMode::OpenFolder : FileDialogMode::OpenFile,
                              browser->CurrentDir(), path, browser->Confinement());
  if (acceptance.outcome == FileDialogRules::Outcome::Outside) return browser->TellOutsideRoot();
  if (acceptance.outcome != FileDialogRules::Outcome::Accepted) return;
  m_chosenPath = acceptance.path;
  CloseAccepted();
}

}  // namespace Arbelt::DaRevadi

#include "dialogs/OpenFileViewModel.h"

#include "core/IOC.h"
#include "platform/device/Files.h"

namespace Arbelt::DaRevadi::ViewModels {

using Files = ::Device::Files;

void OpenFileViewModel::SetSelectDirectory(bool value) {
  if (value == m_selectDirectory) return;
  m_selectDirectory = value;
  RaisePropertyChanged("SelectDirectory");
}

void OpenFileViewModel::SetCurrentDir(const std::string& folder) {
  if (folder == m_currentDir) return;
  m_currentDir = folder;
  RaisePropertyChanged("CurrentDir");
}

void OpenFileViewModel::OnFileBrowserDoubleClick() {
  if (!m_selectDirectory) TryAccept();
}

void OpenFileViewModel::OnCreate() {
  FileDialogViewModel::OnCreate();
  QvCommon::IOC::RegisterFallback<IOpenFileDialog>(this);
}

void OpenFileViewModel::OnDestroy() {
  QvCommon::IOC::UnregisterFallback<IOpenFileDialog>(this);
  FileDialogViewModel::OnDestroy();
}

void OpenFileViewModel::OnOkPressed() {
  if (m_path.empty()) return;
  if (m_selectDirectory) {
    if (!Files::DirectoryExists(m_path)) return;
  } else if (!Files::FileExists(m_path)) {
    RaisePropertyChanged("CurrentDir");
    return;
  }
  TryAccept();
}

void OpenFileViewModel::TryAccept() {
  const FileDialogRules::Acceptance acceptance =
      Accept(m_selectDirectory ? FileDialogMode::OpenFolder : FileDialogMode::OpenFile, m_path);
  if (acceptance.outcome != FileDialogRules::Outcome::Accepted) return;
  m_path = acceptance.path;
  CloseAccepted();
}

}  // namespace Arbelt::DaRevadi::ViewModels

/*
 * Decides what a typed or clicked path means: accept it as the save target, ask about overwriting,
 * or move the browser to a folder. OK and a double click meet in TryAccept, but only OK can turn a
 * path into a change of folder. Each path change through SetPath also refreshes the caption of OK.
 */
#include "dialogs/SaveFileViewModel.h"

#include "core/IOC.h"
#include "platform/device/Files.h"
#include "platform/engine/Ref.h"

namespace Arbelt::DaRevadi::ViewModels {

using Files = ::Device::Files;

void SaveFileViewModel::SetPath(const std::string& path) {
  if (path == m_path) return;
  m_path = path;
  ShowOkText();
}

void SaveFileViewModel::OnCreate() {
  FileDialogViewModel::OnCreate();
  QvCommon::IOC::RegisterFallback<ISaveFileDialog>(this);
}

void SaveFileViewModel::OnDestroy() {
  QvCommon::IOC::UnregisterFallback<ISaveFileDialog>(this);
  FileDialogViewModel::OnDestroy();
}

void SaveFileViewModel::OnFirstFrame() {
  FileDialogViewModel::OnFirstFrame();
  if (!m_path.empty()) {
    if (Files::IsPathRooted(m_path)) {
      // A path without a directory part keeps the current folder.
      m_currentDir = Files::GetDirectoryName(m_path).value_or(m_currentDir);
      RaisePropertyChanged("CurrentDir");
    } else {
      // A path that isn't rooted is resolved against the current folder. The field is written
      // directly here, so the notice and the caption follow below.
      m_path = FileDialogRules::InFolder(m_currentDir, m_path);
    }
    RaisePropertyChanged("Path");
  }
  ShowOkText();
}

void SaveFileViewModel::OnOkPressed() {
  if (!FileDialogRules::IsSoundPath(m_path)) return;
  if (!Files::IsPathRooted(m_path) || FileDialogRules::IsSavePath(m_path)) return TryAccept();
  // A rooted path that can't be saved to only moves the browser; the dialog stays open.
  m_currentDir = m_path;
  RaisePropertyChanged("CurrentDir");
}

void SaveFileViewModel::TryAccept() {
  const FileDialogRules::Acceptance acceptance = Accept(FileDialogMode::Save, m_path);
  if (acceptance.outcome == FileDialogRules::Outcome::Outside) return;
  // Stored before the question is asked, so the accepted path stays in place even when the
  // overwrite is declined.
  SetPath(acceptance.path);
  if (acceptance.outcome == FileDialogRules::Outcome::AskOverwrite) {
    VornEngine::Ref<SaveFileViewModel> self(this);
    // The answer arrives later, when this object may be gone, hence the test of the reference
    // inside the callback.
    FileDialogRules::AskOverwrite(Localization(), [self] {
      if (self) self->CloseAccepted();
    });
  } else if (acceptance.outcome == FileDialogRules::Outcome::Accepted) {
    CloseAccepted();
  }
}

void SaveFileViewModel::ShowOkText() {
  ParentDialog()->SetOkText(FileDialogRules::IsSavePath(m_path) ? Text("ID_DaRevadi_SaveFileDialog_Btn_Save", "Save")
                                                                : Text("ID_DaRevadi_SaveFileDialog_Btn_Open", "Open"));
}

}  // namespace Arbelt::DaRevadi::ViewModels

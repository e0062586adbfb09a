/*
 * Turns what the user types or picks in the file browser into one save path. The first frame
 * subscribes to the browser and fills its text from m_path; after that, selection and path events
 * only change the OK caption, while a double click goes straight to TryAccept and OK goes there or
 * opens a folder. The steps that use the browser do nothing when there is none.
 */
#include "editor_shell/dialog_windows/SaveFileDialog.h"

#include "core/IOC.h"
#include "dialogs/FileDialogRules.h"
#include "platform/device/Files.h"
#include "platform/engine/Ref.h"

namespace Arbelt::DaRevadi {

using Files = ::Device::Files;

void SaveFileDialog::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::SaveFile);
  FileDialogWindow::AwakeOverride();
  QvCommon::IOC::RegisterFallback<ISaveFileDialog>(this);
}

void SaveFileDialog::OnDestroyOverride() {
  FileDialogWindow::OnDestroyOverride();
  QvCommon::IOC::UnregisterFallback<ISaveFileDialog>(this);
}

void SaveFileDialog::OnFirstFrame() {
  TakeFrameAndBrowser();
  FileBrowser* browser = m_fileBrowser.Get();
  if (!browser) return;
  // Subscribed before the folder and text are set, so a change event raised by those calls already
  // reaches the OK caption.
  m_browserSelection = browser->SelectionChanged.Subscribe(
      [this](const std::optional<std::string>& path) { OnSelectionChanged(path); });
  m_browserPath = browser->PathChanged.Subscribe([this](const std::string& path) { OnPathChanged(path); });
  if (Files::IsPathRooted(m_path)) {
    if (std::optional<std::string> folder = Files::GetDirectoryName(m_path)) browser->SetCurrentDir(*folder);
    browser->SetText(m_path);
  } else {
    browser->SetText(FileDialogRules::InFolder(browser->CurrentDir(), m_path));
  }
}

void SaveFileDialog::OnOk() {
  FileBrowser* browser = m_fileBrowser.Get();
  if (!browser) return;
  const std::string typed = browser->Save();
  if (!FileDialogRules::IsSoundPath(typed)) return;
  // A path that is not rooted goes to TryAccept whatever IsSavePath says of it; only a rooted one
  // that IsSavePath refuses is opened in the browser.
  if (!Files::IsPathRooted(typed) || FileDialogRules::IsSavePath(typed)) {
    TryAccept(typed);
  } else {
    browser->Open();
  }
}

void SaveFileDialog::TryAccept(const std::string& path) {
  const FileBrowser* browser = m_fileBrowser.Get();
  if (!browser) return;
  const FileDialogRules::Acceptance acceptance =
      FileDialogRules::Accept(FileDialogMode::Save, browser->CurrentDir(), path, browser->Confinement());
  if (acceptance.outcome == FileDialogRules::Outcome::Outside) return browser->TellOutsideRoot();
  // Stored before the overwrite question is answered, so m_path keeps the new path even when the
  // user declines.
  m_path = acceptance.path;
  if (acceptance.outcome == FileDialogRules::Outcome::AskOverwrite) {
    VornEngine::Ref<SaveFileDialog> self(this);
    FileDialogRules::AskOverwrite(m_localization.Get(), [self] {
      if (self) self->CloseAccepted();
    });
  } else if (acceptance.outcome == FileDialogRules::Outcome::Accepted) {
    CloseAccepted();
  }
}

void SaveFileDialog::OnPathChanged(const std::string& path) {
  ShowOkText(FileDialogRules::IsSavePath(path));
}

void SaveFileDialog::OnSelectionChanged(const std::optional<std::string>& path) {
  // No selection, or a path with no file behind it, reads "Open".
  ShowOkText(path && Files::FileExists(*path));
}

void SaveFileDialog::ShowOkText(bool save) {
  if (UIControls::Dialog* frame = m_parentDialog.Get())
    frame->SetOkText(save ? Text("ID_DaRevadi_SaveFileDialog_Btn_Save", "Save")
                          : Text("ID_DaRevadi_SaveFileDialog_Btn_Open", "Open"));
}

}  // namespace Arbelt::DaRevadi

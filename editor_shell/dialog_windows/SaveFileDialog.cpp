#include "editor_shell/dialog_windows/SaveFileDialog.h"

#include "core/IOC.h"
#include "editor_shell/IWindowManager.h"
#include "platform/device/Files.h"
#include "platform/engine/Ref.h"

namespace Arbelt::DaRevadi {

using Files = ::Device::Files;

namespace {

bool HasSeparator(const std::string& path) { return path.find_first_of("/\\") != std::string::npos; }

// A new file: its folder exists and it is no folder itself.
bool IsNewFileInFolder(const std::string& path) {
  const std::optional<std::string> parent = Files::GetDirectoryName(path);
  return parent && Files::DirectoryExists(*parent) && !Files::DirectoryExists(path);
}

}  // namespace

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
  m_browserSelection = browser->SelectionChanged.Subscribe(
      [this](const std::optional<std::string>& path) { OnSelectionChanged(path); });
  m_browserPath = browser->PathChanged.Subscribe([this](const std::string& path) { OnPathChanged(path); });
  if (Files::IsPathRooted(m_path)) {
    if (std::optional<std::string> folder = Files::GetDirectoryName(m_path)) browser->SetCurrentDir(*folder);
    browser->SetText(m_path);
  } else {
    browser->SetText(InFolder(browser->CurrentDir(), m_path));
  }
}

void SaveFileDialog::OnOk() {
  FileBrowser* browser = m_fileBrowser.Get();
  if (!browser) return;
  const std::string typed = browser->Save();
  if (typed.empty()) return;
  if (!Files::IsPathRooted(typed) || Files::FileExists(typed) || IsNewFileInFolder(typed)) {
    TryAccept(typed);
  } else if (HasSeparator(typed)) {
    browser->Open();
  } else {
    TryAccept(typed);
  }
}

void SaveFileDialog::TryAccept(const std::string& path) {
  m_path = path;
  if (!Files::IsPathRooted(m_path) && m_fileBrowser) m_path = InFolder(m_fileBrowser->CurrentDir(), m_path);
  if (Files::FileExists(m_path)) {
    // Without a window manager nobody can be asked, so an existing file is not taken.
    auto* wm = QvCommon::IOC::Resolve<QvCommon::IWindowManager>();
    if (!wm) return;
    const QvCommon::ILocalization* localization = m_localization.Get();
    const auto text = [localization](const char* id) {
      return localization ? localization->GetString(id).value_or(std::string()) : std::string();
    };
    VornEngine::Ref<SaveFileDialog> self(this);
    wm->Confirmation(
        text("ID_DaRevadi_SaveFileDialog_SaveAsConfirmationHeader"), text("ID_DaRevadi_SaveFileDialog_SaveAsConfirmation"),
        [self](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
          if (self) self->CloseAccepted();
        },
        [](UIControls::Dialog*, UIControls::DialogCancelArgs&) {}, "OK", "Cancel");
    return;
  }
  if (Files::DirectoryExists(m_path)) return;
  CloseAccepted();
}

void SaveFileDialog::OnPathChanged(const std::string& path) {
  if (path.empty()) return ShowOkText(false);
  ShowOkText(Files::FileExists(path) || IsNewFileInFolder(path) || !HasSeparator(path));
}

void SaveFileDialog::OnSelectionChanged(const std::optional<std::string>& path) {
  ShowOkText(path && Files::FileExists(*path));
}

void SaveFileDialog::ShowOkText(bool save) {
  if (UIControls::Dialog* frame = m_parentDialog.Get())
    frame->SetOkText(save ? Text("ID_DaRevadi_SaveFileDialog_Btn_Save", "Save")
                          : Text("ID_DaRevadi_SaveFileDialog_Btn_Open", "Open"));
}

}  // namespace Arbelt::DaRevadi

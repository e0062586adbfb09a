#include "editor_shell/dialog_windows/FileDialogWindow.h"

#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "dialogs/FrameButtons.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

std::optional<std::vector<std::string>> FileDialogWindow::Extensions() const {
  if (const FileBrowser* browser = m_fileBrowser.Get(); browser && browser->AllowedExt()) return browser->AllowedExt();
  return m_extensions;
}

void FileDialogWindow::SetExtensions(std::optional<std::vector<std::string>> extensions) {
  m_extensions = std::move(extensions);
  if (FileBrowser* browser = m_fileBrowser.Get()) browser->SetAllowedExt(m_extensions);
}

void FileDialogWindow::AwakeOverride() {
  RuntimeWindow::AwakeOverride();
  m_localization = QvCommon::InterfaceRef<QvCommon::ILocalization>(QvCommon::IOC::Resolve<QvCommon::ILocalization>());
}

void FileDialogWindow::OnDestroyOverride() {
  RuntimeWindow::OnDestroyOverride();
  for (VornEngine::Connection* connection : {&m_ok, &m_browserDoubleClick, &m_browserSelection, &m_browserPath})
    connection->Disconnect();
}

void FileDialogWindow::TakeFrameAndBrowser() {
  m_parentDialog = SceneObject()->GetComponentInParent<UIControls::Dialog>(true);
  // Accepting closes the frame itself; every other press keeps it open.
  if (UIControls::Dialog* frame = m_parentDialog.Get()) {
    m_ok = FrameButtons::TakeOk(*frame, Text("ID_DaRevadi_SaveFileDialog_Btn_Open", "Open"),
                                Text("ID_DaRevadi_SaveFileDialog_Btn_Cancel", "Cancel"), [this] { OnOk(); });
  }
  m_fileBrowser = SceneObject()->GetComponent<FileBrowser>();
  if (FileBrowser* browser = m_fileBrowser.Get()) {
    m_browserDoubleClick = browser->DoubleClick.Subscribe([this](const std::string& path) { OnDoubleClick(path); });
    browser->SetAllowedExt(m_extensions ? *m_extensions : std::vector<std::string>{});
    browser->SetIcons({});
  }
}

std::string FileDialogWindow::Text(const char* id, const char* fallback) const {
  return QvCommon::ILocalizationExt::GetString(m_localization.Get(), id, std::string(fallback));
}

void FileDialogWindow::CloseAccepted() {
  m_ok.Disconnect();
  if (UIControls::Dialog* frame = m_parentDialog.Get()) frame->Close(std::optional<bool>(true));
}

}  // namespace Arbelt::DaRevadi

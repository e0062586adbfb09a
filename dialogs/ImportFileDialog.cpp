/*
 * Runs the import dialog as a window that talks to the frame and the browser directly. The first
 * frame finds both, takes over the OK button, subscribes to the browser and gives it the
 * importable extensions and icons. Selection changes set the OK caption, while OK and double
 * clicks lead to one import coroutine, which reports a failure or closes the frame.
 */
#include "dialogs/ImportFileDialog.h"

#include <optional>
#include <utility>

#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "dialogs/FrameButtons.h"
#include "dialogs/ImportSources.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

void ImportFileDialog::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::ImportFile);
  RuntimeWindow::AwakeOverride();
  m_localization = QvCommon::InterfaceRef<QvCommon::ILocalization>(QvCommon::IOC::Resolve<QvCommon::ILocalization>());
}

void ImportFileDialog::OnFirstFrame() {
  m_parentDialog = SceneObject()->GetComponentInParent<UIControls::Dialog>(true);
  // The import closes the frame once it has ended.
  if (UIControls::Dialog* frame = m_parentDialog.Get()) {
    m_ok = FrameButtons::TakeOk(*frame, Text("ID_DaRevadi_ImportFileDialog_Btn_Open", "Open"),
                                Text("ID_DaRevadi_ImportFileDialog_Btn_Cancel", "Cancel"), [this] { OnOk(); });
  }
  m_fileBrowser = SceneObject()->GetComponent<FileBrowser>();
  // Frame and browser are looked up independently, so with either one absent the other is still
  // set up.
  if (FileBrowser* browser = m_fileBrowser.Get()) {
    m_doubleClick = browser->DoubleClick.Subscribe([this](const std::string& path) {
      if (ImportSources::IsFile(path)) (void)Import(path);
    });
    m_selection = browser->SelectionChanged.Subscribe([this](const std::optional<std::string>& path) {
      // No selection is handed on as an empty path.
      OnPathChosen(path.value_or(std::string()));
    });
    const ImportSources::Importable importable = ImportSources::FromImporterModel();
    browser->SetAllowedExt(importable.extensions);
    browser->SetIcons(importable.icons);
  }
}

void ImportFileDialog::OnDestroyOverride() {
  RuntimeWindow::OnDestroyOverride();
  for (VornEngine::Connection* connection : {&m_ok, &m_doubleClick, &m_selection}) connection->Disconnect();
}

// The caption follows the selection: an existing file gives "Import", anything else "Open",
// matching what OK will do.
void ImportFileDialog::OnPathChosen(const std::string& path) {
  if (UIControls::Dialog* frame = m_parentDialog.Get()) {
    frame->SetOkText(ImportSources::IsFile(path) ? Text("ID_DaRevadi_ImportFileDialog_Btn_Import", "Import")
                                                 : Text("ID_DaRevadi_ImportFileDialog_Btn_Open", "Open"));
  }
}

void ImportFileDialog::OnOk() {
  FileBrowser* browser = m_fileBrowser.Get();
  if (!browser) return;
  // A folder is entered; a file comes back.
  const std::optional<std::string> path = browser->Open();
  if (path && ImportSources::IsFile(*path)) (void)Import(*path);
}

// The path is taken by value because the coroutine can outlive the caller's string while it waits.
VornEngine::Task<> ImportFileDialog::Import(std::string path) {
  VornEngine::Ref<ImportFileDialog> self(this);
  std::exception_ptr failure = co_await ImportSources::Import(path, ImportSources::ExtensionOf(path, ""));
  // The window may be destroyed during the wait; the reference then tests false and no member may
  // be touched, so the outcome is dropped, failures included.
  if (!self) co_return;
  if (failure) {
    ImportSources::Report(path, failure);
    co_return;
  }
  // The OK handler cancels the presses it receives, so it is removed before the frame is closed.
  m_ok.Disconnect();
  if (UIControls::Dialog* frame = m_parentDialog.Get()) frame->Close(std::optional<bool>());
}

std::string ImportFileDialog::Text(const char* id, const char* fallback) const {
  return QvCommon::ILocalizationExt::GetString(m_localization.Get(), id, std::string(fallback));
}

}  // namespace Arbelt::DaRevadi

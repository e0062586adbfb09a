/*
 * Drives the import dialog through bound properties and a dialog view model instead of touching
 * the frame or the browser. The first frame fills in the button settings, subscribes to OK and
 * publishes the importable extensions and icons. Paths arrive through SetPath, which keeps the OK
 * caption in step, and both OK and a double click start the import when the path is an existing
 * file.
 */
#include "dialogs/ImportFileViewModel.h"

#include <utility>

#include "core/ILocalizationExt.h"
#include "dialogs/ImportSources.h"
#include "platform/engine/Ref.h"

namespace Arbelt::DaRevadi::ViewModels {

std::shared_ptr<DialogViewModel> ImportFileViewModel::ParentDialog() const {
  if (!m_parentDialog) m_parentDialog = std::make_shared<DialogViewModel>();
  return m_parentDialog;
}

void ImportFileViewModel::SetExtensions(std::vector<std::string> extensions) {
  if (extensions == m_extensions) return;
  m_extensions = std::move(extensions);
  RaisePropertyChanged("Extensions");
}

void ImportFileViewModel::SetIcons(std::vector<FileIcon> icons) {
  // Not compared with the old list as the extensions are, so setting equal icons is announced too.
  m_icons = std::move(icons);
  RaisePropertyChanged("Icons");
}

void ImportFileViewModel::SetPath(const std::string& path) {
  if (path == m_path) return;
  m_path = path;
  ParentDialog()->SetOkText(ImportSources::IsFile(m_path) ? Text("ID_DaRevadi_ImportFileDialog_Btn_Import", "Import")
                                                          : Text("ID_DaRevadi_ImportFileDialog_Btn_Open", "Open"));
}

void ImportFileViewModel::OnFileBrowserDoubleClick() {
  if (ImportSources::IsFile(m_path)) (void)Import();
}

void ImportFileViewModel::OnFirstFrame() {
  const std::shared_ptr<DialogViewModel> dialog = ParentDialog();
  auto settings = std::make_shared<DialogViewModel::Settings>();
  settings->OkText = Text("ID_DaRevadi_ImportFileDialog_Btn_Open", "Open");
  settings->CancelText = Text("ID_DaRevadi_ImportFileDialog_Btn_Cancel", "Cancel");
  settings->IsOkVisible = true;
  settings->IsCancelVisible = true;
  dialog->SetDialogSettings(std::move(settings));
  m_ok = dialog->Ok.Subscribe([this](DialogViewModel*, DialogViewModel::CancelEventArgs& args) {
    // The import closes the frame once it has ended.
    args.Cancel = true;
    // The view hands the path to the browser, which opens it: a folder is entered.
    RaisePropertyChanged("Path");
    // Tested after the raise, so a path written back while the browser opens its input is the one
    // judged.
    if (ImportSources::IsFile(m_path)) (void)Import();
  });
  ImportSources::Importable importable = ImportSources::FromImporterModel();
  SetExtensions(std::move(importable.extensions));
  SetIcons(std::move(importable.icons));
}

void ImportFileViewModel::OnDestroy() {
  m_ok.Disconnect();
  // A later ParentDialog() call would make a fresh object unrelated to the frame, so code that
  // outlives this point needs its own pointer.
  m_parentDialog.reset();
  ViewModel::OnDestroy();
}

VornEngine::Task<> ImportFileViewModel::Import() {
  VornEngine::Ref<ImportFileViewModel> self(this);
  // Dialog and path are copied before the wait: the view model may be destroyed meanwhile, or its
  // path changed, and the import must still report on the file it began with and close the same
  // dialog.
  const std::shared_ptr<DialogViewModel> dialog = ParentDialog();
  const std::string path = m_path;
  std::exception_ptr failure = co_await ImportSources::Import(path, ImportSources::ExtensionOf(path, ""));
  if (failure) {
    ImportSources::Report(path, failure);
    co_return;
  }
  // The connection is a member, so it is reached only while the view model lives; the dialog is
  // closed either way.
  if (self) m_ok.Disconnect();
  // The frame binding takes "no result" for its unchanged starting value and would not close: false closes it,
  // with nothing to cancel.
  dialog->Close(false);
}

std::string ImportFileViewModel::Text(const char* id, const char* fallback) const {
  return QvCommon::ILocalizationExt::GetString(Localization(), id, std::string(fallback));
}

}  // namespace Arbelt::DaRevadi::ViewModels

#include "dialogs/MobileImporterViewModel.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <exception>
#include <utility>

#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "dialogs/FolderConfinement.h"
#include "dialogs/ImportSources.h"
#include "editor_shell/BusyScope.h"
#include "platform/device/Files.h"
#include "platform/device/WebDownload.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"

namespace Arbelt::DaRevadi::ViewModels {

namespace {

using Files = ::Device::Files;

// The path part of an address (no scheme, host, query or fragment), or the plain path itself.
std::string PathPart(const std::string& address) {
  if (!::Device::WebDownload::SchemeOf(address)) return address;
  std::string rest = address.substr(address.find(':') + 1);
  rest = rest.substr(0, rest.find_first_of("?#"));
  if (rest.starts_with("//")) {
    const std::size_t slash = rest.find('/', 2);
    rest = slash == std::string::npos ? std::string() : rest.substr(slash);
  }
  return rest;
}

std::string LastSegment(const std::string& address) {
  const std::string path = PathPart(address);
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The downloaded bytes go into a folder of their own under the data folder, under a name the file system takes:
// the address's last segment when it is a sound name, else a plain one. The importer names the asset after it.
std::string DownloadFolder() {
  static std::atomic<int> next{0};
  const std::string parent = Files::Combine(VornEngine::Application::DataFolder(), "import-downloads");
  std::string folder;
  do {
    folder = Files::ChildPath(parent, std::to_string(next++));
  } while (Files::DirectoryExists(folder) || Files::FileExists(folder));
  Files::CreateDirectory(folder);
  return folder;
}

std::string DownloadName(const std::string& address, const std::string& ext) {
  std::string stem = LastSegment(address);
  if (const std::size_t dot = stem.rfind('.'); dot != std::string::npos) stem.resize(dot);
  const std::string name = stem + ext;
  return !stem.empty() && Files::IsTypableName(name) ? name : "Imported" + ext;
}

// Removes the download's folder however the import ends.
struct RemoveFolder {
  std::string folder;
  ~RemoveFolder() {
    if (folder.empty()) return;
    try {
      Files::DeleteDirectory(folder);
    } catch (const std::exception& e) {
      VornEngine::Debug::LogWarning("Unable to remove the downloaded file " + folder + ": " + e.what());
    }
  }
};

}  // namespace

std::shared_ptr<DialogViewModel> MobileImporterViewModel::ParentDialog() const {
  if (!m_parentDialog) m_parentDialog = std::make_shared<DialogViewModel>();
  return m_parentDialog;
}

void MobileImporterViewModel::SetExtensions(std::vector<std::string> extensions) {
  if (extensions == m_extensions) return;
  m_extensions = std::move(extensions);
  RaisePropertyChanged("Extensions");
}

void MobileImporterViewModel::SetIcons(std::vector<FileIcon> icons) {
  m_icons = std::move(icons);
  RaisePropertyChanged("Icons");
}

void MobileImporterViewModel::SetPath(const std::string& path) {
  if (path == m_path) return;
  m_path = path;
  RaisePropertyChanged("Path");
  if (m_parentDialog) m_parentDialog->SetIsOkInteractable(IsPathValid());
}

std::string MobileImporterViewModel::ExtensionOf(const std::string& address) {
  const std::string segment = LastSegment(address);
  const std::size_t dot = segment.rfind('.');
  if (dot == std::string::npos || dot + 1 == segment.size()) return ".gltf";
  std::string ext = segment.substr(dot);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

void MobileImporterViewModel::OnFirstFrame() {
  const std::shared_ptr<DialogViewModel> dialog = ParentDialog();
  auto settings = std::make_shared<DialogViewModel::Settings>();
  settings->OkText = Text("ID_DaRevadi_MobileImporterViewModel_Btn_Import", "Import");
  settings->CancelText = Text("ID_DaRevadi_MobileImporterViewModel_Btn_Cancel", "Cancel");
  settings->IsOkVisible = true;
  settings->IsCancelVisible = true;
  settings->IsOkInteractable = IsPathValid();
  dialog->SetDialogSettings(std::move(settings));
  m_ok = dialog->Ok.Subscribe([this](DialogViewModel*, DialogViewModel::CancelEventArgs& args) {
    args.Cancel = true;
    RaisePropertyChanged("Path");
    if (IsPathValid()) (void)Import();
  });
  ImportSources::Importable importable = ImportSources::FromImporterModel();
  SetExtensions(std::move(importable.extensions));
  SetIcons(std::move(importable.icons));
}

void MobileImporterViewModel::OnDestroy() {
  m_ok.Disconnect();
  m_parentDialog.reset();
  ViewModel::OnDestroy();
}

VornEngine::Task<> MobileImporterViewModel::Import() {
  const std::string path = m_path;
  const std::string ext = ExtensionOf(path);
  BusyScope busy(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  // The dialog goes as the import starts; the frame binding ignores "no result", its starting value.
  m_ok.Disconnect();
  ParentDialog()->Close(false);

  RemoveFolder downloaded;
  std::exception_ptr failure;
  try {
    std::string file = path;
    if (::Device::WebDownload::SchemeOf(path)) {
      const std::vector<std::uint8_t> bytes = co_await ::Device::WebDownload::GetAsync(path, {});
      downloaded.folder = DownloadFolder();
      file = Files::ChildPath(downloaded.folder, DownloadName(path, ext));
      Files::WriteAllBytes(file, bytes);
    } else if (!FolderConfinement(VornEngine::Application::DataFolder()).Contains(path)) {
      throw VornEngine::UnauthorizedAccessException("Only files in the app's data folder can be imported");
    }
    failure = co_await ImportSources::Import(file, ext);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    ImportSources::Report(path, failure);
    std::rethrow_exception(failure);
  }
}

std::string MobileImporterViewModel::Text(const char* id, const char* fallback) const {
  return QvCommon::ILocalizationExt::GetString(Localization(), id, std::string(fallback));
}

}  // namespace Arbelt::DaRevadi::ViewModels

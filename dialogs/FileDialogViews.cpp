/*
 * Passes state between a file browser and the binding layer, keeping a copy of the path the view
 * reports. Browser events reach the private handlers, which update that path first and raise the
 * view's events after, so a listener reading Path gets the new value. The open and save views
 * differ in how an input change becomes a path and in what a written folder or path does to the
 * browser.
 */
#include "dialogs/FileDialogViews.h"

#include <utility>

#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi::Views {

std::string FileDialogView::CurrentDir() const {
  const FileBrowser* browser = m_fileBrowser.Get();
  return browser ? browser->CurrentDir() : std::string();
}

void FileDialogView::SetCurrentDir(const std::string& folder) {
  if (FileBrowser* browser = m_fileBrowser.Get()) browser->SetCurrentDir(folder);
}

std::optional<std::vector<std::string>> FileDialogView::Extensions() const {
  const FileBrowser* browser = m_fileBrowser.Get();
  return browser && browser->AllowedExt() ? browser->AllowedExt() : m_extensions;
}

void FileDialogView::SetExtensions(std::optional<std::vector<std::string>> extensions) {
  m_extensions = std::move(extensions);
  if (FileBrowser* browser = m_fileBrowser.Get()) browser->SetAllowedExt(m_extensions);
}

void FileDialogView::OnCreate() {
  View::OnCreate();
  m_fileBrowser = SceneObject()->GetComponent<FileBrowser>();
  FileBrowser* browser = m_fileBrowser.Get();
  if (!browser) return;
  m_doubleClick = browser->DoubleClick.Subscribe([this](const std::string& path) { OnBrowserDoubleClick(path); });
  m_pathChanged = browser->PathChanged.Subscribe([this](const std::string& typed) { OnBrowserPathChanged(typed); });
  browser->SetIcons({});
}

void FileDialogView::OnFirstFrame() {
  View::OnFirstFrame();
  AnnounceCurrentDir();
}

void FileDialogView::OnDestroy() {
  // The handlers capture this view, so they go before the browser reference and the base teardown.
  m_doubleClick.Disconnect();
  m_pathChanged.Disconnect();
  m_fileBrowser = nullptr;
  View::OnDestroy();
}

void FileDialogView::OnBrowserPathChanged(const std::string& typed) {
  m_path = PathOf(typed);
  AnnounceCurrentDir();
  PathChanged.Raise();
}

void FileDialogView::AnnounceCurrentDir() {
  // The earlier value is put back instead of false, so an announcement nested in another leaves
  // the flag true until the outer one ends.
  const bool wasAnnouncing = std::exchange(m_announcing, true);
  CurrentDirChanged.Raise();
  m_announcing = wasAnnouncing;
}

void FileDialogView::OnBrowserDoubleClick(const std::string& path) {
  m_path = path;
  PathChanged.Raise();
  DoubleClick.Raise();
}

void OpenFileView::SetCurrentDir(const std::string& folder) {
  // Without this return, a folder echoed back while the user types would reach Open() below and
  // act on the half-typed input.
  if (IsAnnouncing()) return;
  FileDialogView::SetCurrentDir(folder);
  if (FileBrowser* browser = m_fileBrowser.Get()) browser->Open();
}

bool OpenFileView::SelectDirectory() const {
  const FileBrowser* browser = m_fileBrowser.Get();
  return browser && !browser->ShowFiles();
}

void OpenFileView::SetSelectDirectory(bool value) {
  if (FileBrowser* browser = m_fileBrowser.Get()) browser->SetShowFiles(!value);
}

void OpenFileView::OnFirstFrame() {
  FileDialogView::OnFirstFrame();
  // The argument is ignored by this class's PathOf, which reads the browser's text, so an empty
  // string will do.
  m_path = PathOf(std::string());
  PathChanged.Raise();
}

std::string OpenFileView::PathOf(const std::string&) const {
  const FileBrowser* browser = m_fileBrowser.Get();
  return browser ? browser->Text() : std::string();
}

void SaveFileView::SetPath(const std::string& path) {
  m_path = path;
  // A typed path coming back through the binding already equals the input and is not set again.
  if (FileBrowser* browser = m_fileBrowser.Get(); browser && browser->Text() != path) browser->SetText(path);
}

}  // namespace Arbelt::DaRevadi::Views

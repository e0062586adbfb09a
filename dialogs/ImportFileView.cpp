/*
 * Links the import dialog's browser to the binding layer, storing the path, extensions and icons
 * on the view as well. Browser events update the stored path before the view's own events are
 * raised, so listeners read the new one.
 */
#include "dialogs/ImportFileView.h"

#include <utility>

#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi::Views {

void ImportFileView::SetPath(const std::string& path) {
  m_path = path;
  // The written path is stored but not typed into the browser: Open() works on what the input
  // already holds.
  if (FileBrowser* browser = m_fileBrowser.Get()) (void)browser->Open();
}

std::vector<std::string> ImportFileView::Extensions() const {
  const FileBrowser* browser = m_fileBrowser.Get();
  return browser && browser->AllowedExt() ? *browser->AllowedExt() : m_extensions;
}

void ImportFileView::SetExtensions(std::vector<std::string> extensions) {
  m_extensions = std::move(extensions);
  if (FileBrowser* browser = m_fileBrowser.Get()) browser->SetAllowedExt(m_extensions);
}

std::vector<FileIcon> ImportFileView::Icons() const {
  const FileBrowser* browser = m_fileBrowser.Get();
  // Unlike Extensions, an existing browser's icon list is returned even when it is empty.
  return browser ? browser->Icons() : m_icons;
}

void ImportFileView::SetIcons(std::vector<FileIcon> icons) {
  m_icons = std::move(icons);
  if (FileBrowser* browser = m_fileBrowser.Get()) browser->SetIcons(m_icons);
}

void ImportFileView::OnCreate() {
  View::OnCreate();
  m_fileBrowser = SceneObject()->GetComponent<FileBrowser>();
  FileBrowser* browser = m_fileBrowser.Get();
  if (!browser) return;
  m_doubleClick = browser->DoubleClick.Subscribe([this](const std::string& path) {
    m_path = path;
    PathChanged.Raise();
    DoubleClick.Raise();
  });
  m_pathChanged = browser->PathChanged.Subscribe([this](const std::string&) {
    // The event's argument is passed over in favour of the browser's Text().
    if (const FileBrowser* own = m_fileBrowser.Get()) m_path = own->Text();
    PathChanged.Raise();
  });
  browser->SetIcons({});
}

void ImportFileView::OnDestroy() {
  m_doubleClick.Disconnect();
  m_pathChanged.Disconnect();
  m_fileBrowser = nullptr;
  View::OnDestroy();
}

}  // namespace Arbelt::DaRevadi::Views

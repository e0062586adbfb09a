#pragma once
// The import-file dialog's view: wraps the file browser on its own object for the binding layer. The browser's
// input changes become PathChanged (the path its input holds), its double clicks PathChanged then DoubleClick; a
// path written back makes the browser open what its input holds (a folder is entered).

#include <string>
#include <vector>

#include "dialogs/FileBrowser.h"
#include "dialogs/FileIcon.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "view_models/View.h"

namespace Arbelt::DaRevadi::Views {

class ImportFileView : public View {
 public:
  // ---- Events ----
  VornEngine::Event<> DoubleClick;
  VornEngine::Event<> PathChanged;

  // ---- Bindable properties ----
  const std::string& Path() const { return m_path; }
  void SetPath(const std::string& path);
  // The browser's lists when it has them, else the stored ones.
  std::vector<std::string> Extensions() const;
  void SetExtensions(std::vector<std::string> extensions);
  std::vector<FileIcon> Icons() const;
  void SetIcons(std::vector<FileIcon> icons);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  VornEngine::Ref<FileBrowser> m_fileBrowser;
  std::string m_path;
  std::vector<std::string> m_extensions;
  std::vector<FileIcon> m_icons;
  VornEngine::Connection m_doubleClick;
  VornEngine::Connection m_pathChanged;
};

}  // namespace Arbelt::DaRevadi::Views

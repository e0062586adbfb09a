#pragma once
// The views of the open-file and save-file dialogs: each wraps the file browser on its own object for the binding
// layer. The browser's input changes become CurrentDirChanged then PathChanged, its double clicks PathChanged then
// DoubleClick; the view model's CurrentDir, Path and Extensions come back through the view's properties. Every file
// row shows the browser's generic file icon.

#include <optional>
#include <string>
#include <vector>

#include "dialogs/FileBrowser.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "view_models/View.h"

namespace Arbelt::DaRevadi::Views {

class FileDialogView : public View {
 public:
  // ---- Events ----
  VornEngine::Event<> DoubleClick;
  VornEngine::Event<> CurrentDirChanged;
  VornEngine::Event<> PathChanged;

  // ---- Bindable properties ----
  // The browser's folder.
  std::string CurrentDir() const;
  virtual void SetCurrentDir(const std::string& folder);
  const std::string& Path() const { return m_path; }
  virtual void SetPath(const std::string& path) { m_path = path; }
  // The browser's list when it has one, else the stored one.
  std::optional<std::vector<std::string>> Extensions() const;
  void SetExtensions(std::optional<std::vector<std::string>> extensions);

 protected:
  void OnCreate() override;
  // The browser's starting folder, announced before the view model's set-up, which joins a relative path to it.
  void OnFirstFrame() override;
  void OnDestroy() override;
  // What the browser's input change makes the path.
  virtual std::string PathOf(const std::string& typed) const = 0;
  // True while the view announces the browser's own folder, so the view model's echo of it is not taken for a
  // request to act on the input.
  bool IsAnnouncing() const { return m_announcing; }

  VornEngine::Ref<FileBrowser> m_fileBrowser;
  std::string m_path;

 private:
  void AnnounceCurrentDir();
  void OnBrowserPathChanged(const std::string& typed);
  void OnBrowserDoubleClick(const std::string& path);

  std::optional<std::vector<std::string>> m_extensions = std::vector<std::string>{};
  VornEngine::Connection m_doubleClick;
  VornEngine::Connection m_pathChanged;
  bool m_announcing = false;
};

class OpenFileView : public FileDialogView {
 public:
  // A folder the view model asks for is written to the browser, which then acts on its input (enters a typed
  // folder, goes up, or restores the input).
  void SetCurrentDir(const std::string& folder) override;
  // Choosing folders: the browser lists no files.
  bool SelectDirectory() const;
  void SetSelectDirectory(bool value);

 protected:
  // The browser's first row fills its input before anybody listens; the open dialog starts from it.
  void OnFirstFrame() override;
  std::string PathOf(const std::string&) const override;
};

class SaveFileView : public FileDialogView {
 public:
  // A path the browser's input does not hold yet is typed into it.
  void SetPath(const std::string& path) override;

 protected:
  std::string PathOf(const std::string& typed) const override { return typed; }
};

}  // namespace Arbelt::DaRevadi::Views

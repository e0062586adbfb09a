#pragma once
// What the save-file and open-file dialogs share: the dialog frame above them with its OK and Cancel captions, the
// file browser on their object, the allowed extensions handed to it, and closing the frame once a path is accepted.
// Every OK press that accepts nothing leaves the frame open.

#include <optional>
#include <string>
#include <vector>

#include "core/ILocalization.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
#include "dialogs/FileBrowser.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "ui_controls/Dialog.h"

namespace Arbelt::DaRevadi {

class FileDialogWindow : public QvCommon::RuntimeWindow {
 public:
  // ---- Template data and services ----
  VornEngine::Ref<UIControls::Dialog> m_parentDialog;
  VornEngine::Ref<FileBrowser> m_fileBrowser;
  QvCommon::InterfaceRef<QvCommon::ILocalization> m_localization;
  std::optional<std::vector<std::string>> m_extensions = std::vector<std::string>{};

  // The browser's list when it has one, else the stored extensions.
  std::optional<std::vector<std::string>> Extensions() const;
  void SetExtensions(std::optional<std::vector<std::string>> extensions);

 protected:
  void AwakeOverride() override;
  void OnDestroyOverride() override;
  // The frame's captions and OK, the browser's double click and its extensions and (empty) icons.
  void TakeFrameAndBrowser();
  std::string Text(const char* id, const char* fallback) const;
  // Stops listening to OK and closes the frame with OK, so a path is accepted once.
  void CloseAccepted();
  // The frame's OK: the handler decides whether to accept; the frame stays open unless it does.
  virtual void OnOk() = 0;
  virtual void OnDoubleClick(const std::string& path) = 0;

  VornEngine::Connection m_browserSelection;
  VornEngine::Connection m_browserPath;

 private:
  VornEngine::Connection m_ok;
  VornEngine::Connection m_browserDoubleClick;
};

}  // namespace Arbelt::DaRevadi

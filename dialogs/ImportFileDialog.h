#pragma once
// The import-file dialog's window: the file browser on its object lists the files the importer model can import,
// each with its importer's icon; OK on a folder enters it, OK or a double click on an existing file imports it into
// the project window's folder and then closes the frame. A failed import is told to the user and the dialog stays.

#include <string>

#include "core/ILocalization.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
#include "dialogs/FileBrowser.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "ui_controls/Dialog.h"

namespace Arbelt::DaRevadi {

class ImportFileDialog : public QvCommon::RuntimeWindow {
 public:
  // ---- Template data and services ----
  VornEngine::Ref<UIControls::Dialog> m_parentDialog;
  VornEngine::Ref<FileBrowser> m_fileBrowser;
  QvCommon::InterfaceRef<QvCommon::ILocalization> m_localization;

 protected:
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnDestroyOverride() override;

 private:
  void OnOk();
  void OnPathChosen(const std::string& path);
  VornEngine::Task<> Import(std::string path);
  std::string Text(const char* id, const char* fallback) const;

  VornEngine::Connection m_ok;
  VornEngine::Connection m_doubleClick;
  VornEngine::Connection m_selection;
};

}  // namespace Arbelt::DaRevadi

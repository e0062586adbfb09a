#include "editor_shell/dialog_windows/RegisterEditorShellDialogWindowsTypes.h"

#include <utility>

#include "dialogs/RegisterDialogsTypes.h"
#include "dialogs/base/IOpenFileDialog.h"
#include "dialogs/base/ISaveFileDialog.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "editor_shell/dialog_windows/FileDialogWindow.h"
#include "editor_shell/dialog_windows/OpenFileDialog.h"
#include "editor_shell/dialog_windows/SaveFileDialog.h"
#include "editor_shell/dialog_windows/SettingsDialog.h"
#include "editor_shell/dialog_windows/SettingsView.h"
#include "editor_shell/dialog_windows/SettingsViewModel.h"
#include "inspector/RegisterInspectorTypes.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::DaRevadi {

void RegisterEditorShellDialogWindowsTypes() {
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  Arbelt::QvCommon::RegisterEditorShellTypes();
  RegisterInspectorTypes();
  RegisterDialogsTypes();
  constexpr const char* kNamespace = "Arbelt.DaRevadi";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DaRevadi.DialogWindows");
  auto dialog = module.Component<SettingsDialog, QvCommon::RuntimeWindow>(kNamespace, "SettingsDialog")
                    .Property("UIAutoScale", &SettingsDialog::UIAutoScale, &SettingsDialog::SetUIAutoScale);
  AddSettingsRowFields(dialog);
  module.Component<ViewModels::SettingsViewModel, ViewModels::ViewModel>("Arbelt.DaRevadi.ViewModels",
                                                                         "SettingsViewModel");
  using Views::SettingsView;
  // A view is no copy-assignable component: a copy of the template takes the rows.
  const auto copyRows = [](const VornEngine::Object& from, VornEngine::Object& to) {
    static_cast<SettingsRows&>(static_cast<SettingsView&>(to)) =
        static_cast<const SettingsRows&>(static_cast<const SettingsView&>(from));
  };
  auto view = module.Component<SettingsView, Views::View>("Arbelt.DaRevadi.Views", "SettingsView",
                                                          {.copyFields = copyRows})
                  .Property("UIAutoScale", &SettingsView::UIAutoScale, &SettingsView::SetUIAutoScale);
  AddSettingsRowFields(view);

  module.Component<FileDialogWindow, QvCommon::RuntimeWindow>(kNamespace, "FileDialogWindow")
      .Field("m_parentDialog", &FileDialogWindow::m_parentDialog)
      .Field("m_fileBrowser", &FileDialogWindow::m_fileBrowser);
  module.Component<SaveFileDialog, FileDialogWindow>(kNamespace, "SaveFileDialog")
      .Implements<ISaveFileDialog>()
      .Field("m_path", &SaveFileDialog::m_path);
  module.Component<OpenFileDialog, FileDialogWindow>(kNamespace, "OpenFileDialog")
      .Implements<IOpenFileDialog>()
      .Field("m_selectDirectory", &OpenFileDialog::m_selectDirectory);
}

}  // namespace Arbelt::DaRevadi

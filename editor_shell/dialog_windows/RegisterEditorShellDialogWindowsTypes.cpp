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
  module.Component<SettingsDialog, QvCommon::RuntimeWindow>(kNamespace, "SettingsDialog")
      .Property("UIAutoScale", &SettingsDialog::UIAutoScale, &SettingsDialog::SetUIAutoScale)
      .Field("m_sceneSettingsHeader", &SettingsDialog::m_sceneSettingsHeader)
      .Field("m_isGridVisibleEditor", &SettingsDialog::m_isGridVisibleEditor)
      .Field("m_gridOpacityEditor", &SettingsDialog::m_gridOpacityEditor)
      .Field("m_gridZTest", &SettingsDialog::m_gridZTest)
      .Field("m_snapToGridEditor", &SettingsDialog::m_snapToGridEditor)
      .Field("m_gridSizeEditor", &SettingsDialog::m_gridSizeEditor)
      .Field("m_uiSettingsHeader", &SettingsDialog::m_uiSettingsHeader)
      .Field("m_uiAutoScaleEditor", &SettingsDialog::m_uiAutoScaleEditor)
      .Field("m_uiScaleEditor", &SettingsDialog::m_uiScaleEditor)
      .Field("m_sceneNavigationSettingsHeader", &SettingsDialog::m_sceneNavigationSettingsHeader)
      .Field("m_freeRotationSmoothSpeedEditor", &SettingsDialog::m_freeRotationSmoothSpeedEditor)
      .Field("m_rotationInvertXEditor", &SettingsDialog::m_rotationInvertXEditor)
      .Field("m_rotationInvertYEditor", &SettingsDialog::m_rotationInvertYEditor)
      .Field("m_freeMovementSmoothSpeedEditor", &SettingsDialog::m_freeMovementSmoothSpeedEditor)
      .Field("m_zoomSpeedEditor", &SettingsDialog::m_zoomSpeedEditor)
      .Field("m_constantZoomSpeedEditor", &SettingsDialog::m_constantZoomSpeedEditor)
      .Field("m_measurementHeader", &SettingsDialog::m_measurementHeader)
      .Field("m_measurementSystemEditor", &SettingsDialog::m_measurementSystemEditor)
      .Field("m_graphicsHeader", &SettingsDialog::m_graphicsHeader)
      .Field("m_graphicsQualityEditor", &SettingsDialog::m_graphicsQualityEditor)
      .Field("m_lightSettingsHeader", &SettingsDialog::m_lightSettingsHeader)
      .Field("m_lightColorEditor", &SettingsDialog::m_lightColorEditor)
      .Field("m_lightIntensityEditor", &SettingsDialog::m_lightIntensityEditor)
      .Field("m_shadowTypeEditor", &SettingsDialog::m_shadowTypeEditor)
      .Field("m_shadowStrengthEditor", &SettingsDialog::m_shadowStrengthEditor)
      .Field("m_themesHeader", &SettingsDialog::m_themesHeader)
      .Field("m_selectedThemeEditor", &SettingsDialog::m_selectedThemeEditor)
      .Field("m_panel", &SettingsDialog::m_panel)
      .Field("m_resetButton", &SettingsDialog::m_resetButton);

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

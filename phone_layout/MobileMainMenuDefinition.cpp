#include "phone_layout/MobileMainMenuDefinition.h"

#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/MenuEdit.h"
#include "editor_shell/MenuFile.h"
#include "phone_layout/MobileWindowNames.h"
#include "platform/engine/Application.h"

namespace Arbelt::DaRevadi {

// The desktop File and Edit menus' commands do the same work; only the importer is the phone's own.
void MobileMainMenuDefinition::NewScene() { MenuFile::NewScene(); }
void MobileMainMenuDefinition::SaveScene() { MenuFile::SaveScene(); }
void MobileMainMenuDefinition::SaveSceneAs() { MenuFile::SaveSceneAs(); }
void MobileMainMenuDefinition::ImportAssets() { MenuFile::ImportAssets(); }
void MobileMainMenuDefinition::ImportFromUrl() {
  QvCommon::IOC::Resolve<QvCommon::IQvStudio>()->CreateOrActivateWindow(MobileWindowNames::Importer);
}
void MobileMainMenuDefinition::ManageProjects() { MenuFile::ManageProjects(); }
void MobileMainMenuDefinition::Settings() { MenuEdit::Settings(); }
// Quitting drops unsaved scene changes as a new scene does, so it asks the same way, and only when there are some.
void MobileMainMenuDefinition::Quit() {
  using QvCommon::ILocalizationExt;
  auto* studio = QvCommon::IOC::Resolve<QvCommon::IQvStudio>();
  auto* wm = QvCommon::IOC::Resolve<QvCommon::IWindowManager>();
  if (!studio || !studio->IsSceneChanged() || !wm) {
    VornEngine::Application::Quit();
    return;
  }
  const auto* localization = QvCommon::IOC::Resolve<QvCommon::ILocalization>();
  wm->Confirmation(
      ILocalizationExt::GetString(localization, "ID_DaRevadi_Quit", "Quit"),
      ILocalizationExt::GetString(localization, "ID_DaRevadi_DoYouWantToQuit", "Do you want to quit?") + "\n" +
          ILocalizationExt::GetString(localization, "ID_DaRevadi_UnsavedChangesWillBeLost",
                                      "All unsaved changes will be lost"),
      [](UIControls::Dialog*, UIControls::DialogCancelArgs&) { VornEngine::Application::Quit(); },
      [](UIControls::Dialog*, UIControls::DialogCancelArgs&) {},
      ILocalizationExt::GetString(localization, "ID_DaRevadi_Quit", "Quit"),
      ILocalizationExt::GetString(localization, "ID_DaRevadi_Cancel", "Cancel"));
}

}  // namespace Arbelt::DaRevadi

#include "phone_layout/MobileMainMenuDefinition.h"

#include "core/IOC.h"
#include "editor_shell/IQvStudio.h"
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
void MobileMainMenuDefinition::Quit() { VornEngine::Application::Quit(); }

}  // namespace Arbelt::DaRevadi

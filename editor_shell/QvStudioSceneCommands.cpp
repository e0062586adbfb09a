// The scene commands of the editor runtime: a new scene and saving under a new name.

#include "core/ILocalizationExt.h"
#include "core/LockReleaser.h"
#include "editor_shell/QvStudio.h"
#include "ui_controls/Dialog.h"

namespace Arbelt::QvCommon {

void QvStudio::NewScene(bool confirm) {
  // Nothing waits on the command: a failure reaches the log as the task's unobserved exception.
  NewSceneAsync(confirm).Forget();
}

VornEngine::Task<> QvStudio::NewSceneAsync(bool confirm) {
  RequireProject();
  if (!confirm) {
    co_await CreateNewSceneAsync();
    co_return;
  }
  IWindowManager* wm = WindowManager();
  if (!wm) co_return;
  const ILocalization* localization = m_localization.Get();
  VornEngine::Ref<QvStudio> self(this);
  wm->Confirmation(
      ILocalizationExt::GetString(localization, "ID_DaRevadi_CreateNewScene", "Create New Scene"),
      ILocalizationExt::GetString(localization, "ID_DaRevadi_DoYouWantCreateNewScene", "Do you want to create new scene?") +
          "\n" +
          ILocalizationExt::GetString(localization, "ID_DaRevadi_UnsavedChangesWillBeLost",
                                      "All unsaved changes will be lost"),
      [self](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
        if (self) self->CreateNewSceneAsync().Forget();
      },
      [](UIControls::Dialog*, UIControls::DialogCancelArgs&) {},
      ILocalizationExt::GetString(localization, "ID_DaRevadi_Create", "Create"),
      ILocalizationExt::GetString(localization, "ID_DaRevadi_Cancel", "Cancel"));
}

VornEngine::Task<> QvStudio::CreateNewSceneAsync() {
  InterfaceRef<QvSL::IProjectAsync> project(&RequireProject());
  VornEngine::Ref<QvStudio> self(this);
  // Held until the scene is made, and released however the creation ends.
  LockReleaser lock = co_await project->LockAsync({});
  if (self && self->m_sceneManager) self->m_sceneManager->CreateNewScene();
}

void QvStudio::SaveSceneAs() {
  RequireProject();
  if (IsPlaying()) {
    if (IWindowManager* wm = WindowManager()) {
      wm->MessageBox(
          ILocalizationExt::GetString(m_localization.Get(), "ID_DaRevadi_UnableToSaveScene", "Unable to save scene"),
          ILocalizationExt::GetString(m_localization.Get(), "ID_DaRevadi_UnableToSaveSceneInPlayMode",
                                      "Unable to save scene in play mode"),
          {});
    }
    return;
  }
  CreateOrActivateWindow("SaveScene");
}

}  // namespace Arbelt::QvCommon

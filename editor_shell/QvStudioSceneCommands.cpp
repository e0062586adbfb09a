// The scene commands of the editor runtime: a new scene, saving the open scene over its item, into a folder or
// under a new name.

#include "core/ILocalizationExt.h"
#include "core/IRuntimeUndo.h"
#include "core/LockReleaser.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/QvStudio.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ScopeGuard.h"
#include "project_store/base/BoxedScene.h"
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

void QvStudio::SaveScene() {
  // Nothing waits on the command: a failure reaches the log as the task's unobserved exception.
  SaveSceneAsync().Forget();
}

VornEngine::Task<> QvStudio::SaveSceneAsync() {
  QvSL::IProjectAsync& project = RequireProject();
  std::shared_ptr<QvSL::ProjectItem> scene = project.State().LoadedScene();
  if (!scene) {
    CreateWindow("SaveScene");
    co_return;
  }
  if (IsPlaying()) {
    ShowUnableToSaveInPlayMode();
    co_return;
  }
  VornEngine::Task<> overwrite = OverwriteSceneAsync(std::move(scene));
  co_await overwrite;
}

void QvStudio::SaveSceneAs() {
  RequireProject();
  if (IsPlaying()) {
    ShowUnableToSaveInPlayMode();
    return;
  }
  CreateOrActivateWindow("SaveScene");
}

void QvStudio::ShowUnableToSaveInPlayMode() {
  IWindowManager* wm = WindowManager();
  if (!wm) return;
  wm->MessageBox(
      ILocalizationExt::GetString(m_localization.Get(), "ID_DaRevadi_UnableToSaveScene", "Unable to save scene"),
      ILocalizationExt::GetString(m_localization.Get(), "ID_DaRevadi_UnableToSaveSceneInPlayMode",
                                  "Unable to save scene in play mode"),
      {});
}

bool QvStudio::ConfirmSceneSave() {
  if (!m_beforeSceneSave.HasSubscribers()) return true;
  UIControls::CancelArgs args;
  m_beforeSceneSave.Raise(args);
  return !args.Cancel;
}

VornEngine::Task<> QvStudio::SaveActiveSceneAsync(std::function<VornEngine::Task<>(QvSL::VornObjects)> save) {
  VornEngine::Ref<QvStudio> self(this);
  {
    DaRevadi::BusyScope busy(this);
    VornEngine::Ref<QvSL::BoxedScene> box(QvSL::BoxedScene::Create(VornEngine::SceneManager::GetActiveScene()));
    VornEngine::ScopeGuard dropBox([box] { VornEngine::Object::Destroy(box.Get()); });
    QvSL::VornObjects objects;
    objects.emplace_back(box.Get());
    VornEngine::Task<> saving = save(std::move(objects));
    co_await saving;
  }
  // Only now: a save that failed keeps the history it could not write.
  if (self) {
    if (IRuntimeUndo* undo = self->Undo()) undo->Purge();
    self->MarkSceneUnchanged();
  }
}

VornEngine::Task<> QvStudio::OverwriteSceneAsync(std::shared_ptr<QvSL::ProjectItem> scene) {
  InterfaceRef<QvSL::IProjectAsync> project(&RequireProject());
  if (!ConfirmSceneSave()) co_return;
  // Named, not a temporary of the awaiting expression: the compiler destroys those twice across the suspension.
  VornEngine::Task<> saving = SaveActiveSceneAsync([project, scene](QvSL::VornObjects objects) {
    return project->SaveAsync({scene}, std::move(objects), {});
  });
  co_await saving;
}

void QvStudio::OverwriteScene(std::shared_ptr<QvSL::AssetItem<>> scene, ErrorCallback callback) {
  // A failed save is not caught: it reaches the log as the task's unobserved exception.
  auto overwrite = [](VornEngine::Task<> save, ErrorCallback done) -> VornEngine::Task<> {
    co_await save;
    if (done) done(QvSL::Error::NoError());
  };
  overwrite(OverwriteSceneAsync(std::move(scene)), std::move(callback)).Forget();
}

void QvStudio::SaveSceneToFolder(std::shared_ptr<QvSL::ProjectItem> folder, std::string name, ErrorCallback callback) {
  SaveSceneToFolderAsync(std::move(folder), std::move(name), std::move(callback)).Forget();
}

namespace {

// The store's save of new items for one scene: no preview yet, the given name, a user's save.
VornEngine::Task<> SaveNewSceneItemAsync(InterfaceRef<QvSL::IProjectAsync> project,
                                         std::shared_ptr<QvSL::ProjectItem> folder, std::string name,
                                         QvSL::VornObjects objects) {
  QvSL::ProjectItems folders(1, std::move(folder));
  std::vector<QvSL::PreviewBytes> previews(1, QvSL::PreviewBytes(std::vector<std::uint8_t>()));
  std::vector<std::string> names(1, std::move(name));
  VornEngine::Task<QvSL::ProjectItems> saving =
      project->SaveAsync(std::move(folders), std::move(previews), std::move(objects), std::move(names), true, {});
  co_await saving;
}

}  // namespace

VornEngine::Task<> QvStudio::SaveSceneToFolderAsync(std::shared_ptr<QvSL::ProjectItem> folder, std::string name,
                                                   ErrorCallback callback) {
  try {
    InterfaceRef<QvSL::IProjectAsync> project(&RequireProject());
    if (ConfirmSceneSave()) {
      VornEngine::Task<> saving = SaveActiveSceneAsync([project, folder, name](QvSL::VornObjects objects) {
        return SaveNewSceneItemAsync(project, folder, name, std::move(objects));
      });
      co_await saving;
    }
  } catch (const std::exception& failure) {
    VornEngine::Debug::LogException(failure);
    if (callback) callback(QvSL::Error(QvSL::Error::E_Failed));
    co_return;
  }
  if (callback) callback(QvSL::Error::NoError());
}

}  // namespace Arbelt::QvCommon

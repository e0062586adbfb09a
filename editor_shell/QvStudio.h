#pragma once
// The editor shell's runtime: the editor core bound to the project store (scene announcements, the start-up open of
// the default project, a light and a camera in every new scene), the window commands over the window manager and
// the shared models as fallback services. Under it the active window changes only through ActivateWindow and the
// window manager's pointer routing: its per-frame step is empty. While busy it shows its progress indicator.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ILocalization.h"
#include "core/InterfaceRef.h"
#include "core/QvEBase.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Connection.h"
#include "platform/engine/EngineTypeInfo.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "project_store/IProject.h"
#include "project_store/IProjectAsync.h"
#include "project_store/IRuntimeSceneManager.h"
#include "ui_controls/MenuItemValidationArgs.h"
#include "view_models/base/IGroupingModel.h"
#include "view_models/base/IImporterModel.h"
#include "view_models/base/IInspectorModel.h"
#include "view_models/base/ILayoutStorageModel.h"
#include "view_models/base/IPlacementModel.h"

namespace Arbelt::QvCommon {

class QvStudio : public QvEBase, public IQvStudio {
 public:
  // The start-up options.
  struct Settings {
    bool OpenDefaultProject = true;
    // Empty: the name remembered under "QvStudio.DefaultProject", else "DefaultProject".
    std::string DefaultProjectName;
    bool CreateCamera = true;
    bool CreateLight = true;
    bool LoadLayers = true;
  };

  // The settings key of the last opened project's name.
  static constexpr const char* DefaultProjectKey = "QvStudio.DefaultProject";

  QvStudio() = default;
  QvStudio& operator=(const QvStudio& other);

  // ---- Configuration (set before the creation step) ----
  // Shown exactly while busy, when set.
  VornEngine::Ref<VornEngine::SceneObject> m_progressIndicator;
  // Made with the defaults when unset at creation.
  std::optional<Settings> m_extraSettings;

  // ---- Events ----
  QvEEvent<UIControls::CancelArgs&>& BeforeSceneSave() override { return m_beforeSceneSave; }
  QvEEvent<>& SceneSaving() override { return m_sceneSaving; }
  QvEEvent<>& SceneSaved() override { return m_sceneSaved; }
  QvEEvent<>& SceneLoading() override { return m_sceneLoading; }
  QvEEvent<>& SceneLoaded() override { return m_sceneLoaded; }
  bool IsSceneChanged() const override { return m_historyPosition != 0; }
  QvEEvent<>& IsSceneChangedChanged() override { return m_isSceneChangedChanged; }

  // ---- States ----
  void SetIsBusy(bool value) override;
  // Entering play mode activates the Game window; leaving it activates a Scene window unless one is active.
  void SetIsPlaying(bool value) override;

  // ---- Windows ----
  // The window manager brings the window's content forward and the window blocks rays again; without a window every
  // registered window blocks rays again.
  void ActivateWindow(RuntimeWindow* window) override;
  using QvEBase::ActivateWindow;

  // ---- Models ----
  // The shared models as fallbacks the first caller creates under the models root ("Models", else the editor's own
  // object), each only when no fallback is registered for it yet. The models of higher folders are added by their
  // registered names; one not registered yields none.
  virtual void RegisterModels();
  // Removes the fallbacks RegisterModels registered; the model components stay with the scene.
  virtual void UnregisterModels();

  // ---- Window commands ----
  void CreateWindow(const std::string& windowTypeName) override;
  void CreateOrActivateWindow(const std::string& windowTypeName) override;
  void ResetToDefaultLayout() override;

  // ---- Asset commands (QvStudioAssetCommands.cpp) ----
  VornEngine::Task<QvSL::ProjectItems> CreatePrefabAsync(std::shared_ptr<QvSL::ProjectItem> folder,
                                                         ExposeToEditor* object,
                                                         std::optional<bool> includeDependencies = {}) override;
  VornEngine::Task<QvSL::ProjectItems> SaveAssetsAsync(std::vector<VornEngine::Object*> assets) override;
  VornEngine::Task<QvSL::ProjectItems> DeleteAssetsAsync(QvSL::ProjectItems projectItems) override;
  VornEngine::Task<std::shared_ptr<QvSL::ProjectItem>> UpdatePreviewAsync(VornEngine::Object* object) override;
  std::shared_ptr<ItemsOperation> CreatePrefab(std::shared_ptr<QvSL::ProjectItem> folder, ExposeToEditor* object,
                                               std::optional<bool> includeDependencies, ItemsDone done) override;
  std::shared_ptr<ItemsOperation> SaveAssets(std::vector<VornEngine::Object*> assets, ItemsDone done) override;
  std::shared_ptr<ItemsOperation> DeleteAssets(QvSL::ProjectItems projectItems, ItemsDone done) override;
  std::shared_ptr<AssetOperation> SaveAsset(VornEngine::Object* object, AssetDone done) override;
  std::shared_ptr<AssetOperation> UpdatePreview(VornEngine::Object* object, AssetDone done) override;
  // Hides the legacy import-file entry.
  void CmdCreateWindowValidate(UIControls::MenuItemValidationArgs& args);

  // ---- Scene commands (QvStudioSceneCommands.cpp) ----
  // A new scene, after the user's confirmation when asked for; made under the store's lock.
  void NewScene(bool confirm) override;
  void SaveScene() override;
  // Opens or activates the save-scene window; refused with a message in play mode. Throws without a store.
  void SaveSceneAs() override;
  void OverwriteScene(std::shared_ptr<QvSL::AssetItem<>> scene, ErrorCallback callback) override;
  VornEngine::Task<> OverwriteSceneAsync(std::shared_ptr<QvSL::ProjectItem> scene) override;
  void SaveSceneToFolder(std::shared_ptr<QvSL::ProjectItem> folder, std::string name, ErrorCallback callback) override;

  // ---- Command relays ----
  bool CmdGameObjectValidate(const std::string& cmd) override;
  void CmdGameObjectValidate(UIControls::MenuItemValidationArgs& args);
  void CmdGameObject(const std::string& cmd) override;
  bool CmdEditValidate(const std::string& cmd) override;
  void CmdEditValidate(UIControls::MenuItemValidationArgs& args);
  void CmdEdit(const std::string& cmd) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnUpdate() override {}

 private:
  // A model this runtime registers as a fallback and, on first use, adds to the models root.
  template <class I>
  struct HeldModel {
    std::function<const VornEngine::EngineTypeInfo*()> type;
    bool registered = false;
    VornEngine::Ref<VornEngine::Component> component;
    I* model = nullptr;
  };

  void SetUpUICameras();
  void SubscribeToProject();
  IWindowManager* WindowManager();
  // The name the start-up open uses.
  std::string DefaultProjectName();
  VornEngine::Task<> ApplyExtraSettingsAsync();
  // True when the first item is a scene of the store.
  bool IsScene(const QvSL::ProjectItems& items);
  VornEngine::Task<> OnNewSceneCreated();
  VornEngine::Task<> OnOpenProjectCompleted(std::string projectName);
  void ClearSelectionAndUndo();
  // The scene-changed state: the history's position moves with every recorded group, undo and redo.
  void MoveHistory(int steps);
  void MarkSceneUnchanged();
  // The store, or InvalidOperationException "Project is not initialized".
  QvSL::IProjectAsync& RequireProject() const;
  VornEngine::Task<> NewSceneAsync(bool confirm);
  VornEngine::Task<> SaveSceneAsync();
  void ShowUnableToSaveInPlayMode();
  void ShowUnableToSaveAsset(const QvSL::Error& error);
  // False when a BeforeSceneSave handler stopped the save.
  bool ConfirmSceneSave();
  // Busy around the store's save of the boxed active scene; the undo history purged once it succeeded.
  VornEngine::Task<> SaveActiveSceneAsync(std::function<VornEngine::Task<>(QvSL::VornObjects)> save);
  VornEngine::Task<> SaveSceneToFolderAsync(std::shared_ptr<QvSL::ProjectItem> folder, std::string name,
                                            ErrorCallback callback);
  VornEngine::Task<> CreateNewSceneAsync();
  // One of the two template paths, chosen by the flag.
  VornEngine::Task<QvSL::ProjectItems> CreatePrefabPathAsync(std::shared_ptr<QvSL::ProjectItem> folder,
                                                             VornEngine::SceneObject* object, bool includeDependencies);
  // Saves new items: scene objects into the folder, the rest into its "Data" child, made when missing.
  static VornEngine::Task<QvSL::ProjectItems> SavePrefabItemsAsync(InterfaceRef<QvSL::IProjectAsync> project,
                                                                   std::shared_ptr<QvSL::ProjectItem> folder,
                                                                   std::vector<QvSL::PreviewBytes> previews,
                                                                   QvSL::VornObjects objects);
  // Renews and writes the previews of the items that depend on these, scenes left out.
  static VornEngine::Task<> UpdateDependentPreviewsAsync(InterfaceRef<QvSL::IProjectAsync> project,
                                                        QvSL::ProjectItems items);
  // The same over the callback-style store, then done. A store error ends the refresh with the log: the assets
  // themselves were saved, only the dependents keep their old previews.
  static void UpdateDependentPreview(InterfaceRef<QvSL::IProject> project, QvSL::ProjectItems items,
                                     std::function<void()> done);
  VornEngine::SceneObject* CreateSceneObject(const std::string& id, const std::string& fallback);

  template <class I>
  HeldModel<I>& Held();
  template <class I>
  I* ModelFactory();
  template <class I>
  void RegisterModel(std::function<const VornEngine::EngineTypeInfo*()> type);
  template <class I>
  void UnregisterModel();

  InterfaceRef<QvSL::IRuntimeSceneManager> m_sceneManager;
  InterfaceRef<QvSL::IProjectAsync> m_project;
  InterfaceRef<IWindowManager> m_wm;
  InterfaceRef<ILocalization> m_localization;
  HeldModel<DaRevadi::Models::IPlacementModel> m_placement;
  HeldModel<DaRevadi::Models::IGroupingModel> m_grouping;
  HeldModel<DaRevadi::Models::IInspectorModel> m_inspector;
  HeldModel<DaRevadi::Models::IImporterModel> m_importer;
  HeldModel<DaRevadi::Models::ILayoutStorageModel> m_layoutStorage;

  QvEEvent<UIControls::CancelArgs&> m_beforeSceneSave;
  QvEEvent<> m_sceneSaving;
  QvEEvent<> m_sceneSaved;
  QvEEvent<> m_sceneLoading;
  QvEEvent<> m_sceneLoaded;
  QvEEvent<> m_isSceneChangedChanged;
  // Steps away from the last save, load or new scene, each of which purges the history: the history never
  // reaches behind that point.
  int m_historyPosition = 0;
  std::vector<VornEngine::Connection> m_connections;
};

}  // namespace Arbelt::QvCommon

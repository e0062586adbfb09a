#pragma once
// The editor shell's runtime service: the editor runtime, as the shell extends it with scene announcements, window
// commands and the older menus' command relays.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IQvE.h"
#include "core/QvEEvent.h"
#include "platform/engine/Task.h"
#include "project_store/AssetItem.h"
#include "project_store/Error.h"
#include "project_store/ProjectAsyncOperation.h"
#include "project_store/ProjectTypes.h"
#include "ui_controls/CancelArgs.h"

namespace Arbelt::QvCommon {

class ExposeToEditor;

class IQvStudio : public virtual IQvE {
 public:
  // ---- Events ----
  // Raised before a scene is written; a handler that sets Cancel stops the save.
  virtual QvEEvent<UIControls::CancelArgs&>& BeforeSceneSave() = 0;
  // The project store began, and finished, saving a scene.
  virtual QvEEvent<>& SceneSaving() = 0;
  virtual QvEEvent<>& SceneSaved() = 0;
  // Raised before and after the open scene is replaced.
  virtual QvEEvent<>& SceneLoading() = 0;
  virtual QvEEvent<>& SceneLoaded() = 0;
  // The open scene's unsaved-changes state (not IQvE's IsDirty, which follows unsaved asset edits): changed while
  // the undo history stands away from where the last save, load or new scene left it. Raised when it flips.
  virtual bool IsSceneChanged() const = 0;
  virtual QvEEvent<>& IsSceneChangedChanged() = 0;

  // ---- Scene commands ----
  virtual void NewScene(bool confirm) = 0;
  // Writes the open scene over its item; without one opens the save-scene window; refused in play mode.
  virtual void SaveScene() = 0;
  virtual void SaveSceneAs() = 0;
  // The saves of the active scene (as a BoxedScene among the store's objects): over a scene item, or as a new item
  // of the name in the folder. Each raises BeforeSceneSave first when it has subscribers (one that sets Cancel ends
  // the save quietly), keeps the editor busy while the store saves, and purges the undo history only once the store
  // reported success. OverwriteSceneAsync fails its task on a failed save or without a store; OverwriteScene then
  // calls back with no error; SaveSceneToFolder logs any failure and calls back with E_Failed.
  using ErrorCallback = std::function<void(const QvSL::Error&)>;
  virtual void OverwriteScene(std::shared_ptr<QvSL::AssetItem<>> scene, ErrorCallback callback) = 0;
  virtual VornEngine::Task<> OverwriteSceneAsync(std::shared_ptr<QvSL::ProjectItem> scene) = 0;
  virtual void SaveSceneToFolder(std::shared_ptr<QvSL::ProjectItem> folder, std::string name,
                                 ErrorCallback callback) = 0;

  // ---- Window commands ----
  // A free window of the type; nothing at the type's limit or for an unknown type.
  virtual void CreateWindow(const std::string& windowTypeName) = 0;
  // A new window of the type, else the existing one activated.
  virtual void CreateOrActivateWindow(const std::string& windowTypeName) = 0;
  // Forgets the stored default layout and lays the built-in one out.
  virtual void ResetToDefaultLayout() = 0;

  // ---- Asset commands ----
  // Saves the object as a template in the folder (none: the root), with the assets it depends on in the folder's
  // "Data" child when includeDependencies is true, alone when false, and after asking when unset; the items made.
  // Without a store this throws at once.
  virtual VornEngine::Task<QvSL::ProjectItems> CreatePrefabAsync(std::shared_ptr<QvSL::ProjectItem> folder,
                                                                 ExposeToEditor* object,
                                                                 std::optional<bool> includeDependencies = {}) = 0;
  // Writes the assets the store knows over their items and renews their previews and their dependents'; the
  // items saved, in the assets' order (empty when the store knows none).
  virtual VornEngine::Task<QvSL::ProjectItems> SaveAssetsAsync(std::vector<VornEngine::Object*> assets) = 0;
  // Deletes the items (assets first, then folders), after taking the deleted objects out of the undo history,
  // and renews the previews of what depended on them; the items given.
  virtual VornEngine::Task<QvSL::ProjectItems> DeleteAssetsAsync(QvSL::ProjectItems projectItems) = 0;
  // Renews the in-memory preview of the object's item (nothing is written); the item, or none.
  virtual VornEngine::Task<std::shared_ptr<QvSL::ProjectItem>> UpdatePreviewAsync(VornEngine::Object* object) = 0;

  // ---- Their callback forms: the operation is returned at once and completed with the task's result, after done
  // (which gets only the asset items for the first two) ----
  using ItemsOperation = QvSL::ProjectAsyncOperation<QvSL::ProjectItems>;
  using ItemsDone = std::function<void(const QvSL::ProjectItems&)>;
  virtual std::shared_ptr<ItemsOperation> CreatePrefab(std::shared_ptr<QvSL::ProjectItem> folder,
                                                       ExposeToEditor* object, std::optional<bool> includeDependencies,
                                                       ItemsDone done) = 0;
  virtual std::shared_ptr<ItemsOperation> SaveAssets(std::vector<VornEngine::Object*> assets, ItemsDone done) = 0;
  virtual std::shared_ptr<ItemsOperation> DeleteAssets(QvSL::ProjectItems projectItems, ItemsDone done) = 0;

  // ---- The callback forms over the callback-style store (the IProject in IOC; without one they throw
  // InvalidOperationException "Project is not initialized" at once). The operation is returned at once and
  // completed after done, which gets its result ----
  using AssetOperation = QvSL::ProjectAsyncOperation<std::shared_ptr<QvSL::AssetItem<>>>;
  using AssetDone = std::function<void(const std::shared_ptr<QvSL::AssetItem<>>&)>;
  // Writes the object over its asset item, busy while the store saves, then renews the previews of what depends on
  // it; the item saved. A store error is shown ("Unable to save asset" and the error's text) and becomes the
  // operation's, with no item. An object the store does not know completes at once with no item and no error.
  virtual std::shared_ptr<AssetOperation> SaveAsset(VornEngine::Object* object, AssetDone done) = 0;
  // Gives the object's asset item a new preview of the object, keyed by the item's identifier (nothing is
  // written); the item, or none.
  virtual std::shared_ptr<AssetOperation> UpdatePreview(VornEngine::Object* object, AssetDone done) = 0;

  // ---- Command relays ----
  // Over the registered IGameObjectCmd and IEditCmd: false, or nothing, while none is registered.
  virtual bool CmdGameObjectValidate(const std::string& cmd) = 0;
  virtual void CmdGameObject(const std::string& cmd) = 0;
  virtual bool CmdEditValidate(const std::string& cmd) = 0;
  virtual void CmdEdit(const std::string& cmd) = 0;
};

}  // namespace Arbelt::QvCommon

// The asset commands of the editor runtime: saving and deleting assets and renewing their previews, with the
// previews of the assets that depend on them.

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/IOC.h"
#include "core/IRuntimeUndo.h"
#include "core/ExposeToEditor.h"
#include "core/ILocalizationExt.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/IProjectTree.h"
#include "editor_shell/QvStudio.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/base/IVornObjectFactory.h"
#include "view_models/base/IProjectTreeModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "project_store/ProjectItem.h"
#include "scene_view/IResourcePreviewUtility.h"

namespace Arbelt::QvCommon {

namespace {

// The thumbnail the store keeps for an object; none without a preview maker or an object.
QvSL::PreviewBytes PreviewOf(IResourcePreviewUtility* previews, VornEngine::Object* object) {
  // The missing preview is an empty optional, which differs from an engaged optional holding zero
  // bytes, the result when the preview maker returns no data.
  if (!previews || !object) return std::nullopt;
  const std::vector<std::byte> data = previews->CreatePreviewData(object, true);
  std::vector<std::uint8_t> bytes(data.size());
  // The preview maker hands out std::byte while the store's previews hold std::uint8_t, and the
  // two don't convert implicitly, so each element is converted on its own.
  std::transform(data.begin(), data.end(), bytes.begin(), [](std::byte b) { return std::to_integer<std::uint8_t>(b); });
  return bytes;
}

// Each item's preview made from the object loaded for it; none for an item nothing was loaded for.
void SetLoadedPreviews(const QvSL::ProjectItems& items, const QvSL::VornObjects& loaded) {
  IResourcePreviewUtility* previews = IOC::Resolve<IResourcePreviewUtility>();
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Items and loaded objects are matched by index, so both lists must keep the same order. With
    // three items and two loaded objects the third item gets no preview rather than a read past
    // the end.
    items[i]->SetPreview(PreviewOf(previews, i < loaded.size() ? loaded[i].Get() : nullptr));
  }
}

// The store is resolved anew on each call, unlike RequireProject, which reads the member this
// runtime holds.
QvSL::IProject& RequireCallbackProject() {
  auto* project = IOC::Resolve<QvSL::IProject>();
  if (!project) throw VornEngine::InvalidOperationException("Project is not initialized");
  return *project;
}

// Hands done the item, then completes the operation with it and the error (none by default).
void Finish(IQvStudio::AssetOperation& operation, const IQvStudio::AssetDone& done,
            std::shared_ptr<QvSL::AssetItem<>> item, QvSL::Error error = {}) {
  // The callback runs before the operation is marked completed, so a handler that looks at the
  // operation still finds it pending. The handler gets only the item; the error can be read from
  // the operation alone.
  if (done) done(item);
  operation.SetError(std::move(error));
  operation.SetResult(std::move(item));
  operation.SetIsCompleted(true);
}

// Completes the operation with the task's result once it ends, after handing done the result (only its asset items
// when asked). A failing task leaves the operation pending and reaches the log as its unobserved fault.
std::shared_ptr<IQvStudio::ItemsOperation> Complete(VornEngine::Task<QvSL::ProjectItems> task, IQvStudio::ItemsDone done,
                                                   bool onlyAssetItems) {
  auto operation = std::make_shared<IQvStudio::ItemsOperation>();
  // The lambda captures nothing and takes all it needs as parameters: those are moved into the
  // coroutine's frame, whereas captures would die with the temporary lambda at the first
  // suspension.
  [](VornEngine::Task<QvSL::ProjectItems> work, std::shared_ptr<IQvStudio::ItemsOperation> completed,
     IQvStudio::ItemsDone callback, bool assetsOnly) -> VornEngine::Task<> {
    QvSL::ProjectItems result = co_await work;
    if (callback) {
      // The callback gets a filtered copy and the operation keeps the full result. When the task
      // yields two assets and a folder, an assets-only callback sees two items and the operation's
      // result has three.
      QvSL::ProjectItems handed = result;
      if (assetsOnly) std::erase_if(handed, [](const auto& item) { return !QvSL::ProjectItem::IsAssetItem(item.get()); });
      callback(handed);
    }
    completed->SetResult(std::move(result));
    completed->SetIsCompleted(true);
  }(std::move(task), operation, std::move(done), onlyAssetItems)
      .Forget();
  return operation;
}

}  // namespace

std::shared_ptr<IQvStudio::ItemsOperation> QvStudio::CreatePrefab(std::shared_ptr<QvSL::ProjectItem> folder,
                                                                 ExposeToEditor* object,
                                                                 std::optional<bool> includeDependencies,
                                                                 ItemsDone done) {
  return Complete(CreatePrefabAsync(std::move(folder), object, includeDependencies), std::move(done), true);
}

std::shared_ptr<IQvStudio::ItemsOperation> QvStudio::SaveAssets(std::vector<VornEngine::Object*> assets,
                                                               ItemsDone done) {
  // SaveAssetsAsync is a coroutine, so a missing store ends up in its task and not as an exception
  // thrown to this caller.
  return Complete(SaveAssetsAsync(std::move(assets)), std::move(done), true);
}

std::shared_ptr<IQvStudio::ItemsOperation> QvStudio::DeleteAssets(QvSL::ProjectItems projectItems, ItemsDone done) {
  // Deleting may take folders as well, so the callback gets the list unfiltered.
  return Complete(DeleteAssetsAsync(std::move(projectItems)), std::move(done), false);
}

QvSL::IProjectAsync& QvStudio::RequireProject() const {
  if (!m_project) throw VornEngine::InvalidOperationException("Project is not initialized");
  return *m_project.Get();
}

VornEngine::Task<QvSL::ProjectItems> QvStudio::CreatePrefabAsync(std::shared_ptr<QvSL::ProjectItem> folder,
                                                                 ExposeToEditor* object,
                                                                 std::optional<bool> includeDependencies) {
  // This method is no coroutine: a missing store here, or a missing window manager below, throws
  // straight out of the call instead of failing the returned task.
  QvSL::IProjectAsync& project = RequireProject();
  if (!folder) folder = project.State().RootFolder();
  VornEngine::SceneObject* sceneObject = object ? object->SceneObject() : nullptr;
  // The test asks whether an answer was given, not what it is. A passed false also takes this
  // branch and saves the object alone without a dialog; only an empty optional leads to the
  // question.
  if (includeDependencies) return CreatePrefabPathAsync(std::move(folder), sceneObject, *includeDependencies);

  IWindowManager* wm = WindowManager();
  if (!wm) throw VornEngine::InvalidOperationException("Asking about a prefab's dependencies requires a window manager");
  // Both dialog handlers and the returned task need the completion source long after this call has
  // returned, hence the shared ownership.
  auto result = std::make_shared<VornEngine::TaskCompletionSource<QvSL::ProjectItems>>();
  // The user may answer much later, so the runtime and the object are held through references that
  // can be tested then, not through raw pointers.
  VornEngine::Ref<QvStudio> self(this);
  VornEngine::Ref<VornEngine::SceneObject> target(sceneObject);
  // The chosen path's result or failure becomes the returned task's.
  auto choose = [=](bool withDependencies) {
    if (!self) return;
    // As in Complete, the values travel as parameters because the lambda object doesn't outlive
    // this statement. The try block carries a failed save over to the task the caller awaits,
    // which would otherwise stay pending.
    [](VornEngine::Task<QvSL::ProjectItems> path, auto completion) -> VornEngine::Task<> {
      try {
        completion->TrySetResult(co_await path);
      } catch (...) {
        completion->TrySetException(std::current_exception());
      }
    }(self->CreatePrefabPathAsync(folder, target.Get(), withDependencies), result)
        .Forget();
  };
  const ILocalization* localization = m_localization.Get();
  // Each text is passed as a localization key with its English fallback. Both buttons go on with
  // the save; No means without dependencies, not a cancelled command.
  wm->Confirmation(ILocalizationExt::GetString(localization, "ID_DaRevadi_CreatePrefab", "Create Prefab"),
                   ILocalizationExt::GetString(localization, "ID_DaRevadi_IncludeDependencies", "Include dependencies?"),
                   [choose](UIControls::Dialog*, UIControls::DialogCancelArgs&) { choose(true); },
                   [choose](UIControls::Dialog*, UIControls::DialogCancelArgs&) { choose(false); },
                   ILocalizationExt::GetString(localization, "ID_DaRevadi_Yes", "Yes"),
                   ILocalizationExt::GetString(localization, "ID_DaRevadi_No", "No"));
  return result->GetTask();
}

VornEngine::Task<QvSL::ProjectItems> QvStudio::CreatePrefabPathAsync(std::shared_ptr<QvSL::ProjectItem> folder,
                                                                     VornEngine::SceneObject* object,
                                                                     bool includeDependencies) {
  InterfaceRef<QvSL::IProjectAsync> project(&RequireProject());
  VornEngine::Ref<VornEngine::SceneObject> target(object);
  IResourcePreviewUtility* previews = IOC::Resolve<IResourcePreviewUtility>();
  if (!includeDependencies) {
    // Previews and objects are parallel lists even for a single object, because
    // SavePrefabItemsAsync passes them on to the store index by index.
    std::vector<QvSL::PreviewBytes> preview{PreviewOf(previews, object)};
    QvSL::VornObjects alone{VornEngine::Ref<VornEngine::Object>(object)};
    co_return co_await SavePrefabItemsAsync(project, folder, std::move(preview), std::move(alone));
  }

  QvSL::VornObjects dependencies = co_await project->GetDependenciesAsync(target.Get(), true, {});
  // The store can go away while the dependencies are collected, so the reference is tested again
  // before it is used.
  if (!project) co_return QvSL::ProjectItems{};
  // The object itself has to be part of the save. It is added only when the store's answer lacks
  // it, so it isn't listed twice.
  if (std::find(dependencies.begin(), dependencies.end(), target) == dependencies.end()) {
    dependencies.push_back(target);
  }
  QvSL::IVornObjectFactory* factory = IOC::Resolve<QvSL::IVornObjectFactory>();
  // Drops what can't be stored: references whose object is gone, objects whose runtime type has no
  // reflection entry, and types the factory refuses. The target gets no exception, and without a
  // factory the list ends up empty.
  std::erase_if(dependencies, [&](const VornEngine::Ref<VornEngine::Object>& dependency) {
    const VornEngine::Object* object = dependency.Get();
    const Reflection::TypeInfo* type = object ? Reflection::FindTypeOf(typeid(*object)) : nullptr;
    return !factory || !type || !factory->CanCreateInstance(type);
  });
  std::vector<QvSL::PreviewBytes> previewData;
  // Previews are made after the filtering so that preview i belongs to dependency i; made earlier,
  // they would shift with the first object dropped.
  for (const auto& dependency : dependencies) previewData.push_back(PreviewOf(previews, dependency.Get()));
  co_return co_await SavePrefabItemsAsync(project, folder, std::move(previewData), std::move(dependencies));
}

VornEngine::Task<QvSL::ProjectItems> QvStudio::SavePrefabItemsAsync(InterfaceRef<QvSL::IProjectAsync> project,
                                                                    std::shared_ptr<QvSL::ProjectItem> folder,
                                                                    std::vector<QvSL::PreviewBytes> previews,
                                                                    QvSL::VornObjects objects) {
  auto isSceneObject = [](const VornEngine::Ref<VornEngine::Object>& object) {
    return dynamic_cast<VornEngine::SceneObject*>(object.Get()) != nullptr;
  };
  std::shared_ptr<QvSL::ProjectItem> data;
  // The "Data" folder is looked up or made only when at least one object isn't a scene object, so
  // a prefab made of scene objects alone, or an empty list, adds no folder.
  if (!std::all_of(objects.begin(), objects.end(), isSceneObject)) {
    if (folder && folder->Children) {
      for (const auto& child : *folder->Children) {
        // The search doesn't stop at a hit: among several folders of that name the last one is
        // used. The name must match exactly, including case.
        if (child && child->IsFolder() && child->Name() == std::optional<std::string>("Data")) data = child;
      }
    }
    if (!data) {
      QvSL::ProjectItems targets{folder};
      std::vector<std::string> names{std::string("Data")};
      QvSL::ProjectItems made = co_await project->CreateFoldersAsync(std::move(targets), std::move(names), {});
      if (!made.empty()) data = made.front();
      // The selection is set to the prefab's folder only when a "Data" folder had to be requested.
      // The tree is preferred, and the model is asked only when no tree is registered.
      if (auto* tree = IOC::Resolve<DaRevadi::IProjectTree>()) {
        tree->SetSelectedItem(folder);
      } else if (auto* model = IOC::Resolve<DaRevadi::Models::IProjectTreeModel>()) {
        model->SetSelectedItem(folder);
      }
    }
  }
  QvSL::ProjectItems parents;
  // Builds the third parallel list, one parent for each object. A scene object, a material and
  // another scene object give folder, data, folder.
  for (const auto& object : objects) parents.push_back(isSceneObject(object) ? folder : data);
  VornEngine::CancellationToken none;
  co_return co_await project->SaveAsync(std::move(parents), std::move(previews), std::move(objects), std::nullopt, true,
                                        none);
}

VornEngine::Task<QvSL::ProjectItems> QvStudio::SaveAssetsAsync(std::vector<VornEngine::Object*> assets) {
  InterfaceRef<QvSL::IProjectAsync> project(&RequireProject());
  QvSL::ProjectItems items;
  QvSL::VornObjects known;
  for (VornEngine::Object* asset : assets) {
    // Assets the store has no item for are skipped without an error. The item and its object are
    // appended together, which keeps both lists aligned for the save and the previews below.
    if (auto item = project->Utils().ToProjectItem(asset)) {
      items.push_back(std::move(item));
      known.emplace_back(asset);
    }
  }
  // With nothing known to the store the method ends here, before any save or preview work.
  if (items.empty()) co_return items;

  co_await project->SaveAsync(items, known, false, {});
  IResourcePreviewUtility* previews = IOC::Resolve<IResourcePreviewUtility>();
  // The object is read through its reference again because the save suspended in between; one
  // destroyed meanwhile leaves its item without a preview.
  for (std::size_t i = 0; i < items.size(); ++i) items[i]->SetPreview(PreviewOf(previews, known[i].Get()));
  co_await project->SavePreviewsAsync(items, {});
  // The dependents come last, once the assets and their own previews have been written.
  co_await UpdateDependentPreviewsAsync(project, items);
  co_return items;
}

VornEngine::Task<QvSL::ProjectItems> QvStudio::DeleteAssetsAsync(QvSL::ProjectItems projectItems) {
  InterfaceRef<QvSL::IProjectAsync> project(&RequireProject());
  QvSL::ProjectItems assetItems;
  QvSL::ProjectItems folders;
  for (const auto& item : projectItems) {
    if (!item) continue;
    QvSL::ProjectItems& into = item->IsFolder() ? folders : assetItems;
    // Duplicates are dropped within each list and null entries were skipped above. Asset A, folder
    // F, A again and a null become one asset and one folder.
    if (std::find(into.begin(), into.end(), item) == into.end()) into.push_back(item);
  }

  // The undo history must not keep objects the store is about to destroy.
  IRuntimeUndo* undo = Undo();
  const Reflection::TypeInfo& objectType = Reflection::TypeOf<VornEngine::Object>();
  for (const auto& item : assetItems) {
    Reflection::Value boxed = project->Utils().FromProjectItem(item, objectType);
    VornEngine::Object* object = boxed.EngineObject();
    // An item that yields no object has nothing to purge, and without an undo service the purge is
    // left out while the delete still goes ahead.
    if (!object || !undo) continue;
    if (auto* sceneObject = dynamic_cast<VornEngine::SceneObject*>(object)) {
      // Destroying a scene object takes its components and children with it, so the history is
      // purged for the whole hierarchy and not for the root alone.
      for (VornEngine::Component* component : sceneObject->GetComponentsInChildren<VornEngine::Component>(true)) {
        undo->Erase(component, nullptr);
        // The component list doesn't contain the scene objects themselves; they are reached
        // through their Transform, which gives one purge for each object in the hierarchy.
        if (dynamic_cast<VornEngine::Transform*>(component)) undo->Erase(component->SceneObject(), nullptr);
      }
    } else {
      undo->Erase(object, nullptr);
    }
  }

  QvSL::ProjectItems toDelete = assetItems;
  // Assets go first and folders after them, in one list for a single delete call.
  toDelete.insert(toDelete.end(), folders.begin(), folders.end());
  co_await project->DeleteAsync(toDelete, {});
  co_await VornEngine::Dispatcher::Yield();
  // Deleting only folders skips this refresh, since the dependents are looked up from the asset
  // items passed in.
  if (!assetItems.empty()) co_await UpdateDependentPreviewsAsync(project, assetItems);
  // The caller gets back its own list, with any nulls and duplicates it contained, not the sorted
  // one used for the delete.
  co_return projectItems;
}

VornEngine::Task<std::shared_ptr<QvSL::ProjectItem>> QvStudio::UpdatePreviewAsync(VornEngine::Object* object) {
  InterfaceRef<QvSL::IProjectAsync> project(&RequireProject());
  VornEngine::Ref<VornEngine::Object> target(object);
  // The lock lives in this local and is held until the coroutine ends, so the lookup and the new
  // preview both happen under it.
  LockReleaser lock = co_await project->LockAsync({});
  if (!project) co_return nullptr;
  std::shared_ptr<QvSL::ProjectItem> item = project->Utils().ToProjectItem(target.Get());
  // The preview is set on the item in memory only; unlike SaveAssetsAsync, no call here writes it
  // to the store. An object destroyed while waiting for the lock gives no preview.
  if (item) item->SetPreview(PreviewOf(IOC::Resolve<IResourcePreviewUtility>(), target.Get()));
  co_return item;
}

VornEngine::Task<> QvStudio::UpdateDependentPreviewsAsync(InterfaceRef<QvSL::IProjectAsync> project,
                                                         QvSL::ProjectItems items) {
  if (!project) co_return;
  QvSL::ProjectItems dependents = project->Utils().GetProjectItemsDependentOn(std::move(items));
  // Null entries are removed along with the scenes because the items are dereferenced later, when
  // their previews are set.
  std::erase_if(dependents, [&](const auto& item) { return !item || project->Utils().IsScene(item); });
  if (dependents.empty()) co_return;

  QvSL::VornObjects loaded = co_await project->LoadAsync(dependents, {});
  if (!project) co_return;
  // Relies on the loaded objects coming in the order of the dependents asked for.
  SetLoadedPreviews(dependents, loaded);
  co_await project->SavePreviewsAsync(dependents, {});
}

// ---- The callback forms over the callback-style store ----

std::shared_ptr<IQvStudio::AssetOperation> QvStudio::SaveAsset(VornEngine::Object* object, AssetDone done) {
  InterfaceRef<QvSL::IProject> project(&RequireCallbackProject());
  auto operation = std::make_shared<AssetOperation>();
  std::shared_ptr<QvSL::AssetItem<>> item = project->ToAssetItem(object);
  if (!item) {
    // An object the store has no asset item for completes the operation at once, with a null item
    // and no error, and the callback runs before this method returns.
    Finish(*operation, done, nullptr);
    return operation;
  }
  // One busy mark for the whole chain, released once the dependents' previews are written or the save failed, or
  // with the chain's last callback when the store drops it.
  auto busy = std::make_shared<std::optional<DaRevadi::BusyScope>>();
  // The optional lets the mark be released at a chosen moment, while the shared pointer lets the
  // nested callbacks, which must be copyable, hold the same mark.
  busy->emplace(this);
  VornEngine::Ref<QvStudio> self(this);
  project->Save({item}, {VornEngine::Ref<VornEngine::Object>(object)},
                [self, project, operation, done, busy](const QvSL::Error& error, const QvSL::ProjectItems& saved) {
                  if (error.HasError()) {
                    // The mark is released before the message and the callback, so neither of them
                    // runs under this save's busy state.
                    busy->reset();
                    if (self) self->ShowUnableToSaveAsset(error);
                    Finish(*operation, done, nullptr, error);
                    return;
                  }
                  // One asset was sent, so the first saved item is the result; it is null when the
                  // store returned nothing or an item of another kind.
                  auto first = saved.empty() ? nullptr : std::dynamic_pointer_cast<QvSL::AssetItem<>>(saved.front());
                  // A failed refresh of the dependents still calls this handler, so the operation
                  // then completes with the saved item and no error.
                  UpdateDependentPreview(project, saved, [operation, done, busy, first] {
                    busy->reset();
                    Finish(*operation, done, first);
                  });
                });
  return operation;
}

void QvStudio::ShowUnableToSaveAsset(const QvSL::Error& error) {
  // Without a window manager the message is left out; the error still reaches the caller through
  // the operation.
  if (IWindowManager* wm = WindowManager()) {
    wm->MessageBox(
        ILocalizationExt::GetString(m_localization.Get(), "ID_DaRevadi_UnableToSaveAsset", "Unable to save asset"),
        error.ErrorText, {});
  }
}

std::shared_ptr<IQvStudio::AssetOperation> QvStudio::UpdatePreview(VornEngine::Object* object, AssetDone done) {
  QvSL::IProject& project = RequireCallbackProject();
  auto operation = std::make_shared<AssetOperation>();
  std::shared_ptr<QvSL::AssetItem<>> item = project.ToAssetItem(object);
  if (item) {
    auto preview = std::make_shared<QvSL::Preview<>>();
    preview->PreviewData = PreviewOf(IOC::Resolve<IResourcePreviewUtility>(), object);
    // The preview is given the persistent ID of its asset item, which ties the two together.
    project.SetPersistentID(preview, project.ToPersistentID(std::shared_ptr<QvSL::ProjectItem>(item)));
    item->SetPreview(preview);
  }
  // All the work is done by now, so the operation returned is already completed. Its item is null
  // when the object has no asset item.
  Finish(*operation, done, item);
  return operation;
}

void QvStudio::UpdateDependentPreview(InterfaceRef<QvSL::IProject> project, QvSL::ProjectItems items,
                                      std::function<void()> done) {
  QvSL::ProjectItems dependents = project->GetDependantAssetItems(std::move(items));
  std::erase_if(dependents, [&](const auto& item) { return !item || project->IsScene(item); });
  // With no dependents left, done runs inside this very call, so callers must be ready for it
  // before they call.
  if (dependents.empty()) {
    done();
    return;
  }
  auto logged = [](const char* step, const QvSL::Error& error) {
    VornEngine::Debug::LogError(fmt::format("The previews of the dependent assets were not {0}: {1}", step,
                                            error.ToString()));
  };
  // The callback holds its own copies of the dependents and of done, since this call may have
  // returned by the time the store answers.
  project->Load(dependents, [project, dependents, done, logged](const QvSL::Error& error,
                                                               const QvSL::VornObjects& loaded) {
    // A vanished store ends the refresh as an error does, but without a log entry. Each path calls
    // done, because SaveAsset completes its operation there.
    if (error.HasError() || !project) {
      if (error.HasError()) logged("renewed", error);
      done();
      return;
    }
    SetLoadedPreviews(dependents, loaded);
    project->SavePreview(dependents, [done, logged](const QvSL::Error& saveError, const QvSL::ProjectItems&) {
      if (saveError.HasError()) logged("saved", saveError);
      done();
    });
  });
}

}  // namespace Arbelt::QvCommon

/*
 * Lets callers work with the project store by path instead of by item. Each operation resolves its
 * paths to items through ProjectPaths or the root folder, checks them, and then passes the items
 * to the store's own methods. Nothing here takes the project lock, so a caller that must not
 * overlap with other users holds it around the whole call, lookup included. Tasks are put in named
 * locals before they are awaited, and new code should keep to that. The project is held by
 * reference and must outlive the returned task.
 */
#include "project_store/IProjectAsyncExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "platform/engine/Debug.h"
#include "project_store/ProjectPaths.h"

namespace Arbelt::QvSL {

using ItemPtr = IProjectAsyncExtensions::ItemPtr;
using Type = IProjectAsyncExtensions::Type;
using VornEngine::Task;

namespace {

// The folder operations that look up directly from the root come through here, so a closed project
// gives a clear exception instead of a failed lookup.
ItemPtr OpenRoot(IProjectState& state) {
  if (!state.IsOpened()) throw VornEngine::InvalidOperationException("OpenProject first");
  return state.RootFolder();
}

[[noreturn]] void NotFound() { ProjectPaths::NotFound(); }

ItemPtr TypedGet(IProjectAsync& project, std::string_view path, Type type) {
  UtilsPathSource source(project.Utils());
  return ProjectPaths::Get(source, path, type);
}

// An asset of the path and type; anything else is "not found".
ItemPtr RequireAsset(IProjectAsync& project, std::string_view path, Type type) {
  ItemPtr item = TypedGet(project, path, type);
  if (!ProjectItem::IsAssetItem(item.get())) NotFound();
  return item;
}

// Waits for the store, then puts the created folders back into the order of the requested paths.
// On failure it removes the folders that planning had added and rethrows the same exception.
Task<ProjectItems> FinishFolders(Task<ProjectItems> stored, ProjectPaths::FolderPlan call) {
  std::exception_ptr failure;
  ProjectItems made;
  try {
    made = co_await std::move(stored);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    ProjectPaths::RemoveAddedFolders(call);
    std::rethrow_exception(failure);
  }
  ProjectItems folders = std::move(call.found);
  for (std::size_t i = 0; i < folders.size(); ++i) {
    // madeSlot maps a requested path to its place among the created folders. With {kNotMade, 0,
    // kNotMade, 1}, made[0] goes to folders[1] and made[1] to folders[3], while entries 0 and 2
    // keep the folders already found.
    if (call.madeSlot[i] != ProjectPaths::kNotMade) folders[i] = made.at(call.madeSlot[i]);
  }
  co_return folders;
}

}  // namespace

// ---- Folders ----

Task<ProjectItems> IProjectAsyncExtensions::CreateFoldersAsync(IProjectAsync& project, std::vector<std::string> paths) {
  UtilsPathSource source(project.Utils());
  // This method is not a coroutine, so an exception from planning leaves the call itself and not
  // the returned task.
  ProjectPaths::FolderPlan call = ProjectPaths::PlanFolders(source, paths);
  // No parents means nothing to create: the store is not called and the task is already complete.
  if (call.parents.empty()) return Task<ProjectItems>::FromResult(std::move(call.found));
  Task<ProjectItems> stored = project.CreateFoldersAsync(std::move(call.parents), std::move(call.names), {});
  // Parents and names have been moved out by now; FinishFolders still needs found and madeSlot
  // from the plan.
  return FinishFolders(std::move(stored), std::move(call));
}

Task<ProjectItems> IProjectAsyncExtensions::CreateFolderAsync(IProjectAsync& project, std::string path) {
  std::vector<std::string> paths{std::move(path)};
  return CreateFoldersAsync(project, std::move(paths));
}

Task<> IProjectAsyncExtensions::RenameFolderAsync(IProjectAsync& project, std::string path, std::string newName) {
  const ItemPtr root = OpenRoot(project.State());
  // Comes after OpenRoot, so with a closed project and a bad name the caller hears about the
  // project first. All these checks throw from the call itself.
  ProjectPaths::RequireValidName(newName, "newName");
  ItemPtr item = root->Get(path);
  if (!item) NotFound();
  ProjectItems items{std::move(item)};
  std::vector<std::string> names{std::move(newName)};
  return project.RenameAsync(std::move(items), std::move(names), {});
}

Task<> IProjectAsyncExtensions::DeleteFolderAsync(IProjectAsync& project, std::string path) {
  ItemPtr item = OpenRoot(project.State())->Get(path);
  // A missing folder counts as already deleted, so deleting twice is no error.
  if (!item) co_return;
  ProjectItems items{std::move(item)};
  Task<> deleted = project.DeleteAsync(std::move(items), VornEngine::CancellationToken());
  co_await std::move(deleted);
}

Task<> IProjectAsyncExtensions::DeleteFolder(IProjectAsync& project, std::string path) {
  return DeleteFolderAsync(project, std::move(path));
}

// ---- Assets by path ----

Task<> IProjectAsyncExtensions::SaveAsync(IProjectAsync& project, std::string path, VornEngine::Object* object) {
  Task<ProjectItems> saved = SaveAsync(project, std::move(path), object, PreviewBytes());
  (void)co_await std::move(saved);
}

Task<ProjectItems> IProjectAsyncExtensions::SaveAsync(IProjectAsync& project, std::string path,
                                                      VornEngine::Object* object, PreviewBytes preview) {
  std::vector<std::string> paths{std::move(path)};
  VornObjects objects{object};
  std::vector<PreviewBytes> previews{std::move(preview)};
  Task<ProjectItems> saved = SaveAsync(project, std::move(paths), std::move(objects), std::move(previews));
  co_return co_await std::move(saved);
}

Task<ProjectItems> IProjectAsyncExtensions::SaveAsync(IProjectAsync& project, std::vector<std::string> paths,
                                                      VornObjects objects,
                                                      std::optional<std::vector<PreviewBytes>> previews) {
  UtilsPathSource source(project.Utils());
  // The objects are not moved here because both branches below still need them.
  ProjectPaths::SaveBatch batch = ProjectPaths::CollectSaves(source, std::move(paths), objects, std::move(previews));
  ProjectItems existing = std::move(batch.existing);
  ProjectItems folders = std::move(batch.folders);
  std::vector<std::string> names = std::move(batch.names);
  std::vector<PreviewBytes> newPreviews = std::move(batch.previews);
  // Built before the await: a temporary inside a co_await expression is freed twice by this compiler.
  const VornEngine::CancellationToken none;
  // No target folders means there are no new items to make: the existing ones are overwritten and
  // returned. Otherwise the result is the list the store answers with.
  if (folders.empty()) {
    Task<> overwritten = project.SaveAsync(existing, std::move(objects), none);
    co_await std::move(overwritten);
    co_return existing;
  }
  // The optional holds a value even if the list is empty, so the store sees overrides and not
  // nullopt.
  std::optional<std::vector<std::string>> overrides(std::move(names));
  Task<ProjectItems> saved =
      project.SaveAsync(std::move(folders), std::move(newPreviews), std::move(objects), std::move(overrides), true, none);
  co_return co_await std::move(saved);
}

Task<IProjectAsyncExtensions::ObjectRef> IProjectAsyncExtensions::LoadAsync(IProjectAsync& project, std::string path,
                                                                            Type type) {
  ProjectItems items{RequireAsset(project, path, type)};
  Task<VornObjects> loading = project.LoadAsync(std::move(items), VornEngine::CancellationToken());
  const VornObjects loaded = co_await std::move(loading);
  // One path was asked for, so only the first object counts; an empty result gives an empty
  // reference, not an exception.
  co_return loaded.empty() ? ObjectRef() : loaded[0];
}

Task<> IProjectAsyncExtensions::RenameAsync(IProjectAsync& project, std::string path, std::string newName, Type type) {
  // The name is checked before the path, but as this is a coroutine, either failure arrives
  // through the task.
  ProjectPaths::RequireValidName(newName, "newName");
  ProjectItems items{RequireAsset(project, path, type)};
  std::vector<std::string> names{std::move(newName)};
  Task<> renamed = project.RenameAsync(std::move(items), std::move(names), VornEngine::CancellationToken());
  co_await std::move(renamed);
}

Task<> IProjectAsyncExtensions::DeleteAsync(IProjectAsync& project, std::string path, Type type) {
  ItemPtr item = TypedGet(project, path, type);
  if (!item) co_return;
  // A missing item ends quietly above, but a folder is refused as not found; folders go through
  // DeleteFolderAsync.
  if (item->IsFolder()) NotFound();
  ProjectItems items{std::move(item)};
  Task<> deleted = project.DeleteAsync(std::move(items), VornEngine::CancellationToken());
  co_await std::move(deleted);
}

Task<> IProjectAsyncExtensions::UnloadAsync(IProjectAsync& project, std::string path, Type type) {
  ItemPtr item = TypedGet(project, path, type);
  // Unlike LoadAsync, a path that leads to no asset is only logged, and the task completes
  // normally.
  if (!ProjectItem::IsAssetItem(item.get())) {
    VornEngine::Debug::Log("Unable to unload. Item was not found " + path);
    co_return;
  }
  ProjectItems items{std::move(item)};
  Task<> unloaded = project.UnloadAsync(std::move(items), VornEngine::CancellationToken());
  co_await std::move(unloaded);
}

}  // namespace Arbelt::QvSL

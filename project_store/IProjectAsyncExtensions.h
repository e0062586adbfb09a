#pragma once
// The task-form store addressed by paths below the root folder ("Meshes/Cube", folder names joined by "/") instead
// of by items. An asset's path is given without its extension, with its type: the project's extension of the type
// is appended. The queries (PathQueries, ProjectPaths.h) take the utilities (their Project's State), the operations the service itself; calls go
// to the object given, so whether they run under the project lock is its caller's choice.
//
// Every member but TryGetValueAsync requires an open project, else InvalidOperationException "OpenProject first".
// The queries, CreateFolder(s)Async and RenameFolderAsync throw at the call; every other operation ends its task
// with its failure, the guard's included. A path naming nothing or an item of the wrong kind is an
// ArgumentException "not found" for "path".

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/CancellationToken.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/Error.h"
#include "project_store/IProjectAsync.h"
#include "project_store/IProjectUtils.h"
#include "project_store/ProjectPaths.h"
#include "project_store/ProjectTypes.h"
#include "project_store/StorageException.h"

namespace Arbelt::QvSL {

class IProjectAsyncExtensions : public PathQueries<IProjectUtils> {
 public:
  using ItemPtr = std::shared_ptr<ProjectItem>;
  using Type = const Reflection::TypeInfo*;
  using ObjectRef = VornEngine::Ref<VornEngine::Object>;

  IProjectAsyncExtensions() = delete;

  // ---- Folders ----
  // The folders at the paths, in order: existing ones as they are, missing ones made by one store call. Folders
  // made on the way stay; when the store fails, or a path cannot be a folder ("not found", nothing stored), every
  // folder the call added leaves the tree again.
  static VornEngine::Task<ProjectItems> CreateFoldersAsync(IProjectAsync& project, std::vector<std::string> paths);
  static VornEngine::Task<ProjectItems> CreateFolderAsync(IProjectAsync& project, std::string path);
  // A new name failing ProjectItem::IsValidName is an ArgumentException for "newName".
  static VornEngine::Task<> RenameFolderAsync(IProjectAsync& project, std::string path, std::string newName);
  // Nothing at the path completes the task. The item is not required to be a folder.
  static VornEngine::Task<> DeleteFolderAsync(IProjectAsync& project, std::string path);
  static VornEngine::Task<> DeleteFolder(IProjectAsync& project, std::string path);

  // ---- Assets by path ----
  // An asset already at the path is overwritten; else a new one is saved into the existing folder of the path's
  // directory (none: ArgumentException "directory cannot be found" for "path") under the path's last part, which
  // must pass ProjectItem::IsValidName. An empty directory, or "/", is the root.
  static VornEngine::Task<> SaveAsync(IProjectAsync& project, std::string path, VornEngine::Object* object);
  static VornEngine::Task<ProjectItems> SaveAsync(IProjectAsync& project, std::string path, VornEngine::Object* object,
                                                  PreviewBytes preview);
  // All new (one save) or all existing (one overwrite); a mixture is an InvalidOperationException. Previews are
  // matched by index; absent ones are empty.
  static VornEngine::Task<ProjectItems> SaveAsync(IProjectAsync& project, std::vector<std::string> paths,
                                                  VornObjects objects,
                                                  std::optional<std::vector<PreviewBytes>> previews = std::nullopt);
  // The loaded object of the asset at the path.
  static VornEngine::Task<ObjectRef> LoadAsync(IProjectAsync& project, std::string path, Type type);
  template <class T>
  static VornEngine::Task<ObjectRef> LoadAsync(IProjectAsync& project, std::string path) {
    return LoadAsync(project, std::move(path), &Reflection::TypeOf<T>());
  }
  // The same object as a T: none stays none, another type is an InvalidCastException.
  template <class T>
  static VornEngine::Task<VornEngine::Ref<T>> Load_Async(IProjectAsync& project, std::string path) {
    ObjectRef object = co_await LoadAsync(project, std::move(path), &Reflection::TypeOf<T>());
    if (!object) co_return VornEngine::Ref<T>();
    T* typed = dynamic_cast<T*>(object.Get());
    if (!typed) throw VornEngine::InvalidCastException("The object is not a " + Reflection::TypeOf<T>().FullName() + ".");
    co_return VornEngine::Ref<T>(typed);
  }
  // A new name failing ProjectItem::IsValidName is an ArgumentException for "newName".
  static VornEngine::Task<> RenameAsync(IProjectAsync& project, std::string path, std::string newName, Type type);
  template <class T>
  static VornEngine::Task<> RenameAsync(IProjectAsync& project, std::string path, std::string newName) {
    return RenameAsync(project, std::move(path), std::move(newName), &Reflection::TypeOf<T>());
  }
  // Nothing at the path completes the task; a folder is "not found".
  static VornEngine::Task<> DeleteAsync(IProjectAsync& project, std::string path, Type type);
  template <class T>
  static VornEngine::Task<> DeleteAsync(IProjectAsync& project, std::string path) {
    return DeleteAsync(project, std::move(path), &Reflection::TypeOf<T>());
  }
  // Nothing (or a folder) at the path logs "Unable to unload. Item was not found " + path and completes.
  static VornEngine::Task<> UnloadAsync(IProjectAsync& project, std::string path, Type type);
  template <class T>
  static VornEngine::Task<> UnloadAsync(IProjectAsync& project, std::string path) {
    return UnloadAsync(project, std::move(path), &Reflection::TypeOf<T>());
  }

  // ---- Values (no open project required: the object given decides) ----
  // (true, value); a value not stored gives (false, T{}); any other failure passes.
  template <class T>
  static VornEngine::Task<std::pair<bool, T>> TryGetValueAsync(IProjectAsyncSafe& project, std::string key,
                                                               VornEngine::CancellationToken ct) {
    try {
      T value = co_await GetValueAsync<T>(project, std::move(key), std::move(ct));
      co_return std::pair<bool, T>(true, std::move(value));
    } catch (const StorageException& e) {
      if (e.ErrorCode() != Error::E_NotFound) throw;
    }
    co_return std::pair<bool, T>(false, T{});
  }
};

}  // namespace Arbelt::QvSL

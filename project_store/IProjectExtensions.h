#pragma once
// The callback form of the store addressed by paths below the root folder, as IProjectAsyncExtensions addresses the
// task form, with the same queries (PathQueries, ProjectPaths.h): an asset's path is given without its extension,
// with its type. The operations return the handle of the IProject call they make, with no callback but where one is
// taken.
//
// Every member requires an open project, else InvalidOperationException "OpenProject first", and every failure of
// a helper is thrown at the call, before any store operation starts (so no callback runs); failures of the store
// operation reach its handle and callback. A path naming nothing or an item of the wrong kind is an ArgumentException
// "not found" for "path".

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/IProject.h"
#include "project_store/ProjectPaths.h"
#include "project_store/ProjectTypes.h"

namespace Arbelt::QvSL {

class IProjectExtensions : public PathQueries<IProject> {
 public:
  using ItemPtr = std::shared_ptr<ProjectItem>;
  using Type = const Reflection::TypeInfo*;
  template <class T1 = void, class T2 = void>
  using Handle = IProject::Handle<T1, T2>;

  IProjectExtensions() = delete;

  // ---- Folders ----
  // The missing folder items of the paths are added in memory first, then one store call makes the new ones (none
  // when all exist: the handle is complete at once). A path that cannot be a folder is "not found", and the folders
  // the call added leave the tree again, as they do when the store refuses.
  static Handle<ItemPtr> CreateFolder(IProject& project, std::string path);
  static Handle<ProjectItems> CreateFolders(IProject& project, std::vector<std::string> paths);
  // The item's name is set to the new name first, then the store renames it from the old one.
  static Handle<ItemPtr> RenameFolder(IProject& project, std::string path, std::string newName);
  // The item is not required to be a folder.
  static Handle<ProjectItems> DeleteFolder(IProject& project, std::string path);

  // ---- Assets by path ----
  // An asset at the path is overwritten; else a new one is saved under the path's last part into the path's folder,
  // whose missing folder items are added in memory. An empty directory, or "/", is the root.
  static Handle<ProjectItems> Save(IProject& project, std::string path, VornEngine::Object* object,
                                   PreviewBytes preview, ProjectEventHandler<ProjectItems> callback);
  static Handle<ProjectItems> Save(IProject& project, std::string path, VornEngine::Object* object,
                                   ProjectEventHandler<ProjectItems> callback) {
    return Save(project, std::move(path), object, PreviewBytes(), std::move(callback));
  }
  // All new (into existing folders: ArgumentException "directory cannot be found" for "path" else) or all existing;
  // a mixture is an InvalidOperationException. Previews are matched by index; absent ones are empty.
  static Handle<ProjectItems> Save(IProject& project, std::vector<std::string> paths, VornObjects objects,
                                   std::optional<std::vector<PreviewBytes>> previews,
                                   ProjectEventHandler<ProjectItems> callback);
  static Handle<VornObjects> Load(IProject& project, std::string path, Type type,
                                  ProjectEventHandler<VornObjects> callback);
  template <class T>
  static Handle<VornObjects> Load(IProject& project, std::string path, ProjectEventHandler<VornObjects> callback) {
    return Load(project, std::move(path), &Reflection::TypeOf<T>(), std::move(callback));
  }
  static Handle<ItemPtr> Rename(IProject& project, std::string path, std::string newName, Type type);
  template <class T>
  static Handle<ItemPtr> Rename(IProject& project, std::string path, std::string newName) {
    return Rename(project, std::move(path), std::move(newName), &Reflection::TypeOf<T>());
  }
  static Handle<ProjectItems> Delete(IProject& project, std::string path, Type type);
  template <class T>
  static Handle<ProjectItems> Delete(IProject& project, std::string path) {
    return Delete(project, std::move(path), &Reflection::TypeOf<T>());
  }
  // Nothing at the path logs "Unable to unload. Item was not found " + path.
  static void Unload(IProject& project, std::string path, Type type);
  template <class T>
  static void Unload(IProject& project, std::string path) {
    Unload(project, std::move(path), &Reflection::TypeOf<T>());
  }
};

}  // namespace Arbelt::QvSL

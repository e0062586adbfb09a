#pragma once
// The path lookups both forms of the store share (IProjectAsyncExtensions over the task form, IProjectExtensions
// over the callback form): a path names an item below the root folder, folder names joined by "/"; an asset's path
// is given without its extension, with its type. ProjectPathSource is what they read of a project.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/ProjectItem.h"
#include "project_store/ProjectTypes.h"

namespace Arbelt::QvSL {

class IProject;
class IProjectUtils;

class ProjectPathSource {
 public:
  using ItemPtr = std::shared_ptr<ProjectItem>;
  using Type = const Reflection::TypeInfo*;

  virtual ~ProjectPathSource() = default;
  // The open project's root; InvalidOperationException "OpenProject first" without one.
  virtual ItemPtr OpenRoot() = 0;
  virtual std::string GetExt(Type type) = 0;
  virtual std::string GetExt(VornEngine::Object* object) = 0;
  // Null for an item that is no asset or whose type is unknown.
  virtual Type ToType(const ItemPtr& asset) = 0;
  virtual std::string GetUniquePath(std::string path, Type type, ItemPtr folder) = 0;
};

// The source over a project's form: IProjectUtils (the task form's utilities and their project's state) or IProject
// (the callback form).
template <class Project>
class PathSourceOf final : public ProjectPathSource {
 public:
  explicit PathSourceOf(Project& project) : m_project(project) {}
  ItemPtr OpenRoot() override;
  std::string GetExt(Type type) override;
  std::string GetExt(VornEngine::Object* object) override;
  Type ToType(const ItemPtr& asset) override;
  std::string GetUniquePath(std::string path, Type type, ItemPtr folder) override;

 private:
  Project& m_project;
};

// The two forms reach the open root and an asset's type each its own way.
template <>
ProjectPathSource::ItemPtr PathSourceOf<IProjectUtils>::OpenRoot();
template <>
ProjectPathSource::Type PathSourceOf<IProjectUtils>::ToType(const ItemPtr& asset);
template <>
ProjectPathSource::ItemPtr PathSourceOf<IProject>::OpenRoot();
template <>
ProjectPathSource::Type PathSourceOf<IProject>::ToType(const ItemPtr& asset);

using UtilsPathSource = PathSourceOf<IProjectUtils>;
using CallbackPathSource = PathSourceOf<IProject>;

class ProjectPaths {
 public:
  using ItemPtr = ProjectPathSource::ItemPtr;
  using Type = ProjectPathSource::Type;

  ProjectPaths() = delete;

  // ---- Queries (PathQueries below gives them per form) ----
  static ItemPtr GetFolder(ProjectPathSource& project, std::string_view path, bool forceCreate);
  static bool FolderExist(ProjectPathSource& project, std::string_view path);
  static std::string GetUniquePath(ProjectPathSource& project, std::string_view path, Type type);
  static std::string GetUniqueName(ProjectPathSource& project, std::string_view path, Type type);
  static ItemPtr Get(ProjectPathSource& project, std::string_view path, Type type);
  static bool Exist(ProjectPathSource& project, std::string_view path, Type type);
  static ProjectItems FindAssetItems(ProjectPathSource& project, std::string_view filter, bool allowSubclasses,
                                     Type type);
  static std::vector<std::string> Find(ProjectPathSource& project, std::string_view filter, bool allowSubclasses,
                                       Type type);
  static std::vector<std::string> FindFolders(ProjectPathSource& project, std::string_view filter);

  // ---- Folders made by path ----
  // The folders of the paths found or added in memory. The store is asked to make the added ones that no other
  // path goes through (parents and names, in order); those leave the tree, since the store adds its own items for
  // them (a made folder another path goes through stays attached, as those made on the way do: the store makes them
  // with the folders below them). A path that cannot be a folder ("not found") takes every added folder out again.
  struct FolderPlan {
    ItemPtr root;
    std::unordered_set<const ProjectItem*> existing;  // every item before the call, assets too
    ProjectItems found;                               // per path: the folder when the store does not make it
    std::vector<std::size_t> madeSlot;                // per path: its index among the made ones when it is made
    ProjectItems parents;
    std::vector<std::string> names;
  };
  static constexpr std::size_t kNotMade = static_cast<std::size_t>(-1);
  static FolderPlan PlanFolders(ProjectPathSource& project, const std::vector<std::string>& paths);
  // Takes out the folders added below the items that were there.
  static void RemoveAddedFolders(const FolderPlan& plan);

  // ---- Saving by path ----
  // The asset a save of the path overwrites, else the folder a new one goes into under the path's last part: an
  // existing folder, or with createFolder one made in memory. No folder is an ArgumentException "directory cannot
  // be found", an invalid name one for "path".
  struct SaveTarget {
    ItemPtr existing;
    ItemPtr folder;
    std::string name;
  };
  static SaveTarget FindSaveTarget(ProjectPathSource& project, const ItemPtr& root, std::string path,
                                   VornEngine::Object* object, bool createFolder);
  // The targets of saving each object at its path, none made: all existing or all new (InvalidOperationException for
  // a mixture); absent previews of new ones are empty.
  struct SaveBatch {
    ProjectItems existing;
    ProjectItems folders;
    std::vector<std::string> names;
    std::vector<PreviewBytes> previews;
  };
  static SaveBatch CollectSaves(ProjectPathSource& project, std::vector<std::string> paths, const VornObjects& objects,
                                std::optional<std::vector<PreviewBytes>> previews);

  // ---- Failures ----
  // ArgumentException "not found" for "path".
  [[noreturn]] static void NotFound();
  static void RequireValidName(const std::string& name, const char* argument);
};

// The queries of the path helpers over one form of the store. Each requires an open project and throws at the call.
template <class Project>
class PathQueries {
 public:
  using ItemPtr = ProjectPathSource::ItemPtr;
  using Type = ProjectPathSource::Type;

  // The root for an empty path; else the folder at the path, with forceCreate made in memory when missing.
  static ItemPtr GetFolder(Project& project, std::string_view path, bool forceCreate = false) {
    PathSourceOf<Project> source(project);
    return ProjectPaths::GetFolder(source, path, forceCreate);
  }
  // An item at the path whose full path matches it case-insensitively; "Meshes/" names nothing.
  static bool FolderExist(Project& project, std::string_view path) {
    PathSourceOf<Project> source(project);
    return ProjectPaths::FolderExist(source, path);
  }
  // The path's last part made free in its folder (the folder's assets compared with the type's extension).
  static std::string GetUniquePath(Project& project, std::string_view path, Type type) {
    PathSourceOf<Project> source(project);
    return ProjectPaths::GetUniquePath(source, path, type);
  }
  static std::string GetUniqueName(Project& project, std::string_view path, Type type) {
    PathSourceOf<Project> source(project);
    return ProjectPaths::GetUniqueName(source, path, type);
  }
  // The item at the path followed by the type's extension: a case-sensitive lookup.
  static ItemPtr Get(Project& project, std::string_view path, Type type) {
    PathSourceOf<Project> source(project);
    return ProjectPaths::Get(source, path, type);
  }
  template <class T>
  static ItemPtr Get(Project& project, std::string_view path) {
    return Get(project, path, &Reflection::TypeOf<T>());
  }
  // Get finds an item and its full path equals the path's case-insensitively.
  static bool Exist(Project& project, std::string_view path, Type type) {
    PathSourceOf<Project> source(project);
    return ProjectPaths::Exist(source, path, type);
  }
  template <class T>
  static bool Exist(Project& project, std::string_view path) {
    return Exist(project, path, &Reflection::TypeOf<T>());
  }
  // The assets of the type (with allowSubclasses, or of a type derived from it) whose name contains the filter
  // (case-sensitive; empty takes all), in tree order.
  static ProjectItems FindAssetItems(Project& project, std::string_view filter, bool allowSubclasses, Type type) {
    PathSourceOf<Project> source(project);
    return ProjectPaths::FindAssetItems(source, filter, allowSubclasses, type);
  }
  // Their relative paths, with the extension exactly when subclasses are allowed.
  static std::vector<std::string> Find(Project& project, std::string_view filter, bool allowSubclasses, Type type) {
    PathSourceOf<Project> source(project);
    return ProjectPaths::Find(source, filter, allowSubclasses, type);
  }
  template <class T>
  static std::vector<std::string> Find(Project& project, std::string_view filter, bool allowSubclasses) {
    return Find(project, filter, allowSubclasses, &Reflection::TypeOf<T>());
  }
  // The relative paths of the folders whose name contains the filter, in tree order: "" for the root first.
  static std::vector<std::string> FindFolders(Project& project, std::string_view filter) {
    PathSourceOf<Project> source(project);
    return ProjectPaths::FindFolders(source, filter);
  }
};

extern template class PathSourceOf<IProjectUtils>;
extern template class PathSourceOf<IProject>;

}  // namespace Arbelt::QvSL

#include "project_store/IProjectExtensions.h"

#include <utility>

#include "platform/engine/Debug.h"
#include "project_store/ProjectPaths.h"

namespace Arbelt::QvSL {

using ItemPtr = IProjectExtensions::ItemPtr;
using Type = IProjectExtensions::Type;

namespace {

// An asset of the path and type; anything else is "not found".
ItemPtr RequireAsset(IProject& project, std::string_view path, Type type) {
  CallbackPathSource source(project);
  ItemPtr item = ProjectPaths::Get(source, path, type);
  if (!ProjectItem::IsAssetItem(item.get())) ProjectPaths::NotFound();
  return item;
}

// The item at the path (no extension), of any kind.
ItemPtr RequireItem(IProject& project, std::string_view path) {
  CallbackPathSource source(project);
  ItemPtr item = source.OpenRoot()->Get(path);
  if (!item) ProjectPaths::NotFound();
  return item;
}

// What the callback form is asked to make: a folder of each name under its parent (it adds its own items for them).
ProjectItems RequestsOf(const ProjectPaths::FolderPlan& plan) {
  ProjectItems requests;
  for (std::size_t i = 0; i < plan.parents.size(); ++i) {
    auto request = std::make_shared<ProjectItem>(plan.names[i]);
    request->Parent = plan.parents[i];
    requests.push_back(std::move(request));
  }
  return requests;
}

// The folders added on the way leave the tree again when the store refuses.
template <class T>
ProjectEventHandler<T> CleanUpOnFailure(std::shared_ptr<ProjectPaths::FolderPlan> plan) {
  return [plan](const Error& error, const T&) {
    if (error.HasError()) ProjectPaths::RemoveAddedFolders(*plan);
  };
}

// A handle of an answer known at the call: nothing to ask the store.
template <class T>
IProject::Handle<T> Completed(T result) {
  auto handle = std::make_shared<ProjectAsyncOperation<T>>();
  handle->SetResult(std::move(result));
  handle->SetIsCompleted(true);
  return handle;
}

}  // namespace

// ---- Folders ----

IProject::Handle<ItemPtr> IProjectExtensions::CreateFolder(IProject& project, std::string path) {
  CallbackPathSource source(project);
  auto plan = std::make_shared<ProjectPaths::FolderPlan>(ProjectPaths::PlanFolders(source, {std::move(path)}));
  if (plan->parents.empty()) return Completed(plan->found.front());
  return project.CreateFolder(RequestsOf(*plan).front(), CleanUpOnFailure<ItemPtr>(plan));
}

IProject::Handle<ProjectItems> IProjectExtensions::CreateFolders(IProject& project, std::vector<std::string> paths) {
  CallbackPathSource source(project);
  auto plan = std::make_shared<ProjectPaths::FolderPlan>(ProjectPaths::PlanFolders(source, paths));
  if (plan->parents.empty()) return Completed(ProjectItems());
  return project.CreateFolders(RequestsOf(*plan), CleanUpOnFailure<ProjectItems>(plan));
}

IProject::Handle<ItemPtr> IProjectExtensions::RenameFolder(IProject& project, std::string path, std::string newName) {
  ItemPtr item = RequireItem(project, path);
  ProjectPaths::RequireValidName(newName, "newName");
  std::string oldName = item->Name().value_or("");
  item->SetName(std::move(newName));
  return project.Rename(std::move(item), std::move(oldName), {});
}

IProject::Handle<ProjectItems> IProjectExtensions::DeleteFolder(IProject& project, std::string path) {
  return project.Delete({RequireItem(project, path)}, {});
}

// ---- Assets by path ----

IProject::Handle<ProjectItems> IProjectExtensions::Save(IProject& project, std::string path,
                                                        VornEngine::Object* object, PreviewBytes preview,
                                                        ProjectEventHandler<ProjectItems> callback) {
  CallbackPathSource source(project);
  const ItemPtr root = source.OpenRoot();
  ProjectPaths::SaveTarget target = ProjectPaths::FindSaveTarget(source, root, std::move(path), object, true);
  if (target.existing) return project.Save({target.existing}, {VornEngine::Ref<VornEngine::Object>(object)}, callback);
  if (!preview) preview = std::vector<std::uint8_t>();
  return project.Save({target.folder}, {std::move(preview)}, {VornEngine::Ref<VornEngine::Object>(object)},
                      std::vector<std::string>{std::move(target.name)}, std::move(callback));
}

IProject::Handle<ProjectItems> IProjectExtensions::Save(IProject& project, std::vector<std::string> paths,
                                                        VornObjects objects,
                                                        std::optional<std::vector<PreviewBytes>> previews,
                                                        ProjectEventHandler<ProjectItems> callback) {
  CallbackPathSource source(project);
  ProjectPaths::SaveBatch batch = ProjectPaths::CollectSaves(source, std::move(paths), objects, std::move(previews));
  if (batch.folders.empty()) return project.Save(std::move(batch.existing), std::move(objects), std::move(callback));
  return project.Save(std::move(batch.folders), std::move(batch.previews), std::move(objects),
                      std::move(batch.names), std::move(callback));
}

IProject::Handle<VornObjects> IProjectExtensions::Load(IProject& project, std::string path, Type type,
                                                       ProjectEventHandler<VornObjects> callback) {
  return project.Load({RequireAsset(project, path, type)}, std::move(callback));
}

IProject::Handle<ItemPtr> IProjectExtensions::Rename(IProject& project, std::string path, std::string newName,
                                                     Type type) {
  ItemPtr item = RequireAsset(project, path, type);
  ProjectPaths::RequireValidName(newName, "newName");
  std::string oldName = item->Name().value_or("");
  item->SetName(std::move(newName));
  return project.Rename(std::move(item), std::move(oldName), {});
}

IProject::Handle<ProjectItems> IProjectExtensions::Delete(IProject& project, std::string path, Type type) {
  return project.Delete({RequireAsset(project, path, type)}, {});
}

void IProjectExtensions::Unload(IProject& project, std::string path, Type type) {
  CallbackPathSource source(project);
  ItemPtr item = ProjectPaths::Get(source, path, type);
  if (!item) {
    VornEngine::Debug::Log("Unable to unload. Item was not found " + path);
    return;
  }
  project.Unload({std::move(item)});
}

}  // namespace Arbelt::QvSL

#include "project_store/IProjectAsyncExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "platform/engine/Debug.h"
#include "platform/formats/CultureText.h"

namespace Arbelt::QvSL {

using ItemPtr = IProjectAsyncExtensions::ItemPtr;
using Type = IProjectAsyncExtensions::Type;
using VornEngine::Task;

namespace {

ItemPtr OpenRoot(IProjectState& state) {
  if (!state.IsOpened()) throw VornEngine::InvalidOperationException("OpenProject first");
  return state.RootFolder();
}

ItemPtr OpenRoot(IProjectUtils& utils) {
  IProjectAsync* project = utils.Project();
  if (!project) throw VornEngine::InvalidOperationException("OpenProject first");
  return OpenRoot(project->State());
}

[[noreturn]] void NotFound() { throw VornEngine::ArgumentException("not found", "path"); }

void RequireValidName(const std::string& name, const char* argument) {
  if (!ProjectItem::IsValidName(name)) throw VornEngine::ArgumentException("Invalid name: " + name, argument);
}

ItemPtr TypedGet(IProjectUtils& utils, const ItemPtr& root, std::string_view path, Type type) {
  return root->Get(fmt::format("{0}{1}", path, utils.GetExt(type)));
}

// An asset of the path and type; anything else is "not found".
ItemPtr RequireAsset(IProjectAsync& project, std::string_view path, Type type) {
  ItemPtr item = TypedGet(project.Utils(), OpenRoot(project.State()), path, type);
  if (!ProjectItem::IsAssetItem(item.get())) NotFound();
  return item;
}

bool SamePath(const ItemPtr& item, const std::string& expected) {
  return Formats::CultureText::ToLowerInvariant(item->ToString()) == Formats::CultureText::ToLowerInvariant(expected);
}

// A save path split into the folder's path ("\" read as "/"; none or "/" is the root) and the asset's name.
struct SavePath {
  std::string directory;
  std::string name;
};

SavePath SplitSavePath(std::string path, const ItemPtr& root) {
  std::replace(path.begin(), path.end(), '\\', '/');
  const std::size_t slash = path.rfind('/');
  SavePath split;
  split.name = slash == std::string::npos ? path : path.substr(slash + 1);
  split.directory = slash == std::string::npos ? std::string() : path.substr(0, slash);
  if (split.directory.empty() || split.directory == "/") split.directory = "/" + root->Name().value_or("");
  return split;
}

// What a save by path finds: the asset to overwrite, else the folder a new one goes into.
struct SaveTarget {
  ItemPtr existing;
  ItemPtr folder;
  std::string name;
};

SaveTarget FindSaveTarget(IProjectAsync& project, const ItemPtr& root, std::string path, VornEngine::Object* object) {
  SavePath split = SplitSavePath(std::move(path), root);
  SaveTarget target;
  const ItemPtr found =
      root->Get(split.directory + "/" + split.name + project.Utils().GetExt(object));
  if (ProjectItem::IsAssetItem(found.get())) {
    target.existing = found;
    return target;
  }
  target.folder = root->Get(split.directory);
  if (!target.folder || !target.folder->IsFolder()) {
    throw VornEngine::ArgumentException("directory cannot be found", "path");
  }
  RequireValidName(split.name, "path");
  target.name = std::move(split.name);
  return target;
}

// The folders made by a CreateFoldersAsync call: the items that existed before it, and where each path's folder
// comes from.
struct FolderCall {
  ItemPtr root;
  std::unordered_set<const ProjectItem*> existing;
  ProjectItems found;                 // per path: the folder when no store call makes it
  std::vector<std::size_t> madeSlot;  // per path: its index in the store call's result when it makes it
};

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// A folder below an asset would be made on disk beside the asset's file, under the asset's name.
bool BelowAnAsset(const ProjectItem& folder) {
  for (ItemPtr parent = folder.Parent.lock(); parent; parent = parent->Parent.lock()) {
    if (!parent->IsFolder()) return true;
  }
  return false;
}

// Takes out the folders added below existing ones since the call began (the store made none of them).
void RemoveAddedFolders(const FolderCall& call) {
  for (const ItemPtr& folder : call.root->Flatten(false, true)) {
    if (call.existing.contains(folder.get())) continue;
    const ItemPtr parent = folder->Parent.lock();
    if (parent && call.existing.contains(parent.get())) parent->RemoveChild(folder);
  }
}

Task<ProjectItems> FinishFolders(Task<ProjectItems> stored, FolderCall call) {
  std::exception_ptr failure;
  ProjectItems made;
  try {
    made = co_await std::move(stored);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    RemoveAddedFolders(call);
    std::rethrow_exception(failure);
  }
  ProjectItems folders = std::move(call.found);
  for (std::size_t i = 0; i < folders.size(); ++i) {
    if (call.madeSlot[i] != kNone) folders[i] = made.at(call.madeSlot[i]);
  }
  co_return folders;
}

}  // namespace

// ---- Queries ----

ItemPtr IProjectAsyncExtensions::GetFolder(IProjectUtils& utils, std::string_view path, bool forceCreate) {
  const ItemPtr root = OpenRoot(utils);
  if (path.empty()) return root;
  return forceCreate ? root->GetOrCreateFolder(path) : root->Get(path);
}

bool IProjectAsyncExtensions::FolderExist(IProjectUtils& utils, std::string_view path) {
  const ItemPtr folder = GetFolder(utils, path, false);
  return folder && SamePath(folder, fmt::format("/{0}/{1}", OpenRoot(utils)->Name().value_or(""), path));
}

std::string IProjectAsyncExtensions::GetUniquePath(IProjectUtils& utils, std::string_view path, Type type) {
  std::string text(path);
  std::replace(text.begin(), text.end(), '\\', '/');
  const std::size_t slash = text.rfind('/');
  const ItemPtr folder = GetFolder(utils, slash == std::string::npos ? std::string_view() : std::string_view(text).substr(0, slash), false);
  return utils.GetUniquePath(std::move(text), type, folder, false);
}

std::string IProjectAsyncExtensions::GetUniqueName(IProjectUtils& utils, std::string_view path, Type type) {
  const std::string unique = GetUniquePath(utils, path, type);
  const std::size_t slash = unique.rfind('/');
  return slash == std::string::npos ? unique : unique.substr(slash + 1);
}

ItemPtr IProjectAsyncExtensions::Get(IProjectUtils& utils, std::string_view path, Type type) {
  return TypedGet(utils, OpenRoot(utils), path, type);
}

bool IProjectAsyncExtensions::Exist(IProjectUtils& utils, std::string_view path, Type type) {
  const ItemPtr root = OpenRoot(utils);
  const ItemPtr item = TypedGet(utils, root, path, type);
  return item && SamePath(item, fmt::format("/{0}/{1}{2}", root->Name().value_or(""), path, item->Ext.value_or("")));
}

ProjectItems IProjectAsyncExtensions::FindAssetItems(IProjectUtils& utils, std::string_view filter,
                                                     bool allowSubclasses, Type type) {
  ProjectItems found;
  for (const ItemPtr& asset : OpenRoot(utils)->Flatten(true, false)) {
    const Reflection::TypeInfo* assetType = utils.ToType(asset);
    if (!assetType || !type) continue;
    if (assetType != type && !(allowSubclasses && assetType->IsSubclassOf(*type))) continue;
    if (!filter.empty() && asset->Name().value_or("").find(filter) == std::string::npos) continue;
    found.push_back(asset);
  }
  return found;
}

std::vector<std::string> IProjectAsyncExtensions::Find(IProjectUtils& utils, std::string_view filter,
                                                       bool allowSubclasses, Type type) {
  std::vector<std::string> paths;
  for (const ItemPtr& asset : FindAssetItems(utils, filter, allowSubclasses, type)) {
    paths.push_back(asset->RelativePath(allowSubclasses));
  }
  return paths;
}

std::vector<std::string> IProjectAsyncExtensions::FindFolders(IProjectUtils& utils, std::string_view filter) {
  std::vector<std::string> paths;
  for (const ItemPtr& folder : OpenRoot(utils)->Flatten(false, true)) {
    if (filter.empty() || folder->Name().value_or("").find(filter) != std::string::npos) {
      paths.push_back(folder->RelativePath(false));
    }
  }
  return paths;
}

// ---- Folders ----

Task<ProjectItems> IProjectAsyncExtensions::CreateFoldersAsync(IProjectAsync& project, std::vector<std::string> paths) {
  FolderCall call;
  call.root = OpenRoot(project.State());
  // Every item, assets too: a path through an asset makes folders below it before it is refused.
  for (const ItemPtr& item : call.root->Flatten(false, false)) call.existing.insert(item.get());
  // An existing folder is given back as it is: detached and made again, it would leave its contents out of the
  // tree. A made folder that another path of the call goes through stays attached, as the folders made on the way
  // do; the store makes those with the folders below them.
  ProjectItems made;
  for (const std::string& path : paths) {
    ItemPtr folder = call.root->GetOrCreateFolder(path);
    if (!folder || !folder->IsFolder() || BelowAnAsset(*folder)) {
      RemoveAddedFolders(call);
      NotFound();
    }
    call.found.push_back(folder);
    if (!call.existing.contains(folder.get()) && std::find(made.begin(), made.end(), folder) == made.end()) {
      made.push_back(folder);
    }
  }
  std::erase_if(made, [](const ItemPtr& folder) { return folder->Children && !folder->Children->empty(); });
  ProjectItems parents;
  std::vector<std::string> names;
  std::vector<const ProjectItem*> detached;
  for (const ItemPtr& folder : made) {
    const ItemPtr parent = folder->Parent.lock();
    parent->RemoveChild(folder);
    parents.push_back(parent);
    names.push_back(folder->Name().value_or(""));
    detached.push_back(folder.get());
  }
  call.madeSlot.assign(call.found.size(), kNone);
  for (std::size_t i = 0; i < call.found.size(); ++i) {
    const auto at = std::find(detached.begin(), detached.end(), call.found[i].get());
    if (at != detached.end()) call.madeSlot[i] = static_cast<std::size_t>(at - detached.begin());
  }
  if (parents.empty()) return Task<ProjectItems>::FromResult(std::move(call.found));
  Task<ProjectItems> stored = project.CreateFoldersAsync(std::move(parents), std::move(names), {});
  return FinishFolders(std::move(stored), std::move(call));
}

Task<ProjectItems> IProjectAsyncExtensions::CreateFolderAsync(IProjectAsync& project, std::string path) {
  std::vector<std::string> paths{std::move(path)};
  return CreateFoldersAsync(project, std::move(paths));
}

Task<> IProjectAsyncExtensions::RenameFolderAsync(IProjectAsync& project, std::string path, std::string newName) {
  const ItemPtr root = OpenRoot(project.State());
  RequireValidName(newName, "newName");
  ItemPtr item = root->Get(path);
  if (!item) NotFound();
  ProjectItems items{std::move(item)};
  std::vector<std::string> names{std::move(newName)};
  return project.RenameAsync(std::move(items), std::move(names), {});
}

Task<> IProjectAsyncExtensions::DeleteFolderAsync(IProjectAsync& project, std::string path) {
  ItemPtr item = OpenRoot(project.State())->Get(path);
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
  const ItemPtr root = OpenRoot(project.State());
  if (paths.size() != objects.size()) throw VornEngine::ArgumentException("The arrays differ in length.", "objects");
  ProjectItems existing, folders;
  std::vector<std::string> names;
  std::vector<PreviewBytes> newPreviews;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    SaveTarget target = FindSaveTarget(project, root, std::move(paths[i]), objects[i].Get());
    if (target.existing) {
      existing.push_back(std::move(target.existing));
      continue;
    }
    folders.push_back(std::move(target.folder));
    names.push_back(std::move(target.name));
    const bool given = previews && i < previews->size() && (*previews)[i];
    newPreviews.push_back(given ? std::move((*previews)[i]) : PreviewBytes(std::vector<std::uint8_t>()));
  }
  if (!existing.empty() && !folders.empty()) {
    throw VornEngine::InvalidOperationException(
        "You are trying to save mixed collection of new and existing objects. This is not supported");
  }
  // Built before the await: a temporary inside a co_await expression is freed twice by this compiler.
  const VornEngine::CancellationToken none;
  if (folders.empty()) {
    Task<> overwritten = project.SaveAsync(existing, std::move(objects), none);
    co_await std::move(overwritten);
    co_return existing;
  }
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
  co_return loaded.empty() ? ObjectRef() : loaded[0];
}

Task<> IProjectAsyncExtensions::RenameAsync(IProjectAsync& project, std::string path, std::string newName, Type type) {
  RequireValidName(newName, "newName");
  ProjectItems items{RequireAsset(project, path, type)};
  std::vector<std::string> names{std::move(newName)};
  Task<> renamed = project.RenameAsync(std::move(items), std::move(names), VornEngine::CancellationToken());
  co_await std::move(renamed);
}

Task<> IProjectAsyncExtensions::DeleteAsync(IProjectAsync& project, std::string path, Type type) {
  ItemPtr item = TypedGet(project.Utils(), OpenRoot(project.State()), path, type);
  if (!item) co_return;
  if (item->IsFolder()) NotFound();
  ProjectItems items{std::move(item)};
  Task<> deleted = project.DeleteAsync(std::move(items), VornEngine::CancellationToken());
  co_await std::move(deleted);
}

Task<> IProjectAsyncExtensions::UnloadAsync(IProjectAsync& project, std::string path, Type type) {
  ItemPtr item = TypedGet(project.Utils(), OpenRoot(project.State()), path, type);
  if (!ProjectItem::IsAssetItem(item.get())) {
    VornEngine::Debug::Log("Unable to unload. Item was not found " + path);
    co_return;
  }
  ProjectItems items{std::move(item)};
  Task<> unloaded = project.UnloadAsync(std::move(items), VornEngine::CancellationToken());
  co_await std::move(unloaded);
}

}  // namespace Arbelt::QvSL

/*
 * Answers path queries on an open project and works out, before the store is called, which folders
 * to make and which assets a save overwrites or adds. The functions reach the project through a
 * ProjectPathSource, so the same code serves both forms; the PathSourceOf specializations hold
 * what differs. Queries begin at OpenRoot, which throws when no project is open, and leave the
 * walking to ProjectItem. PlanFolders changes the tree while it plans and removes its additions
 * when a path fails, while CollectSaves only looks things up.
 */
#include "project_store/ProjectPaths.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/Exceptions.h"
#include "platform/formats/CultureText.h"
#include "project_store/IProject.h"
#include "project_store/IProjectAsync.h"
#include "project_store/IProjectUtils.h"

namespace Arbelt::QvSL {

using ItemPtr = ProjectPaths::ItemPtr;
using Type = ProjectPaths::Type;

namespace {

ItemPtr RootIfOpen(bool opened, ItemPtr root) {
  if (!opened) throw VornEngine::InvalidOperationException("OpenProject first");
  return root;
}

// Compares whole paths, extension included. The lookup alone is looser, because it ignores slashes
// at the ends of a path.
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
  // The directory must not stay empty: FindSaveTarget joins it with "/" and the name, and
  // "/Readme.txt" would have its first part taken for the root's name. With a root named "Assets",
  // both "Readme" and "/Readme" get the directory "/Assets", while "Docs\Readme" gets "Docs".
  if (split.directory.empty() || split.directory == "/") split.directory = "/" + root->Name().value_or("");
  return split;
}

}  // namespace

// ---- Sources ----

template <>
ItemPtr PathSourceOf<IProjectUtils>::OpenRoot() {
  // The utilities can be without a project, which is reported in the same way as a project that is
  // not open.
  IProjectAsync* project = m_project.Project();
  if (!project) throw VornEngine::InvalidOperationException("OpenProject first");
  return RootIfOpen(project->State().IsOpened(), project->State().RootFolder());
}
template <>
Type PathSourceOf<IProjectUtils>::ToType(const ItemPtr& asset) {
  return m_project.ToType(asset);
}

template <>
ItemPtr PathSourceOf<IProject>::OpenRoot() {
  return RootIfOpen(m_project.IsOpened(), m_project.Root());
}
template <>
Type PathSourceOf<IProject>::ToType(const ItemPtr& asset) {
  // The cast gives null for a folder, and the null type returned then makes FindAssetItems pass
  // over the item.
  auto typed = std::dynamic_pointer_cast<AssetItem<>>(asset);
  return typed ? m_project.ToType(typed) : nullptr;
}

template <class Project>
std::string PathSourceOf<Project>::GetExt(Type type) {
  return m_project.GetExt(type);
}
template <class Project>
std::string PathSourceOf<Project>::GetExt(VornEngine::Object* object) {
  return m_project.GetExt(object);
}
template <class Project>
std::string PathSourceOf<Project>::GetUniquePath(std::string path, Type type, ItemPtr folder) {
  return m_project.GetUniquePath(std::move(path), type, std::move(folder), false);
}

// The GetExt and GetUniquePath templates are defined only in this file, so these instantiations
// supply them to the users of the header, which declares both as extern. A further project form
// needs its own line here and there.
template class PathSourceOf<IProjectUtils>;
template class PathSourceOf<IProject>;

// ---- Queries ----

ItemPtr ProjectPaths::GetFolder(ProjectPathSource& project, std::string_view path, bool forceCreate) {
  // Taken before the empty-path test, so even an empty path throws when no project is open. The
  // item found is not checked to be a folder: a path that spells out an asset's extension gives
  // that asset.
  const ItemPtr root = project.OpenRoot();
  if (path.empty()) return root;
  return forceCreate ? root->GetOrCreateFolder(path) : root->Get(path);
}

bool ProjectPaths::FolderExist(ProjectPathSource& project, std::string_view path) {
  const ItemPtr folder = GetFolder(project, path, false);
  // The expected path is built from the root's name and the path as given. With a root named
  // "Assets", "Docs" is compared as "/Assets/Docs" and matches; "/Assets/Docs" is found by the
  // lookup but compared as "/Assets//Assets/Docs", so the answer is false.
  return folder && SamePath(folder, fmt::format("/{0}/{1}", project.OpenRoot()->Name().value_or(""), path));
}

std::string ProjectPaths::GetUniquePath(ProjectPathSource& project, std::string_view path, Type type) {
  std::string text(path);
  std::replace(text.begin(), text.end(), '\\', '/');
  const std::size_t slash = text.rfind('/');
  // Without a slash the folder path is empty and GetFolder gives the root. A missing folder is not
  // created; null goes on to the project's GetUniquePath. The view into text is finished with
  // before text is moved below.
  const ItemPtr folder =
      GetFolder(project, slash == std::string::npos ? std::string_view() : std::string_view(text).substr(0, slash),
                false);
  return project.GetUniquePath(std::move(text), type, folder);
}

std::string ProjectPaths::GetUniqueName(ProjectPathSource& project, std::string_view path, Type type) {
  const std::string unique = GetUniquePath(project, path, type);
  // The unique path keeps its folders, so only what follows the last slash is the name:
  // "Docs/Readme" gives "Readme".
  const std::size_t slash = unique.rfind('/');
  return slash == std::string::npos ? unique : unique.substr(slash + 1);
}

ItemPtr ProjectPaths::Get(ProjectPathSource& project, std::string_view path, Type type) {
  // The extension is joined to the last part because FindChild compares a part with name and
  // extension together: "Docs/Readme" and ".txt" look for "Docs/Readme.txt".
  return project.OpenRoot()->Get(fmt::format("{0}{1}", path, project.GetExt(type)));
}

bool ProjectPaths::Exist(ProjectPathSource& project, std::string_view path, Type type) {
  const ItemPtr item = Get(project, path, type);
  // Uses the extension of the item found, so the comparison can fail only over the rest of the
  // path.
  return item && SamePath(item, fmt::format("/{0}/{1}{2}", project.OpenRoot()->Name().value_or(""), path,
                                            item->Ext.value_or("")));
}

ProjectItems ProjectPaths::FindAssetItems(ProjectPathSource& project, std::string_view filter, bool allowSubclasses,
                                          Type type) {
  ProjectItems found;
  for (const ItemPtr& asset : project.OpenRoot()->Flatten(true, false)) {
    const Reflection::TypeInfo* assetType = project.ToType(asset);
    // An asset of unknown type is passed over, and a null type asked for finds nothing at all.
    if (!assetType || !type) continue;
    if (assetType != type && !(allowSubclasses && assetType->IsSubclassOf(*type))) continue;
    // Looks in the name alone, so a filter of ".txt" does not match an asset by its extension.
    if (!filter.empty() && asset->Name().value_or("").find(filter) == std::string::npos) continue;
    found.push_back(asset);
  }
  return found;
}

std::vector<std::string> ProjectPaths::Find(ProjectPathSource& project, std::string_view filter, bool allowSubclasses,
                                            Type type) {
  std::vector<std::string> paths;
  for (const ItemPtr& asset : FindAssetItems(project, filter, allowSubclasses, type)) {
    // allowSubclasses also decides on the extension: with one exact type the caller can pass the
    // path back to Get with that type, while assets of mixed types need theirs shown. RelativePath
    // throws for a name that breaks the rules, which ends the whole call.
    paths.push_back(asset->RelativePath(allowSubclasses));
  }
  return paths;
}

std::vector<std::string> ProjectPaths::FindFolders(ProjectPathSource& project, std::string_view filter) {
  std::vector<std::string> paths;
  for (const ItemPtr& folder : project.OpenRoot()->Flatten(false, true)) {
    // The root is filtered by its name like the others, so its "" is in the result only when that
    // name contains the filter.
    if (filter.empty() || folder->Name().value_or("").find(filter) != std::string::npos) {
      paths.push_back(folder->RelativePath(false));
    }
  }
  return paths;
}

// ---- Folders made by path ----

namespace {

// A folder, and none below an asset (it would be made on disk beside the asset's file, under the asset's name).
bool CanBeFolder(const ItemPtr& item) {
  // Null is what GetOrCreateFolder gives for a part it cannot make. The climb is needed because a
  // walk follows existing assets too: with an asset "a.txt", the path "a.txt/b" yields a folder b
  // below it.
  if (!item || !item->IsFolder()) return false;
  for (ItemPtr parent = item->Parent.lock(); parent; parent = parent->Parent.lock()) {
    if (!parent->IsFolder()) return false;
  }
  return true;
}

}  // namespace

ProjectPaths::FolderPlan ProjectPaths::PlanFolders(ProjectPathSource& project, const std::vector<std::string>& paths) {
  FolderPlan plan;
  plan.root = project.OpenRoot();
  // Must be taken before the first path is walked, as it is the only record of which items were
  // there already.
  for (const ItemPtr& item : plan.root->Flatten(false, false)) plan.existing.insert(item.get());
  // An existing folder is given back as it is: detached and made again, it would leave its contents out of the
  // tree.
  ProjectItems made;
  for (const std::string& path : paths) {
    ItemPtr folder = plan.root->GetOrCreateFolder(path);
    if (!CanBeFolder(folder)) {
      // Runs before the throw, and also for null, since a failed walk can leave the folders it
      // made on the way, as earlier paths can.
      RemoveAddedFolders(plan);
      NotFound();
    }
    plan.found.push_back(folder);
    // Equal paths reach the same item, which is listed once so that the store is asked for it
    // once.
    if (!plan.existing.contains(folder.get()) && std::find(made.begin(), made.end(), folder) == made.end()) {
      made.push_back(folder);
    }
  }
  // Has to wait until all paths are walked, since a later one may add a child, and has to come
  // before the loop below, since detaching children would make their parents look empty. For "A",
  // "A/B" and "A/B" with neither there before, A is dropped and only B stays in made.
  std::erase_if(made, [](const ItemPtr& folder) { return folder->Children && !folder->Children->empty(); });
  plan.madeSlot.assign(plan.found.size(), kNotMade);
  for (std::size_t slot = 0; slot < made.size(); ++slot) {
    // Read before RemoveChild clears it. It is not null, because the root is in existing and so is
    // never among the made folders. In the example above, found is {A, B, B} and madeSlot becomes
    // {kNotMade, 0, 0}, with A as the one parent and "B" as the one name.
    const ItemPtr parent = made[slot]->Parent.lock();
    parent->RemoveChild(made[slot]);
    plan.parents.push_back(parent);
    plan.names.push_back(made[slot]->Name().value_or(""));
    for (std::size_t i = 0; i < plan.found.size(); ++i) {
      if (plan.found[i] == made[slot]) plan.madeSlot[i] = slot;
    }
  }
  return plan;
}

void ProjectPaths::RemoveAddedFolders(const FolderPlan& plan) {
  for (const ItemPtr& folder : plan.root->Flatten(false, true)) {
    if (plan.existing.contains(folder.get())) continue;
    const ItemPtr parent = folder->Parent.lock();
    // Only the topmost added folder is detached, one whose parent was there before; those below it
    // leave with it. Flatten's list is a copy, so removing during the loop is allowed.
    if (parent && plan.existing.contains(parent.get())) parent->RemoveChild(folder);
  }
}

// ---- Saving by path ----

ProjectPaths::SaveTarget ProjectPaths::FindSaveTarget(ProjectPathSource& project, const ItemPtr& root,
                                                      std::string path, VornEngine::Object* object,
                                                      bool createFolder) {
  SavePath split = SplitSavePath(std::move(path), root);
  SaveTarget target;
  const ItemPtr found = root->Get(split.directory + "/" + split.name + project.GetExt(object));
  // A folder that happens to have the same full name is not a target to overwrite, so the save
  // goes on as a new asset. When existing is set, folder and name stay empty.
  if (ProjectItem::IsAssetItem(found.get())) {
    target.existing = found;
    return target;
  }
  // Comes before the folder step, so an invalid name leaves no newly made folders in the tree.
  RequireValidName(split.name, "path");
  target.folder = createFolder ? root->GetOrCreateFolder(split.directory) : root->Get(split.directory);
  // The path can also lead to an asset, which cannot take the new item and is reported like a
  // missing folder.
  if (!target.folder || !target.folder->IsFolder()) {
    throw VornEngine::ArgumentException("directory cannot be found", "path");
  }
  target.name = std::move(split.name);
  return target;
}

ProjectPaths::SaveBatch ProjectPaths::CollectSaves(ProjectPathSource& project, std::vector<std::string> paths,
                                                   const VornObjects& objects,
                                                   std::optional<std::vector<PreviewBytes>> previews) {
  const ItemPtr root = project.OpenRoot();
  if (paths.size() != objects.size()) throw VornEngine::ArgumentException("The arrays differ in length.", "objects");
  SaveBatch batch;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // Passing false for createFolder keeps the tree unchanged, so an exception for a later path
    // leaves nothing to undo.
    SaveTarget target = FindSaveTarget(project, root, std::move(paths[i]), objects[i].Get(), false);
    if (target.existing) {
      batch.existing.push_back(std::move(target.existing));
      continue;
    }
    batch.folders.push_back(std::move(target.folder));
    batch.names.push_back(std::move(target.name));
    // The previews may be absent, shorter than the paths or null at this place; each case gives an
    // empty byte list. One entry is added per new object, so folders, names and previews share
    // their indexes.
    const bool given = previews && i < previews->size() && (*previews)[i];
    batch.previews.push_back(given ? std::move((*previews)[i]) : PreviewBytes(std::vector<std::uint8_t>()));
  }
  // Known only after all paths are resolved. With no paths at all, both lists are empty and an
  // empty batch is returned.
  if (!batch.existing.empty() && !batch.folders.empty()) {
    throw VornEngine::InvalidOperationException(
        "You are trying to save mixed collection of new and existing objects. This is not supported");
  }
  return batch;
}

// ---- Failures ----

void ProjectPaths::NotFound() { throw VornEngine::ArgumentException("not found", "path"); }

// The argument is the parameter name to report, so callers can point at their own input.
void ProjectPaths::RequireValidName(const std::string& name, const char* argument) {
  if (!ProjectItem::IsValidName(name)) throw VornEngine::ArgumentException("Invalid name: " + name, argument);
}

}  // namespace Arbelt::QvSL

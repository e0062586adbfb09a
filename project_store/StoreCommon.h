#pragma once
// What the task-form store and the callback-form component do alike, so both name, list and convert the same way:
// file extensions by type, unique names within a folder, the folder listing's thumbnail hand-out and name filter,
// and the conversions between stored records and values.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/Value.h"
#include "project_store/ProjectItem.h"
#include "project_store/ProjectTypes.h"
#include "serializer/base/PersistentSurrogateBase.h"

namespace Arbelt::QvSL::StoreCommon {

std::string LowerCase(std::string text);

// The extension an asset of the type is saved with; exact types only (a subclass is named after itself); none for
// no type.
std::string ExtensionOf(const Reflection::TypeInfo* type);
// A text or binary asset keeps its own extension; a boxed scene is a scene.
std::string ExtensionOf(VornEngine::Object* object);

// The names with extensions of the folder's assets, as the unique-name rule compares them.
std::vector<std::string> AssetNames(const std::vector<ProjectItem::Ptr>& children);
// The name unchanged for a folder without a child list, else free among its assets' names.
std::string UniqueName(const std::string& name, const std::string& ext, const ProjectItem::Ptr& folder,
                       bool noSpace);
// The file-name part made unique, joined to the directory part ("\" read as "/"); a bare name stays bare.
std::string UniquePath(std::string path, const std::string& ext, const ProjectItem::Ptr& folder, bool noSpace);

// One listed thumbnail: given to its asset when the asset sits in the folder asked for; an unknown identifier (no
// item) is a warning, a missing or other parent an error, all in the log only.
void GiveListedPreview(const ProjectItem::Ptr& item, const std::string& idText, const ProjectItem::Ptr& folder,
                       const std::optional<std::vector<std::uint8_t>>& data);
// The folders' children whose names contain the pattern, compared lower-cased (a containment test on purpose, not a
// wildcard), in folder order and child order.
ProjectItems ChildrenMatching(const ProjectItems& folders, const std::string& pattern);

// The items that have a parent, and each one's parent path: what a thumbnails-only save hands the storage.
struct ParentPaths {
  std::vector<std::string> paths;
  ProjectItems items;
};
ParentPaths WithParentPaths(const ProjectItems& items);

// A record of the type; InvalidCastException when the type is no record.
std::shared_ptr<PersistentSurrogateBase> MakeRecord(const Reflection::TypeInfo& recordType);
// A stored record made into a new object of the type (a record of the type itself returned as it is);
// InvalidCastException when the result is no such object.
Reflection::Value FromStoredValue(const std::shared_ptr<PersistentSurrogateBase>& stored,
                                  const Reflection::TypeInfo& type);

}  // namespace Arbelt::QvSL::StoreCommon

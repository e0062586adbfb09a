#pragma once
// The import tree of a library, as both store forms list it: the library's folders below its top one, and an entry
// for each asset the project does not have yet (New) or has under another type (Conflict, with the project asset's
// name). The forms differ only in the entry they make and in how a library-local identifier becomes theirs.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/formats/Guid.h"
#include "project_store/AssetFolderInfo.h"
#include "project_store/IProjectAsyncState.h"
#include "project_store/ImportStatus.h"
#include "project_store/ProjectItem.h"
#include "project_store/base/ITypeMap.h"
#include "project_store/base/StoreID.h"

namespace Arbelt::QvSL {

// One asset of a library folder that the tree lists.
template <class TID>
struct ImportCandidate {
  const std::shared_ptr<AssetInfo>& asset;
  VornEngine::Object& object;
  // Unique among the entries made for the folder before it; a Conflict's is the project asset's name.
  std::string name;
  std::string ext;
  Formats::Guid typeGuid;
  TID id;
  ImportStatus status = ImportStatus::New;
};

template <class TID>
struct ImportTreeSource {
  static_assert(StoreID<TID>);
  IProjectAsyncState<TID>& state;
  ITypeMap<>& types;
  // The store identifier of a library-local identifier; none leaves the asset (a part: its check) out.
  std::function<std::optional<TID>(std::int32_t localID)> idOf;
  // The identifier a cached asset item carries.
  std::function<TID(const ProjectItem::Ptr&)> itemID;
  // The entry the form keeps for a candidate; the walk names it, so only its other fields are the maker's.
  std::function<ProjectItem::Ptr(const ImportCandidate<TID>&)> makeEntry;
};

// The tree below root (which takes the folder's name), walked with an explicit stack: library content comes from
// files. A template is always listed: Conflict when one of its parts' identifiers belongs to another asset or is
// cached with another type.
template <class TID>
void BuildImportTree(const ProjectItem::Ptr& root, const std::shared_ptr<AssetFolderInfo>& folder,
                     const ImportTreeSource<TID>& source);

// An entry's object from a bundle whose library is not loaded: the bundle was let go keeping what it made, so the
// object goes, and with it the assets its parts hold (the scene objects and components go with the object).
void DestroyBundleEntry(VornEngine::Object* object, const AssetInfo* asset);

// Takes out, last to first and deepest first, every folder left without children.
void RemoveEmptyFolders(const ProjectItem::Ptr& item);

}  // namespace Arbelt::QvSL

#pragma once
// The save road's steps that never wait, which the task-form store and the callback-form component both run, so the
// same objects give the same items, records and files: the check of existing items, where each asset goes, which
// objects need identifiers (a placeholder standing for a scene saved the first time), the record each object is read
// into, the new items with their names, thumbnails, parts and dependencies, and the publishing once the storage has
// written them. The fronts differ only in how they wait: for identifiers, for a record's reading and for the storage.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/PathHelper.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/Guid.h"
#include "project_store/IProjectAsyncState.h"
#include "project_store/ProjectItem.h"
#include "project_store/ProjectTypes.h"
#include "project_store/base/IAssetDB.h"
#include "project_store/base/ITypeMap.h"
#include "project_store/base/IVornObjectFactory.h"
#include "project_store/base/StoreID.h"
#include "serializer/base/PersistentDescriptor.h"
#include "serializer/base/PersistentSurrogateBase.h"

namespace Arbelt::QvSL {

// The record type a type is saved as: a scene object's is the template record, a scene's the scene record; null for
// a type without one. A boxed scene is saved as its scene.
template <StoreID TID>
const Reflection::TypeInfo* RecordTypeFor(ITypeMap<>& map, const Reflection::TypeInfo* type);
template <StoreID TID>
const Reflection::TypeInfo* RecordTypeOf(ITypeMap<>& map, VornEngine::Object* object);
// The unmapped objects of a scene object's hierarchy, in the engine's depth-first order; QvSLIgnore hierarchies
// give nothing.
template <StoreID TID>
void CollectUnmapped(IAssetDB<TID>& db, VornEngine::SceneObject* root, std::vector<VornEngine::Object*>& out);
// The identifiers of a template's parts, each descriptor that resolves to a saved type contributing its own.
template <StoreID TID>
void CollectPartIDs(ITypeMap<>& map, const PersistentDescriptor<TID>& descriptor, bool includeSelf,
                    std::vector<TID>& out);

// How a front reads and writes its items' identifiers.
template <StoreID TID>
class ItemIdentifiers {
 public:
  virtual ~ItemIdentifiers() = default;
  virtual TID GetID(const ProjectItem::Ptr& item) = 0;
  // A new item belonging to no folder yet.
  virtual ProjectItem::Ptr CreateAssetItem(TID id, Formats::Guid typeGuid, std::string name, std::string ext) = 0;
  virtual std::optional<std::vector<TID>> GetEmbeddedIDs(const ProjectItem::Ptr& item) = 0;
  virtual void SetEmbeddedIDs(const ProjectItem::Ptr& item, std::vector<TID> ids) = 0;
  virtual std::optional<std::vector<TID>> GetDependencyIDs(const ProjectItem::Ptr& item) = 0;
  virtual void SetDependencyIDs(const ProjectItem::Ptr& item, std::vector<TID> ids) = 0;
};

template <StoreID TID>
class SaveSteps {
 public:
  using Record = std::shared_ptr<PersistentSurrogateBase>;
  // What one save is asked for; the save forms, duplicating and import fill it differently.
  struct Request {
    std::optional<ProjectItems> existing;
    std::optional<ProjectItems> folders;
    std::vector<PreviewBytes> previews;
    VornObjects objects;
    std::optional<std::vector<std::string>> nameOverrides;
  };
  using Items = ItemIdentifiers<TID>;
  // What the storage is handed: the folder path of each item, the items and their records, in the objects' order.
  struct Written {
    std::vector<std::string> paths;
    ProjectItems items;
    std::vector<Record> records;
  };

  SaveSteps(Request request, Items& items, IAssetDB<TID>& db, ITypeMap<>& map);
  // Gives back what the save registered and made, however it ended.
  ~SaveSteps() { Unregister(); }
  SaveSteps(const SaveSteps&) = delete;
  SaveSteps& operator=(const SaveSteps&) = delete;

  // ArgumentException for existing items not matching the objects in number ("existingAssetItems"), or with the
  // message for an item whose identifier is not its object's.
  void CheckExisting(const std::string& message);
  // Where each asset goes (the folders given, the last repeated, else the root) and which objects need identifiers;
  // ArgumentException for a folder that is none, false for an empty folder array (nothing to save).
  bool Prepare(const ProjectItem::Ptr& root);
  int UnmappedCount() const { return static_cast<int>(m_unmapped.size()); }
  // The generated identifiers, paired with the objects by index, registered as dynamic resources.
  void Register(std::vector<TID> generated);

  std::size_t Count() const { return m_request.objects.size(); }
  VornEngine::Object* ObjectAt(std::size_t i) const { return m_request.objects[i].Get(); }
  // The empty record object i is read into; null when it is skipped (no record type).
  Record RecordFor(std::size_t i) const;
  // Object i's item from its read record: a new one named uniquely in its folder, its thumbnail, template parts,
  // dependencies and libraries.
  void Fill(std::size_t i, Record record);
  // Unregisters the generated identifiers and destroys the placeholders; a second call does nothing.
  void Unregister();
  Written TakeWritten();
  // Once the storage wrote them: new items join their folders, and every saved item and part is cached.
  void Publish(IProjectAsyncState<TID>& state) const;
  const ProjectItems& Saved() const { return m_saved; }

 private:
  Request m_request;
  Items& m_items;
  IAssetDB<TID>& m_db;
  ITypeMap<>& m_map;
  std::vector<ProjectItem::Ptr> m_folders;
  std::vector<VornEngine::Object*> m_unmapped;
  std::vector<VornEngine::Object*> m_placeholders;
  std::vector<bool> m_skipped;
  std::vector<TID> m_generated;
  ProjectItems m_itemsOf;
  std::vector<Record> m_records;
  std::vector<bool> m_isNew;
  // Each folder's names with extensions: later names of this save count against earlier ones.
  std::unordered_map<const ProjectItem*, QvCommon::PathHelper::TakenNames> m_taken;
  ProjectItems m_saved;
  std::vector<std::pair<ProjectItem::Ptr, ProjectItem::Ptr>> m_joining;
};

// What a template is saved with: with its dependencies, those the object factory can make come first, each object
// once however many templates share it; each object gets its thumbnail from the maker (none without one).
class TemplateObjects {
 public:
  using PreviewMaker = std::function<PreviewBytes(VornEngine::Object*)>;
  explicit TemplateObjects(PreviewMaker maker) : m_maker(std::move(maker)) {}
  // The template alone, listed however often it comes.
  void Add(VornEngine::SceneObject* prefab);
  // The dependencies the factory can make, then the template (none once destroyed); the number of objects this
  // added.
  std::size_t AddWithDependencies(VornEngine::SceneObject* prefab, const VornObjects& dependencies,
                                  IVornObjectFactory* factory);
  VornObjects objects;
  std::vector<PreviewBytes> previews;

 private:
  bool AddOnce(VornEngine::Object* object);
  PreviewMaker m_maker;
  std::unordered_set<VornEngine::Object*> m_listed;
};

extern template class SaveSteps<std::int64_t>;
extern template class SaveSteps<Formats::Guid>;

}  // namespace Arbelt::QvSL

// The hand-written steps of the template and scene records: reading a live hierarchy into descriptors, data
// records, dependencies and embedded assets, and building it again. The scene record shares them; where the two
// differ, the steps ask which one they run for.
#include "serializer/base/PersistentRuntimeTemplate.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/GameObjectExtensions.h"
#include "core/IOC.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/formats/WireReader.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/ParticleSystemRenderer.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/base/BoxedScene.h"
#include "project_store/base/IVornObjectFactory.h"
#include "project_store/base/QvSLAdditive.h"
#include "project_store/base/QvSLIgnore.h"
#include "project_store/base/QvSLInclude.h"
#include "project_store/base/QvSLSettings.h"
#include "serializer/base/HierarchyRebuild.h"
#include "serializer/base/PersistentRuntimeScene.h"
#include "serializer/base/PersistentRuntimeSerializableObject.h"
#include "serializer/base/PersistentSceneObject.h"

namespace Arbelt::QvSL {

using Reflection::TypeInfo;
using Reflection::TypeOf;
using Reflection::Value;
using VornEngine::Component;
using VornEngine::Object;
using VornEngine::Ref;
using VornEngine::SceneObject;

namespace {

// The hide flags that keep an object out of saves (don't save in editor, don't save in build, don't unload).
constexpr int kNotSaved = 52;

// One shared bit is enough. The mask 52 is 32 + 16 + 4, so hide flags of 4 give 4 and the object
// counts as not saved, while flags of 8 give 0 and it is kept.
bool NotSaved(const Object& object) { return (static_cast<int>(object.HideFlags()) & kNotSaved) != 0; }

// The markers work by presence alone: nothing is read from the component that is found.
template <class Marker>
bool Carries(const SceneObject& object) {
  return object.GetComponent<Marker>() != nullptr;
}

// The pointers are copied into a list first, so the recursive callers walk a fixed list and not
// the live transform.
std::vector<SceneObject*> Children(const SceneObject& object) {
  std::vector<SceneObject*> children;
  const VornEngine::Transform* transform = object.Transform();
  children.reserve(static_cast<std::size_t>(transform->ChildCount()));
  for (int i = 0; i < transform->ChildCount(); ++i) children.push_back(transform->GetChild(i)->SceneObject());
  return children;
}

// An object without the component counts as not destroyed.
bool MarkedAsDestroyed(const SceneObject& object) {
  const auto* exposed = object.GetComponent<QvCommon::ExposeToEditor>();
  return exposed != nullptr && exposed->MarkAsDestroyed();
}

// The steps after element `index` (from 0) of a loop yield under this batch size.
bool YieldAfter(std::size_t index, std::int32_t perBatch) {
  // The settings are asked with the number of elements done, not with the index: index 9 is passed
  // as 10. The index is widened before the 1 is added.
  return QvSLSettings::ShouldYield(static_cast<std::int64_t>(index) + 1, perBatch);
}

// The object levels a record can carry: the wire reader opens a sub-item for the object root's template level, one
// per descriptor level (its Children field), one for the deepest object's component descriptors and one for a Guid
// inside them, so a deeper tree would be written but could not be read back.
constexpr int kMaxDescriptorDepth = Formats::WireReader::DEFAULT_MAX_DEPTH - 3;

}  // namespace

// The steps keep no state of their own: what they share is the record, the asset database's
// registrations and the lists passed by reference. A read walks the tree into descriptors first,
// then follows dependencies, and only then lets the records read their objects. A write builds
// objects, registers them under their identifiers and then writes the records into them. Both rely
// on Data and Identifiers running in parallel, entry i of one belonging to entry i of the other.
template <class TID>
class HierarchySteps {
 public:
  using Record = PersistentRuntimeTemplate<TID>;
  using Descriptor = PersistentDescriptor<TID>;
  using DataList = std::vector<std::pair<std::shared_ptr<PersistentObject<TID>>, Value>>;
  using ObjectMap = typename IAssetDB<TID>::ObjectMap;

  // The test is on the record's dynamic type, so a scene record that comes in through the
  // template's members still takes the scene branches.
  static bool IsScene(const Record& record) { return dynamic_cast<const PersistentRuntimeScene<TID>*>(&record); }

  static VornEngine::Scene SceneOf(const Value& object) {
    return Record::template Cast<BoxedScene>(object).Value;
  }

  // An invalid scene gives an empty list, so the loops over its roots do nothing.
  static std::vector<SceneObject*> Roots(const VornEngine::Scene& scene) {
    return scene.IsValid() ? scene.RootObjects() : std::vector<SceneObject*>();
  }

  // A new record of the type map's record type for the object's type, or null when it has none.
  static std::shared_ptr<PersistentObject<TID>> NewRecordFor(Record& record, const Object& object) {
    // The const is cast away just to box the pointer; here the box is asked for nothing but its
    // type.
    const TypeInfo* recordType = record.TypeMap().ToPersistentType(Value(const_cast<Object*>(&object)).Type());
    return NewRecord(recordType);
  }
  static std::shared_ptr<PersistentObject<TID>> NewRecord(const TypeInfo* recordType) {
    // A missing record type comes back as a null record, which callers take as the sign to skip
    // the object.
    if (recordType == nullptr) return nullptr;
    return recordType->Create().template SharedAs<PersistentObject<TID>>();
  }

  // ---- Reading ----
  static VornEngine::Routine CoReadFrom(Record& record, Value object) {
    // The qualified call runs the base step. The record's own ReadFromImpl starts this routine, so
    // calling that here would recurse without end.
    record.PersistentObject<TID>::ReadFromImpl(object);
    IAssetDB<TID>& db = record.AssetDB();
    Record::ClearReferencesCache();
    // Every object reached gets an identifier registered as a scene object until the read ends, however it ends.
    struct EndOfRead {
      IAssetDB<TID>& db;
      // As a destructor this also runs when a record throws or the routine is dropped between two
      // yields, so the registrations of one read do not leak into the next.
      ~EndOfRead() {
        db.UnregisterSceneObjects();
        Record::ClearReferencesCache();
      }
    } endOfRead{db};
    // These three stay in this routine's frame because the nested routine holds references to them
    // across its yields.
    DataList data;
    std::vector<TID> ids;
    GetDepsFromContext context;
    ReadDescriptorsAndData(record, object, data, ids, context);
    co_yield CoReadEmbeddedAssetsAndData(record, data, context);
  }

  static void ReadDescriptorsAndData(Record& record, const Value& object, DataList& data, std::vector<TID>& ids,
                                     GetDepsFromContext& context) {
    std::vector<std::shared_ptr<Descriptor>> descriptors;
    if (!IsScene(record)) {
      SceneObject& root = Record::template Cast<SceneObject>(object);
      // A template's single root is pushed as it comes, so a root that is left out leaves one null
      // entry. The scene branch drops such roots instead.
      descriptors.push_back(CreateDescriptorAndData(record, root, data, ids, context, nullptr, 1));
    } else {
      for (SceneObject* root : Roots(SceneOf(object))) {
        // The include marker is asked of roots only; what lies below a root follows that root.
        if (QvSLSettings::SaveIncludedObjectsOnly && !Carries<QvSLInclude>(*root)) continue;
        if (auto descriptor = CreateDescriptorAndData(record, *root, data, ids, context, nullptr, 1)) {
          descriptors.push_back(std::move(descriptor));
        }
      }
    }
    // Both fields are set after the walk, so an exception from it, such as the one for depth,
    // leaves them as they were.
    record.Descriptors = std::move(descriptors);
    record.Identifiers = std::move(ids);
  }

  // Walks in pre-order: the object, its components, then its children. A root R with a component T
  // and a child C that has a component U yields the identifiers R, T, C, U, and the data list has
  // the same order. A null result means that the object is left out together with its whole
  // subtree, since the children are not visited.
  static std::shared_ptr<Descriptor> CreateDescriptorAndData(Record& record, SceneObject& object, DataList& data,
                                                             std::vector<TID>& ids, GetDepsFromContext& context,
                                                             const std::shared_ptr<Descriptor>& parent, int depth) {
    if (Carries<QvSLIgnore>(object)) return nullptr;
    if (!QvSLSettings::SerializeAssetLibraryPrefabs && QvCommon::GameObjectExtensions::IsPrefab(&object)) {
      return nullptr;
    }
    // The hide flags count for scenes only; a template keeps such objects.
    if (IsScene(record) && NotSaved(object)) return nullptr;
    auto objectRecord = NewRecordFor(record, object);
    if (!objectRecord) return nullptr;
    // The root is level 1. With a reader limit of N, level N - 3 still passes and level N - 2
    // throws. The check follows the skip tests, so an ignored object at that depth does no harm,
    // and precedes TakeObject, so the object is neither registered nor listed.
    if (depth > kMaxDescriptorDepth) {
      throw VornEngine::InvalidOperationException(
          "'" + object.Name() + "' lies " + std::to_string(depth) + " levels deep: a saved hierarchy holds at most " +
          std::to_string(kMaxDescriptorDepth) + " levels, so its record could not be read back");
    }
    auto descriptor = TakeObject(record, object, objectRecord, data, ids, context, parent);
    std::vector<std::shared_ptr<Descriptor>> components;
    for (Component* component : object.GetComponents()) {
      if (component == nullptr) continue;
      auto componentRecord = NewRecordFor(record, *component);
      if (!componentRecord) continue;
      components.push_back(TakeObject(record, *component, componentRecord, data, ids, context, descriptor));
    }
    // An object with no recorded component leaves the field unset, and the rebuild then skips its
    // component step.
    if (!components.empty()) descriptor->Components = std::move(components);
    if (object.Transform()->ChildCount() > 0) {
      std::vector<std::shared_ptr<Descriptor>> children;
      for (SceneObject* child : Children(object)) {
        if (auto built = CreateDescriptorAndData(record, *child, data, ids, context, descriptor, depth + 1)) {
          children.push_back(std::move(built));
        }
      }
      // Set even when each child was left out, which gives an empty list; an object without
      // children leaves the field unset. The rebuild creates nothing in either case.
      descriptor->Children = std::move(children);
    }
    return descriptor;
  }

  // The descriptor of one object or component, its record put in the data list to read its object later.
  static std::shared_ptr<Descriptor> TakeObject(Record& record, Object& object,
                                                const std::shared_ptr<PersistentObject<TID>>& objectRecord,
                                                DataList& data, std::vector<TID>& ids, GetDepsFromContext& context,
                                                const std::shared_ptr<Descriptor>& parent) {
    ITypeMap<>& typeMap = record.TypeMap();
    // This may create and register a new identifier. As the whole tree is taken before the first
    // record reads, the objects in it have their identifiers by the time one record has to refer
    // to another.
    const TID id = record.ToID(&object);
    Value boxed(&object);
    // Two Guids are kept, the record's type and the object's own. The second is what names the
    // component when the record is the general one for objects saved as they are, since that
    // record type stands for many component types.
    auto descriptor = std::make_shared<Descriptor>(typeMap.ToGuid(Value(objectRecord).Type()), id, object.Name(),
                                                   typeMap.ToGuid(boxed.Type()));
    // The link to the parent is weak (the rebuild has to lock it), so parent and child descriptors
    // do not keep each other alive.
    descriptor->Parent = parent;
    objectRecord->GetDepsFrom(boxed, context);
    // This and the next line must stay together: restoring finds the object for record i through
    // identifier i.
    data.emplace_back(objectRecord, std::move(boxed));
    ids.push_back(id);
    return descriptor;
  }

  // Follows the dependencies breadth first and sorts them: an object the project knows is stored
  // by identifier, another asset is embedded with its content. If the hierarchy uses an asset M of
  // its own and M uses a project asset T, M goes into the embedded assets and T into Dependencies.
  static VornEngine::Routine CoReadEmbeddedAssetsAndData(Record& record, DataList& data,
                                                         GetDepsFromContext& context) {
    IAssetDB<TID>& db = record.AssetDB();
    std::deque<Ref<Object>> queue(context.Dependencies.begin(), context.Dependencies.end());
    DataList embedded;
    std::vector<TID> embeddedIds;
    GetDepsFromContext collected;
    while (!queue.empty()) {
      Ref<Object> object = std::move(queue.front());
      queue.pop_front();
      // A reference may be empty or point to an object destroyed meanwhile; neither has anything
      // to save.
      if (!object || !object->IsAlive()) continue;
      auto objectRecord = NewRecordFor(record, *object);
      if (!objectRecord) continue;
      collected.Clear();
      Value boxed(object.Get());
      // Scene objects, components and objects flagged as not saved are not embedded, yet their own
      // dependencies are still followed below.
      const bool partOfAHierarchy = dynamic_cast<SceneObject*>(object.Get()) != nullptr ||
                                    dynamic_cast<Component*>(object.Get()) != nullptr || NotSaved(*object);
      if (!partOfAHierarchy && !db.IsMapped(object.Get())) {
        embedded.emplace_back(objectRecord, boxed);
        embeddedIds.push_back(record.ToID(object.Get()));
      }
      objectRecord->GetDepsFrom(boxed, collected);
      for (const Ref<Object>& found : collected.Dependencies) {
        // The dependency set doubles as the list of visited objects: only a new entry is queued.
        // With A using B and B using A, the second sight of A adds nothing and the loop ends.
        if (context.Dependencies.Add(found)) queue.push_back(found);
      }
    }
    std::vector<TID> dependencies;
    // Runs after the walk because the set grows during it. ToID creates nothing here, as a mapped
    // object returns the identifier it has.
    for (const Ref<Object>& object : context.Dependencies) {
      if (object && db.IsMapped(object.Get())) dependencies.push_back(record.ToID(object.Get()));
    }
    record.Dependencies = std::move(dependencies);
    std::vector<std::shared_ptr<PersistentObject<TID>>> read;
    // Records read only now, when the hierarchy and the embedded assets have been given their
    // identifiers. EmbeddedAssets and EmbeddedAssetIds were filled side by side above and keep the
    // same order.
    co_yield CoReadRecords(data, read);
    record.Data = std::move(read);
    co_yield CoReadRecords(embedded, read);
    record.EmbeddedAssets = std::move(read);
    record.EmbeddedAssetIds = std::move(embeddedIds);
  }

  // Each record reads its object, in order, with the reading batch's yields.
  static VornEngine::Routine CoReadRecords(DataList& pairs, std::vector<std::shared_ptr<PersistentObject<TID>>>& read) {
    // The caller passes the same list twice and moves from it in between. A moved-from vector has
    // no guaranteed content, so it is emptied before it is filled again.
    read.clear();
    read.reserve(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      pairs[i].first->ReadFrom(pairs[i].second);
      read.push_back(pairs[i].first);
      if (YieldAfter(i, QvSLSettings::PersistentPrefabReadsPerBatch)) co_yield nullptr;
    }
  }

  // ---- Dependencies of a live hierarchy ----
  static void GetDepsFrom(Record& record, const Value& object, GetDepsFromContext& context) {
    std::vector<SceneObject*> roots;
    if (!IsScene(record)) {
      // A value that holds no scene object leaves the list of roots empty, and nothing is added to
      // the context.
      if (auto* root = object.ReferenceAs<SceneObject>()) roots.push_back(root);
    } else {
      roots = Roots(SceneOf(object));
    }
    for (SceneObject* root : roots) {
      std::vector<Ref<Object>> parts;
      GetDependenciesFrom(record, *root, parts, context);
      // Parts can be taken out only after the root's whole tree was walked, because a component
      // may refer to an object that comes later. If a component on A refers to A's child C and to
      // an asset M, both enter the set; C leaves it here as a part, M stays.
      context.Dependencies.RemoveAll(parts);
    }
  }

  static void GetDependenciesFrom(Record& record, SceneObject& object, std::vector<Ref<Object>>& parts,
                                  GetDepsFromContext& context) {
    // Returning here also leaves out the children, so nothing below an ignored or destroyed object
    // is asked for its dependencies.
    if (Carries<QvSLIgnore>(object) || MarkedAsDestroyed(object)) return;
    if (IsScene(record) && NotSaved(object)) return;
    auto objectRecord = NewRecordFor(record, object);
    if (!objectRecord) return;
    parts.emplace_back(&object);
    objectRecord->GetDepsFrom(Value(&object), context);
    for (Component* component : object.GetComponents()) {
      if (component == nullptr) continue;
      auto componentRecord = NewRecordFor(record, *component);
      if (!componentRecord) continue;
      parts.emplace_back(component);
      componentRecord->GetDepsFrom(Value(component), context);
    }
    for (SceneObject* child : Children(object)) GetDependenciesFrom(record, *child, parts, context);
  }

  // ---- Writing ----
  static VornEngine::Routine CoWriteTo(Record& record, Value object) {
    // The base step is named for the same reason as in CoReadFrom: the record's own WriteToImpl
    // starts this routine.
    record.PersistentObject<TID>::WriteToImpl(object);
    if (!IsScene(record)) {
      // The load road built the template's objects and registered them before this write.
      co_yield CoRestoreDataAndResolveDependencies(record, nullptr);
      co_return;
    }
    const VornEngine::Scene scene = SceneOf(object);
    // A scene saved with no objects, whether its lists are unset or its descriptor list is empty,
    // is restored by clearing the present one. This case comes first so that it is not taken for
    // corrupted data below.
    if ((!record.Descriptors && !record.Data) || (record.Descriptors && record.Descriptors->empty())) {
      DestroyGameObjects(scene);
      co_return;
    }
    const std::size_t identifiers = record.Identifiers ? record.Identifiers->size() : 0;
    const std::size_t data = record.Data ? record.Data->size() : 0;
    // Records are matched to identifiers by position, so 3 identifiers with 2 records cannot be
    // paired. The check stands before the old objects are destroyed: a record refused here leaves
    // the scene as it was.
    if (!record.Descriptors || identifiers != data) {
      throw VornEngine::ArgumentException("data is corrupted", "scene");
    }
    DestroyGameObjects(scene);
    ObjectMap objects;
    for (const auto& descriptor : *record.Descriptors) {
      if (descriptor) CreateGameObjectWithComponents<TID>(record.TypeMap(), *descriptor, objects);
    }
    co_yield CoRestoreDataAndResolveDependencies(record, &objects);
  }

  static void DestroyGameObjects(const VornEngine::Scene& scene) {
    // One object with this marker makes the load additive: the present roots stay and the saved
    // ones join them.
    if (VornEngine::FindFirst<QvSLAdditive>() != nullptr) return;
    std::vector<SceneObject*> destroyed;
    for (SceneObject* root : Roots(scene)) {
      // Spares roots that the read would leave out by these same tests, so a load does not remove
      // objects that a save would not have kept.
      if (Carries<QvSLIgnore>(*root) || NotSaved(*root)) continue;
      if (QvSLSettings::SaveIncludedObjectsOnly && !Carries<QvSLInclude>(*root)) continue;
      destroyed.push_back(root);
    }
    // At once, as one batch: the engine tears a batch down in one pass.
    Object::DestroyImmediate(destroyed);
  }

  // The order matters: create the embedded assets, register objects, fill the assets, write the
  // data records, then the animators, and set the active states last. A template passes null for
  // the map, as its objects are registered already; a map is then made only if there are embedded
  // assets.
  static VornEngine::Routine CoRestoreDataAndResolveDependencies(Record& record, ObjectMap* given) {
    IAssetDB<TID>& db = record.AssetDB();
    Record::ClearReferencesCache();
    struct EndOfRestore {
      IAssetDB<TID>& db;
      ~EndOfRestore() {
        db.UnregisterSceneObjects();
        Record::ClearReferencesCache();
      }
    } endOfRestore{db};
    ObjectMap own;
    ObjectMap* objects = given;
    std::vector<std::pair<std::shared_ptr<PersistentObject<TID>>, Object*>> assets;
    if (record.EmbeddedAssetIds) {
      if (objects == nullptr) objects = &own;
      CreateEmbeddedAssets(record, *objects, assets);
    }
    // Registration has to come before the first WriteTo: FromID below finds objects by these
    // identifiers, and a record may refer to an object whose own record comes later.
    if (objects != nullptr) db.RegisterSceneObjects(OnePerObject(record, *objects));
    const std::int32_t perBatch = QvSLSettings::PersistentPrefabWritesPerBatch;
    // The assets get their content before the data records, so a component is written when the
    // assets it uses are already filled.
    for (std::size_t i = 0; i < assets.size(); ++i) {
      assets[i].first->WriteTo(Value(assets[i].second));
      if (YieldAfter(i, perBatch)) co_yield nullptr;
    }
    std::vector<std::pair<std::shared_ptr<PersistentObject<TID>>, Value>> animators;
    std::vector<std::pair<Ref<SceneObject>, bool>> activation;
    const std::size_t count = record.Data ? record.Data->size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
      const auto& data = (*record.Data)[i];
      // A template's lists are not compared beforehand. With 3 records and 2 identifiers, the
      // third record takes the null identifier instead of reading past the end.
      const TID id = record.Identifiers && i < record.Identifiers->size() ? (*record.Identifiers)[i] : db.NullID();
      Object* object = record.template FromID<Object>(id);
      if (object == nullptr) {
        VornEngine::Debug::LogWarning("objects does not have object with instance id " + IdText(id) +
                                      " however PersistentData of type " +
                                      (data ? Value(data).Type()->FullName() : std::string("null")) + " is present");
      } else if (data && dynamic_cast<VornEngine::Animator*>(object) != nullptr) {
        // Animators wait until the other records are written. The continue passes over the yield
        // test, since their own loop has one.
        animators.emplace_back(data, Value(object));
        continue;
      } else if (data) {
        data->WriteTo(Value(object));
        if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
          // The state is only noted here, so that objects are not switched on while others still
          // lack their data. An object whose record is of another type is noted as inactive.
          const auto* saved = dynamic_cast<const PersistentSceneObject<TID>*>(data.get());
          activation.emplace_back(sceneObject, saved != nullptr && saved->ActiveSelf);
        }
      }
      if (YieldAfter(i, perBatch)) co_yield nullptr;
    }
    for (std::size_t i = 0; i < animators.size(); ++i) {
      animators[i].first->WriteTo(animators[i].second);
      if (YieldAfter(i, perBatch)) co_yield nullptr;
    }
    for (const auto& [sceneObject, active] : activation) {
      // The list follows the record's order, in which a parent comes before its children. Objects
      // are tested again because earlier writes, yields or activations may have destroyed them.
      if (sceneObject && sceneObject->IsAlive()) sceneObject->SetActive(active);
    }
  }

  // The map registers each object under one identifier: a reused component (a second transform descriptor) stands
  // in the map under two, which the identifier map refuses. The first in the record's order keeps it.
  static ObjectMap OnePerObject(const Record& record, const ObjectMap& objects) {
    ObjectMap unique;
    std::unordered_set<const Object*> seen;
    const auto take = [&](const TID& id, const Ref<Object>& object) {
      // Empty references are kept under each of their identifiers, as they share no object. If the
      // record lists 4, 5, 9 and both 5 and 9 hold the same transform, 5 is taken and 9 is refused
      // because the transform was seen.
      if (!object || seen.insert(object.Get()).second) unique.emplace(id, object);
    };
    if (record.Identifiers) {
      for (const TID& id : *record.Identifiers) {
        if (auto found = objects.find(id); found != objects.end() && !unique.contains(id)) take(id, found->second);
      }
    }
    // Picks up what the record's identifiers do not list, such as the embedded assets. An
    // identifier refused above comes by again and is refused again, its object still being in the
    // set.
    for (const auto& [id, object] : objects) {
      if (!unique.contains(id)) take(id, object);
    }
    return unique;
  }

  static void CreateEmbeddedAssets(Record& record, ObjectMap& objects,
                                   std::vector<std::pair<std::shared_ptr<PersistentObject<TID>>, Object*>>& assets) {
    // The factory is required as soon as the record has a list of asset identifiers, even an empty
    // one.
    auto* factory = QvCommon::IOC::Resolve<IVornObjectFactory>();
    if (factory == nullptr) {
      throw VornEngine::InvalidOperationException(
          "A saved hierarchy cannot restore its embedded assets: no object factory is registered.");
    }
    // The shorter list decides: 3 assets with 2 identifiers restore two assets.
    const std::size_t count =
        record.EmbeddedAssets ? std::min(record.EmbeddedAssets->size(), record.EmbeddedAssetIds->size()) : 0;
    for (std::size_t i = 0; i < count; ++i) {
      const auto& asset = (*record.EmbeddedAssets)[i];
      if (!asset) continue;
      const TypeInfo* recordType = Value(asset).Type();
      const TypeInfo* type = nullptr;
      // The general record stands for many types, so its type comes from the stored name, which
      // ObjectType accepts only if the type map registered it as saved that way. Other record
      // types map to one engine type.
      if (const auto* saved = dynamic_cast<const PersistentRuntimeSerializableObject<TID>*>(asset.get())) {
        type = saved->ObjectType();
      } else {
        type = record.TypeMap().ToVornType(recordType);
      }
      if (type == nullptr) {
        VornEngine::Debug::LogWarning("Unable to resolve vorn type for " + recordType->FullName());
        continue;
      }
      if (!factory->CanCreateInstance(type, asset)) {
        VornEngine::Debug::LogWarning("Unable to create object of type " + type->FullName());
        continue;
      }
      if (Object* made = factory->CreateInstance(type, asset)) {
        // The asset is only created here and filled by the caller later, so assets that refer to
        // each other exist before the first one is written.
        assets.emplace_back(asset, made);
        objects.insert_or_assign((*record.EmbeddedAssetIds)[i], Ref<Object>(made));
      }
    }
  }
};

// ---- The record's members ----

template <class TID>
TID PersistentRuntimeTemplate<TID>::ToID(VornEngine::Object* object) {
  IAssetDB<TID>& db = this->AssetDB();
  if (object == nullptr) return db.NullID();
  // A project object keeps its identifier; one reached before in this read keeps the one it was given then.
  const TID known = db.ToID(object);
  if (db.IsMapped(object) || !db.IsNullID(known)) return known;
  // Registering the new identifier is what makes a second call for the same object return the same
  // one instead of creating another.
  const TID id = db.CreateID(object);
  db.RegisterSceneObject(id, object);
  return id;
}

template <class TID>
ITypeMap<TID>& PersistentRuntimeTemplate<TID>::TypeMap() {
  // Looked up on first use and then kept. A failed lookup is not kept, so a later call tries again
  // once a map has been registered.
  if (m_typeMap == nullptr) {
    m_typeMap = QvCommon::IOC::Resolve<ITypeMap<TID>>();
    if (m_typeMap == nullptr) {
      const TypeInfo* self = Reflection::Registry::Find(typeid(*this));
      throw VornEngine::InvalidOperationException((self != nullptr ? self->FullName() : std::string("A saved hierarchy")) +
                                                  " needs the store's type map: none is registered.");
    }
  }
  return *m_typeMap;
}

template <class TID>
VornEngine::Routine PersistentRuntimeTemplate<TID>::CoReadFrom(Reflection::Value object) {
  // The routine holds a reference to this record, so the record must outlive it; the object's
  // value is moved into the routine.
  return HierarchySteps<TID>::CoReadFrom(*this, std::move(object));
}

template <class TID>
VornEngine::Routine PersistentRuntimeTemplate<TID>::CoWriteTo(Reflection::Value object) {
  return HierarchySteps<TID>::CoWriteTo(*this, std::move(object));
}

template <class TID>
VornEngine::Task<void> PersistentRuntimeTemplate<TID>::ReadFromAsync(Reflection::Value object) {
  return VornEngine::Routine::RunAsTask(CoReadFrom(std::move(object)));
}

template <class TID>
VornEngine::Task<Reflection::Value> PersistentRuntimeTemplate<TID>::WriteToAsync(Reflection::Value object) {
  // Passed as a copy, not moved, because the same value is returned once the write is done.
  co_await VornEngine::Routine::RunAsTask(CoWriteTo(object));
  co_return object;
}

template <class TID>
void PersistentRuntimeTemplate<TID>::ReadFromImpl(const Reflection::Value& object) {
  // Runs the routine through in one call, for callers that cannot wait over several frames.
  CoReadFrom(object).RunToEnd();
}

template <class TID>
Reflection::Value PersistentRuntimeTemplate<TID>::WriteToImpl(const Reflection::Value& object) {
  CoWriteTo(object).RunToEnd();
  return object;
}

template <class TID>
void PersistentRuntimeTemplate<TID>::GetDepsImpl(GetDepsContext<TID>& context) {
  PersistentObject<TID>::GetDepsImpl(context);
  // Reports the identifiers stored by an earlier read and looks at no live object; GetDepsFromImpl
  // does the live walk.
  if (Dependencies) {
    for (const TID& id : *Dependencies) context.Dependencies.Add(id);
  }
}

template <class TID>
void PersistentRuntimeTemplate<TID>::GetDepsFromImpl(const Reflection::Value& object, GetDepsFromContext& context) {
  PersistentObject<TID>::GetDepsFromImpl(object, context);
  HierarchySteps<TID>::GetDepsFrom(*this, object, context);
}

// ---- Rebuilding ----

const std::unordered_map<std::type_index, std::vector<std::type_index>>& ComponentDependencies() {
  // Lists, for a component type, the partners whose presence means that the component may already
  // be on the object. AddComponent then looks for an existing one before it adds another.
  static const std::unordered_map<std::type_index, std::vector<std::type_index>> dependencies{
      {typeid(VornEngine::ParticleSystemRenderer), {typeid(VornEngine::ParticleSystem)}}};
  return dependencies;
}

namespace {

using Requirements = std::unordered_map<std::type_index, bool>;

bool SingleInstance(const VornEngine::EngineTypeInfo& type) {
  // The base types are searched too, so a type derived from a single-instance one counts as
  // single-instance itself.
  for (const VornEngine::EngineTypeInfo* t = &type; t != nullptr; t = t->base) {
    if (t->singleInstance) return true;
  }
  return false;
}

// The first descriptor of a type not met before takes the component already on the object, or adds
// one if there is none, and marks the type as taken. A second descriptor of that type adds a
// second component. Transforms and single-instance types are the exception: the second descriptor
// gets the same component again, which then stands in the map under two identifiers.
template <class TID>
Component* AddComponent(typename IAssetDB<TID>::ObjectMap& objects, SceneObject& object, Requirements& requirements,
                        const PersistentDescriptor<TID>& descriptor, const TypeInfo& componentType) {
  const std::type_index type = componentType.CppType();
  const VornEngine::EngineTypeInfo& info = VornEngine::EngineTypeTable::Get(type);
  const auto entry = requirements.find(type);
  const bool taken = entry != requirements.end() && entry->second;
  bool reuse = !taken;
  if (!reuse) {
    reuse = info.DerivesFrom(VornEngine::EngineTypeTable::Get(typeid(VornEngine::Transform))) || SingleInstance(info);
  }
  if (!reuse) {
    if (auto partners = ComponentDependencies().find(type); partners != ComponentDependencies().end()) {
      for (std::type_index partner : partners->second) reuse = reuse || object.GetComponent(partner) != nullptr;
    }
  }
  Component* component = nullptr;
  if (reuse) {
    component = object.GetComponent(type);
    if (component == nullptr) component = object.AddComponent(type);
    if (!taken) requirements[type] = true;
  } else {
    component = object.AddComponent(type);
    // If the engine hands out no new component, the one already on the object is used.
    if (component == nullptr) component = object.GetComponent(type);
  }
  if (component == nullptr) {
    VornEngine::Debug::LogError("Unable to add or get component of type " + componentType.FullName());
    return nullptr;
  }
  // The engine added the required companions by itself: their own descriptors then take those components.
  for (const VornEngine::EngineTypeInfo* t = &info; t != nullptr; t = t->base) {
    for (std::type_index required : t->requiredComponents) {
      if (!requirements.contains(required)) requirements[required] = object.GetComponent(required) != nullptr;
    }
  }
  objects.insert_or_assign(descriptor.PersistentID, Ref<Object>(component));
  return component;
}

// The component type a component descriptor names; null (with the warning) when it names none.
template <class TID>
const TypeInfo* ComponentTypeOf(ITypeMap<>& typeMap, const PersistentDescriptor<TID>& descriptor) {
  const TypeInfo* recordType = typeMap.ToType(descriptor.PersistentTypeGuid);
  if (recordType == nullptr) {
    VornEngine::Debug::LogWarning("Unknown type " + descriptor.PersistentTypeGuid.ToString() +
                                  " associated with component Descriptor " + descriptor.ToString());
    return nullptr;
  }
  // This record type is shared by many component types, so the descriptor's second Guid has to
  // name the component. For other records the type map leads from record type to component type.
  if (recordType == &TypeOf<PersistentRuntimeSerializableObject<TID>>()) {
    const TypeInfo* type = typeMap.ToType(descriptor.RuntimeTypeGuid);
    if (type == nullptr) {
      VornEngine::Debug::LogWarning("There is no runtime type with guid " + descriptor.RuntimeTypeGuid.ToString());
    }
    return type;
  }
  const TypeInfo* type = typeMap.ToVornType(recordType);
  if (type == nullptr) {
    VornEngine::Debug::LogWarning("There is no mapped type for " + recordType->FullName() + " in TypeMap");
  }
  return type;
}

}  // namespace

// Builds parents before children, since a child looks up its parent's object in the map. The map
// is both input and output: identifiers already in it count as built. The two optional lists
// report what was made or found. When this throws, objects created up to that point stay in the
// scene and in the map.
template <class TID>
void CreateGameObjectWithComponents(ITypeMap<>& typeMap, const PersistentDescriptor<TID>& descriptor,
                                    typename IAssetDB<TID>::ObjectMap& objects, VornEngine::Transform* parent,
                                    std::vector<SceneObject*>* created,
                                    typename IAssetDB<TID>::ObjectMap* decomposition) {
  const TID& id = descriptor.PersistentID;
  // Tested before the object is created, so a repeated identifier does not leave an extra object
  // behind.
  if (objects.contains(id)) {
    throw VornEngine::ArgumentException(
        "duplicate object descriptor found in descriptors hierarchy. " + descriptor.ToString(), "descriptor");
  }
  SceneObject* object = SceneObject::Create();
  // Serves the outermost call. If the descriptor has a living parent of its own, the later
  // SetParent replaces this one.
  if (parent != nullptr) object->Transform()->SetParent(parent, false);
  objects.emplace(id, Ref<Object>(object));
  if (decomposition != nullptr && !decomposition->contains(id)) decomposition->emplace(id, Ref<Object>(object));
  if (created != nullptr) created->push_back(object);
  // Kept inactive while components are added and data is written; the restore sets the saved state
  // at its end.
  object->SetActive(false);
  if (auto parentDescriptor = descriptor.Parent.lock()) {
    // An entry is certain for children built by this call, whose parent was added just before. A
    // caller that starts at a lower descriptor must put the parent's object in the map first.
    const auto found = objects.find(parentDescriptor->PersistentID);
    if (found == objects.end()) {
      throw VornEngine::ArgumentException("objects dictionary is supposed to have object with PersistentID " +
                                              IdText(parentDescriptor->PersistentID) + " at this stage. Descriptor " +
                                              descriptor.ToString(),
                                          "descriptor");
    }
    auto* parentObject = dynamic_cast<SceneObject*>(found->second.Get());
    // Catches an identifier that holds a component or an empty reference, neither of which can
    // take children.
    if (parentObject == nullptr) {
      throw VornEngine::ArgumentException("object with PersistentID " + IdText(parentDescriptor->PersistentID) +
                                              " should be a scene object. Descriptor " + descriptor.ToString(),
                                          "descriptor");
    }
    object->Transform()->SetParent(parentObject->Transform(), false);
  }
  if (descriptor.Components) {
    // Started anew for each object, so components taken on one do not count for the next.
    Requirements requirements;
    for (const auto& componentDescriptor : *descriptor.Components) {
      if (!componentDescriptor) continue;
      const TID& componentId = componentDescriptor->PersistentID;
      const TypeInfo* componentType = ComponentTypeOf(typeMap, *componentDescriptor);
      // The Guid comes from saved data and may name a type that is no component. Clearing the type
      // sends it down the same path as an unknown one.
      if (componentType != nullptr && !componentType->IsSubclassOf(TypeOf<Component>())) {
        VornEngine::Debug::LogError(componentType->FullName() + " is not subclass of " + TypeOf<Component>().FullName());
        componentType = nullptr;
      }
      if (componentType == nullptr) {
        // The identifier is entered with no object, so it is known but empty. An entry that
        // already exists is left untouched.
        objects.try_emplace(componentId);
        continue;
      }
      // An identifier already in the map adds no component. An object of the wrong kind is
      // reported, but its entry stays.
      if (const auto held = objects.find(componentId); held != objects.end()) {
        if (held->second && dynamic_cast<Component*>(held->second.Get()) == nullptr) {
          VornEngine::Debug::LogError("Invalid Type. Component " + held->second->Name() + " " +
                                      Value(held->second.Get()).Type()->FullName() + " " +
                                      std::to_string(held->second->InstanceId()) + " " +
                                      descriptor.PersistentTypeGuid.ToString() + " " +
                                      componentDescriptor->PersistentTypeGuid.ToString());
        }
      } else {
        AddComponent(objects, *object, requirements, *componentDescriptor, *componentType);
      }
      if (decomposition != nullptr && !decomposition->contains(componentId)) {
        // When AddComponent failed there is no entry, and an empty reference is recorded for the
        // component.
        const auto held = objects.find(componentId);
        decomposition->emplace(componentId, held != objects.end() ? held->second : Ref<Object>());
      }
    }
  }
  if (descriptor.Children) {
    for (const auto& child : *descriptor.Children) {
      // No transform is passed on: the child finds its parent through its descriptor and the map.
      if (child) CreateGameObjectWithComponents<TID>(typeMap, *child, objects, nullptr, created, decomposition);
    }
  }
}

// The member definitions are in this source file, so each identifier type in use has to be
// instantiated here; a third one would fail to link without its own line.
template class PersistentRuntimeTemplate<std::int64_t>;
template class PersistentRuntimeTemplate<Formats::Guid>;
// A free function template is not covered by the class instantiations above, so it needs its own
// for both identifier types.
template void CreateGameObjectWithComponents<std::int64_t>(ITypeMap<>&, const PersistentDescriptor<std::int64_t>&,
                                                           IAssetDB<std::int64_t>::ObjectMap&, VornEngine::Transform*,
                                                           std::vector<SceneObject*>*,
                                                           IAssetDB<std::int64_t>::ObjectMap*);
template void CreateGameObjectWithComponents<Formats::Guid>(ITypeMap<>&, const PersistentDescriptor<Formats::Guid>&,
                                                            IAssetDB<Formats::Guid>::ObjectMap&,
                                                            VornEngine::Transform*, std::vector<SceneObject*>*,
                                                            IAssetDB<Formats::Guid>::ObjectMap*);

}  // namespace Arbelt::QvSL

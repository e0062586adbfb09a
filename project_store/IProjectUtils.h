#pragma once
// Conversions and naming utilities of the store, in slot order. Identifiers are boxed (Reflection::Value holding the
// store's identifier type); types are registry types, null for none.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/CancellationToken.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Task.h"
#include "platform/formats/Guid.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"
#include "platform/reflection/Value.h"
#include "project_store/ProjectTypes.h"

namespace Arbelt::QvSL {

class IProjectAsync;

class IProjectUtils {
 public:
  using ItemPtr = std::shared_ptr<ProjectItem>;

  virtual ~IProjectUtils() = default;

  virtual IProjectAsync* Project() = 0;
  // An asset whose identifier belongs to a built-in library; false for folders.
  virtual bool IsStatic(const ItemPtr& item) = 0;
  // An asset of the scene type; false for folders.
  virtual bool IsScene(const ItemPtr& item) = 0;
  // An asset of an engine object type; false for folders and type Guids the type map does not know.
  virtual bool IsVornObject(const ItemPtr& item) = 0;
  virtual const Reflection::TypeInfo* ToType(const ItemPtr& assetItem) = 0;
  virtual Formats::Guid ToGuid(const Reflection::TypeInfo* type) = 0;
  // The store identifier made from the object's engine instance id.
  virtual Reflection::Value InstanceIDToPersistentID(VornEngine::Object* object) = 0;
  virtual Reflection::Value ToPersistentID(VornEngine::Object* object) = 0;
  virtual Reflection::Value ToPersistentID(const ItemPtr& item) = 0;
  virtual void SetPersistentID(const ItemPtr& item, Reflection::Value id) = 0;
  // A new asset item with the default identifier, added to the parent when one is given; nothing is written.
  virtual ItemPtr CreateAssetItem(Formats::Guid typeGuid, std::string name, std::string ext, ItemPtr parent) = 0;
  // The asset item of a stored object, or null.
  virtual ItemPtr ToProjectItem(VornEngine::Object* object) = 0;
  // The loaded object of the item or of the identifier, boxed; the typed forms are the free templates below.
  virtual Reflection::Value FromProjectItem(const ItemPtr& item, const Reflection::TypeInfo& type) = 0;
  virtual Reflection::Value FromPersistentID(Reflection::Value id, const Reflection::TypeInfo& type) = 0;
  // The asset items whose dependencies name any of the items.
  virtual ProjectItems GetProjectItemsDependentOn(ProjectItems items) = 0;
  // What the object depends on, directly or through others.
  virtual VornObjects FindDeepDependencies(VornEngine::Object* object) = 0;
  virtual VornEngine::Task<VornObjects> FindDeepDependenciesAsync(VornEngine::Object* object,
                                                                  VornEngine::CancellationToken ct) = 0;
  virtual std::string GetExt(VornEngine::Object* object) = 0;
  virtual std::string GetExt(const Reflection::TypeInfo* type) = 0;
  // A name not among the taken names, by the editor core's numbering rule (PathHelper).
  virtual std::string GetUniqueName(std::string name, std::vector<std::string> names) = 0;
  // A name free among the folder's assets, compared with the type's extension or an explicit one.
  virtual std::string GetUniqueName(std::string name, const Reflection::TypeInfo* type, ItemPtr folder,
                                    bool noSpace) = 0;
  virtual std::string GetUniqueName(std::string name, std::string ext, ItemPtr folder, bool noSpace) = 0;
  // The path with its last part made unique in the folder.
  virtual std::string GetUniquePath(std::string path, const Reflection::TypeInfo* type, ItemPtr folder,
                                    bool noSpace) = 0;
};

// ---- Typed lookups (an object that is not a T fails with InvalidCastException; none gives null) ----

template <class T>
T* UnboxObject(const Reflection::Value& boxed) {
  T* object = boxed.ReferenceAs<T>();
  if (!object && !boxed.IsEmpty()) {
    throw VornEngine::InvalidCastException("The object is not a " + Reflection::TypeOf<T>().FullName() + ".");
  }
  return object;
}

template <class T>
T* FromProjectItem(IProjectUtils& utils, const std::shared_ptr<ProjectItem>& item) {
  return UnboxObject<T>(utils.FromProjectItem(item, Reflection::TypeOf<T>()));
}

template <class T>
T* FromPersistentID(IProjectUtils& utils, Reflection::Value id) {
  return UnboxObject<T>(utils.FromPersistentID(std::move(id), Reflection::TypeOf<T>()));
}

}  // namespace Arbelt::QvSL

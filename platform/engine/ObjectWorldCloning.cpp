// Instantiate: deep copies of scene objects and data assets.

#include <unordered_map>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Transform.h"

namespace VornEngine {
namespace {

// While active, every Ref copied on this thread that points at an original points at its copy instead.
class CopyMap final : public CloneMap {
 public:
  // Covers the exits that skip Deactivate, namely the data asset return and any throw, so that no
  // later Ref copy consults a destroyed map.
  ~CopyMap() override { SetActive(nullptr); }
  void Add(const Object* original, Object* copy) { m_copies.emplace(original, copy); }
  Object* CopyOf(const Object* original) const override {
    auto it = m_copies.find(original);
    return it == m_copies.end() ? nullptr : it->second;
  }
  void Activate() { SetActive(this); }
  void Deactivate() { SetActive(nullptr); }

 private:
  std::unordered_map<const Object*, Object*> m_copies;
};

}  // namespace

// Copies a data asset alone, but for a scene object or component copies the whole subtree of its
// object in two passes: first objects, components and links, then field values. Scene, parent and
// pose follow, and activity comes last. A component original yields its counterpart in the new
// subtree.
Object* ObjectWorld::Instantiate(const Object& original, Transform* parent, bool worldPositionStays,
                                 const Vector3* position, const Quaternion* rotation) {
  CopyMap map;
  std::vector<std::pair<const Object*, Object*>> pairs;

  if (auto* asset = dynamic_cast<const DataAsset*>(&original)) {
    // typeid on the dereferenced pointer gives the dynamic type, so a derived asset is built by
    // its own factory.
    const EngineTypeInfo& info = EngineTypeTable::Get(typeid(*asset));
    if (!info.factory) throw InvalidOperationException("'" + info.fullName + "' cannot be copied.");
    auto* copy = static_cast<DataAsset*>(info.factory().release());
    Adopt(std::unique_ptr<DataAsset>(copy));
    // Registered before the fields are copied, so an asset holding a Ref to itself ends up with a
    // copy that refers to the copy.
    map.Add(asset, copy);
    map.Activate();
    if (info.copyFields) info.copyFields(*asset, *copy);
    copy->SetName(asset->Name());
    copy->OnEnable();
    return copy;
  }

  const SceneObject* sourceRoot = dynamic_cast<const SceneObject*>(&original);
  // The cast is unchecked: an original that is neither a data asset nor a scene object must be a
  // Component.
  if (!sourceRoot) sourceRoot = static_cast<const Component&>(original).SceneObject();

  // Everything copied so far, so that a copy failing half-way leaves nothing behind.
  std::vector<SceneObject*> made;
  std::function<SceneObject*(const SceneObject&)> copyTree = [&](const SceneObject& source) {
    SceneObject* copy = Adopt(std::unique_ptr<SceneObject>(new SceneObject(source.Name(), false)));
    made.push_back(copy);
    copy->m_activeSelf = source.m_activeSelf;
    copy->m_tag = source.m_tag;
    copy->m_layer = source.m_layer;
    copy->m_isStatic = source.m_isStatic;
    copy->SetHideFlags(source.HideFlags());
    map.Add(&source, copy);
    for (Component* component : source.m_components) {
      const EngineTypeInfo& info = component->TypeInfo();
      if (!info.factory) throw InvalidOperationException("'" + info.fullName + "' cannot be copied.");
      auto* made = static_cast<Component*>(info.factory().release());
      copy->Attach(std::unique_ptr<Component>(made), info);
      map.Add(component, made);
      pairs.emplace_back(component, made);
    }
    // Depth first and in list order, so the copies keep the sibling order of the source.
    for (Transform* child : source.m_transform->m_children) {
      SceneObject* childCopy = copyTree(*child->SceneObject());
      childCopy->m_transform->m_parent = copy->m_transform;
      copy->m_transform->m_children.push_back(childCopy->m_transform);
      Transform::NotePlacementChange();
    }
    return copy;
  };
  SceneObject* root = nullptr;
  try {
    root = copyTree(*sourceRoot);
    // Field values last, so references into the copied subtree can be pointed at the copies.
    map.Activate();
    // CopyOf returns null for targets outside the subtree, so Refs to those keep pointing at the
    // original object.
    for (auto& [from, to] : pairs) {
      const EngineTypeInfo& info = static_cast<const Component*>(from)->TypeInfo();
      if (info.copyFields) info.copyFields(*from, *to);
    }
    // Ends redirection before placement and activation, so Refs copied by code running there keep
    // their own targets.
    map.Deactivate();
  } catch (...) {
    // The copies belong to no scene yet and none of their steps ran.
    Free(made);
    throw;
  }

  SceneRegistry& scenes = Engine::Current().Scenes();
  Transform* rootTransform = root->m_transform;
  int sceneHandle = parent ? parent->SceneObject()->m_sceneHandle : scenes.ActiveHandle();
  std::function<void(SceneObject&)> place = [&](SceneObject& object) {
    object.m_sceneHandle = sceneHandle;
    for (Transform* child : object.m_transform->m_children) place(*child->SceneObject());
  };
  place(*root);
  if (parent) {
    rootTransform->m_parent = parent;
    parent->m_children.push_back(rootTransform);
    Transform::NotePlacementChange();
    // Runs after the link to the parent, so the source's pose is applied with the new parent
    // already in place.
    if (worldPositionStays) {
      const Transform* sourceTransform = sourceRoot->m_transform;
      rootTransform->SetPositionAndRotation(sourceTransform->Position(), sourceTransform->Rotation());
    }
  } else {
    scenes.Find(sceneHandle)->roots.push_back(rootTransform);
  }
  // Overrides the pose set above; if either pointer is null, both are ignored.
  if (position && rotation) rootTransform->SetPositionAndRotation(*position, *rotation);

  // Kept until fields, scene, parent and pose are set, so whatever it triggers finds a complete
  // copy.
  RefreshActivity(*root);
  if (parent) NotifyChildrenChanged(*parent->SceneObject());
  if (&original == sourceRoot) return root;
  // Deactivate cleared only the active pointer, so the entries can still be looked up here.
  return map.CopyOf(&original);
}

}  // namespace VornEngine

#pragma once
// An object in a scene: a name, a transform, components, active state, tag and layer. Scene objects form trees
// through their transforms; the engine owns them.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace VornEngine {

class Component;
struct EngineTypeInfo;
class Transform;

class SceneObject final : public Object {
 public:
  ~SceneObject() override;

  // ---- Creation ----
  // A new active object at the root of the active scene, with a transform.
  static SceneObject* Create(std::string name = "New Object");
  // A template: belongs to no scene, runs no hooks; Instantiate copies it into the active scene.
  static SceneObject* CreateTemplate(std::string name);
  bool IsTemplate() const { return m_isTemplate; }

  // ---- State ----
  VornEngine::Transform* Transform() const { return m_transform; }
  bool ActiveSelf() const { return m_activeSelf; }
  bool ActiveInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);
  int Layer() const { return m_layer; }
  void SetLayer(int layer);  // 0-31, else ArgumentOutOfRangeException
  const std::string& Tag() const { return m_tag; }
  void SetTag(const std::string& tag);  // an unregistered tag throws
  bool CompareTag(const std::string& tag) const { return m_tag == tag; }
  bool IsStatic() const { return m_isStatic; }
  void SetIsStatic(bool isStatic) { m_isStatic = isStatic; }
  VornEngine::Scene Scene() const;

  // ---- Components ----
  // The new component, or null with a warning when refused (a single-instance type already present). Missing
  // required companions are added first; a transform type gives the object's own transform (or replaces a plain
  // transform by the derived type once). An unregistered type throws InvalidOperationException.
  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(typeid(T)));
  }
  Component* AddComponent(std::type_index type);

  // The first component of the type, derived types and interfaces included.
  template <class T>
  T* GetComponent() const;
  Component* GetComponent(std::type_index type) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // In attach order, the transform first.
  const std::vector<Component*>& GetComponents() const { return m_components; }
  // Depth-first pre-order, this object first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its ancestors; parentsOnly skips this object.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false, bool parentsOnly = false) const;

  // ---- Messages ----
  // Calls the handler registered under the name on each component; components without one are passed over.
  void DeliverMessage(const std::string& name);
  // The same on this object and every descendant, inactive ones included.
  void DeliverMessageToSubtree(const std::string& name);

  // Pre-order over this object and its descendants; visit returns false to stop.
  void VisitSubtree(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const;

  // ---- Lookups ----
  // The first active object with the name.
  static SceneObject* Find(const std::string& name);
  static SceneObject* FindWithTag(const std::string& tag);

 private:
  friend class ObjectWorld;
  friend class SceneRegistry;
  friend class Transform;
  SceneObject(std::string name, bool isTemplate);

  SceneObject* ParentObject() const;
  Component* Attach(std::unique_ptr<Component> component, const EngineTypeInfo& type);
  void ReplaceTransform(const EngineTypeInfo& type);

  VornEngine::Transform* m_transform = nullptr;
  std::vector<Component*> m_components;  // owned, see m_owned
  std::vector<std::unique_ptr<Component>> m_owned;
  int m_sceneHandle = 0;  // 0 for templates
  bool m_isTemplate = false;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = false;
  bool m_isStatic = false;
  bool m_destroying = false;
  int m_layer = 0;
  std::string m_tag = "Untagged";
};

}  // namespace VornEngine

#include "platform/engine/SceneObjectLookups.h"

/*
 * Finds components by C++ type with dynamic_cast, on one object, down its subtree through
 * VisitSubtree, or up its ancestors through ParentObject.
 */
#pragma once
// Template lookups of SceneObject and Component; they need both classes complete.

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace VornEngine {

// The cast tests the component itself and needs no entry in the type table, so T may be an
// interface.
template <class T>
T* SceneObject::GetComponent() const {
  for (Component* c : m_components) {
    if (auto* match = dynamic_cast<T*>(c)) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (Component* c : m_components) {
    if (auto* match = dynamic_cast<T*>(c)) found.push_back(match);
  }
  return found;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitSubtree(includeInactive, [&](const SceneObject& object) {
    // Overwritten at each object; the first non-null result makes the callback return false and
    // ends the walk.
    found = object.GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  VisitSubtree(includeInactive, [&](const SceneObject& object) {
    for (T* c : object.GetComponents<T>()) found.push_back(c);
    return true;
  });
  return found;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive, bool parentsOnly) const {
  for (const SceneObject* object = parentsOnly ? ParentObject() : this; object; object = object->ParentObject()) {
    // An inactive object is passed over but the climb goes on, so an active ancestor above it is
    // still considered.
    if (!includeInactive && !object->m_activeInHierarchy) continue;
    if (T* match = object->GetComponent<T>()) return match;
  }
  return nullptr;
}

// Attach sets m_sceneObject after the component is constructed, so a component's constructor
// cannot use this lookup.
template <class T>
T* Component::GetComponent() const {
  return m_sceneObject->GetComponent<T>();
}

}  // namespace VornEngine

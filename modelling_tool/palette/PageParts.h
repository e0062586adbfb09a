#pragma once
// The parts the modelling window's page builders make: a named UI object under a parent, with a component on it.

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::DeDudaziv::PageParts {

inline VornEngine::SceneObject* Part(VornEngine::Transform* parent, const char* name) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
  object->AddComponent<VornEngine::UI::RectTransform>()->SetParent(parent, false);
  return object;
}

template <class T>
T* PartWith(VornEngine::Transform* parent, const char* name) {
  return Part(parent, name)->AddComponent<T>();
}

}  // namespace Arbelt::DeDudaziv::PageParts

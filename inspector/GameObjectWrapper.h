#pragma once
// One selected scene object as the active toggle edits it: IsActive reads the object's own flag (false once the
// object is gone) and writes it, so the change is recorded for undo like any member.

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

class GameObjectWrapper {
 public:
  GameObjectWrapper() = default;
  explicit GameObjectWrapper(VornEngine::SceneObject* object) : m_object(object) {}

  bool IsActive() const { return m_object && m_object->ActiveSelf(); }
  void SetIsActive(bool value) {
    if (m_object) m_object->SetActive(value);
  }
  VornEngine::SceneObject* Object() const { return m_object.Get(); }

 private:
  VornEngine::Ref<VornEngine::SceneObject> m_object;
};

}  // namespace Arbelt::DaRevadi

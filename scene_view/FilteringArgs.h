#pragma once
// The arguments a selection filter receives: the object under test, and a flag the filter sets to veto it. One
// instance is reused across a whole filtering pass, reset between objects.

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::QvCommon {

class FilteringArgs {
 public:
  VornEngine::SceneObject* Object() const { return m_object.Get(); }
  void SetObject(VornEngine::SceneObject* object) { m_object = object; }
  bool Cancel() const { return m_cancel; }
  void SetCancel(bool cancel) { m_cancel = cancel; }
  // Clears both.
  void Reset() {
    m_object = nullptr;
    m_cancel = false;
  }

 private:
  VornEngine::Ref<VornEngine::SceneObject> m_object;
  bool m_cancel = false;
};

}  // namespace Arbelt::QvCommon

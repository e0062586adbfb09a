#pragma once
// Forwards a release of pointer button 0 to the orientation gizmo on the same object.

#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvCommon {
class IQvE;
}  // namespace Arbelt::QvCommon

namespace Arbelt::QvHandles {

class SceneGizmo;

class SceneGizmoInput : public VornEngine::ScriptBehaviour {
 public:
  // Taken from the same object on the first frame when unset.
  VornEngine::Ref<SceneGizmo> m_sceneGizmo;

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
};

}  // namespace Arbelt::QvHandles

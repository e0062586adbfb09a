#pragma once
// The pointer side of a component gizmo, kept on the gizmo's own object: a press starts the gizmo's drag, and a
// release (or a second finger) ends it one frame later, so the gizmo's own step on the release frame still applies
// the last movement.

#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvCommon {

class BaseGizmo;
class IQvE;

class BaseGizmoInput : public VornEngine::ScriptBehaviour {
 public:
  BaseGizmo* Gizmo() const { return m_gizmo.Get(); }
  void SetGizmo(BaseGizmo* gizmo);

 protected:
  // ---- Engine steps ----
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // ---- Actions ----
  // Pointer button 0 went down this frame with fewer than two touches down.
  virtual bool BeginDragAction();
  // Pointer button 0 went up this frame, or more than one touch is down.
  virtual bool EndDragAction();

 private:
  // Takes the gizmo on the same object when none is bound, and the editor through it.
  void Bind();

  VornEngine::Ref<BaseGizmo> m_gizmo;
  InterfaceRef<IQvE> m_editor;
  bool m_endDrag = false;
};

}  // namespace Arbelt::QvCommon

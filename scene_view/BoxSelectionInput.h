#pragma once
// Starts a box drag when the pointer button goes down over the box selection's active window, and ends it when
// the button is released, in the late step so the frame's tools have already reacted.

#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvCommon {

class BoxSelection;
class IQvE;

class BoxSelectionInput : public VornEngine::ScriptBehaviour {
 public:
  int MouseButton = 0;
  BoxSelection* Target() const { return m_boxSelection.Get(); }
  void SetTarget(BoxSelection* boxSelection) { m_boxSelection = boxSelection; }

 protected:
  // ---- Engine steps ----
  void OnFirstFrame() override;
  void OnLateUpdate() override;

 private:
  VornEngine::Ref<BoxSelection> m_boxSelection;
  InterfaceRef<IQvE> m_editor;
  bool m_pointerPressed = false;
};

}  // namespace Arbelt::QvCommon

#pragma once
// Forwards the pointer inside an editor window to the scene objects under it: while the window has the pointer and
// is the active window, the object hit along the pointer's ray gets "OnMouseDown" or "OnMouseUp" for a press or
// release of the first button, then "OnMouseOver", as messages by name (a component without a handler is passed
// over). The window is the RuntimeWindow among this object's children.

#include "core/RuntimeWindow.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Tavrin::Samples {

class RaiseMouseOverExample : public VornEngine::ScriptBehaviour {
 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  VornEngine::Ref<Arbelt::QvCommon::RuntimeWindow> m_window;
};

}  // namespace Tavrin::Samples

#pragma once
// Drives the painter's fingers from the touch library in the Texture Painting workspace. A stroke paints only while
// exactly one finger is down and it started on an object (or the on-screen hold button is pressed), never on a
// control of the screen; a gesture that
// ever had two fingers paints nothing until every finger is lifted; a first frame whose pen pressure is below 1 is
// skipped. The frame after a hold reports the finger as lifted, which ends the stroke. Without a touch, a present
// mouse moves the preview finger. DisablePaint stops all of it while a prompt or the colour sampler owns the pointer.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/painting/PaintPointer.h"

namespace Tavrin {

class PaintPointerInput : public VornEngine::ScriptBehaviour {
 public:
  // While set no pointer input reaches the brush.
  static inline bool DisablePaint = false;

  // The painter's pointer; its camera is the touch camera, taken each frame.
  VornEngine::Ref<Painting::PaintPointer> Pointer;

 protected:
  void OnUpdate() override;

 private:
  bool m_multiTouch = false;
  bool m_startedOffObject = false;
  bool m_wasHeld = false;
};

}  // namespace Tavrin

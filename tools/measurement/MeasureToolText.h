#pragma once
// Keeps a tool's 3D text readable: turned to the active Scene window's camera and sized to the same size on screen
// wherever it stands. Off while no Scene window with a camera is active.

#include "platform/engine/Behaviour.h"

namespace Arbelt::DaRevadi {

class MeasureToolText : public VornEngine::ScriptBehaviour {
 public:
  // The size on screen, in the text's units at a screen scale of 10.
  float m_fontSize = 14;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
};

}  // namespace Arbelt::DaRevadi

#pragma once
// The input for remote-desktop sessions, where the engine delivers no mouse deltas: axes X and Y come from the
// pointer's movement since the previous late step. While alive it is the registered IInput service.

#include "core/InputLow.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::QvCommon {

class InputLowForRDP : public VornEngine::ScriptBehaviour, public InputLow {
 public:
  // X and Y: pointer movement since the previous late step x 0.1; the others as InputLow.
  float GetAxis(InputAxis axis) const override;

  VornEngine::Vector3 m_prevMousePosition;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  void StorePosition();
};

}  // namespace Arbelt::QvCommon

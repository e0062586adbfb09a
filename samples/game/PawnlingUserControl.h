#pragma once
// Turns the "Horizontal" and "Vertical" axes, space (jump) and left shift (walk) into a move relative to the camera,
// handed to the character on the same object once a fixed step. Without HandleInput the move is zero and no jump is
// taken, so a character out of control still falls and lands.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "samples/game/PawnlingCharacter.h"

namespace Arbelt::Pawnling {

class PawnlingUserControl : public VornEngine::ScriptBehaviour {
 public:
  // The camera the move is relative to; the main camera's when unset at the first frame.
  VornEngine::Ref<VornEngine::Transform> Cam;
  bool HandleInput = false;

  // The move handed to the character at the last fixed step.
  const VornEngine::Vector3& LastMove() const { return m_Move; }

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnFixedStep() override;

  VornEngine::Ref<PawnlingCharacter> m_Character;
  VornEngine::Vector3 m_CamForward;
  VornEngine::Vector3 m_Move;
  bool m_Jump = false;  // latched each frame until the next fixed step takes it
};

}  // namespace Arbelt::Pawnling

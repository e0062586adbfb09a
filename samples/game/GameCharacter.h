#pragma once
// One character of the game: it dies below height -25 or, while under control, on K; reaching a goal (a trigger
// tagged "Finish") saves it; either way its mesh hides, its "Soul" child shows and its object goes 2 s later.
// IsActive drives its rigid body (kinematic while inactive) and its character's movement.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/physics/IPhysicsCallbacks.h"
#include "platform/physics/Rigidbody.h"
#include "samples/game/PawnlingUserControl.h"

namespace Arbelt::Pawnling {

class PawnlingsGame;

class GameCharacter : public VornEngine::ScriptBehaviour, public VornEngine::IPhysicsCallbacks {
 public:
  // The controller; the scene's when unset at the first frame.
  VornEngine::Ref<PawnlingsGame> Game;

  static constexpr float kDeathHeight = -25.0f;

  bool IsActive() const { return m_isActive; }
  void SetIsActive(bool active);
  bool HandleInput() const;
  void SetHandleInput(bool handle);
  VornEngine::Transform* Camera() const;
  void SetCamera(VornEngine::Transform* camera);

  void Die();

 protected:
  void OnCreate() override;
  void OnTriggerEnter(VornEngine::Collider& other) override;

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;
  // Out of the game: the mesh hidden, the soul shown, the object gone after 2 s.
  void Leave();
  bool GameRunning() const;

  VornEngine::Ref<VornEngine::Rigidbody> m_rigidBody;
  VornEngine::Ref<PawnlingUserControl> m_userControl;
  VornEngine::Ref<VornEngine::SceneObject> m_soul;
  VornEngine::Ref<VornEngine::SkinnedMeshRenderer> m_skinnedMeshRenderer;
  bool m_isActive = false;
};

}  // namespace Arbelt::Pawnling

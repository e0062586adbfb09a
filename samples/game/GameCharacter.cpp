/*
 * Ends a character's part in the game and switches its control. While the game runs, the update
 * step checks for death and the trigger callback for a goal; both paths tell the game before Leave
 * starts the delayed destruction. The switching methods pass their values on to other components
 * of the same object.
 */
#include "samples/game/GameCharacter.h"

#include "core/Tapwell.h"
#include "platform/engine/Find.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "samples/game/GameFerry.h"
#include "samples/game/PawnlingCharacter.h"
#include "samples/game/PawnlingsGame.h"

namespace Arbelt::Pawnling {

void GameCharacter::OnCreate() { m_userControl = GetComponent<PawnlingUserControl>(); }

void GameCharacter::OnFirstFrame() {
  if (VornEngine::Transform* soul = Transform()->Find("Soul")) m_soul = soul->SceneObject();
  m_skinnedMeshRenderer = SceneObject()->GetComponentInChildren<VornEngine::SkinnedMeshRenderer>(true);
  m_rigidBody = GetComponent<VornEngine::Rigidbody>();
  if (!Game) Game = VornEngine::FindFirst<PawnlingsGame>();
}

// Without a game this is false, so updates and triggers then do nothing.
bool GameCharacter::GameRunning() const { return Game && Game->IsGameRunning(); }

void GameCharacter::OnUpdate() {
  if (!GameRunning()) return;
  if (Transform()->Position().y < kDeathHeight) return Die();
  // Only the character under control answers K: every character polling it killed them all at once.
  if (QvCommon::Tapwell::GetKeyDown(VornEngine::KeyCode::K) && Game->Current() == this) Die();
}

void GameCharacter::OnTriggerEnter(VornEngine::Collider& other) {
  if (!GameRunning() || !other.SceneObject()->CompareTag(GameGoal::kFinishTag)) return;
  Game->OnPlayerFinish(this);
  Leave();
}

void GameCharacter::Die() {
  // Comes first because the object lives 2 s longer, perhaps still below the death height: the
  // update step would otherwise report the death again every frame.
  SetEnabled(false);
  if (Game) Game->OnPlayerDie(this);
  if (m_rigidBody) m_rigidBody->SetIsKinematic(true);
  SetHandleInput(false);
  Leave();
}

void GameCharacter::Leave() {
  // Die can be called from outside before the first frame has filled these references, so both are
  // tested.
  if (m_skinnedMeshRenderer) m_skinnedMeshRenderer->SetEnabled(false);
  if (m_soul) m_soul->SetActive(true);
  VornEngine::Object::Destroy(SceneObject(), 2.0f);
}

void GameCharacter::SetIsActive(bool active) {
  m_isActive = active;
  // Looked up here: the game switches characters before their first frame.
  if (auto* body = GetComponent<VornEngine::Rigidbody>()) body->SetIsKinematic(!active);
  if (auto* character = GetComponent<PawnlingCharacter>()) character->SetMovementEnabled(active);
}

bool GameCharacter::HandleInput() const {
  const PawnlingUserControl* control = GetComponent<PawnlingUserControl>();
  return control && control->HandleInput;
}

void GameCharacter::SetHandleInput(bool handle) {
  if (auto* control = GetComponent<PawnlingUserControl>()) control->HandleInput = handle;
}

// Null both when there is no control and when its camera is unset.
VornEngine::Transform* GameCharacter::Camera() const {
  const PawnlingUserControl* control = GetComponent<PawnlingUserControl>();
  return control ? control->Cam.Get() : nullptr;
}

void GameCharacter::SetCamera(VornEngine::Transform* camera) {
  if (auto* control = GetComponent<PawnlingUserControl>()) control->Cam = camera;
}

}  // namespace Arbelt::Pawnling

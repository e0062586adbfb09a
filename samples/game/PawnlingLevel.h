#pragma once
// The game's level, built in code: a start ground with three characters (made B, A, C), a gap with a ferry across
// it started by a button on its deck, a far ground with the goal, a follow camera, a light, and the game's UI under
// its controller.

#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/RuntimeAnimatorController.h"

namespace Arbelt::Pawnling {

inline constexpr const char* kPawnlingScene = "Arbelt.Pawnling";
inline constexpr const char* kPawnlingInEditorScene = "Arbelt.Pawnling.InEditor";
// The characters' layer: their headroom casts skip it (PawnlingCharacter.h).
inline constexpr int kPawnlingLayer = 8;
// Where the ferry's deck rests at each end (its centre's x) and how long a crossing takes.
inline constexpr float kFerryStartX = 5.55f;
inline constexpr float kFerryTravel = 5.0f;
inline constexpr float kFerryCrossingSeconds = 2.0f;
// The button sits at the deck's forward edge: a passenger steps off it only as it leaves the deck at the far end,
// so the ferry goes back empty.
inline constexpr float kFerryButtonOffset = 1.05f;

// "Grounded" (root motion along the facing, times "Forward") and "Airborne" while "OnGround" is false.
VornEngine::RuntimeAnimatorController* BuildCharacterController();
// "IdleBackward" at the start end, "MoveForward" while "Forward" is on, "IdleForward" at the far end and
// "MoveBackward" once "Forward" goes off.
VornEngine::RuntimeAnimatorController* BuildFerryController();
// "Up", and "Down" while "Push" is on.
VornEngine::RuntimeAnimatorController* BuildButtonController();

// One character at the position, facing +x, on the characters' layer: capsule, rigid body, animator, the character,
// its user control, its game part, an editable marker, a "Body" child with the skinned mesh and an inactive "Soul".
VornEngine::SceneObject* BuildPawnling(const char* name, const VornEngine::Vector3& position);

// The whole level (the scene "Arbelt.Pawnling").
void BuildPawnlingScene();
// The same level under the editor's runtime, whose play mode drives it (the scene "Arbelt.Pawnling.InEditor").
void BuildPawnlingInEditorScene();

}  // namespace Arbelt::Pawnling

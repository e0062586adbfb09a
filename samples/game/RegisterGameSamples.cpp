/*
 * Describes the game's components to the reflection registry, so that they can be found by name
 * under one module and namespace. One call does it all: a guard lets the first call through, the
 * core types are registered, and then each component is added with its base class and the members
 * exposed as fields. Two components carry extra options: the camera a late place in the execution
 * order, the game controller a table that ties message names to its methods.
 */
#include "samples/game/RegisterGameSamples.h"

#include <utility>

#include "core/RegisterCoreTypes.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/reflection/ModuleBuilder.h"
#include "samples/game/GameCameraFollow.h"
#include "samples/game/GameCharacter.h"
#include "samples/game/GameFerry.h"
#include "samples/game/PawnlingCharacter.h"
#include "samples/game/PawnlingUserControl.h"
#include "samples/game/PawnlingsGame.h"
#include "samples/game/SceneEditorState.h"

namespace Arbelt::Pawnling {

namespace {
constexpr const char* kNamespace = "Arbelt.Pawnling";
}  // namespace

void RegisterGameSamples() {
  static bool registered = false;
  // The flag is set before the work begins, so a call that comes back here while the first is
  // still registering returns too, and no component is added twice.
  if (std::exchange(registered, true)) return;
  // Comes before the module is built, whose last entry refers to the core's IQvEState.
  QvCommon::RegisterCoreTypes();
  using VornEngine::MessageHandler;
  using VornEngine::ScriptBehaviour;
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Samples.Game");
  // The string is the registered name and need not match the member: m_Enabled goes in as
  // "Enabled". The compiler checks the member pointer but not the string, so renaming a member
  // leaves the registered name as it was.
  module.Component<PawnlingCharacter, ScriptBehaviour>(kNamespace, "PawnlingCharacter")
      .Field("m_MovingTurnSpeed", &PawnlingCharacter::m_MovingTurnSpeed)
      .Field("m_StationaryTurnSpeed", &PawnlingCharacter::m_StationaryTurnSpeed)
      .Field("m_JumpPower", &PawnlingCharacter::m_JumpPower)
      .Field("m_GravityMultiplier", &PawnlingCharacter::m_GravityMultiplier)
      .Field("m_RunCycleLegOffset", &PawnlingCharacter::m_RunCycleLegOffset)
      .Field("m_MoveSpeedMultiplier", &PawnlingCharacter::m_MoveSpeedMultiplier)
      .Field("m_AnimSpeedMultiplier", &PawnlingCharacter::m_AnimSpeedMultiplier)
      .Field("m_GroundCheckDistance", &PawnlingCharacter::m_GroundCheckDistance)
      .Field("Enabled", &PawnlingCharacter::m_Enabled);
  module.Component<PawnlingUserControl, ScriptBehaviour>(kNamespace, "PawnlingUserControl")
      .Field("HandleInput", &PawnlingUserControl::HandleInput);
  VornEngine::EngineTypeOptions follow;
  // After every other late step, so the camera sees where the target ended the frame.
  follow.executionPriority = 1000;
  module.Component<GameCameraFollow, ScriptBehaviour>(kNamespace, "GameCameraFollow", std::move(follow))
      .Field("distance", &GameCameraFollow::distance)
      .Field("height", &GameCameraFollow::height)
      .Field("rotationDamping", &GameCameraFollow::rotationDamping)
      .Field("heightDamping", &GameCameraFollow::heightDamping);
  // Registered without fields: the entry holds the type's name and its base alone.
  module.Component<GameCharacter, ScriptBehaviour>(kNamespace, "GameCharacter");
  // Sets messages and no priority, so the controller keeps the default place in the order.
  VornEngine::EngineTypeOptions game;
  // The keys are plain message names. Renaming a method breaks the build here, while a misspelt
  // key compiles and simply names another message.
  game.messages = {{"RuntimeAwake", MessageHandler(&PawnlingsGame::RuntimeAwake)},
                   {"RuntimeStart", MessageHandler(&PawnlingsGame::RuntimeStart)},
                   {"OnRuntimeDestroy", MessageHandler(&PawnlingsGame::OnRuntimeDestroy)},
                   {"OnRuntimeActivate", MessageHandler(&PawnlingsGame::OnRuntimeActivate)},
                   {"OnRuntimeDeactivate", MessageHandler(&PawnlingsGame::OnRuntimeDeactivate)},
                   {"OnQvStudioOpened", MessageHandler(&PawnlingsGame::OnQvStudioOpened)},
                   {"OnQvStudioClosed", MessageHandler(&PawnlingsGame::OnQvStudioClosed)}};
  module.Component<PawnlingsGame, ScriptBehaviour>(kNamespace, "PawnlingsGame", std::move(game))
      .Field("TxtScore", &PawnlingsGame::TxtScore)
      .Field("TxtCompleted", &PawnlingsGame::TxtCompleted)
      .Field("TxtTip", &PawnlingsGame::TxtTip)
      .Field("BtnReplay", &PawnlingsGame::BtnReplay)
      .Field("GameUI", &PawnlingsGame::GameUI)
      .Field("m_cameraFollow", &PawnlingsGame::m_cameraFollow);
  module.Component<GameGoal, ScriptBehaviour>(kNamespace, "GameGoal");
  module.Component<GameFerry, ScriptBehaviour>(kNamespace, "GameFerry");
  module.Component<GameFerryBehavior, ScriptBehaviour>(kNamespace, "GameFerryBehavior");
  module.Component<GameFerryButton, ScriptBehaviour>(kNamespace, "GameFerryButton");
  module.Component<SceneEditorState, ScriptBehaviour>(kNamespace, "SceneEditorState").Implements<QvCommon::IQvEState>();
}

}  // namespace Arbelt::Pawnling

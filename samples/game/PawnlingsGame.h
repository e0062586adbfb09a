#pragma once
// The game's controller: it gathers the level's characters in name order, gives the player one at a time (Return
// and Backspace switch), counts the saved ones ("Saved : n / m"), ends the game when one dies or the last is saved,
// and restores the level on Replay from copies of the characters kept under its object. Without an editor it starts
// on its first frame; inside one it follows the editor core's messages (registered by name).
//
// Judged beyond the plain rules: a second controller destroys itself and leaves the registered one; a game over
// shows its text once; an index past the end of the characters is clamped with a warning; a missing text logs one
// error and leaves the controller idle; the stored copies are made inactive with their editable markers hidden.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "samples/game/GameCameraFollow.h"
#include "samples/game/GameCharacter.h"

namespace Arbelt::Pawnling {

class PawnlingsGame : public VornEngine::ScriptBehaviour {
 public:
  static constexpr const char* kCompletedText = "Congratulation! \n You have completed a great game ";
  static constexpr const char* kGameOverText = "Game Over!";
  static constexpr float kShowTextDelay = 1.5f;

  // ---- Set in the scene ----
  VornEngine::Ref<VornEngine::UI::Text> TxtScore;
  VornEngine::Ref<VornEngine::UI::Text> TxtCompleted;
  VornEngine::Ref<VornEngine::UI::Text> TxtTip;
  VornEngine::Ref<VornEngine::UI::Button> BtnReplay;
  VornEngine::Ref<VornEngine::SceneObject> GameUI;
  // Copies of the characters in their starting state (saved with the scene).
  std::vector<VornEngine::Ref<GameCharacter>> m_storedCharacters;
  bool m_cameraFollow = true;

  // ---- State ----
  int CurrentIndex() const { return m_currentIndex; }
  void SetCurrentIndex(int index) { m_currentIndex = index; }
  bool CameraFollow() const { return m_cameraFollow; }
  void SetCameraFollow(bool follow) { m_cameraFollow = follow; }
  bool IsGameRunning() const { return m_isGameRunning; }
  bool IsGameOver() const { return m_gameOver; }
  int Score() const { return m_score; }
  int Total() const { return m_total; }
  GameCharacter* Current() const { return m_current.Get(); }
  std::vector<GameCharacter*> ActiveCharacters() const;
  // The registered instance, or null.
  static PawnlingsGame* Instance();

  // ---- Operations ----
  VornEngine::Routine StartGame();
  void DestroyStoredCharacters();
  void SaveCharactersInInitalState(const std::vector<GameCharacter*>& characters);
  void InitializeGame(const std::vector<GameCharacter*>& characters, int activeCharacterIndex);
  void UpdateScore();
  void SwitchPlayer(GameCharacter* current, float delay, bool next);
  void ActivatePlayer();
  void OnPlayerFinish(GameCharacter* gameCharacter);
  void OnPlayerDie(GameCharacter* gameCharacter);
  bool IsGameCompleted() const { return m_activeCharacters.empty(); }
  void RestartGame();
  void StopGame();

  // ---- Editor messages ----
  void RuntimeAwake();
  void RuntimeStart();
  void OnRuntimeDestroy();
  void OnRuntimeActivate();
  void OnRuntimeDeactivate();
  void OnQvStudioOpened();
  void OnQvStudioClosed();

 protected:
  void OnDestroy() override;

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;
  VornEngine::Routine ActivateNextPlayer(float delay);
  VornEngine::Routine ShowText(const char* text);
  // Starts a routine when the object can host one (an inactive one cannot).
  VornEngine::RoutineHandle Run(VornEngine::Routine routine);
  // The start routine, unless one is still on its way: inside the editor the start message and the first frame
  // both ask for it in the same frame.
  void BeginGame();
  bool HasTexts();
  // Replay's click handler; equal on every call, so it can be removed again.
  VornEngine::Delegate<void()> ReplayHandler();
  int IndexOf(const GameCharacter* character) const;
  void SetCurrentInput(bool handle);
  static void Show(VornEngine::Component* part, bool shown);

  int m_score = 0;
  int m_total = 0;
  bool m_gameOver = false;
  VornEngine::Ref<GameCharacter> m_current;
  int m_currentIndex = -1;
  std::vector<VornEngine::Ref<GameCharacter>> m_activeCharacters;
  VornEngine::Ref<GameCameraFollow> m_playerCamera;
  bool m_isGameRunning = false;
  bool m_idle = false;  // a text is missing: nothing runs
  VornEngine::RoutineHandle m_starting;
};

}  // namespace Arbelt::Pawnling

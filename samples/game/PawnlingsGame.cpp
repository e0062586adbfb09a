/*
 * Runs a round: it keeps the list of characters in play, gives input and camera to one at a time,
 * counts those saved and ends the game. StartGame gathers the characters from the scene and stores
 * inactive copies; RestartGame turns those copies into the players after copying them anew.
 * Finishing or dying takes a character off the list, and the delayed routines test m_gameOver
 * again after their wait. The editor's messages switch m_isGameRunning, without which no character
 * gets input, and m_idle shuts the game off when a text is missing.
 */
#include "samples/game/PawnlingsGame.h"

#include <algorithm>
#include <string>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvEState.h"
#include "core/Tapwell.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Find.h"
#include "platform/engine/Transform.h"
#include "platform/engine/YieldInstructions.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/StandaloneInputModule.h"

namespace Arbelt::Pawnling {

using QvCommon::ExposeToEditor;
using VornEngine::Debug;
using VornEngine::Ref;
using VornEngine::Routine;

namespace {

// A reference becomes empty when its character is destroyed; such entries are skipped and the
// order of the rest is kept.
std::vector<GameCharacter*> Live(const std::vector<Ref<GameCharacter>>& characters) {
  std::vector<GameCharacter*> live;
  for (const Ref<GameCharacter>& character : characters)
    if (character) live.push_back(character.Get());
  return live;
}

// The registered instance (the single-instance check of the editor's play mode).
Ref<PawnlingsGame>& RegisteredGame() {
  static Ref<PawnlingsGame> instance;
  return instance;
}

}  // namespace

PawnlingsGame* PawnlingsGame::Instance() { return RegisteredGame().Get(); }

std::vector<GameCharacter*> PawnlingsGame::ActiveCharacters() const { return Live(m_activeCharacters); }

void PawnlingsGame::Show(VornEngine::Component* part, bool shown) {
  if (part) part->SceneObject()->SetActive(shown);
}

VornEngine::RoutineHandle PawnlingsGame::Run(Routine routine) {
  // On an inactive object the routine is dropped, not put off until the object is active.
  if (!SceneObject()->ActiveInHierarchy()) return {};
  return StartRoutine(std::move(routine));
}

void PawnlingsGame::BeginGame() {
  // The first frame and an editor message can both ask for a start. While one is still waiting, a
  // second would gather and copy the same characters again.
  if (!m_starting.IsRunning()) m_starting = Run(StartGame());
}

bool PawnlingsGame::HasTexts() {
  if (TxtScore && TxtCompleted && TxtTip) return true;
  // m_idle doubles as the sign that the error was already logged, so it appears once.
  if (!m_idle) Debug::LogError("PawnlingsGame: set TxtScore, TxtCompleted and TxtTip; the game does not run without them.");
  m_idle = true;
  return false;
}

// Gives -1 for a character out of play, which the finish and death handlers use to ignore it.
int PawnlingsGame::IndexOf(const GameCharacter* character) const {
  for (std::size_t i = 0; i < m_activeCharacters.size(); ++i)
    if (m_activeCharacters[i].Get() == character) return static_cast<int>(i);
  return -1;
}

void PawnlingsGame::SetCurrentInput(bool handle) {
  if (m_current) m_current->SetHandleInput(handle);
}

// ---- Start and end ----

void PawnlingsGame::OnFirstFrame() {
  if (!HasTexts()) return;
  auto* state = QvCommon::IOC::Resolve<QvCommon::IQvEState>();
  // With no editor state, or one not yet created, nothing will announce a play mode, so the game
  // starts by itself. Otherwise it waits for the editor's messages.
  if (!state || !state->IsCreated()) m_isGameRunning = true;
  // The Replay button needs an event system to get clicks; one already in the scene is used rather
  // than doubled.
  if (GameUI && !VornEngine::FindFirst<VornEngine::UI::EventSystem>()) {
    GameUI->AddComponent<VornEngine::UI::EventSystem>();
    GameUI->AddComponent<VornEngine::UI::StandaloneInputModule>();
  }
  if (BtnReplay) BtnReplay->OnClick().AddListener(ReplayHandler());
  if (GameUI) GameUI->SetActive(false);
  if (m_isGameRunning) BeginGame();
}

// Adding and removing both take the delegate from here, so that they name the same object and
// method.
VornEngine::Delegate<void()> PawnlingsGame::ReplayHandler() {
  return VornEngine::Delegate<void()>::Bind(this, &PawnlingsGame::RestartGame);
}

void PawnlingsGame::OnDestroy() {
  // A second instance that was turned away must not clear the entry of the registered one.
  if (RegisteredGame().Get() == this) RegisteredGame() = nullptr;
  // The button may outlive this component (a second controller destroys only itself).
  if (BtnReplay) BtnReplay->OnClick().RemoveListener(ReplayHandler());
}

Routine PawnlingsGame::StartGame() {
  DestroyStoredCharacters();
  co_yield VornEngine::WaitForEndOfFrame{};
  if (GameUI) GameUI->SetActive(true);
  std::vector<GameCharacter*> characters;
  for (GameCharacter* character : VornEngine::FindAll<GameCharacter>()) {
    // Leaves out the stored copies, whose markers are set as destroyed, and characters without a
    // marker.
    const auto* marker = character->GetComponent<ExposeToEditor>();
    if (marker && !marker->MarkAsDestroyed()) characters.push_back(character);
  }
  // The search promises no order, while m_currentIndex is a position in this list; sorting by name
  // makes an index mean the same character at each start.
  std::stable_sort(characters.begin(), characters.end(),
                   [](const GameCharacter* a, const GameCharacter* b) { return a->Name() < b->Name(); });
  for (GameCharacter* character : characters) {
    character->Game = this;
    character->SetIsActive(true);
  }
  // Copied before InitializeGame, so the copies keep the starting placement and have never been
  // played.
  SaveCharactersInInitalState(characters);
  InitializeGame(characters, m_currentIndex);
}

void PawnlingsGame::DestroyStoredCharacters() {
  for (GameCharacter* stored : Live(m_storedCharacters)) VornEngine::Object::Destroy(stored->SceneObject());
  m_storedCharacters.clear();
}

void PawnlingsGame::SaveCharactersInInitalState(const std::vector<GameCharacter*>& characters) {
  std::vector<Ref<GameCharacter>> stored;
  for (GameCharacter* character : characters) {
    VornEngine::SceneObject* source = character->SceneObject();
    VornEngine::Transform* placement = source->Transform();
    const bool wasActive = source->ActiveSelf();
    // A copy of an inactive source is inactive: it must not start playing while it waits.
    source->SetActive(false);
    VornEngine::SceneObject* copy = VornEngine::Object::Instantiate(source, placement->Position(), placement->Rotation());
    copy->SetName(source->Name());
    source->SetActive(wasActive);
    // Inactive objects are searched too, or the inactive copy's markers would stay in the editor's hierarchy.
    for (ExposeToEditor* marker : copy->GetComponentsInChildren<ExposeToEditor>(true)) marker->SetMarkAsDestroyed(true);
    // The copies wait under the controller, with their world placement kept.
    copy->Transform()->SetParent(Transform(), true);
    stored.emplace_back(copy->GetComponent<GameCharacter>());
  }
  // The former entries are not destroyed here, because on a restart they are the very characters
  // about to play.
  m_storedCharacters = std::move(stored);
}

// A negative index means that the stored m_currentIndex decides. With three characters, 2 picks
// the third directly, while 3 logs a warning and falls back to the stored index.
void PawnlingsGame::InitializeGame(const std::vector<GameCharacter*>& characters, int activeCharacterIndex) {
  m_gameOver = false;
  if (m_cameraFollow) {
    m_playerCamera = VornEngine::FindFirst<GameCameraFollow>();
    VornEngine::Camera* main = VornEngine::Camera::Main();
    if (!m_playerCamera && main) m_playerCamera = main->SceneObject()->AddComponent<GameCameraFollow>();
    auto* camera = m_playerCamera ? m_playerCamera->GetComponent<VornEngine::Camera>() : nullptr;
    auto* canvas = SceneObject()->GetComponentInChildren<VornEngine::UI::Canvas>(true);
    if (camera && canvas) {
      canvas->SetRenderMode(VornEngine::UI::RenderMode::ScreenSpaceCamera);
      canvas->SetWorldCamera(camera);
      // Just past the near plane, so the UI is not clipped and little can come in front of it: a
      // near plane at 0.3 gives 0.35.
      canvas->SetPlaneDistance(camera->NearClipPlane() + 0.05f);
    }
  }
  m_activeCharacters.clear();
  for (GameCharacter* character : characters) {
    // A stored copy comes from under the controller, so it is moved to the top level and made
    // active before it plays.
    character->Transform()->SetParent(nullptr, true);
    character->SceneObject()->SetActive(true);
    // Input is off for everyone first; ActivatePlayer then turns it on for a single character.
    character->SetHandleInput(false);
    std::vector<ExposeToEditor*> markers = character->SceneObject()->GetComponentsInChildren<ExposeToEditor>(true);
    if (markers.empty()) character->SceneObject()->AddComponent<ExposeToEditor>();
    // Clears the mark the copy was stored with, or the next StartGame would pass this character
    // over.
    for (ExposeToEditor* marker : markers) marker->SetMarkAsDestroyed(false);
    m_activeCharacters.emplace_back(character);
  }
  m_score = 0;
  m_total = static_cast<int>(characters.size());
  if (characters.empty()) {
    Show(TxtCompleted.Get(), true);
    TxtCompleted->SetText(kGameOverText);
    Show(TxtScore.Get(), false);
    Show(TxtTip.Get(), false);
    // With nobody to play, the round counts as over, which makes SwitchPlayer do nothing.
    m_gameOver = true;
    return;
  }
  Show(TxtCompleted.Get(), false);
  Show(TxtScore.Get(), true);
  Show(TxtTip.Get(), true);
  UpdateScore();
  if (activeCharacterIndex >= m_total) {
    Debug::LogWarning("PawnlingsGame: character " + std::to_string(activeCharacterIndex) + " of " +
                      std::to_string(m_total) + " does not exist; the stored index is used.");
    activeCharacterIndex = -1;
  }
  if (activeCharacterIndex < 0) return SwitchPlayer(nullptr, 0, true);
  m_currentIndex = activeCharacterIndex;
  m_current = characters[static_cast<std::size_t>(activeCharacterIndex)];
  ActivatePlayer();
}

void PawnlingsGame::UpdateScore() {
  TxtScore->SetText("Saved : " + std::to_string(m_score) + " / " + std::to_string(m_total));
}

void PawnlingsGame::RestartGame() {
  for (GameCharacter* character : ActiveCharacters()) VornEngine::Object::Destroy(character->SceneObject());
  m_activeCharacters.clear();
  const std::vector<GameCharacter*> previous = Live(m_storedCharacters);
  // The waiting copies are copied again before they play, so the next restart has an unplayed set
  // too.
  SaveCharactersInInitalState(previous);
  InitializeGame(previous, -1);
}

void PawnlingsGame::StopGame() {
  RestartGame();
  // The level is back at its start, but the characters are held still until StartGame sets them
  // active again.
  for (GameCharacter* character : ActiveCharacters()) character->SetIsActive(false);
  if (m_playerCamera) m_playerCamera->setTarget(nullptr);
  if (GameUI) GameUI->SetActive(false);
}

// ---- Control ----

void PawnlingsGame::SwitchPlayer(GameCharacter* current, float delay, bool next) {
  if (m_gameOver || m_activeCharacters.empty()) return;
  const int count = static_cast<int>(m_activeCharacters.size());
  int index = 0;
  if (current) {
    current->SetHandleInput(false);
    // Wraps at both ends: of three characters, going on from 2 gives 3 and so 0, and going back
    // from 0 gives -1 and so 2.
    index = IndexOf(current) + (next ? 1 : -1);
    if (index >= count) index = 0;
    if (index < 0) index = count - 1;
  } else {
    // Without a character to step from, the stored index is used, held within the list.
    index = std::max(m_currentIndex, 0);
    if (index >= count) {
      Debug::LogWarning("PawnlingsGame: CurrentIndex " + std::to_string(index) + " is past the " +
                        std::to_string(count) + " characters in play; the last is taken.");
      index = count - 1;
    }
  }
  m_currentIndex = index;
  m_current = m_activeCharacters[static_cast<std::size_t>(index)];
  // The first player of a round takes over at once; a change of player goes through the routine,
  // even with a delay of 0.
  if (!current) return ActivatePlayer();
  Run(ActivateNextPlayer(delay));
}

Routine PawnlingsGame::ActivateNextPlayer(float delay) {
  co_yield VornEngine::WaitForSeconds{delay};
  // Activates whoever is current when the wait ends, which may differ from the choice at its
  // start. If the game ended meanwhile, nobody gets input.
  if (!m_gameOver) ActivatePlayer();
}

void PawnlingsGame::ActivatePlayer() {
  if (!m_current) return;
  // Input depends on the game running, but the camera moves to the character either way.
  if (m_isGameRunning) m_current->SetHandleInput(true);
  if (!m_playerCamera) return;
  m_playerCamera->setTarget(m_current->Transform());
  m_playerCamera->Follow();
  m_current->SetCamera(m_playerCamera->Transform());
}

void PawnlingsGame::OnUpdate() {
  if (m_idle || !m_isGameRunning) return;
  if (QvCommon::Tapwell::GetKeyDown(VornEngine::KeyCode::Return)) {
    SwitchPlayer(m_current.Get(), 0, true);
  } else if (QvCommon::Tapwell::GetKeyDown(VornEngine::KeyCode::Backspace)) {
    SwitchPlayer(m_current.Get(), 0, false);
  }
}

void PawnlingsGame::OnPlayerFinish(GameCharacter* gameCharacter) {
  // A character is counted once; after that it is off the list and further reports are ignored.
  if (IndexOf(gameCharacter) < 0) return;
  ++m_score;
  UpdateScore();
  // Must come before the erase, since the next character is found from this one's place in the
  // list: when A of A, B and C finishes, B becomes current.
  SwitchPlayer(gameCharacter, 1, true);
  m_activeCharacters.erase(m_activeCharacters.begin() + IndexOf(gameCharacter));
  if (!IsGameCompleted()) return;
  // The last character to finish is its own successor in SwitchPlayer. Setting this before the
  // one-second wait ends keeps it from getting input again.
  m_gameOver = true;
  Show(TxtTip.Get(), false);
  Run(ShowText(kCompletedText));
}

void PawnlingsGame::OnPlayerDie(GameCharacter* gameCharacter) {
  // A character already out of play (saved, or dead before) changes nothing, and one game over shows one text.
  const int index = IndexOf(gameCharacter);
  if (index < 0) return;
  m_activeCharacters.erase(m_activeCharacters.begin() + index);
  // One death ends the round for everybody; the old value tells whether an end text is already on
  // its way.
  const bool wasOver = std::exchange(m_gameOver, true);
  Show(TxtTip.Get(), false);
  if (!wasOver) Run(ShowText(kGameOverText));
  for (GameCharacter* character : ActiveCharacters()) character->SetHandleInput(false);
}

Routine PawnlingsGame::ShowText(const char* text) {
  co_yield VornEngine::WaitForSeconds{kShowTextDelay};
  // A restart during the delay clears m_gameOver, and the text of the old round is then dropped.
  if (!m_gameOver) co_return;
  Show(TxtScore.Get(), false);
  Show(TxtCompleted.Get(), true);
  TxtCompleted->SetText(text);
}

// ---- Editor messages ----

void PawnlingsGame::RuntimeAwake() {
  if (RegisteredGame() && RegisteredGame().Get() != this) {
    // The registered game keeps running; destroying it instead left no instance registered at all.
    Debug::LogWarning("Another instance of Pawnlings game exist");
    VornEngine::Object::Destroy(this);
    return;
  }
  RegisteredGame() = this;
}

void PawnlingsGame::RuntimeStart() {
  if (m_idle) return;
  // Set before the start, since ActivatePlayer looks at it when giving input.
  m_isGameRunning = true;
  BeginGame();
}

void PawnlingsGame::OnRuntimeDestroy() {
  if (RegisteredGame().Get() == this) RegisteredGame() = nullptr;
}

void PawnlingsGame::OnRuntimeActivate() {
  if (m_idle) return;
  m_isGameRunning = true;
  // Only the current character is switched; the others have their input off already.
  SetCurrentInput(true);
}

void PawnlingsGame::OnRuntimeDeactivate() {
  if (m_idle) return;
  m_isGameRunning = false;
  SetCurrentInput(false);
}

void PawnlingsGame::OnQvStudioOpened() {
  if (m_idle) return;
  // Puts the characters back to their starting state before the studio takes over, so that a
  // half-played round is not what gets edited.
  StopGame();
  m_isGameRunning = false;
}

void PawnlingsGame::OnQvStudioClosed() {
  if (m_idle) return;
  m_isGameRunning = true;
  // A full start, not a restart: it searches the scene again and replaces the stored copies, so
  // characters changed or added meanwhile take part as they now are.
  BeginGame();
}

}  // namespace Arbelt::Pawnling

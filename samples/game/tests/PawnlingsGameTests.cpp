/*
 * Plays the level through keys, clicks and repositioned characters, and checks the controller and
 * the ferry by their visible results. The main fixture loads the scene and lets the game start by
 * itself; its helpers turn the state into lists of names that the tests compare. A fixture derived
 * from it repeats the ferry crossing at several frame lengths. The last one loads no scene and
 * builds bare controllers, for the cases of missing texts and of a second instance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Animator.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "samples/game/GameFerry.h"
#include "samples/game/PawnlingLevel.h"
#include "samples/game/PawnlingsGame.h"
#include "samples/testing/SampleSceneTest.h"

namespace Arbelt::Pawnling {
namespace {

using VornEngine::KeyCode;
using VornEngine::LogType;
using VornEngine::Vector3;

class PawnlingsGameTest : public Tavrin::Samples::Testing::SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    LoadSample(kPawnlingScene);
    // Without an editor the game starts on its first frame, so it is already running when a test
    // body begins.
    Advance(2);
    game = FindComponent<PawnlingsGame>("Pawnlings Game");
  }

  std::vector<std::string> ActiveNames() const {
    std::vector<std::string> names;
    for (const GameCharacter* character : game->ActiveCharacters()) names.push_back(character->Name());
    return names;
  }
  // Gives an empty name when no character is current, so a comparison fails instead of reading
  // through null.
  std::string CurrentName() const { return game->Current() ? game->Current()->Name() : ""; }
  // The characters that take input, by name.
  std::vector<std::string> Controlled() const {
    std::vector<std::string> names;
    for (const GameCharacter* character : game->ActiveCharacters())
      if (character->HandleInput()) names.push_back(character->Name());
    return names;
  }
  // Asks for the state in the hierarchy, so a text under an inactive parent counts as hidden even
  // if it is active itself.
  bool Shown(const VornEngine::Component* part) const { return part->SceneObject()->ActiveInHierarchy(); }

  // Sets the current character a few steps before the goal, facing it, and walks it in.
  void WalkCurrentIntoTheGoal() {
    // Control passes to the next character with a delay, so after a save there may be nobody to
    // steer yet. A failure here leaves just this helper; the calling test goes on.
    ASSERT_TRUE(TickUntil([&] { return game->Current() && game->Current()->HandleInput(); }, 90, kFrame));
    // Taken before the walk, so the same helper serves the first, second and third save.
    const int saved = game->Score();
    // A yaw of 90 degrees turns forward from z to x, the direction of the goal, so the up arrow
    // alone walks it in.
    game->Current()->Transform()->SetPositionAndRotation({16, 0, 0}, VornEngine::Quaternion::Euler(0, 90, 0));
    Advance(10);
    Input().PressKey(KeyCode::UpArrow);
    EXPECT_TRUE(TickUntil([&] { return game->Score() == saved + 1; }, 150, kFrame));
    Input().ReleaseKey(KeyCode::UpArrow);
  }

  PawnlingsGame* game = nullptr;
};

TEST_F(PawnlingsGameTest, TakesTheCharactersInNameOrderAndGivesTheFirstControl) {
  EXPECT_TRUE(game->IsGameRunning());
  EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(CurrentName(), "A");
  EXPECT_EQ(Controlled(), std::vector<std::string>{"A"});
  EXPECT_EQ(game->TxtScore->GetText(), "Saved : 0 / 3");
  EXPECT_FALSE(Shown(game->TxtCompleted.Get()));
}

TEST_F(PawnlingsGameTest, ReturnAndBackspaceSwitchBothWaysAndWrap) {
  // Begins at A: back wraps to C, forward wraps to A, then on to B and back to A. Both ends of the
  // list are crossed.
  const std::pair<KeyCode, const char*> steps[] = {
      {KeyCode::Backspace, "C"}, {KeyCode::Return, "A"}, {KeyCode::Return, "B"}, {KeyCode::Backspace, "A"}};
  for (const auto& [key, expected] : steps) {
    SCOPED_TRACE(expected);
    PressKeyForOneFrame(key);
    Advance(2);
    EXPECT_EQ(CurrentName(), expected);
    EXPECT_EQ(Controlled(), std::vector<std::string>{expected});
  }
}

TEST_F(PawnlingsGameTest, SavingEveryCharacterCountsThemAndCongratulatesAfterTheDelay) {
  // Each round saves whoever is current, so the loop relies on the controller handing control on
  // after a save.
  for (const char* score : {"Saved : 1 / 3", "Saved : 2 / 3", "Saved : 3 / 3"}) {
    SCOPED_TRACE(score);
    WalkCurrentIntoTheGoal();
    EXPECT_EQ(game->TxtScore->GetText(), score);
  }
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_TRUE(Shown(game->TxtScore.Get()));
  // The game is over at once, but the score stays up until the delay has passed.
  EXPECT_FALSE(Shown(game->TxtCompleted.Get()));
  // Must outlast kShowTextDelay: 50 frames cover 1.5 s when a frame lasts at least 0.03 s.
  Advance(50);
  EXPECT_FALSE(Shown(game->TxtScore.Get()));
  ASSERT_TRUE(Shown(game->TxtCompleted.Get()));
  EXPECT_EQ(game->TxtCompleted->GetText(), "Congratulation! \n You have completed a great game ");
}

TEST_F(PawnlingsGameTest, FallingOffTheLevelEndsTheGameAndTheOthersLoseInput) {
  // Beside the ground: the characters start at z -2.5, 0 and 2.5, and at z 6 there is nothing
  // under A, so it falls.
  game->Current()->Transform()->SetPosition({-6, 0, 6});
  ASSERT_TRUE(TickUntil([&] { return game->IsGameOver(); }, 200, kFrame));
  // The dead character leaves the list at once, while the others stay in it without input.
  EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(Controlled(), std::vector<std::string>{});
  EXPECT_FALSE(Shown(game->TxtCompleted.Get()));
  Advance(50);
  ASSERT_TRUE(Shown(game->TxtCompleted.Get()));
  EXPECT_EQ(game->TxtCompleted->GetText(), "Game Over!");
  EXPECT_FALSE(Shown(game->TxtScore.Get()));
}

TEST_F(PawnlingsGameTest, KKillsOnlyTheCurrentCharacter) {
  PressKeyForOneFrame(KeyCode::Return);
  Advance(2);
  ASSERT_EQ(CurrentName(), "B");
  // Kept because Current may change with the death. The object outlives the kill for a while, so b
  // can still be passed to OnPlayerDie below, but not used after the 70 frames that see it
  // destroyed.
  GameCharacter* b = game->Current();
  PressKeyForOneFrame(KeyCode::K);
  Advance(1);
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"A", "C"}));
  // A character already out of play changes nothing.
  game->OnPlayerDie(b);
  EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"A", "C"}));
  Advance(70);
  EXPECT_EQ(FindObject("B"), nullptr);
  EXPECT_NE(FindObject("A"), nullptr);
  EXPECT_NE(FindObject("C"), nullptr);
}

TEST_F(PawnlingsGameTest, ReplayRestoresEveryCharacterAtItsStartWithControlAtTheStoredIndex) {
  // Moves the index to 1 before the death, so that the replay can show it returning to B and not
  // to the first character.
  PressKeyForOneFrame(KeyCode::Return);
  Advance(2);
  game->Current()->Transform()->SetPosition({-6, 0, 6});
  ASSERT_TRUE(TickUntil([&] { return game->IsGameOver(); }, 200, kFrame));
  Advance(50);
  // Runs the click handlers directly, without a pointer event on the button.
  game->BtnReplay->OnClick().Invoke();
  Advance(2);
  EXPECT_FALSE(game->IsGameOver());
  EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"A", "B", "C"}));
  const Vector3 starts[] = {{-6, 0, -2.5f}, {-6, 0, 0}, {-6, 0, 2.5f}};
  const std::vector<GameCharacter*> characters = game->ActiveCharacters();
  for (std::size_t i = 0; i < characters.size(); ++i) {
    SCOPED_TRACE(characters[i]->Name());
    EXPECT_LT(Vector3::Distance(characters[i]->Transform()->Position(), starts[i]), 0.05f);
    // The stored copies wait inactive; the restored characters must be back under physics, or they
    // would hang where they were placed.
    EXPECT_FALSE(characters[i]->GetComponent<VornEngine::Rigidbody>()->IsKinematic());
  }
  EXPECT_EQ(CurrentName(), "B");
  EXPECT_EQ(Controlled(), std::vector<std::string>{"B"});
  EXPECT_EQ(game->TxtScore->GetText(), "Saved : 0 / 3");
  EXPECT_TRUE(Shown(game->TxtTip.Get()));
}

TEST_F(PawnlingsGameTest, TheStoredCopiesWaitInactiveUnderTheControllerWithTheirMarkersHidden) {
  // Fatal, since the loop below would pass without checking anything if the list were empty.
  ASSERT_EQ(game->m_storedCharacters.size(), 3u);
  for (const auto& stored : game->m_storedCharacters) {
    SCOPED_TRACE(stored->Name());
    EXPECT_FALSE(stored->SceneObject()->ActiveSelf());
    EXPECT_EQ(stored->Transform()->Parent(), game->Transform());
    EXPECT_TRUE(stored->GetComponent<QvCommon::ExposeToEditor>()->MarkAsDestroyed());
  }
}

TEST_F(PawnlingsGameTest, AnIndexPastTheCharactersIsClampedWithAWarning) {
  // The last valid index is 2, so 7 is brought down to 2, which is C.
  game->SetCurrentIndex(7);
  game->RestartGame();
  EXPECT_TRUE(TakeLog(LogType::Warning, "past the 3 characters"));
  EXPECT_EQ(CurrentName(), "C");
}

TEST_F(PawnlingsGameTest, TheFerryHoldsItsPassengerWhileItMovesAndLetsGoAtTheEnds) {
  auto* ferry = FindComponent<GameFerry>("Ferry");
  auto* animator = FindComponent<VornEngine::Animator>("Ferry");
  GameCharacter* passenger = game->Current();
  // Puts A straight onto the ferry's button, a little above the deck, so the crossing starts
  // without a walk.
  passenger->Transform()->SetPosition({kFerryStartX + kFerryButtonOffset, 0.05f, 0});
  ASSERT_TRUE(TickUntil([&] { return animator->GetCurrentStateInfo(0).IsName("MoveForward"); }, 30, kFrame));
  Advance(1);
  VornEngine::FixedJoint* joint = ferry->Joint();
  ASSERT_NE(joint, nullptr);
  // The joint sits on the passenger and connects to the ferry's body, not the other way round.
  EXPECT_EQ(joint->SceneObject(), passenger->SceneObject());
  EXPECT_EQ(joint->ConnectedBody(), ferry->GetComponent<VornEngine::Rigidbody>());
  // Infinite while moving, so no force of the crossing can break the joint.
  EXPECT_EQ(joint->BreakForce(), std::numeric_limits<float>::infinity());
  ASSERT_TRUE(TickUntil([&] { return animator->GetCurrentStateInfo(0).IsName("IdleForward"); }, 120, kFrame));
  Advance(1);
  EXPECT_NEAR(ferry->Transform()->Position().x, kFerryStartX + kFerryTravel, 0.2f);
  // Carried across the gap, not dropped into it.
  EXPECT_NEAR(passenger->Transform()->Position().x, kFerryStartX + kFerryTravel + kFerryButtonOffset, 0.3f);
  EXPECT_NEAR(passenger->Transform()->Position().y, 0.05f, 0.2f);
  // At the end the joint may already have broken under the lower force, so its absence is fine; if
  // it is still there, it must be the weak one.
  if (ferry->Joint()) {
    EXPECT_FLOAT_EQ(ferry->Joint()->BreakForce(), GameFerry::kUnlockedBreakForce);
  }
  // Free at the end: it walks off onto the far ground.
  Input().PressKey(KeyCode::UpArrow);
  ASSERT_TRUE(TickUntil([&] { return passenger->Transform()->Position().x > 12.5f; }, 120, kFrame));
  Input().ReleaseKey(KeyCode::UpArrow);
  // Walking away is what parts them: the passenger's own pull breaks the weakened joint.
  EXPECT_EQ(ferry->Joint(), nullptr);
  EXPECT_GT(passenger->Transform()->Position().y, -0.2f);
  // And it goes back empty.
  EXPECT_TRUE(TickUntil([&] { return animator->GetCurrentStateInfo(0).IsName("IdleBackward"); }, 120, kFrame));
  EXPECT_EQ(ferry->Passenger(), nullptr);
}

// A passenger that stops as soon as it touches the button is held there, not where the deck's first move of the
// crossing left it: it stays on the button across, and the ferry waits at the far end while it is on board.
TEST_F(PawnlingsGameTest, APassengerAtTheButtonsEdgeStaysOnItAcrossAndTheFerryWaitsForIt) {
  auto* animator = FindComponent<VornEngine::Animator>("Ferry");
  VornEngine::Transform* deck = FindObject("Ferry")->Transform();
  VornEngine::Transform* passenger = game->Current()->Transform();
  // The button's trigger starts 0.4 before its centre; the capsule's radius is 0.5.
  const float offset = kFerryButtonOffset - 0.4f - 0.5f + 0.02f;
  // The capsule reaches 0.5 ahead and the trigger begins 0.4 before the button's centre, so they
  // touch at a distance of 0.9. Standing 0.88 away gives an overlap of 0.02.
  passenger->SetPosition({kFerryStartX + offset, 0.02f, 0});
  ASSERT_TRUE(TickUntil([&] { return animator->GetCurrentStateInfo(0).IsName("MoveForward"); }, 30, kFrame));
  ASSERT_TRUE(TickUntil([&] { return animator->GetCurrentStateInfo(0).IsName("IdleForward"); }, 120, kFrame));
  // Time for the ferry to leave if it had lost sight of its passenger.
  Advance(10);
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("IdleForward")) << "went back with its passenger";
  // Measured from the deck, so the distance travelled drops out. The tolerance equals the 0.02
  // overlap: slipping back further would take the passenger off the button.
  EXPECT_NEAR(passenger->Position().x - deck->Position().x, offset, 0.02f);
}

// Played as a person plays it, at frame rates from a fast screen's to a slow software renderer's: the character in
// line with the ferry walks onto the deck and presses the button, is carried across, and walks on into the goal, all
// on one held key.
class PawnlingsPlayedTest : public PawnlingsGameTest, public ::testing::WithParamInterface<float> {
 protected:
  // Limits are given in seconds and turned into frames, so each frame length gets the same playing
  // time: 12 s at 0.25 s a frame is 48 frames.
  bool PlayUntil(const std::function<bool()>& done, float seconds) {
    const float frame = GetParam();
    return TickUntil(done, static_cast<int>(seconds / frame), frame);
  }
};

TEST_P(PawnlingsPlayedTest, HoldingForwardTakesTheMiddleCharacterAcrossOnTheFerryIntoTheGoal) {
  auto* animator = FindComponent<VornEngine::Animator>("Ferry");
  const float frame = GetParam();
  // Pressed and released by hand around ticks of the tested length, so that the switch to B
  // happens at that frame rate too.
  Input().PressKey(KeyCode::Return);
  Tick(1, frame);
  Input().ReleaseKey(KeyCode::Return);
  Tick(2, frame);
  ASSERT_EQ(CurrentName(), "B");
  GameCharacter* b = game->Current();
  // The message is built just when an assertion fails, so it reports where B got stuck.
  auto at = [&] { return ::testing::Message() << "at x " << b->Transform()->Position().x; };
  // Held down through all three waits below; the crossing must need no other key and no pause.
  Input().PressKey(KeyCode::UpArrow);
  ASSERT_TRUE(PlayUntil([&] { return animator->GetCurrentStateInfo(0).IsName("MoveForward"); }, 12)) << at();
  ASSERT_TRUE(PlayUntil([&] { return animator->GetCurrentStateInfo(0).IsName("IdleForward"); }, 4)) << at();
  EXPECT_GT(b->Transform()->Position().x, kFerryStartX + kFerryTravel - 1.5f);
  EXPECT_GT(b->Transform()->Position().y, -0.2f);
  // B is not read again after a successful save, as its object need not outlive it.
  EXPECT_TRUE(PlayUntil([&] { return game->Score() == 1; }, 8)) << at();
  Input().ReleaseKey(KeyCode::UpArrow);
  EXPECT_EQ(game->TxtScore->GetText(), "Saved : 1 / 3");
}

// From 60 frames a second down to 4; the whole crossing runs once for each length.
INSTANTIATE_TEST_SUITE_P(FrameLengths, PawnlingsPlayedTest,
                         ::testing::Values(1.0f / 60, 1.0f / 45, 1.0f / 30, 0.1f, 0.25f));

// Loads no scene, so the only controllers are those a test creates, with none of their texts set.
class PawnlingsGameSetUpTest : public Tavrin::Samples::Testing::SampleSceneTest {};

TEST_F(PawnlingsGameSetUpTest, AControllerWithoutItsTextsSaysSoOnceAndStaysIdle) {
  auto* game = VornEngine::SceneObject::Create("Game")->AddComponent<PawnlingsGame>();
  Advance(10);
  EXPECT_TRUE(TakeLog(LogType::Error, "set TxtScore, TxtCompleted and TxtTip"));
  // TakeLog removes the entry it finds, so a second hit would mean that the error was logged
  // twice.
  EXPECT_FALSE(TakeLog(LogType::Error, "set TxtScore"));
  EXPECT_FALSE(game->IsGameRunning());
  // The editor's closing would normally start the game; the idle controller must ignore it.
  game->OnQvStudioClosed();
  EXPECT_FALSE(game->IsGameRunning());
}

TEST_F(PawnlingsGameSetUpTest, ASecondInstanceGoesAndTheRegisteredOneStays) {
  auto* first = VornEngine::SceneObject::Create("First")->AddComponent<PawnlingsGame>();
  auto* second = VornEngine::SceneObject::Create("Second")->AddComponent<PawnlingsGame>();
  // Held weakly: the newcomer destroys itself, and its memory goes with the frame.
  const VornEngine::Ref<PawnlingsGame> newcomer(second);
  // The order decides who stays: the first to awake registers itself, and the second finds it
  // there.
  first->RuntimeAwake();
  second->RuntimeAwake();
  EXPECT_TRUE(TakeLog(LogType::Warning, "Another instance of Pawnlings game exist"));
  Advance(1);
  // Neither controller has its texts, so the error can turn up here; the loop takes out however
  // many there are.
  while (TakeLog(LogType::Error, "set TxtScore")) {
  }
  EXPECT_EQ(PawnlingsGame::Instance(), first);
  EXPECT_TRUE(first->IsAlive());
  EXPECT_FALSE(newcomer);
}

}  // namespace
}  // namespace Arbelt::Pawnling

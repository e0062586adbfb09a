/*
 * Checks how the game gives way to an editor living in the same scene. The fixture loads that
 * scene and resolves the editor; the tests then open and close it, start play mode or switch
 * windows, let some frames pass, and look at whether the game runs and who takes input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindowType.h"
#include "platform/engine/Find.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "samples/game/PawnlingLevel.h"
#include "samples/game/PawnlingsGame.h"
#include "samples/testing/SampleSceneTest.h"

namespace Arbelt::Pawnling {
namespace {

using VornEngine::Vector3;

class PawnlingInEditorTest : public Tavrin::Samples::Testing::SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    LoadSample(kPawnlingInEditorScene);
    Advance(3);
    editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    // A fatal failure in SetUp skips the test body, so the tests can use editor without checking
    // it.
    ASSERT_NE(editor, nullptr);
  }
  // The game in play: the play mode's copy while playing, else the scene's.
  static PawnlingsGame* Game() { return VornEngine::FindFirst<PawnlingsGame>(); }
  static std::vector<std::string> Controlled() {
    std::vector<std::string> names;
    for (const GameCharacter* character : Game()->ActiveCharacters())
      if (character->HandleInput()) names.push_back(character->Name());
    return names;
  }

  QvCommon::IQvE* editor = nullptr;
};

TEST_F(PawnlingInEditorTest, TheOpenEditorHoldsTheGameUntilItClosesAndReopeningResetsAndFreezesTheLevel) {
  EXPECT_FALSE(Game()->IsGameRunning());
  EXPECT_FALSE(Game()->GameUI->ActiveSelf());

  editor->SetIsOpened(false);
  Advance(2);
  ASSERT_TRUE(Game()->IsGameRunning());
  EXPECT_EQ(Controlled(), std::vector<std::string>{"A"});
  GameCharacter* a = Game()->Current();
  ASSERT_NE(a, nullptr);
  // Moves A 4 units from its start at x -6, so that the reset below has something to undo.
  a->Transform()->SetPosition({-2, 0, -2.5f});
  Advance(5);

  editor->SetIsOpened(true);
  Advance(2);
  EXPECT_FALSE(Game()->IsGameRunning());
  EXPECT_FALSE(Game()->GameUI->ActiveSelf());
  // Fetched again after opening, as the pointer a belongs to the run before the reset.
  const std::vector<GameCharacter*> characters = Game()->ActiveCharacters();
  ASSERT_EQ(characters.size(), 3u);
  std::vector<Vector3> placed;
  for (const GameCharacter* character : characters) {
    EXPECT_TRUE(character->GetComponent<VornEngine::Rigidbody>()->IsKinematic());
    placed.push_back(character->Transform()->Position());
  }
  EXPECT_LT(Vector3::Distance(placed[0], {-6, 0, -2.5f}), 0.05f);
  Advance(20);
  // Exact equality is intended: a kinematic body is not moved by gravity or contacts, so 20 frames
  // must leave no drift at all.
  for (std::size_t i = 0; i < characters.size(); ++i) EXPECT_EQ(characters[i]->Transform()->Position(), placed[i]);

  editor->SetIsOpened(false);
  Advance(2);
  EXPECT_TRUE(Game()->IsGameRunning());
  EXPECT_FALSE(Game()->ActiveCharacters().front()->GetComponent<VornEngine::Rigidbody>()->IsKinematic());
}

TEST_F(PawnlingInEditorTest, PlayModeRunsTheGameAndTheGameWindowGivesAndTakesInput) {
  editor->SetIsPlaying(true);
  Advance(3);
  ASSERT_TRUE(Game()->IsGameRunning());
  EXPECT_EQ(Controlled(), std::vector<std::string>{"A"});

  // Play mode goes on here; just the active window changes. Leaving the game window takes input
  // from every character, and coming back gives it to A again.
  editor->ActivateWindow(QvCommon::RuntimeWindowType::Scene);
  Advance(1);
  EXPECT_FALSE(Game()->IsGameRunning());
  EXPECT_EQ(Controlled(), std::vector<std::string>{});

  editor->ActivateWindow(QvCommon::RuntimeWindowType::Game);
  Advance(1);
  EXPECT_TRUE(Game()->IsGameRunning());
  EXPECT_EQ(Controlled(), std::vector<std::string>{"A"});
}

}  // namespace
}  // namespace Arbelt::Pawnling

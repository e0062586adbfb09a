// The drawn words, the frame-rate and pointer words, and the word spawners, on the recording back end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Tapwell.h"
#include "core/TapwellCamera.h"
#include "generators/FPSWords.h"
#include "generators/GraphicsDM.h"
#include "generators/InGameText.h"
#include "generators/MousePosition.h"
#include "generators/MousePositionWords.h"
#include "generators/Writer.h"
#include "generators/tests/TextTestFont.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RecordedFrame.h"
#include "platform/graphics/Shader.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "testing/EngineTest.h"

namespace {

using namespace Tavrin;
using VornEngine::SceneObject;
using VornEngine::Vector3;

class TextEffectsTest : public Tavrin::Testing::EngineTest {
 protected:
  // Sets the component up but draws nothing: a test calls CreateWord itself or lets another
  // component change the word.
  GraphicsDM* MakeDrawnWord(const std::string& word) {
    GraphicsDM* text = SceneObject::Create("Drawn")->AddComponent<GraphicsDM>();
    text->font3D = Tavrin::Testing::MakeTestFont();
    text->word = word;
    text->material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
    return text;
  }
  std::vector<const VornEngine::RecordedDraw*> MeshDraws() {
    std::vector<const VornEngine::RecordedDraw*> draws;
    for (const VornEngine::RecordedDraw* draw : Recording().LastFrame()->AllDraws()) {
      // A recorded frame can hold draws from other sources; keeping those issued through DrawMesh
      // leaves the letters GraphicsDM draws itself.
      if (draw->command.source == VornEngine::DrawSource::DrawMesh) draws.push_back(draw);
    }
    return draws;
  }
  // A writer template whose copies build words.
  static SceneObject* WriterTemplate() {
    // A template is copied by the spawners, so one template can serve several words in a test.
    SceneObject* writer = SceneObject::CreateTemplate("Writer");
    writer->AddComponent<Writer>();
    return writer;
  }
};

TEST_F(TextEffectsTest, GraphicsDMDrawsOnlyLettersAndDigitsOnLayerZeroOneSpacingApart) {
  SceneObject::Create("Camera")->AddComponent<VornEngine::Camera>();
  GraphicsDM* text = MakeDrawnWord("A! a\xC2\xA3" "B");
  text->CreateWord();
  Tick();
  const auto draws = MeshDraws();
  ASSERT_EQ(draws.size(), 3u);  // "A", "a" and "B"; the sign, the space and "£" draw nothing
  EXPECT_EQ(draws[0]->command.layer, 0);
  // The pen moves 0.5 for each character, drawn or not: "a" has index 3 and lands at 1.5, "B" has
  // index 5 and lands at 2.5.
  EXPECT_NEAR(draws[1]->command.matrix.GetPosition().x, 1.5f, 1e-6f);
  EXPECT_NEAR(draws[2]->command.matrix.GetPosition().x, 2.5f, 1e-6f);
  // Counts characters and not bytes: the text is seven bytes long, but the pound sign takes two of
  // them.
  EXPECT_EQ(text->charcterCount, 6);
  Tick();
  EXPECT_TRUE(MeshDraws().empty());  // one frame only
}

TEST_F(TextEffectsTest, FPSWordsShowsSixtyAfterHalfASecondOfThirtyFrames) {
  GraphicsDM* text = MakeDrawnWord("");
  FPSWords* fps = text->SceneObject()->AddComponent<FPSWords>();
  fps->myText = text;
  for (int frame = 0; frame < 29; ++frame) {
    Tick();
    AdvanceRealTime(0.01);
  }
  // After 29 frames the test has advanced real time by 0.29 s, short of the half second, so the
  // word has not been written yet.
  EXPECT_EQ(text->word, "");
  // Brings the advanced time to 0.59 s, past the half second, so that the next frame, the
  // thirtieth, writes the word.
  AdvanceRealTime(0.3);
  Tick();
  // The value is the 30 frames times two; dividing by the 0.59 s that passed would give about 51.
  EXPECT_EQ(text->word, "60 FPS");
}

TEST_F(TextEffectsTest, MousePositionWordsShowsThePointerWithTwoDecimals) {
  GraphicsDM* text = MakeDrawnWord("");
  text->SceneObject()->AddComponent<MousePositionWords>()->myText = text;
  // Written straight into the static, as this test makes no Tapwell object; 12.5 must come out
  // padded to 12.50.
  Arbelt::QvCommon::Tapwell::mousePosition = {12.5f, 3, 0};
  Tick();
  EXPECT_EQ(text->word, "Mouse Position= (12.50, 3.00, 0.00)");
}

TEST_F(TextEffectsTest, InGameTextBuildsShapesAndHandsOverTheWordThenRaisesItsEvent) {
  InGameText* spawner = SceneObject::Create("Spawner")->AddComponent<InGameText>();
  spawner->writerGO = WriterTemplate();
  spawner->style.myFont = Tavrin::Testing::MakeTestFont();
  spawner->style.spacing = 0.25f;
  spawner->style.scale = 2;
  spawner->style.shear = 0.5f;
  spawner->style.thickness = 3;
  int raised = 0;
  // The subscription lasts as long as this object, so it is kept in a named variable. Declared
  // after the counter, it also ends before the counter its callback refers to.
  const VornEngine::ScopedConnection connection = spawner->OnWordCreated.Subscribe([&] { ++raised; });
  spawner->MakeNewWord("AB");
  // The event is raised before MakeNewWord returns; no frame runs in between.
  EXPECT_EQ(raised, 1);
  ASSERT_EQ(spawner->SceneObject()->Transform()->ChildCount(), 1);
  SceneObject* word = spawner->SceneObject()->Transform()->GetChild(0)->SceneObject();
  EXPECT_EQ(word->Name(), "AB");
  EXPECT_EQ(word->GetComponent<Writer>(), nullptr);  // complete() removed it
  ASSERT_EQ(word->Transform()->ChildCount(), 2);
  SceneObject* second = word->Transform()->GetChild(1)->SceneObject();
  // Letters run towards minus x from the word's origin, one spacing each: index 1 gives -0.25.
  EXPECT_EQ(second->Transform()->LocalPosition(), Vector3(-0.25f, 0, 0));
  // Shear times scale is 0.5 * 2 = 1, scale is 2, and thickness times scale is 3 * 2 = 6.
  EXPECT_EQ(second->Transform()->LocalScale(), Vector3(1, 2, 6));
  EXPECT_NE(second->GetComponent<VornEngine::Rigidbody>(), nullptr);
  // With KeepWordTogether unset each letter falls by itself, so the bodies sit on the letters and
  // the word has none.
  EXPECT_EQ(word->GetComponent<VornEngine::Rigidbody>(), nullptr);

  spawner->style.KeepWordTogether = true;
  spawner->MakeNewWord("A");
  // Child 1 is the second word. It now carries the body itself, so its letters move as one.
  EXPECT_NE(spawner->SceneObject()->Transform()->GetChild(1)->GetComponent<VornEngine::Rigidbody>(), nullptr);

  // A template without a writer makes no word and raises nothing.
  spawner->writerGO = SceneObject::CreateTemplate("Not a writer");
  spawner->MakeNewWord("A");
  EXPECT_EQ(raised, 2);
  // Both the event count and the child count stay at the two earlier words, so the failed attempt
  // leaves no half-made object under the spawner.
  EXPECT_EQ(spawner->SceneObject()->Transform()->ChildCount(), 2);
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Warning, "has no Writer"));
}

TEST_F(TextEffectsTest, MousePositionMovesItsMarkerToTheHitAndSpawnsARandomHpWordThere) {
  SceneObject::Create("Tapwell")->AddComponent<Arbelt::QvCommon::Tapwell>();
  SceneObject* cameraObject = SceneObject::Create("Camera");
  cameraObject->Transform()->SetPosition({0, 0, -10});
  Arbelt::QvCommon::TapwellCamera::main = cameraObject->AddComponent<VornEngine::Camera>();
  SceneObject* wall = SceneObject::Create("Wall");
  // The box is 1 deep around the origin, so the side facing the camera at z = -10 lies at z =
  // -0.5, the depth expected for both marker and word.
  wall->AddComponent<VornEngine::BoxCollider>()->SetSize({100, 100, 1});

  MousePosition* spawner = SceneObject::Create("Spawner")->AddComponent<MousePosition>();
  spawner->writerGO = WriterTemplate();
  spawner->style.myFont = Tavrin::Testing::MakeTestFont();
  spawner->pointer = SceneObject::Create("Pointer");
  // Lets the new components take their first frame before the pointer moves.
  Tick();
  // The middle of the screen gives a ray straight along the camera's forward axis, which meets the
  // wall at its centre.
  Input().MoveMouse(VornEngine::Vector2(VornEngine::Screen::Width() / 2.0f, VornEngine::Screen::Height() / 2.0f));
  Tick();
  EXPECT_NEAR(spawner->pointer->Transform()->Position().z, -0.5f, 1e-4f);

  VornEngine::Random::InitState(77);
  const std::string expected = std::to_string(VornEngine::Random::Range(1, 10)) + "Hp";
  // Seeding again with the same value rewinds the sequence, so the spawner's draw in the next
  // frame repeats the one used for the expected name. A further random draw ahead of it in that
  // frame would break the match.
  VornEngine::Random::InitState(77);
  Input().PressMouseButton(0);
  Tick();
  SceneObject* word = SceneObject::Find(expected);
  ASSERT_NE(word, nullptr);
  // Unlike the words of InGameText, this one has no parent; it is placed in the world at the hit
  // point.
  EXPECT_EQ(word->Transform()->Parent(), nullptr);
  EXPECT_NEAR(word->Transform()->Position().z, -0.5f, 1e-4f);
}

}  // namespace

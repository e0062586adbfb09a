// The interactive writer and its motion add-on, with the code-built test font.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "generators/Writer.h"
#include "generators/bobbingSpinning.h"
#include "generators/tests/TextTestFont.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "testing/EngineTest.h"

namespace {

using Tavrin::Writer;
using VornEngine::SceneObject;
using VornEngine::Vector3;

class WriterTest : public Tavrin::Testing::EngineTest {
 protected:
  // Returns a writer that has had its first frame but no glyphs yet; each test calls CreateWord
  // itself.
  Writer* MakeWriter(const std::string& text) {
    Writer* writer = SceneObject::Create("Writer")->AddComponent<Writer>();
    writer->font3D = Tavrin::Testing::MakeTestFont();
    writer->Textbox = text;
    Tick();
    return writer;
  }
};

TEST_F(WriterTest, EveryCharacterAdvancesByTheWidthAndSpacesCopyTheSpaceTemplate) {
  Writer* writer = MakeWriter("AB C");
  writer->CreateWord();
  SceneObject* word = writer->SceneObject();
  EXPECT_EQ(word->Name(), "AB C");
  EXPECT_EQ(writer->charcterCount, 4);
  const std::vector<SceneObject*> glyphs = Tavrin::Testing::ChildrenOf(word);
  // "C" has an empty slot: it creates nothing but still advances.
  ASSERT_EQ(glyphs.size(), 3u);
  // Letters stand 0.5 apart whatever their own width, though A is 2 wide and B 3; the static
  // writer uses the widths instead.
  EXPECT_NEAR(glyphs[0]->Transform()->Position().x, 0.0f, 1e-6f);
  EXPECT_NEAR(glyphs[1]->Transform()->Position().x, 0.5f, 1e-6f);
  EXPECT_NEAR(glyphs[2]->Transform()->Position().x, 1.0f, 1e-6f);
  // The space is a real child here, a copy of the space template at index 2, so it counts among
  // the three glyphs.
  EXPECT_NE(glyphs[2]->Name().find("space"), std::string::npos);
  // Four steps of 0.5, the one for the empty "C" included.
  EXPECT_NEAR(writer->fontwidth, 2.0f, 1e-6f);
}

TEST_F(WriterTest, ReshapingLaysChildrenTowardsMinusXScalesAndTurnsThem) {
  Writer* writer = MakeWriter("ABA");
  writer->CreateWord();
  // The alignment is where the first letter goes, so it is set before width() lays the children
  // out again.
  writer->alignment = 1.0f;
  writer->width(0.25f);
  writer->Scale(2, 3, 0.5f);
  writer->Rotation(30);
  const std::vector<SceneObject*> glyphs = Tavrin::Testing::ChildrenOf(writer->SceneObject());
  // Alignment minus index times width: 1 - 2 * 0.25 = 0.5.
  EXPECT_EQ(glyphs[2]->Transform()->LocalPosition(), Vector3(0.5f, 0, 0));
  // The second argument is the overall size and multiplies the other two: 2 * 3 = 6, 3, and 0.5 *
  // 3 = 1.5.
  EXPECT_EQ(glyphs[1]->Transform()->LocalScale(), Vector3(6, 3, 1.5f));
  EXPECT_NEAR(glyphs[0]->Transform()->LocalRotation().EulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(WriterTest, AlignUsesTheLastSetFlagAndRebuildsWithTheGlyphsGoneAtOnce) {
  Writer* writer = MakeWriter("AAAA");
  writer->CreateWord();
  writer->AlignLeft = true;
  // Both flags are set on purpose, to pin down which one decides when they compete.
  writer->AlignRight = true;
  writer->Align();
  // Three steps of 0.5, the distance from the first to the last of the four letters.
  EXPECT_NEAR(writer->alignment, 1.5f, 1e-6f);
  // Align builds the word again. Were the old glyphs destroyed only at the end of the frame, eight
  // children would be counted here.
  EXPECT_EQ(writer->SceneObject()->Transform()->ChildCount(), 4);
  writer->ClearWord();
  EXPECT_EQ(writer->SceneObject()->Transform()->ChildCount(), 0);
  EXPECT_EQ(writer->charcterCount, 0);
}

TEST_F(WriterTest, PhysicsAddOnsSkipLettersWithoutAMeshCollider) {
  Writer* writer = MakeWriter("Aa");
  writer->CreateWord();
  writer->addRigidbodyToLetters();
  const std::vector<SceneObject*> glyphs = Tavrin::Testing::ChildrenOf(writer->SceneObject());
  // "A" has a mesh collider and gets it made convex; "a" has none, so that step is skipped for it.
  EXPECT_TRUE(glyphs[0]->GetComponent<VornEngine::MeshCollider>()->Convex());
  EXPECT_NE(glyphs[0]->GetComponent<VornEngine::Rigidbody>(), nullptr);
  // The letter without a collider still gets its body.
  EXPECT_NE(glyphs[1]->GetComponent<VornEngine::Rigidbody>(), nullptr);
  writer->addCollider();
  EXPECT_EQ(writer->SceneObject()->GetComponent<VornEngine::BoxCollider>()->Size(), Vector3(1.0f / 9, 30, 2));
  writer->RemoveRigidbodys();
  // The bodies are gone after the frame, so the check waits for one tick.
  Tick();
  EXPECT_EQ(glyphs[0]->GetComponent<VornEngine::Rigidbody>(), nullptr);
}

TEST_F(WriterTest, LetterModulesAreStaggeredAndBobAlongTheirAxis) {
  Writer* writer = MakeWriter("AAAAA");
  writer->CreateWord();
  writer->AddModuleToLetters(1);
  const std::vector<SceneObject*> glyphs = Tavrin::Testing::ChildrenOf(writer->SceneObject());
  for (int i = 0; i < 5; ++i) {
    const auto* module = glyphs[i]->GetComponent<Tavrin::bobbingSpinning>();
    ASSERT_NE(module, nullptr);
    // Each letter starts 0.1 later than the one before, up to 0.4 for the fifth, which makes the
    // word move as a wave.
    EXPECT_NEAR(module->delay, 0.1f * i, 1e-6f);
    EXPECT_TRUE(module->y);
  }
  Tick();
  Tick();
  // The motion follows the fixed clock, so the expected height is worked out from that time and
  // not from the frame time.
  const float t = VornEngine::Time::FixedTime();
  // Letter 3 has a delay of 0.3 and an amplitude of 0.1; a full swing takes two seconds.
  EXPECT_NEAR(glyphs[3]->Transform()->Position().y, 0.1f * std::sin(3.14159265f * (t + 0.3f)), 1e-5f);

  writer->AddModuleToWord(3);
  EXPECT_EQ(writer->SceneObject()->GetComponent<Tavrin::bobbingSpinning>()->rotationSpeed, Vector3(0, 25, 0));
  // Fetched now because complete() destroys the writer, after which the raw pointer must not be
  // used.
  SceneObject* word = writer->SceneObject();
  const VornEngine::Ref<Writer> alive = writer;
  writer->complete();
  // A Ref turns empty when its object is destroyed, so it can show that the writer is gone while
  // the word and its five letters remain.
  EXPECT_FALSE(alive);
  EXPECT_EQ(word->Transform()->ChildCount(), 5);
}

}  // namespace

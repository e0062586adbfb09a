/*
 * Checks the byte conversion on its own, then runs the statistics component frame by frame against
 * two text labels. The vertex count is handed over through a static call and reaches its label
 * only at a timed refresh. Because these values are static, the fixture resets them around each
 * test.
 */
#include "core/Stats.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::SceneObject;
using VornEngine::UI::Text;

TEST(StatsMegabytesTest, DividesByAMillionAndRoundsHalvesToEven) {
  const struct {
    std::int64_t bytes;
    std::int64_t megabytes;
  } cases[] = {{0, 0}, {499999, 0}, {500000, 0}, {1499999, 1}, {1500000, 2}, {2500000, 2}, {3500000, 4},
               {8000000000, 8000}};
  // A plain round-half-up would turn 2500000 into 3, but ties go to the even neighbour: 1.5 and
  // 2.5 both give 2, and 3.5 gives 4. The last case does not fit in 32 bits.
  for (const auto& c : cases) EXPECT_EQ(Stats::ToMegabytes(c.bytes), c.megabytes) << c.bytes;
}

class StatsTest : public Tavrin::Testing::EngineTest {
 protected:
  Text* NewText(const char* name) {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<VornEngine::UI::RectTransform>();
    Text* text = object->AddComponent<Text>();
    // Starts with visible text, so a label that was cleared differs from one that was never
    // touched.
    text->SetText("placeholder");
    return text;
  }

  void SetUp() override {
    EngineTest::SetUp();
    Stats::vertexCount = 0;
    Stats::UpdatedThisFrame = false;
    vertices = NewText("Vertices");
    memory = NewText("Memory");
    Stats* stats = SceneObject::Create("Stats")->AddComponent<Stats>();
    stats->m_vertexCountText = vertices;
    stats->m_memoryText = memory;
  }
  void TearDown() override {
    Stats::vertexCount = 0;
    Stats::UpdatedThisFrame = false;
    EngineTest::TearDown();
  }

  Text* vertices = nullptr;
  Text* memory = nullptr;
};

TEST_F(StatsTest, ClearsAtOnceThenRefreshesOnlyAfterMoreThanTwoSeconds) {
  Stats::UpdateStats(1234);
  Tick(0.5f);
  EXPECT_EQ(vertices->GetText(), "");
  EXPECT_EQ(memory->GetText(), "");

  // Exactly 2 seconds later is not yet "more than 2".
  Tick(4, 0.5f);
  EXPECT_EQ(vertices->GetText(), "");
  EXPECT_FALSE(Stats::UpdatedThisFrame);

  Tick(0.5f);
  EXPECT_EQ(vertices->GetText(), "Vertex Count: 1234");
  EXPECT_TRUE(std::regex_match(memory->GetText(), std::regex("[0-9]+ MB / [0-9]+ MB"))) << memory->GetText();
  EXPECT_TRUE(Stats::UpdatedThisFrame);

  // The flag marks the refresh frame alone, so the next frame has to lower it.
  Tick(0.5f);
  EXPECT_FALSE(Stats::UpdatedThisFrame);
}

TEST_F(StatsTest, AnUnchangedVertexCountLeavesItsLabelAlone) {
  Stats::UpdateStats(7);
  Tick(0.5f);
  Tick(5, 0.5f);
  ASSERT_EQ(vertices->GetText(), "Vertex Count: 7");

  // A marker written from outside. The refresh 2.5 s later sees the count still at 7 and leaves
  // the label alone, and the change to 8 makes it write again.
  vertices->SetText("kept");
  Tick(5, 0.5f);
  EXPECT_EQ(vertices->GetText(), "kept");

  Stats::UpdateStats(8);
  Tick(5, 0.5f);
  EXPECT_EQ(vertices->GetText(), "Vertex Count: 8");
}

}  // namespace
}  // namespace Arbelt::QvCommon

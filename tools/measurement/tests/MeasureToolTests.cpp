/*
 * Drives the distance and angle tools with simulated pointer steps and reads back their points and
 * text. Presses move a tool through a cycle: start, fix what the pointer was drawing, then clear;
 * the distance tool clears on its second press and the angle tool on its third. The tables of
 * steps play whole cycles and compare the end state. The snapping tests put a small square in
 * front of the ground and hold V to swap the hit point for a mesh vertex.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/UnitsConverter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "tools/measurement/tests/MeasurementTest.h"

namespace Arbelt::DaRevadi::Tests {
namespace {

// ---- Distance ----

TEST_F(MeasurementTest, TheDistanceReadsInTheSystemOfMeasurementAndFollowsItsChange) {
  tools->SetCurrent(MeasurementToolType::Distance);
  PressAt({0, 0, 0});
  MoveTo({3, 4, 0});
  // The offsets 3 and 4 make a segment of length 5, shown with two decimals and two trailing line
  // breaks.
  EXPECT_EQ(distanceText->Text(), "5.00\n\n");
  ExpectNear({distanceText->Transform()->Position()}, {{3, 4, 0}}, "the text stands at the pointer");

  settings.system = QvCommon::SystemOfMeasurement::Imperial;
  settings.systemChanged.Raise();
  // Moving to the same spot gives the tool a frame in which to write its text again in the new
  // unit.
  MoveTo({3, 4, 0});
  EXPECT_EQ(distanceText->Text(), QvCommon::UnitsConverter::MetersToFeetInches(5.0f) + "\n\n");
  // Five metres are about 16.4 feet, so the feet part has to be 16.
  EXPECT_NE(distanceText->Text().find("16"), std::string::npos) << distanceText->Text();

  settings.system = QvCommon::SystemOfMeasurement::Metric;
  settings.systemChanged.Raise();
  MoveTo({0, 2, 0});
  EXPECT_EQ(distanceText->Text(), "2.00\n\n");
}

// The setting is already Imperial here, but no change event is raised, so the tool keeps its
// metric start value.
TEST_F(MeasurementTest, TheDistanceToolStartsMetricAndTakesTheSettingOnlyWhenItChanges) {
  settings.system = QvCommon::SystemOfMeasurement::Imperial;
  tools->SetCurrent(MeasurementToolType::Distance);
  EXPECT_TRUE(distance->Metric());
}

// Presses (p) and moves (m) at x on the ground, and what each tool then holds.
struct Step {
  char action;
  float x;
};
struct Sequence {
  const char* name;
  std::vector<Step> steps;
  std::vector<Vector3> points;
  std::string text;
};

class MeasureSequenceTest : public MeasurementTest {
 protected:
  // Runs the steps on the ground's x axis, checking after each.
  void Play(const Sequence& sequence, const std::function<void()>& check = [] {}) {
    // The check runs after every step, so a state that is wrong only in the middle of a sequence
    // is caught too.
    for (const Step& step : sequence.steps) {
      if (step.action == 'p') {
        PressAt({step.x, 0, 0});
      } else {
        MoveTo({step.x, 0, 0});
      }
      check();
    }
  }
};

TEST_F(MeasureSequenceTest, DistancePressesStartAndClearASegmentWhoseEndFollowsThePointer) {
  // An odd press starts a segment with both ends on the pressed spot, and an even press clears it.
  // In "three presses" the press at 1 starts, the one at 2 clears, the one at -1 starts again, and
  // the move to -3 leaves a length of 2.
  const std::vector<Sequence> sequences = {
      {"no press", {{'m', 1}}, {}, ""},
      {"one press", {{'p', 1}}, {{1, 0, 0}, {1, 0, 0}}, "0.00\n\n"},
      {"press, move", {{'p', 1}, {'m', -2}}, {{1, 0, 0}, {-2, 0, 0}}, "3.00\n\n"},
      {"two presses on one spot", {{'p', 1}, {'p', 1}}, {}, ""},
      {"press, move, press, move", {{'p', 1}, {'m', 3}, {'p', 3}, {'m', 4}}, {}, ""},
      {"three presses", {{'p', 1}, {'p', 2}, {'p', -1}, {'m', -3}}, {{-1, 0, 0}, {-3, 0, 0}}, "2.00\n\n"},
  };
  for (const Sequence& sequence : sequences) {
    tools->SetCurrent(MeasurementToolType::Distance);
    // The tool holds either no points or both ends, never a single one, which could not be drawn
    // as a segment.
    Play(sequence, [&] { EXPECT_NE(distance->Points().size(), 1u) << sequence.name; });
    ExpectNear(distance->Points(), sequence.points, sequence.name);
    EXPECT_EQ(distanceText->Text(), sequence.text) << sequence.name;
    ExpectNear(distance->m_renderer->Vertices, sequence.points, sequence.name);
    // Ending measuring after each row also resets the tool, so the rows do not depend on each
    // other.
    tools->SetCurrent(MeasurementToolType::None);
    EXPECT_TRUE(distance->Points().empty()) << sequence.name << ": cleared when the tool's object goes inactive";
    EXPECT_EQ(distanceText->Text(), "");
  }
}

TEST_F(MeasurementTest, AMissLeavesTheFrameUnchanged) {
  tools->SetCurrent(MeasurementToolType::Distance);
  PressAt({1, 0, 0});
  MoveTo({2, 0, 0});
  // The ground reaches only from -5 to 5, so a ray through x = 40 hits nothing and the end stays
  // at 2.
  MoveTo({40, 0, 0});
  ExpectNear(distance->Points(), {{1, 0, 0}, {2, 0, 0}});
  PressAt({40, 0, 0});
  ExpectNear(distance->Points(), {{1, 0, 0}, {2, 0, 0}}, "a press beside the model neither clears nor starts");
}

// ---- Angle ----

TEST_F(MeasureSequenceTest, AnglePressesFixTheApexThenTheFirstArmAndThePointerDrawsTheSecond) {
  // After the first press the list is apex, pointer. After the second the pointer's arm moves to
  // the front: pointer, apex, first arm. So the apex at 0 with arms to -3 and 2 reads 180, and
  // with arms to 1 and 2 it reads 0. No text shows until both arms exist.
  const std::vector<Sequence> sequences = {
      {"apex", {{'p', 0}, {'m', 2}}, {{0, 0, 0}, {2, 0, 0}}, ""},
      {"apex and first arm", {{'p', 0}, {'p', 2}, {'m', -3}}, {{-3, 0, 0}, {0, 0, 0}, {2, 0, 0}}, "180.00\n\n"},
      {"both arms one way", {{'p', 0}, {'p', 2}, {'m', 1}}, {{1, 0, 0}, {0, 0, 0}, {2, 0, 0}}, "0.00\n\n"},
      {"third press clears", {{'p', 0}, {'p', 2}, {'p', 1}, {'m', 3}}, {}, ""},
  };
  for (const Sequence& sequence : sequences) {
    tools->SetCurrent(MeasurementToolType::Angle);
    Play(sequence);
    ExpectNear(angle->Points(), sequence.points, sequence.name);
    EXPECT_EQ(angleText->Text(), sequence.text) << sequence.name;
    tools->SetCurrent(MeasurementToolType::None);
  }
}

// From the apex (1, 1) the arms are (2, 0) and (0, 3), whose dot product is 0. With the apex off
// the origin, a tool that forgot to subtract it would read another angle.
TEST_F(MeasurementTest, ARightAngleOffTheLineReadsNinetyDegrees) {
  tools->SetCurrent(MeasurementToolType::Angle);
  PressAt({1, 1, 0});
  PressAt({3, 1, 0});
  MoveTo({1, 4, 0});
  ExpectNear(angle->Points(), {{1, 4, 0}, {1, 1, 0}, {3, 1, 0}});
  EXPECT_EQ(angleText->Text(), "90.00\n\n");
}

TEST(MeasureAngleToolTest, AnglesAreReadInDegreesAndNeverAsNaN) {
  EXPECT_EQ(MeasureAngleTool::AngleText({1, 0, 0}, {0, 0, 0}, {0, 1, 0}), "90.00\n\n");
  EXPECT_EQ(MeasureAngleTool::AngleText({1, 0, 0}, {0, 0, 0}, {2, 0, 0}), "0.00\n\n");
  EXPECT_EQ(MeasureAngleTool::AngleText({1, 1, 0}, {0, 0, 0}, {-1, 1, 0}), "90.00\n\n");
  // Normalizing the zero arm gives the zero vector, the dot is 0, and the arc cosine of 0 is 90
  // degrees.
  EXPECT_EQ(MeasureAngleTool::AngleText({0, 0, 0}, {0, 0, 0}, {1, 0, 0}), "90.00\n\n") << "a zero arm is the zero vector";
  // Unit arms whose dot comes out above 1 in floats: acos gives no number, and no text shows.
  const Vector3 arm{0.5f, 2.85f, 2.065f};
  // Confirms the premise first: if rounding kept the dot at 1 or below, the check that follows
  // would not reach the case it is about.
  ASSERT_GT(Vector3::Dot(arm.Normalized(), arm.Normalized()), 1.0f);
  EXPECT_EQ(MeasureAngleTool::AngleText(arm, {0, 0, 0}, arm), "");
}

// ---- Snapping ----

TEST_F(MeasurementTest, HoldingVSnapsToTheNearestVertexOnScreenOfTheMeshHit) {
  // The ray aims at the front of the box, in front of the square.
  SceneObject* square = Quad("Square", 1);
  square->Transform()->SetPosition({0, 0, -1});
  // The box is 0.1 deep around z = -1, so its front face lies at z = -1.05 while the square's own
  // vertices lie at z = -1. That gap tells a plain hit from a snapped one.
  square->AddComponent<VornEngine::BoxCollider>()->SetSize({2, 2, 0.1f});
  tools->SetCurrent(MeasurementToolType::Distance);

  PressAt({0.3f, 0.6f, -1.05f});
  ExpectNear({distance->Points()[0]}, {{0.3f, 0.6f, -1.05f}}, "V up: the hit point itself");
  // A second press clears the segment, so the snapped one starts from nothing.
  PressAt({0.3f, 0.6f, -1.05f});

  Input().PressKey(VornEngine::KeyCode::V);
  // The key state is read during a frame, so the mode shows only after a tick.
  Tick();
  EXPECT_TRUE(distance->IsInVertexSnappingMode());
  PressAt({0.3f, 0.6f, -1.05f});
  // From (-0.6, -0.2) the corner (-1, -1) is nearer than (-1, 1), since the pointer is below the
  // middle.
  MoveTo({-0.6f, -0.2f, -1.05f});
  ExpectNear(distance->Points(), {{1, 1, -1}, {-1, -1, -1}}, "the corners nearest on screen");
  ExpectNear({distance->m_pointerRenderer->Transform()->Position()}, {{-1, -1, -1}}, "the marker snaps too");
  Input().ReleaseKey(VornEngine::KeyCode::V);
  Tick();
  EXPECT_FALSE(distance->IsInVertexSnappingMode());
  MoveTo({-0.6f, -0.2f, -1.05f});
  ExpectNear({distance->Points()[1]}, {{-0.6f, -0.2f, -1.05f}});
}

TEST_F(MeasurementTest, AnUnreadableMeshLeavesThePointUnchanged) {
  // The ray aims at the front of the box, in front of the square.
  SceneObject* square = Quad("Square", 1);
  square->Transform()->SetPosition({0, 0, -1});
  square->AddComponent<VornEngine::BoxCollider>()->SetSize({2, 2, 0.1f});
  // Passing true gives up the mesh data that scripts can read, so no vertices are left to snap to.
  square->GetComponent<VornEngine::MeshFilter>()->SharedMesh()->UploadMeshData(true);
  tools->SetCurrent(MeasurementToolType::Distance);
  Input().PressKey(VornEngine::KeyCode::V);
  PressAt({0.3f, 0.6f, -1.05f});
  // V is held, yet the point stays at the hit on the box instead of jumping to the corner (1, 1,
  // -1).
  ExpectNear({distance->Points()[0]}, {{0.3f, 0.6f, -1.05f}});
  Input().ReleaseKey(VornEngine::KeyCode::V);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Tests

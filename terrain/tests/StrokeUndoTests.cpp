// Every stroke of every brush is one undo step: undo brings back the state before the press, redo the state after
// the release; a step whose terrain lost its data does nothing; no step while undo is off.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/LogType.h"
#include "platform/terrain/TreeInstance.h"
#include "terrain/TerrainBrush.h"
#include "terrain/TerrainDataExt.h"
#include "terrain/TerrainDetailsBrush.h"
#include "terrain/TerrainHolesBrush.h"
#include "terrain/TerrainTextureBrush.h"
#include "terrain/TerrainTreesBrush.h"
#include "terrain/tests/BrushFixture.h"

namespace Arbelt::QvTerrain::Tests {
namespace {

using VornEngine::TerrainData;

// One brush kind as a test parameter: make builds a fresh brush for each test, and state flattens
// the edited data to floats so that the same test bodies can compare every kind.
struct StrokeCase {
  const char* name;
  std::function<std::unique_ptr<Brush>()> make;
  // What the brush edits, as numbers.
  std::function<std::vector<float>(const TerrainData&)> state;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const StrokeCase& c, std::ostream* os) { *os << c.name; }

// Heights are samples at the corners of cells, so 33 per side go with the 32 by 32 cells read for
// the holes.
std::vector<float> HeightsOf(const TerrainData& d) { return d.GetHeights(0, 0, 33, 33); }

const StrokeCase kStrokes[] = {
    {"heights", [] { return std::make_unique<TerrainBrush>(); }, HeightsOf},
    {"stamp",
     [] {
       auto stamp = std::make_unique<TerrainStampBrush>();
       stamp->Height = 10;
       return stamp;
     },
     HeightsOf},
    {"holes", [] { return std::make_unique<TerrainHolesBrush>(); },
     [](const TerrainData& d) {
       // Turns each flag into 1 or 0, so true (surface) becomes 1 and a hole becomes 0.
       const std::vector<bool> surface = d.GetHoles(0, 0, 32, 32);
       return std::vector<float>(surface.begin(), surface.end());
     }},
    {"texture",
     [] {
       auto texture = std::make_unique<TerrainTextureBrush>();
       texture->TerrainLayerIndex = 1;
       return texture;
     },
     [](const TerrainData& d) { return d.GetAlphamaps(0, 0, 32, 32); }},
    {"details", [] { return std::make_unique<TerrainDetailsBrush>(); },
     [](const TerrainData& d) {
       // Reads layer 0 alone; the brush is used with its default index, so that is the layer it
       // has to paint.
       const std::vector<int>& densities = d.GetDetailLayer(0);
       return std::vector<float>(densities.begin(), densities.end());
     }},
    {"trees", [] { return std::make_unique<TerrainTreesBrush>(); },
     [](const TerrainData& d) {
       // Positions alone are compared. Added, removed or moved trees show up, but a change of
       // nothing except a tree's size would not.
       std::vector<float> positions;
       for (const VornEngine::TreeInstance& tree : d.TreeInstances()) {
         positions.insert(positions.end(), {tree.position.x, tree.position.y, tree.position.z});
       }
       return positions;
     }},
};

class StrokeUndoTest : public BrushFixture, public ::testing::WithParamInterface<StrokeCase> {
 protected:
  // Paints two dabs inside one BeginPaint and EndPaint pair. Their centres, (10, 10) and (14, 14),
  // lie about 5.7 apart with a radius of 2, so a step that remembered just one dab's area would
  // fail the undo check.
  void Stroke(Brush& brush) {
    brush.Terrain = terrain;
    brush.Texture = opaque;
    brush.Radius = 2;
    brush.BeginPaint();
    brush.Paint({10, 200, 10}, 10, 1);
    brush.Paint({14, 200, 14}, 10, 1);
    brush.EndPaint();
  }
  std::vector<float> State() const { return GetParam().state(*data); }
};

TEST_P(StrokeUndoTest, OneStepUndoesAndRedoesTheWholeStroke) {
  ASSERT_FALSE(Undo().CanUndo());
  const std::vector<float> before = State();
  std::unique_ptr<Brush> brush = GetParam().make();
  Stroke(*brush);
  EXPECT_FALSE(brush->IsPainting);
  const std::vector<float> after = State();
  // If the stroke changed nothing, the undo and redo comparisons would pass without proving
  // anything.
  ASSERT_NE(after, before);

  Undo().Undo();
  EXPECT_EQ(State(), before);
  EXPECT_FALSE(Undo().CanUndo());
  Undo().Redo();
  EXPECT_EQ(State(), after);
  // The collider's copy stays whole, so pointer rays keep hitting where holes were cut.
  const std::vector<bool> colliderSurface = collider->TerrainData()->GetHoles(0, 0, 32, 32);
  EXPECT_EQ(colliderSurface, std::vector<bool>(32 * 32, true));
}

TEST_P(StrokeUndoTest, AStepWhoseTerrainLostItsDataDoesNothingAndCountsAsDone) {
  std::unique_ptr<Brush> brush = GetParam().make();
  Stroke(*brush);
  // The data is taken away after the stroke, so the recorded step meets a terrain without data
  // when it is undone.
  TerrainDataExt::SetTerrainData(*terrain, nullptr);
  Undo().Undo();
  ExpectLog(VornEngine::LogType::Warning, "no terrain data");
  EXPECT_FALSE(Undo().CanUndo());
  // The step still moves to the redo side although it changed nothing, so it cannot block older
  // steps.
  EXPECT_TRUE(Undo().CanRedo());
}

TEST_P(StrokeUndoTest, NoStepWhileUndoIsOff) {
  Undo().SetEnabled(false);
  std::unique_ptr<Brush> brush = GetParam().make();
  Stroke(*brush);
  // Undo is switched on again before the check, so that a false CanUndo reflects an empty history
  // and not the disabled state.
  Undo().SetEnabled(true);
  EXPECT_FALSE(Undo().CanUndo());
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Brushes, StrokeUndoTest, ::testing::ValuesIn(kStrokes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Arbelt::QvTerrain::Tests

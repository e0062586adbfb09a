// The height grid: blocks read and written row by row, heights kept to 0..1, and every bad argument refused with
// the grid left as it was.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/terrain/TerrainData.h"
#include "platform/engine/SceneObject.h"
#include "platform/terrain/TerrainLayer.h"
#include "platform/terrain/TreePrototype.h"
#include "testing/EngineTest.h"

namespace VornEngine {
namespace {

// Drives one terrain data asset through its setters and reads the result back, with no terrain
// object, collider or drawing involved. SetUp makes a fresh asset with 5 x 5 height samples for
// each test, so expected indices and interpolated heights follow from that size. Height, hole and
// detail blocks are passed as a base, a width and a flat list, which leaves the row count to
// follow from the list's length. Order matters in the tests: resolutions come before contents,
// since a new height or splat resolution clears them, and layers or prototypes come before the
// values stored per layer.
class TerrainDataTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    data = DataAsset::Create<TerrainData>();
    data->SetHeightmapResolution(5);
  }
  TerrainData* data = nullptr;
};

// Four values at width 2 make two rows. Sample (2, 1) is entry 0 * 2 + 1 of the block, 0.5, and
// sample (1, 2) is entry 1 * 2 + 0, 0.7. The wider read of row 1 shows that the samples on both
// sides of the block stayed at 0.
TEST_F(TerrainDataTest, BlocksAreWrittenAndReadRowByRowAlongX) {
  //   z = 2: . 0.7 0.8 .
  //   z = 1: . 0.4 0.5 .   (x = 1, 2)
  data->SetHeights(1, 1, 2, {0.4f, 0.5f, 0.7f, 0.8f});
  EXPECT_FLOAT_EQ(data->GetHeight(2, 1), 0.5f);
  EXPECT_FLOAT_EQ(data->GetHeight(1, 2), 0.7f);
  EXPECT_EQ(data->GetHeights(1, 1, 2, 2), (std::vector<float>{0.4f, 0.5f, 0.7f, 0.8f}));
  EXPECT_EQ(data->GetHeights(0, 1, 4, 1), (std::vector<float>{0, 0.4f, 0.5f, 0}));
  data->SetSize({10, 20, 30});
  // GetHeight gives the stored share of 0 to 1, while SampleHeight scales it by the terrain's
  // height: 0.8 * 20 = 16.
  EXPECT_FLOAT_EQ(data->SampleHeight(2, 2), 16);

  data->SetHeights(0, 0, 2, {-1, 2});
  EXPECT_EQ(data->GetHeights(0, 0, 2, 1), (std::vector<float>{0, 1})) << "clamped to 0..1";
  data->SetHeightmapResolution(3);
  EXPECT_EQ(data->GetHeights(0, 0, 3, 3), std::vector<float>(9, 0.0f)) << "a new grid starts flat";
}

TEST_F(TerrainDataTest, BadArgumentsAreRefusedAndChangeNothing) {
  data->SetHeights(0, 0, 5, std::vector<float>(25, 0.5f));
  // The grid holds 0.5 everywhere, a value no case writes, so a partial write or a reset to flat
  // would show in the comparison.
  const std::vector<float> before = data->GetHeights(0, 0, 5, 5);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    std::string what;
    std::function<void()> call;
  };
  // Indices run from 0 to 4 here, so sample 5 is the first one outside and a block of 3 from x = 3
  // ends at 6, past the edge. In the case that is not a number, the bad value follows a good 0.1:
  // checking while copying would already have changed sample (0, 0). In the last case, base plus
  // width exceeds the largest int, so a bounds check must not rely on that sum.
  const std::vector<Case> cases{
      {"resolution 1", [&] { data->SetHeightmapResolution(1); }},
      {"resolution past the largest", [&] { data->SetHeightmapResolution(TerrainData::kMaxResolution + 1); }},
      {"zero width", [&] { data->SetSize({0, 1, 1}); }},
      {"negative height", [&] { data->SetSize({1, -1, 1}); }},
      {"endless length", [&] { data->SetSize({1, 1, std::numeric_limits<float>::infinity()}); }},
      {"a sample outside", [&] { data->GetHeight(5, 0); }},
      {"a block past the edge", [&] { data->GetHeights(3, 0, 3, 1); }},
      {"a negative base", [&] { data->SetHeights(-1, 0, 1, {0.1f}); }},
      {"a block taller than the grid", [&] { data->SetHeights(0, 0, 1, std::vector<float>(6, 0.1f)); }},
      {"part of a row", [&] { data->SetHeights(0, 0, 2, {0.1f, 0.2f, 0.3f}); }},
      {"no width", [&] { data->SetHeights(0, 0, 0, {}); }},
      {"not a number", [&] { data->SetHeights(0, 0, 2, {0.1f, nan}); }},
      {"bases that would overflow", [&] { data->GetHeights(std::numeric_limits<int>::max(), 0, 2, 1); }},
  };
  for (const Case& c : cases) {
    // The check also accepts exceptions derived from ArgumentException, so one table can hold
    // cases that throw different kinds.
    EXPECT_THROW(c.call(), ArgumentException) << c.what;
    EXPECT_EQ(data->GetHeights(0, 0, 5, 5), before) << c.what;
    EXPECT_EQ(data->HeightmapResolution(), 5) << c.what;
  }
}

// A weight's place in a block is (row * width + column) * layers + layer. With two layers, the
// three samples read from x = 0 give six numbers, and sample (1, 0) owns the third and fourth of
// them.
TEST_F(TerrainDataTest, SplatWeightsRunLayerFastestAndDetailLayersFollowTheirPrototypes) {
  TerrainLayer* sand = DataAsset::Create<TerrainLayer>();
  TerrainLayer* grass = DataAsset::Create<TerrainLayer>();
  data->SetAlphamapResolution(16);
  data->SetTerrainLayers({sand, grass});
  // Sample (1, 0) then (2, 0), each with its two weights.
  data->SetAlphamaps(1, 0, 2, 1, {0.25f, 0.75f, 1, 0});
  EXPECT_EQ(data->GetAlphamaps(0, 0, 3, 1), (std::vector<float>{0, 0, 0.25f, 0.75f, 1, 0}));
  // Two samples of two layers need four weights, so three are refused.
  EXPECT_THROW(data->SetAlphamaps(0, 0, 2, 1, {1, 0, 1}), ArgumentException);
  // Columns run from 0 to 15, so a block of 2 from 15 would end at 17 of 16.
  EXPECT_THROW(data->SetAlphamaps(15, 0, 2, 1, {1, 0, 1, 0}), ArgumentOutOfRangeException);
  // Sample (1, 0) lies inside the first refused block, whose last value 1 would have replaced
  // 0.25.
  EXPECT_EQ(data->GetAlphamaps(1, 0, 1, 1), (std::vector<float>{0.25f, 0.75f})) << "a refused block writes nothing";
  // The resolution is the one already set: setting it again clears the weights all the same.
  data->SetAlphamapResolution(16);
  EXPECT_EQ(data->GetAlphamaps(1, 0, 1, 1), (std::vector<float>{0, 0})) << "a new resolution clears the weights";

  // A detail grid of 2 x 2 takes four densities per layer, and the single prototype below makes 0
  // the only valid layer.
  data->SetDetailResolution(2, 8);
  data->SetDetailPrototypes({std::make_shared<DetailPrototype>()});
  data->SetDetailLayer(0, {1, 2, 3, 4});
  EXPECT_EQ(data->GetDetailLayer(0), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_THROW(data->SetDetailLayer(1, {1}), ArgumentException);
  EXPECT_THROW(data->GetDetailLayer(2), ArgumentOutOfRangeException);
  EXPECT_THROW(data->SetDetailResolution(2, 0), ArgumentOutOfRangeException);
  Object::DestroyImmediate(sand);
  Object::DestroyImmediate(grass);
}

// The weights of each layer object follow it to its new place: kept when the array grows or shrinks or is
// reordered, handed to a layer that replaces another in place, zeros for a newcomer.
TEST_F(TerrainDataTest, SplatChannelsFollowTheirLayerObjects) {
  TerrainLayer* a = DataAsset::Create<TerrainLayer>();
  TerrainLayer* b = DataAsset::Create<TerrainLayer>();
  TerrainLayer* c = DataAsset::Create<TerrainLayer>();
  TerrainLayer* d = DataAsset::Create<TerrainLayer>();
  struct Case {
    std::string what;
    std::vector<TerrainLayer*> layers;
    std::vector<float> weights;  // of sample (0, 0)
  };
  // In the fourth case d stands where b stood and b is gone, so d takes over 0.2. In the last case
  // d stands where a stood, but a is still in the array and takes its 0.1 along to the second
  // place, so d starts at 0. After removing the middle, c moves into b's place and still brings
  // its own 0.3.
  const std::vector<Case> cases{
      {"appended", {a, b, c, d}, {0.1f, 0.2f, 0.3f, 0}},
      {"the middle removed", {a, c}, {0.1f, 0.3f}},
      {"reordered", {c, a, b}, {0.3f, 0.1f, 0.2f}},
      {"replaced in place", {a, d, c}, {0.1f, 0.2f, 0.3f}},
      {"replaced and moved", {d, a}, {0, 0.1f}},
  };
  for (const Case& c0 : cases) {
    // Puts the three starting layers back, since the previous case left its own array behind. Only
    // then does a sample take the three weights written next.
    data->SetTerrainLayers({a, b, c});
    data->SetAlphamaps(0, 0, 1, 1, {0.1f, 0.2f, 0.3f});
    data->SetTerrainLayers(c0.layers);
    EXPECT_EQ(data->GetAlphamaps(0, 0, 1, 1), c0.weights) << c0.what;
    // The neighbouring sample was never painted. Changing the number of layers changes how far
    // apart samples lie in the list, and weights moved with the old spacing would spill into it.
    EXPECT_EQ(data->GetAlphamaps(1, 0, 1, 1), std::vector<float>(c0.layers.size(), 0.0f)) << c0.what;
  }
  for (TerrainLayer* layer : {a, b, c, d}) Object::DestroyImmediate(layer);
}

TEST_F(TerrainDataTest, DetailLayersFollowTheirPrototypesAndPrototypesCompareByValue) {
  data->SetDetailResolution(2, 8);
  const auto first = std::make_shared<DetailPrototype>();
  const auto middle = std::make_shared<DetailPrototype>();
  const auto last = std::make_shared<DetailPrototype>();
  data->SetDetailPrototypes({first, middle, last});
  for (int layer = 0; layer < 3; ++layer) data->SetDetailLayer(layer, std::vector<int>(4, layer + 1));
  // All prototypes here have equal fields, so only their identity can tell last from middle. A
  // match by value could give layer 1 the 2 of middle instead of the 3 of last. The new prototype
  // stands where last stood, but last is still present, so layer 2 starts at 0.
  data->SetDetailPrototypes({first, last, std::make_shared<DetailPrototype>()});
  EXPECT_EQ(data->GetDetailLayer(0), std::vector<int>(4, 1));
  EXPECT_EQ(data->GetDetailLayer(1), std::vector<int>(4, 3)) << "the last layer moved with its prototype";
  EXPECT_EQ(data->GetDetailLayer(2), std::vector<int>(4, 0));

  EXPECT_EQ(*first, *middle);
  middle->bendFactor = 0.5f;
  EXPECT_NE(*first, *middle);
  TreePrototype tree;
  TreePrototype other;
  EXPECT_EQ(tree, other);
  // Only the template differs now, so the comparison must take in the reference as well as the
  // numbers.
  other.objectTemplate = SceneObject::Create("Tree");
  EXPECT_NE(tree, other);
}

// Holes and detail densities are blocks like the heights: written and read back at the corner, the middle and the
// far edge of their grids, with every bad block refused and nothing written.
TEST_F(TerrainDataTest, HoleAndDetailBlocksRoundTripAndBadBlocksChangeNothing) {
  // Holes belong to cells, not samples, so 5 samples a side give 4 cells. A flag of true means the
  // cell has its surface and false means a hole.
  EXPECT_EQ(data->HolesResolution(), 4);
  EXPECT_EQ(data->GetHoles(0, 0, 4, 4), std::vector<bool>(16, true)) << "a new terrain has no holes";
  data->SetDetailResolution(6, 8);
  data->SetDetailPrototypes({std::make_shared<DetailPrototype>()});
  // Blocks of 2 x 2 start at cells 0, 1 and 2, the last ending at cell 3, the far edge. The detail
  // blocks start at 0, 2 and 4 and end at 5 in the same way.
  for (const int at : {0, 1, 2}) {
    const std::vector<bool> holes{false, true, true, false};
    data->SetHoles(at, at, 2, holes);
    EXPECT_EQ(data->GetHoles(at, at, 2, 2), holes) << at;
    EXPECT_EQ(data->HasSurface(at, at), false) << at;
    const int detailAt = 2 * at;
    // The layer is the third argument when writing a block but the last one when reading it back.
    data->SetDetailLayer(detailAt, detailAt, 0, 2, {1, 2, 3, 4});
    EXPECT_EQ(data->GetDetailLayer(detailAt, detailAt, 2, 2, 0), (std::vector<int>{1, 2, 3, 4})) << at;
  }
  // The last block started at (4, 4), so its fourth value lies at (5, 5), entry 35 and the last of
  // the 36.
  EXPECT_EQ(data->GetDetailLayer(0)[6 * 5 + 5], 4) << "row by row along x";

  auto* copy = DataAsset::Create<TerrainData>();
  *copy = *data;
  EXPECT_EQ(copy->GetHoles(0, 0, 4, 4), data->GetHoles(0, 0, 4, 4)) << "a copy carries the holes";
  Object::DestroyImmediate(copy);

  const std::vector<bool> holesBefore = data->GetHoles(0, 0, 4, 4);
  const std::vector<int> densitiesBefore = data->GetDetailLayer(0);
  struct Case {
    std::string what;
    std::function<void()> call;
  };
  // The refused values differ from what is stored: the densities use 9, which no earlier block
  // holds, and cell (3, 0) has its surface while the first case would make it a hole. A width of 0
  // is refused since no row count can follow from it.
  const std::vector<Case> cases{
      {"holes past the edge", [&] { data->SetHoles(3, 0, 2, {false, false}); }},
      {"holes below the grid", [&] { data->SetHoles(0, -1, 1, {false}); }},
      {"holes in part of a row", [&] { data->SetHoles(0, 0, 2, {false, false, false}); }},
      {"holes of no width", [&] { data->SetHoles(0, 0, 0, {}); }},
      {"a holes block too tall", [&] { data->SetHoles(0, 0, 1, std::vector<bool>(5, false)); }},
      {"reading holes outside", [&] { data->GetHoles(0, 4, 1, 1); }},
      {"densities past the edge", [&] { data->SetDetailLayer(5, 0, 0, 2, {9, 9}); }},
      {"densities of a missing layer", [&] { data->SetDetailLayer(0, 0, 1, 1, {9}); }},
      {"densities in part of a row", [&] { data->SetDetailLayer(0, 0, 0, 2, {9}); }},
      {"reading densities outside", [&] { data->GetDetailLayer(0, 0, 7, 1, 0); }},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(c.call(), ArgumentException) << c.what;
    EXPECT_EQ(data->GetHoles(0, 0, 4, 4), holesBefore) << c.what;
    EXPECT_EQ(data->GetDetailLayer(0), densitiesBefore) << c.what;
  }

  data->SetHeightmapResolution(3);
  EXPECT_EQ(data->GetHoles(0, 0, 2, 2), std::vector<bool>(4, true)) << "a new grid fills its holes";
}

// A share of 0.375 across 4 cells is 1.5, the middle of cell (1, 1). The mean of its corners is (0
// + 0.4 + 0.2 + 0.6) / 4 = 0.3. The result stays a share of the terrain's height, like the rest of
// the tree's position.
TEST_F(TerrainDataTest, SnappedTreesStandOnTheHeightBetweenTheSamples) {
  //   heights along x at z = 1 and z = 2: 0, 0.4 and 0.2, 0.6 (x = 1, 2)
  data->SetHeights(1, 1, 2, {0, 0.4f, 0.2f, 0.6f});
  TreeInstance tree;
  tree.position = {0.375f, 0.9f, 0.375f};  // halfway between samples 1 and 2 on both axes
  // A share of 1 lands exactly on sample 4, the last one, with no further sample to blend towards,
  // so the lookup must stay inside the grid.
  TreeInstance corner;
  corner.position = {1, 0.9f, 1};
  data->SetTreeInstances({tree, corner}, true);
  EXPECT_FLOAT_EQ(data->TreeInstances()[0].position.y, 0.3f);
  EXPECT_FLOAT_EQ(data->TreeInstances()[1].position.y, 0) << "the far corner";
  // Without snapping, the height given by the caller is kept, even if it is off the ground.
  data->SetTreeInstances({tree}, false);
  EXPECT_FLOAT_EQ(data->TreeInstances()[0].position.y, 0.9f);
  tree.position.x = std::numeric_limits<float>::quiet_NaN();
  EXPECT_THROW(data->SetTreeInstances({tree}, true), ArgumentException);
  EXPECT_EQ(data->TreeInstances().size(), 1u);
}

}  // namespace
}  // namespace VornEngine

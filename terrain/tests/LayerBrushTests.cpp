// The brushes of holes, splat weights, detail densities and trees: what each changes under the shape, their guards
// against repeating a still cursor, and the cell under the cursor that a stroke always changes.

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/LogType.h"
#include "platform/engine/Random.h"
#include "platform/terrain/TreeInstance.h"
#include "terrain/TerrainDetailsBrush.h"
#include "terrain/TerrainHolesBrush.h"
#include "terrain/TerrainTextureBrush.h"
#include "terrain/TerrainTreesBrush.h"
#include "terrain/tests/BrushFixture.h"

namespace Arbelt::QvTerrain::Tests {
namespace {

using VornEngine::TreeInstance;
using VornEngine::Vector3;

class LayerBrushTest : public BrushFixture {
 protected:
  // The cut cells of the holes map as (x, z) pairs.
  std::vector<BrushCell> Cut() const {
    std::vector<BrushCell> cut;
    for (int z = 0; z < kSide - 1; ++z) {
      for (int x = 0; x < kSide - 1; ++x) {
        if (!data->HasSurface(x, z)) cut.push_back({x, z});
      }
    }
    return cut;
  }
  // The shape's alpha at the centre of footprint cell (j, i) of a footprint `span` cells wide.
  float Alpha(const VornEngine::Texture2D* shape, int j, int i, int span) const {
    return shape->GetPixelBilinear(static_cast<float>(j) / (span - 1), static_cast<float>(i) / (span - 1)).a;
  }
  static TreeInstance Tree(float x, float z) {
    TreeInstance tree;
    tree.position = {x / 32, 0, z / 32};
    tree.heightScale = 1;
    return tree;
  }
};

TEST_F(LayerBrushTest, HolesFollowTheOpacityThresholdAndCloseWithANegativeValue) {
  TerrainHolesBrush brush;
  brush.Terrain = terrain;
  brush.Texture = round;
  brush.Radius = 4;
  // Cells [8, 16) on both axes.
  const auto expectCutWhere = [&](auto inside) {
    for (int z = 0; z < kSide - 1; ++z) {
      for (int x = 0; x < kSide - 1; ++x) {
        const bool inFootprint = x >= 8 && x < 16 && z >= 8 && z < 16;
        const bool cut = inFootprint && inside(Alpha(round, x - 8, z - 8, 8));
        EXPECT_EQ(data->HasSurface(x, z), !cut) << x << "," << z;
      }
    }
  };
  brush.Paint({12, 0, 12}, 1, 0.5f);
  expectCutWhere([](float alpha) { return alpha >= 0.5f; });
  EXPECT_FALSE(Cut().empty());

  brush.Paint({12, 0, 12}, -1, 0.5f);
  EXPECT_TRUE(Cut().empty());

  // At opacity 0 the shape still rules: its transparent corners stay.
  brush.Paint({12, 0, 12}, 1, 0);
  expectCutWhere([](float alpha) { return alpha > 0; });
  EXPECT_TRUE(data->HasSurface(8, 8));
}

TEST_F(LayerBrushTest, TextureWeightsMoveToThePaintedLayerAndTheDeficitGoesToLayerZero) {
  data->SetAlphamaps(0, 0, 1, 1, {0.5f, 0.5f, 0});
  data->SetAlphamaps(5, 5, 1, 1, {0.2f, 0.3f, 0.4f});
  TerrainTextureBrush brush;
  brush.Terrain = terrain;
  brush.Texture = opaque;
  brush.Radius = 0.5f;
  brush.TerrainLayerIndex = 2;
  brush.Paint({0.5f, 0, 0.5f}, 0.1f, 1);
  const std::vector<float> expected{0.5f, 0.4f, 0.1f};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(Weights(0, 0)[k], expected[k], 1e-6f);

  // Erasing layer 2: the others gain, and nothing scales the sum back to 1.
  brush.Paint({5.5f, 0, 5.5f}, -0.3f, 1);
  const std::vector<float> erased{0.5f, 0.6f, 0.1f};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(Weights(5, 5)[k], erased[k], 1e-6f);
}

TEST_F(LayerBrushTest, ALayerIndexOutsideTheLayersPaintsNothing) {
  const std::vector<float> before = data->GetAlphamaps(0, 0, kSplat, kSplat);
  TerrainTextureBrush texture;
  texture.Terrain = terrain;
  texture.Texture = opaque;
  texture.TerrainLayerIndex = -1;
  texture.Paint({10, 0, 10}, 1, 1);
  texture.TerrainLayerIndex = 3;
  texture.Paint({10, 0, 10}, 1, 1);
  texture.Paint({10, 0, 10}, 1, 1);
  EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Warning), 1);
  EXPECT_EQ(data->GetAlphamaps(0, 0, kSplat, kSplat), before);

  TerrainDetailsBrush details;
  details.Terrain = terrain;
  details.TerrainDetailIndex = -1;
  details.Paint({10, 0, 10}, 1, 1);
  details.TerrainDetailIndex = 1;
  details.Paint({10, 0, 10}, 1, 1);
  EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Warning), 1);
  EXPECT_EQ(data->GetDetailLayer(0), std::vector<int>(kSplat * kSplat, 0));
}

TEST_F(LayerBrushTest, DetailsSetTheCellsUnderTheShapeOrTheMiddleCell) {
  TerrainDetailsBrush brush;
  brush.Terrain = terrain;
  brush.Radius = 2;
  brush.BeginPaint();
  // No shape: only the middle cell of the block [8, 12) changes.
  brush.Paint({10, 0, 10}, 1, 1);
  EXPECT_EQ(Density(10, 10), 1);
  EXPECT_EQ(data->GetDetailLayer(8, 8, 4, 4, 0), [] {
    std::vector<int> one(16, 0);
    one[2 * 4 + 2] = 1;
    return one;
  }());
  brush.Texture = opaque;
  brush.Paint({20, 0, 20}, 1, 1);
  EXPECT_EQ(data->GetDetailLayer(18, 18, 4, 4, 0), std::vector<int>(16, 1));
  brush.Paint({20, 0, 20}, -1, 1);
  EXPECT_EQ(data->GetDetailLayer(18, 18, 4, 4, 0), std::vector<int>(16, 0));
  brush.EndPaint();
}

TEST_F(LayerBrushTest, DetailsRepaintTheFirstFootprintOnlyAfterAPause) {
  TerrainDetailsBrush brush;
  brush.Terrain = terrain;
  brush.Radius = 2;
  brush.BeginPaint();
  brush.Paint({10, 0, 10}, 1, 1);
  data->SetDetailLayer(10, 10, 0, 1, {0});
  brush.Paint({10, 0, 10}, 1, 1);
  EXPECT_EQ(Density(10, 10), 0);
  // A negative value is never held back, and neither is another footprint.
  brush.Paint({10, 0, 10}, -1, 1);
  brush.Paint({20, 0, 20}, 1, 1);
  EXPECT_EQ(Density(20, 20), 1);
  Tick(0.31f);
  brush.Paint({10, 0, 10}, 1, 1);
  EXPECT_EQ(Density(10, 10), 1);
  brush.EndPaint();
}

TEST_F(LayerBrushTest, TreesAreAddedAtTheCursorOncePerStillClickAndRemovedByTheirCell) {
  TerrainTreesBrush brush;
  brush.Terrain = terrain;
  brush.MinHeight = 2;
  brush.MaxHeight = 3;
  brush.BeginPaint();
  brush.Paint({7.2f, 200, 9.6f}, 1, 1);
  brush.Paint({7.2f, 200, 9.6f}, 1, 1);
  ASSERT_EQ(data->TreeInstances().size(), 1u);
  const TreeInstance& tree = data->TreeInstances()[0];
  EXPECT_FLOAT_EQ(tree.position.x, 7.2f / 32);
  EXPECT_FLOAT_EQ(tree.position.z, 9.6f / 32);
  EXPECT_GE(tree.heightScale, 2);
  EXPECT_LE(tree.heightScale, 3);
  EXPECT_EQ(tree.widthScale, tree.heightScale);
  EXPECT_EQ(tree.color, VornEngine::Color32(255, 255, 255, 255));
  brush.EndPaint();

  // Two trees that share the cell (20, 20), and a tree at (7.5, 9.5), which rounds to the cursor's cell.
  data->SetTreeInstances({data->TreeInstances()[0], Tree(20.2f, 20.1f), Tree(19.8f, 19.9f), Tree(7.4f, 9.5f)});
  brush.BeginPaint();
  brush.Paint({6.8f, 200, 10.4f}, -1, 1);
  brush.EndPaint();
  const std::vector<TreeInstance> left = data->TreeInstances();
  ASSERT_EQ(left.size(), 3u);
  EXPECT_FLOAT_EQ(left[0].position.x, 20.2f / 32);
  EXPECT_FLOAT_EQ(left[1].position.x, 19.8f / 32);
  EXPECT_FLOAT_EQ(left[2].position.x, 7.4f / 32);
}

TEST_F(LayerBrushTest, TreesFillTheOpaqueShapeOneACell) {
  data->SetTreeInstances({Tree(20, 20)});
  TerrainTreesBrush brush;
  brush.Terrain = terrain;
  brush.Texture = opaque;
  brush.Radius = 2;
  brush.BeginPaint();
  for (int frame = 0; frame < 400; ++frame) {
    Tick();
    brush.Paint({20, 200, 20}, 1, 1);
  }
  brush.EndPaint();
  // The footprint [18, 22) walked from -2 to +1 around the cursor: 16 cells, the existing tree in one of them.
  EXPECT_EQ(data->TreeInstances().size(), 16u);
}

}  // namespace
}  // namespace Arbelt::QvTerrain::Tests

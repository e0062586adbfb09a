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
#include "platform/terrain/TerrainLayer.h"
#include "testing/EngineTest.h"

namespace VornEngine {
namespace {

class TerrainDataTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    data = DataAsset::Create<TerrainData>();
    data->SetHeightmapResolution(5);
  }
  TerrainData* data = nullptr;
};

TEST_F(TerrainDataTest, BlocksAreWrittenAndReadRowByRowAlongX) {
  //   z = 2: . 0.7 0.8 .
  //   z = 1: . 0.4 0.5 .   (x = 1, 2)
  data->SetHeights(1, 1, 2, {0.4f, 0.5f, 0.7f, 0.8f});
  EXPECT_FLOAT_EQ(data->GetHeight(2, 1), 0.5f);
  EXPECT_FLOAT_EQ(data->GetHeight(1, 2), 0.7f);
  EXPECT_EQ(data->GetHeights(1, 1, 2, 2), (std::vector<float>{0.4f, 0.5f, 0.7f, 0.8f}));
  EXPECT_EQ(data->GetHeights(0, 1, 4, 1), (std::vector<float>{0, 0.4f, 0.5f, 0}));
  data->SetSize({10, 20, 30});
  EXPECT_FLOAT_EQ(data->SampleHeight(2, 2), 16);

  data->SetHeights(0, 0, 2, {-1, 2});
  EXPECT_EQ(data->GetHeights(0, 0, 2, 1), (std::vector<float>{0, 1})) << "clamped to 0..1";
  data->SetHeightmapResolution(3);
  EXPECT_EQ(data->GetHeights(0, 0, 3, 3), std::vector<float>(9, 0.0f)) << "a new grid starts flat";
}

TEST_F(TerrainDataTest, BadArgumentsAreRefusedAndChangeNothing) {
  data->SetHeights(0, 0, 5, std::vector<float>(25, 0.5f));
  const std::vector<float> before = data->GetHeights(0, 0, 5, 5);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    std::string what;
    std::function<void()> call;
  };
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
    EXPECT_THROW(c.call(), ArgumentException) << c.what;
    EXPECT_EQ(data->GetHeights(0, 0, 5, 5), before) << c.what;
    EXPECT_EQ(data->HeightmapResolution(), 5) << c.what;
  }
}

TEST_F(TerrainDataTest, SplatWeightsRunLayerFastestAndDetailLayersFollowTheirPrototypes) {
  TerrainLayer* sand = DataAsset::Create<TerrainLayer>();
  TerrainLayer* grass = DataAsset::Create<TerrainLayer>();
  data->SetAlphamapResolution(16);
  data->SetTerrainLayers({sand, grass});
  // Sample (1, 0) then (2, 0), each with its two weights.
  data->SetAlphamaps(1, 0, 2, 1, {0.25f, 0.75f, 1, 0});
  EXPECT_EQ(data->GetAlphamaps(0, 0, 3, 1), (std::vector<float>{0, 0, 0.25f, 0.75f, 1, 0}));
  EXPECT_THROW(data->SetAlphamaps(0, 0, 2, 1, {1, 0, 1}), ArgumentException);
  EXPECT_THROW(data->SetAlphamaps(15, 0, 2, 1, {1, 0, 1, 0}), ArgumentOutOfRangeException);
  EXPECT_EQ(data->GetAlphamaps(1, 0, 1, 1), (std::vector<float>{0.25f, 0.75f})) << "a refused block writes nothing";
  data->SetTerrainLayers({sand});
  EXPECT_EQ(data->GetAlphamaps(1, 0, 1, 1), (std::vector<float>{0})) << "a new layer count clears the weights";

  data->SetDetailResolution(2, 8);
  data->SetDetailPrototypes({std::make_shared<DetailPrototype>()});
  data->SetDetailLayer(0, {1, 2, 3, 4});
  data->SetDetailPrototypes({data->DetailPrototypes()[0], std::make_shared<DetailPrototype>()});
  EXPECT_EQ(data->GetDetailLayer(0), (std::vector<int>{1, 2, 3, 4})) << "a kept prototype keeps its layer";
  EXPECT_EQ(data->GetDetailLayer(1), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_THROW(data->SetDetailLayer(1, {1}), ArgumentException);
  EXPECT_THROW(data->GetDetailLayer(2), ArgumentOutOfRangeException);
  EXPECT_THROW(data->SetDetailResolution(2, 0), ArgumentOutOfRangeException);
  Object::DestroyImmediate(sand);
  Object::DestroyImmediate(grass);
}

}  // namespace
}  // namespace VornEngine

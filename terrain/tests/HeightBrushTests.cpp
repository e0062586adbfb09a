// The height brushes and the footprint every brush shares: the blend rules, where the footprint falls (clipped at
// the grid's edges with the shape kept in place, one cell wide), smoothing that never overshoots, and the stamp.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/LogType.h"
#include "terrain/TerrainBrush.h"
#include "terrain/tests/BrushFixture.h"

namespace Arbelt::QvTerrain::Tests {
namespace {

using Blend = Brush::BlendFunction;
using VornEngine::Vector3;

class HeightBrushTest : public BrushFixture {};

struct BlendCase {
  const char* name;
  Blend blend;
  float height;
  // The projector's value: 1000 is a whole normalised height on this 100-unit-high terrain.
  float value;
  float min, max;
  float expected;
};

TEST_F(HeightBrushTest, EachBlendMovesTheHeightsUnderTheShapeByItsRule) {
  const BlendCase cases[] = {
      {"set", Blend::Set, 0.2f, 300, 0, 100, 0.3f},
      {"add ten units a second", Blend::Add, 0.2f, 100, 0, 100, 0.3f},
      {"add negative", Blend::Add, 0.2f, -100, 0, 100, 0.1f},
      {"clamp climbs towards the target", Blend::Clamp, 0.2f, 50, 0, 30, 0.25f},
      {"clamp stops at the target", Blend::Clamp, 0.28f, 50, 0, 30, 0.3f},
      {"clamp sinks towards the target", Blend::Clamp, 0.5f, 50, 0, 30, 0.45f},
      {"clamp sinks onto the target", Blend::Clamp, 0.32f, 50, 0, 30, 0.3f},
      {"clamp never goes below min", Blend::Clamp, 0.1f, -50, 20, 30, 0.2f},
      {"an unknown blend keeps the last rule", static_cast<Blend>(7), 0.2f, 100, 0, 100, 0.3f},
  };
  for (const BlendCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(c.height);
    TerrainBrush brush;
    brush.Terrain = terrain;
    brush.Texture = opaque;
    brush.Radius = 2;
    brush.SetBlend(c.blend);
    brush.Min = c.min;
    brush.Max = c.max;
    brush.Paint({10, 0, 10}, c.value, 1);
    EXPECT_NEAR(Height(10, 10), c.expected, 1e-5f);
    // The footprint is the cells [8, 12) on both axes.
    EXPECT_NE(Height(8, 11), c.height);
    EXPECT_EQ(Height(12, 10), c.height);
    EXPECT_EQ(Height(10, 7), c.height);
  }
}

TEST_F(HeightBrushTest, SetHeightReachesTheTargetFromBothSidesAndStays) {
  data->SetHeights(0, 0, 2, std::vector<float>{0.1f, 0.6f});
  TerrainBrush brush;
  brush.Terrain = terrain;
  brush.Texture = opaque;
  brush.SetBlend(Blend::Clamp);
  brush.Max = 30;
  for (int frame = 0; frame < 200; ++frame) brush.Paint({1, 0, 0}, 100.0f / 30, 1);
  EXPECT_FLOAT_EQ(Height(0, 0), 0.3f);
  EXPECT_FLOAT_EQ(Height(1, 0), 0.3f);
}

TEST_F(HeightBrushTest, RefusedNegativeValuesAndAMissingTerrainChangeNothing) {
  TerrainBrush brush;
  brush.Texture = opaque;
  brush.Paint({10, 0, 10}, 100, 1);
  ExpectLog(VornEngine::LogType::Warning, "Terrain is null");

  brush.Terrain = terrain;
  brush.AllowNegativeValue = false;
  brush.Paint({10, 0, 10}, -100, 1);
  EXPECT_EQ(Heights(), std::vector<float>(kSide * kSide, 0));
  brush.InvertValue = true;
  brush.Paint({10, 0, 10}, 100, 1);
  Fill(0.5f);
  brush.Paint({10, 0, 10}, 100, 1);
  EXPECT_NEAR(Height(10, 10), 0.4f, 1e-6f);
}

TEST_F(HeightBrushTest, AShapeThatCannotBeReadOrIsGonePaintsNothing) {
  VornEngine::Texture2D* locked = Shape(4, [](float, float) { return 1.0f; });
  locked->Apply(false, true);
  TerrainBrush brush;
  brush.Terrain = terrain;
  brush.Texture = locked;
  brush.Paint({10, 0, 10}, 100, 1);
  brush.Paint({10, 0, 10}, 100, 1);
  EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Warning), 1);
  brush.Texture = opaque;
  VornEngine::Object::DestroyImmediate(opaque);
  brush.Paint({10, 0, 10}, 100, 1);
  EXPECT_EQ(Heights(), std::vector<float>(kSide * kSide, 0));
}

// The shape's coordinates run across the whole footprint, so the part inside the grid is shaded as the same part
// of a footprint lying wholly inside.
TEST_F(HeightBrushTest, AFootprintCutByTheEdgeKeepsItsShapeInPlace) {
  struct EdgeCase {
    const char* name;
    Vector3 cut;         // where the cut footprint is painted
    int dx, dz;          // cell (x, z) of the cut stroke matches cell (x + dx, z + dz) of the whole one
    int x0, z0, x1, z1;  // the cells of the cut stroke inside the grid
  };
  const EdgeCase cases[] = {
      {"half outside at x 0", {0, 0, 16}, 16, 0, 0, 12, 3, 19},
      {"past the far corner", {32.5f, 0, 31.5f}, -16, -15, 28, 27, 32, 32},
      {"at the near edge on a cell corner", {3, 0, 16}, 13, 0, 0, 12, 6, 19},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto strokeAt = [&](const Vector3& p) {
      Fill(0);
      TerrainBrush brush;
      brush.Terrain = terrain;
      brush.Texture = round;
      brush.Radius = 4;
      brush.Paint(p, 1000, 1);
      return Heights();
    };
    const std::vector<float> cut = strokeAt(c.cut);
    const std::vector<float> whole = strokeAt({c.cut.x + c.dx, 0, c.cut.z + c.dz});
    int changed = 0;
    for (int z = 0; z < kSide; ++z) {
      for (int x = 0; x < kSide; ++x) {
        const float h = cut[z * kSide + x];
        const bool inside = x >= c.x0 && x <= c.x1 && z >= c.z0 && z <= c.z1;
        if (!inside) {
          EXPECT_EQ(h, 0) << x << "," << z;
          continue;
        }
        EXPECT_FLOAT_EQ(h, whole[(z + c.dz) * kSide + x + c.dx]) << x << "," << z;
        changed += h > 0;
      }
    }
    EXPECT_GT(changed, 0);
  }
}

TEST_F(HeightBrushTest, AFootprintOneCellWidePaintsWithTheShapesMiddle) {
  TerrainBrush brush;
  brush.Terrain = terrain;
  brush.Texture = round;
  brush.Radius = 0.25f;
  brush.Paint({10.5f, 0, 10.5f}, 100, 1);
  EXPECT_NEAR(Height(10, 10), 0.1f * round->GetPixelBilinear(0.5f, 0.5f).a, 1e-6f);
  EXPECT_EQ(Height(11, 10), 0);
  EXPECT_EQ(Height(10, 11), 0);
}

class SmoothBrushTest : public BrushFixture {
 protected:
  // A spike of 1 at (10, 10) smoothed by one frame over the cells [8, 13) on both axes.
  void SmoothSpike(float value) {
    data->SetHeights(10, 10, 1, std::vector<float>{1});
    TerrainBrush brush;
    brush.Terrain = terrain;
    brush.Texture = opaque;
    brush.Radius = 2.5f;
    brush.SetBlend(Blend::Smooth);
    brush.Paint({10.5f, 0, 10.5f}, value, 1);
  }
  // The spike's neighbours when it was visited: above and left already smoothed, below and right still flat.
  float MeanAtVisit() const { return (Height(10, 9) + Height(9, 10)) / 4; }
};

TEST_F(SmoothBrushTest, ASpikeMovesTowardsItsNeighboursByTheRate) {
  // The projector's value 10 is 0.01 in heights of this 100-unit-high terrain.
  SmoothSpike(10);
  const float step = 0.01f * 26;
  EXPECT_NEAR(Height(10, 10), 1 + step * (MeanAtVisit() - 1), 1e-6f);
  EXPECT_GT(Height(10, 9), 0);
  EXPECT_GT(Height(9, 10), 0);
  EXPECT_EQ(Height(7, 10), 0);
}

TEST_F(SmoothBrushTest, ALongFrameLandsOnTheMeanWithoutOvershooting) {
  // A frame of a whole second: a step of 2.6 times the distance to the mean would throw every cell far past it.
  SmoothSpike(100);
  EXPECT_NEAR(Height(10, 10), MeanAtVisit(), 1e-6f);
  for (float h : Heights()) EXPECT_LE(h, 0.25f + 1e-6f);
  EXPECT_NEAR(Height(10, 9), 0.25f, 1e-6f);
}

TEST_F(HeightBrushTest, TheStampChangesTheTerrainOncePerPress) {
  TerrainStampBrush stamp;
  stamp.Terrain = terrain;
  stamp.Texture = opaque;
  stamp.Radius = 1;
  stamp.Height = 20;
  stamp.BeginPaint();
  stamp.Paint({5, 0, 5}, 1.6f, 0.5f);
  stamp.Paint({5, 0, 5}, 1.6f, 0.5f);
  stamp.Paint({20, 0, 20}, 1.6f, 0.5f);
  stamp.EndPaint();
  EXPECT_NEAR(Height(5, 5), 0.1f, 1e-6f);
  EXPECT_EQ(Height(20, 20), 0);

  stamp.BeginPaint();
  stamp.Paint({5, 0, 5}, -1.6f, 1);
  stamp.EndPaint();
  EXPECT_NEAR(Height(5, 5), 0, 1e-6f);
}

}  // namespace
}  // namespace Arbelt::QvTerrain::Tests

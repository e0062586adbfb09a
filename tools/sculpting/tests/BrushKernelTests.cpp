/*
 * Checks the brush maths on two levels: single vertices sent through CX_ProcessVertex, then whole
 * passes over a small model state. Both start from the snapshot that Brush fills, and the tests
 * change just the fields they are about. For passes, Over adds a model with working data and a
 * stored copy of it, and the results are read back from the working vertices. The expected numbers
 * follow by hand from the strength G, intensity times pressure.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "tools/sculpting/BrushPass.h"
#include "tools/sculpting/Math3D.h"

namespace Carvix {
namespace {

using VornEngine::Vector3;

// A brush at the origin of radius 0.5 with intensity 0.4 × pressure 0.5 (G = 0.2) over a model at the origin.
BrushSnapshot Brush(BrushState state) {
  BrushSnapshot s;
  s.brushState = state;
  s.radius = 0.5f;
  s.intensity = 0.4f;
  s.pressure = 0.5f;
  // The normal points along -z, so a surface-normal Raise makes z smaller and a Lower makes it
  // larger.
  s.normalVector = {0, 0, -1};
  s.modelTransformData = {{0, 0, 0}, VornEngine::Quaternion::identity, Vector3::one};
  return s;
}

void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what) {
  // The tolerance is absolute, well below the smallest move expected in the table (0.0025), so a
  // vertex that wrongly stayed put still fails.
  EXPECT_NEAR(a.x, b.x, 1e-6f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-6f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-6f) << what;
}

TEST(BrushKernelTest, KernelsByStateRadiusCurveAndDirection) {
  struct Case {
    std::string name;
    BrushState state;
    RadiusType radiusType;
    SculptType sculptType;
    Vector3 v;
    Vector3 o;
    Vector3 expected;
  };
  const Vector3 zero;
  // The moves are the curve's value times G times the direction. At the centre that is 0.025 × 0.2
  // = 0.005, and with the linear curve 0.05 × 0.2 = 0.01. At x = 0.25 the exponential curve gives
  // 0.25 × 0.05 = 0.0125, so the vertex moves by 0.0025 to 0.2525.
  const std::vector<Case> cases{
      // Expontential: (r - d) × 0.05, so 0.025 at the centre and 0 on the radius; Linear: 0.05 everywhere.
      {"raise at the centre", BrushState::Raise, RadiusType::Expontential, SculptType::SurfaceNormal, zero, zero, {0, 0, -0.005f}},
      {"raise on the radius", BrushState::Raise, RadiusType::Expontential, SculptType::SurfaceNormal, {0.5f, 0, 0}, zero, {0.5f, 0, 0}},
      {"linear raise at the centre", BrushState::Raise, RadiusType::Linear, SculptType::SurfaceNormal, zero, zero, {0, 0, -0.01f}},
      {"linear raise on the radius", BrushState::Raise, RadiusType::Linear, SculptType::SurfaceNormal, {0.5f, 0, 0}, zero, {0.5f, 0, -0.01f}},
      {"lower at the centre", BrushState::Lower, RadiusType::Expontential, SculptType::SurfaceNormal, zero, zero, {0, 0, 0.005f}},
      {"linear lower on the radius", BrushState::Lower, RadiusType::Linear, SculptType::SurfaceNormal, {0.5f, 0, 0}, zero, {0.5f, 0, 0.01f}},
      {"along the vertex normal", BrushState::Raise, RadiusType::Expontential, SculptType::VertexNormal, zero, zero, {0, 0.005f, 0}},
      {"along the vertex direction", BrushState::Raise, RadiusType::Expontential, SculptType::VertexDirection, {0.25f, 0, 0}, zero, {0.2525f, 0, 0}},
      {"along a custom direction, not normalised", BrushState::Raise, RadiusType::Expontential, SculptType::CustomDirection, zero, zero, {0, 0.01f, 0}},
      {"along an object's forward", BrushState::Raise, RadiusType::Expontential, SculptType::CustomObjectForwardDirection, zero, zero, {0.005f, 0, 0}},
      {"revert by c(G)", BrushState::Revert, RadiusType::Expontential, SculptType::SurfaceNormal, zero, {0, 1, 0}, {0, 0.2f, 0}},
      {"grab follows the drag", BrushState::Grab, RadiusType::Expontential, SculptType::SurfaceNormal, zero, zero, {0.005f, 0, 0}},
      {"none", BrushState::None, RadiusType::Linear, SculptType::SurfaceNormal, {0.1f, 0, 0}, zero, {0.1f, 0, 0}},
      {"smooth moves nothing per vertex", BrushState::Smooth, RadiusType::Linear, SculptType::SurfaceNormal, {0.1f, 0, 0}, zero, {0.1f, 0, 0}},
  };
  for (const Case& c : cases) {
    BrushSnapshot s = Brush(c.state);
    s.radiusType = c.radiusType;
    s.sculptType = c.sculptType;
    // The directions are set in all cases, so a kernel that reads the wrong one moves along the
    // wrong axis or by the wrong amount. This one has length 2 on purpose of the case that uses
    // it: 0.005 × 2 = 0.01, where a normalised direction would give 0.005.
    s.customDir = {0, 2, 0};
    s.customDirObjVec = {1, 0, 0};
    s.grabDirection = {64.42f, 0, 0};
    ExpectNear(BrushPass::CX_ProcessVertex(s, c.v, c.o, {0, 1, 0}, {}), c.expected, c.name);
  }
}

TEST(BrushKernelTest, RevertClampsItsStrength) {
  for (float intensity : {2.0f, 0.0f, -1.0f}) {
    BrushSnapshot s = Brush(BrushState::Revert);
    s.intensity = intensity;
    s.pressure = 1.0f;
    const Vector3 r = BrushPass::CX_ProcessVertex(s, {0, 0, 0}, {0, 1, 0}, {}, {});
    // Intensity 2 counts as 1 and lands exactly on the original position instead of overshooting
    // to y = 2; 0 and -1 both count as 0 and leave the vertex where it is.
    EXPECT_EQ(r, intensity >= 1.0f ? Vector3(0, 1, 0) : Vector3(0, 0, 0)) << intensity;
  }
}

TEST(BrushKernelTest, SetHeightDrivesTowardsTheModelHeightPlusTheTarget) {
  BrushSnapshot s = Brush(BrushState::SetHeight);
  s.modelTransformData.pos = {0, 2, 0};
  s.targetHeight = 1.0f;
  s.intensity = 1.0f;
  s.pressure = 1.0f;
  // World (0.1, 2, 0) goes to height 3, x and z kept; back in model space that is (0.1, 1, 0).
  ExpectNear(BrushPass::CX_ProcessVertex(s, {0.1f, 0, 0}, {}, {}, {}), {0.1f, 1, 0}, "set height");
}

TEST(BrushKernelTest, TheDistanceLimitComparesWithItsAbsoluteValue) {
  struct Case {
    bool on;
    float units;
    bool moves;
  };
  // The move is 0.05 × 0.2 × 60 = 0.6. A limit of 0.5 or -0.5 is below it and stops the vertex
  // altogether rather than shortening the move; 0.7 lets it through, and a limit that is switched
  // off is ignored.
  for (const Case& c : {Case{false, 0.5f, true}, Case{true, 0.5f, false}, Case{true, -0.5f, false}, Case{true, 0.7f, true}}) {
    BrushSnapshot s = Brush(BrushState::Raise);
    s.radiusType = RadiusType::Linear;
    s.sculptType = SculptType::CustomDirection;
    s.customDir = {0, 60, 0};  // a move of 0.6
    s.distanceLimit = c.on;
    s.distanceLimitUnits = c.units;
    const Vector3 r = BrushPass::CX_ProcessVertex(s, {}, {}, {}, {});
    EXPECT_EQ(r.y != 0.0f, c.moves) << c.on << " " << c.units;
  }
}

TEST(BrushKernelTest, NoiseMovesOnlyItsAxesWithinItsBound) {
  Math3D::Seed(7);
  BrushSnapshot s = Brush(BrushState::Noise);
  s.noiseDirections = NoiseDirections::Y;
  // One draw may happen to be zero, so the moves are collected over all rounds. Without this flag
  // a kernel that never moves anything would pass the bound checks below.
  bool moved = false;
  for (int i = 0; i < 200; ++i) {
    const Vector3 r = BrushPass::CX_ProcessVertex(s, {}, {}, {0, 1, 0}, {});
    EXPECT_EQ(r.x, 0.0f);
    EXPECT_EQ(r.z, 0.0f);
    // The bound is 0.01 × G, here 0.002 to either side.
    EXPECT_LE(std::fabs(r.y), 0.01f * 0.2f);
    moved = moved || r.y != 0.0f;
  }
  EXPECT_TRUE(moved);
}

TEST(BrushKernelTest, ANonFiniteResultLeavesTheVertexInPlace) {
  BrushSnapshot s = Brush(BrushState::Raise);
  s.sculptType = SculptType::CustomDirection;
  // Just the y part is not a number, yet the whole move is dropped, so x and z keep their values
  // too.
  s.customDir = {0, std::nanf(""), 0};
  EXPECT_EQ(BrushPass::CX_ProcessVertex(s, {0.1f, 0, 0}, {}, {}, {}), Vector3(0.1f, 0, 0));
}

// ---- Passes over a model's state ----

class BrushPassTest : public ::testing::Test {
 protected:
  BrushSnapshot Over(BrushState state, std::vector<Vector3> vertices, std::vector<int> triangles = {}) {
    BrushSnapshot s = Brush(state);
    s.model = std::make_shared<SculptState>();
    s.model->working = std::make_unique<ModelData>();
    // The count is read here, before the next line moves the vertices away; in the other order
    // there would be no normals.
    s.model->working->m_normals.assign(vertices.size(), Vector3(0, 1, 0));
    s.model->working->m_vertices = std::move(vertices);
    s.model->working->m_triangles = std::move(triangles);
    // Copied last, so the stored data equals the working data at the start of a pass.
    s.model->stored = ModelData::Copy(*s.model->working);
    return s;
  }
  static const std::vector<Vector3>& Vertices(const BrushSnapshot& s) { return s.model->working->m_vertices; }
};

TEST_F(BrushPassTest, OnlyVerticesWithinTheRadiusMove) {
  BrushSnapshot s = Over(BrushState::Raise, {{0, 0, 0}, {0.5f, 0, 0}, {0.5001f, 0, 0}});
  // The linear curve is needed here: the exponential one is 0 on the radius, so vertex 1 would
  // stay put even though it counts as inside.
  s.radiusType = RadiusType::Linear;
  BrushPass::CX_ProcessVertices(s, false);
  EXPECT_NE(Vertices(s)[0], Vector3(0, 0, 0));
  EXPECT_NE(Vertices(s)[1], Vector3(0.5f, 0, 0));
  EXPECT_EQ(Vertices(s)[2], Vector3(0.5001f, 0, 0));
}

TEST_F(BrushPassTest, StylizeSeesTheVerticesThisPassMovedAlready) {
  // 0 moves halfway to 1 (to 0.5); then 1's nearest is the moved 0 (0.5 away, as far as 2 but earlier), not 2.
  BrushSnapshot s = Over(BrushState::Stylize, {{0, 0, 0}, {1, 0, 0}, {1.5f, 0, 0}});
  // The large radius keeps all three vertices in reach, and the strength of 0.5 × 1 makes a move
  // cover half the way.
  s.radius = 10.0f;
  s.intensity = 0.5f;
  s.pressure = 1.0f;
  BrushPass::CX_ProcessVertices(s, false);
  EXPECT_EQ(Vertices(s)[0], Vector3(0.5f, 0, 0));
  // Halfway from 1 to the moved vertex at 0.5. Had the pass read the positions from before it
  // began, vertex 2 would be nearest and the result would be 1.25.
  EXPECT_EQ(Vertices(s)[1], Vector3(0.75f, 0, 0));
}

TEST_F(BrushPassTest, NoneAndASamplelessStampChangeNothing) {
  BrushSnapshot none = Over(BrushState::None, {{0, 0, 0}, {0.1f, 0, 0}});
  BrushPass::CX_ProcessVertices(none, false);
  EXPECT_EQ(Vertices(none), (std::vector<Vector3>{{0, 0, 0}, {0.1f, 0, 0}}));

  // The first round has no brush and no sample list, the second a brush whose list is empty; both
  // must end the pass early.
  for (bool withBrush : {false, true}) {
    BrushSnapshot stamp = Over(BrushState::Heightmap, {{0, 0, 0}, {0.1f, 0, 0}});
    // Pairs whose copy would move vertex 1: a stamp without samples ends before the seam copy.
    stamp.model->working->m_seams = std::vector<SeamPair>{{0, 1}};
    stamp.hasHeightmapBrush = withBrush;
    stamp.heightmapSamples = withBrush ? std::make_shared<const std::vector<HeightmapPixelData>>() : nullptr;
    BrushPass::CX_ProcessVertices(stamp, false);
    EXPECT_EQ(Vertices(stamp)[1], Vector3(0.1f, 0, 0)) << withBrush;
  }
}

TEST_F(BrushPassTest, SeamCopySkipsPairsPastTheArray) {
  BrushSnapshot s = Over(BrushState::None, {{0, 0, 0}, {0.1f, 0, 0}});
  // The first index of a pair is the source and the second the target. With two vertices, {0, 5}
  // has its target past the end and {7, 0} its source; both are skipped while {0, 1} is still
  // copied, even though the brush state is None.
  s.model->working->m_seams = std::vector<SeamPair>{{0, 1}, {0, 5}, {7, 0}};
  BrushPass::CX_ProcessVertices(s, false);
  EXPECT_EQ(Vertices(s)[1], Vector3(0, 0, 0));
  s.autoCloseSeams = false;
  // Pulled apart again, so a copy made in spite of the switched-off flag would show as a return to
  // 0.
  s.model->working->m_vertices[1] = {0.2f, 0, 0};
  BrushPass::CX_ProcessVertices(s, false);
  EXPECT_EQ(Vertices(s)[1], Vector3(0.2f, 0, 0));
}

TEST_F(BrushPassTest, ADeadStateOrAnEndedStrokeRunsNoPass) {
  BrushSnapshot s = Over(BrushState::Raise, {{0, 0, 0}});
  auto flag = std::make_shared<std::atomic<bool>>(false);
  s.keepRefreshing = flag;
  BrushPass::CX_ProcessVertices(s, true);
  EXPECT_EQ(Vertices(s)[0], Vector3(0, 0, 0));
  // The stroke is running again, so now the dead state alone has to stop the pass.
  flag->store(true);
  s.model->live = false;
  BrushPass::CX_ProcessVertices(s, true);
  EXPECT_EQ(Vertices(s)[0], Vector3(0, 0, 0));
}

TEST_F(BrushPassTest, ANonFiniteFilterResultIsDroppedWhole) {
  // A triangle with an infinite corner makes the Laplacian average infinite.
  BrushSnapshot s = Over(BrushState::Smooth, {{0, 0, 0}, {0.1f, 0, 0}, {INFINITY, 0, 0}}, {0, 1, 2});
  s.radius = 0.5f;
  // Vertices 0 and 1 lie within the radius and would take the filter's result; both must keep
  // their positions, not just those whose own average is infinite.
  BrushPass::CX_ProcessVertices(s, false);
  EXPECT_EQ(Vertices(s)[0], Vector3(0, 0, 0));
  EXPECT_EQ(Vertices(s)[1], Vector3(0.1f, 0, 0));
}

}  // namespace
}  // namespace Carvix

/*
 * Reads back the meshes a curve's renderer builds: the sampled line, the side markers and the
 * control point dots. A test makes a curve, changes the renderer's or the curve's fields, and only
 * then shows it, so that the first build uses those values. Later edits go through the curve, and
 * the renderer's meshes are checked for what changed. Mesh version counters tell a rewrite of
 * positions from a full rebuild.
 */
#include <gtest/gtest.h>

#include "platform/engine/Color.h"
#include "platform/graphics/MeshTopology.h"
#include "tools/deformer/SplineRenderer.h"
#include "tools/deformer/tests/SplineTest.h"

namespace Arbelt::Spline3::Tests {
namespace {

using VornEngine::Color;
using VornEngine::Mesh;

class SplineRendererTest : public SplineTest {
 protected:
  // A curve whose renderer is shown and has had its first frame.
  SplineRenderer* Shown(CatmullRomSpline* spline) {
    SplineRenderer* renderer = spline->Renderer();
    renderer->SetEnabled(true);
    Tick();
    return renderer;
  }
};

TEST_F(SplineRendererTest, TheLineSamplesEachSegmentAndClosesALoop) {
  struct Case {
    bool looping;
    float step;
    int vertices;
    int pairs;
  };
  // The default curve has one segment when open and four when looping. A step of 0.05 gives 21
  // samples a segment, so the loop has 4 * 21 = 84. Steps of 0 and 0.00001 both end at 10,000
  // intervals, 0.4 gives two intervals, and a step longer than the segment still gives one.
  for (const Case& c : std::vector<Case>{{false, 0.05f, 21, 20},
                                         {true, 0.05f, 84, 84},
                                         {false, 0, 10001, 10000},
                                         {false, 0.00001f, 10001, 10000},
                                         {false, 0.4f, 3, 2},
                                         {false, 5, 2, 1}}) {
    CatmullRomSpline* spline = MakeSpline(c.looping);
    spline->Renderer()->m_step = c.step;
    const Mesh* mesh = Shown(spline)->LineMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->VertexCount(), c.vertices) << c.looping << " " << c.step;
    const std::vector<int> indexes = mesh->GetIndices(0);
    ASSERT_EQ(static_cast<int>(indexes.size()), c.pairs * 2) << c.looping << " " << c.step;
    EXPECT_EQ(mesh->GetTopology(0), VornEngine::MeshTopology::Lines);
    // An open line ends at its last vertex. A loop has one more pair, which leads back to vertex
    // 0, so 84 vertices need 84 pairs and not 83.
    EXPECT_EQ(indexes.back(), c.looping ? 0 : c.vertices - 1);
    const std::vector<Vector3> vertices = mesh->Vertices();
    // The last sample lies exactly at the segment's end, even for 0.4, which doesn't divide the
    // segment evenly.
    ExpectNear(vertices.back(), spline->GetLocalPosition(spline->SegmentsCount() - 1, 1), "last vertex");
  }
}

TEST_F(SplineRendererTest, SideMarkersStandAcrossTheCurve) {
  CatmullRomSpline* spline = MakeSpline(false);
  spline->Renderer()->m_normalLength = 2;
  SplineRenderer* renderer = Shown(spline);
  const Mesh* markers = renderer->NormalMesh();
  // Each of the 21 samples has a base and a tip.
  ASSERT_EQ(markers->VertexCount(), 42);
  const std::vector<int> indexes = markers->GetIndices(0);
  ASSERT_EQ(indexes.size(), 42u);
  // In a joined line the third index would be 1 again, linking one marker to the next.
  EXPECT_EQ(indexes[2], 2) << "each marker is its own pair";
  const std::vector<Vector3> vertices = markers->Vertices();
  ExpectNear(vertices[0], {0, 0, -1}, "marker base");
  // The tip lies 2 units from the base, which is the length set above, and to the side of a curve
  // that starts along z.
  ExpectNear(vertices[1], {-2, 0, -1}, "marker tip");
  EXPECT_TRUE(renderer->NormalRenderer()->SceneObject()->ActiveSelf());

  // The field is written directly, so a Refresh is needed before the markers' object is hidden.
  renderer->m_normalLength = 0;
  spline->Refresh(false);
  EXPECT_FALSE(renderer->NormalRenderer()->SceneObject()->ActiveSelf());
}

TEST_F(SplineRendererTest, HiddenTerminalDotsAreTransparentOnTheirNeighbours) {
  const Color grey{0.5f, 0.5f, 0.5f, 1};
  for (const bool show : {false, true}) {
    CatmullRomSpline* spline = MakeSpline(false, {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}, {4, 0, 0}});
    spline->m_showTerminalPoints = show;
    const Mesh* dots = Shown(spline)->PointMesh();
    const std::vector<Color> colors = dots->Colors();
    // There are five dots whether the end ones are shown or not, so a dot's index stays the index
    // of its control point. Hidden ones are moved onto points 1 and 3 and given zero alpha.
    ASSERT_EQ(colors.size(), 5u);
    EXPECT_EQ(dots->GetTopology(0), VornEngine::MeshTopology::Points);
    EXPECT_EQ(colors[2], grey);
    EXPECT_EQ(colors.front(), show ? grey : Color(0, 0, 0, 0)) << show;
    EXPECT_EQ(colors.back(), show ? grey : Color(0, 0, 0, 0)) << show;
    const std::vector<Vector3> vertices = dots->Vertices();
    ExpectNear(vertices.front(), show ? Vector3{0, 0, 0} : Vector3{1, 0, 0}, "first dot");
    ExpectNear(vertices.back(), show ? Vector3{4, 0, 0} : Vector3{3, 0, 0}, "last dot");
  }
}

TEST_F(SplineRendererTest, APointMoveRewritesPositionsAndAnEditRebuilds) {
  CatmullRomSpline* spline = MakeSpline(false);
  SplineRenderer* renderer = Shown(spline);
  const Mesh* line = renderer->LineMesh();
  const Mesh* dots = renderer->PointMesh();
  // The position counter is kept apart from these four, because a point move is meant to change
  // that one alone.
  const auto versions = [&] {
    return std::vector<std::uint64_t>{line->IndicesVersion(), line->AttributesVersion(), dots->IndicesVersion(),
                                      dots->AttributesVersion()};
  };
  const std::vector<std::uint64_t> before = versions();
  const std::uint64_t positions = line->PositionsVersion();

  // The default point 2 is already at (0, 0, 1), so this call changes nothing.
  spline->SetLocalControlPoint(2, {0, 0, 1});
  EXPECT_EQ(line->PositionsVersion(), positions) << "a move onto the same point refreshes nothing";

  spline->SetLocalControlPoint(2, {0, 1, 1});
  EXPECT_EQ(versions(), before) << "a move keeps the index and colour arrays";
  EXPECT_NE(line->PositionsVersion(), positions);
  // Vertex 20 is the last of the 21 samples, and the open curve's only segment ends at point 2.
  ExpectNear(line->Vertices()[20], {0, 1, 1}, "line end follows");
  ExpectNear(dots->Vertices()[2], {0, 1, 1}, "dot follows");

  // A fifth point makes a second segment, so the line grows to 2 * 21 = 42 vertices and the index
  // arrays have to be built again.
  spline->Append(2);
  EXPECT_NE(dots->IndicesVersion(), before[2]);
  EXPECT_EQ(dots->VertexCount(), 5);
  EXPECT_EQ(line->VertexCount(), 42);
}

}  // namespace
}  // namespace Arbelt::Spline3::Tests

namespace Arbelt::Spline3::Tests {
namespace {

TEST_F(SplineRendererTest, ACopiedCurveDrawsWithPartsOfItsOwnAndLeavesTheOriginalsAlone) {
  CatmullRomSpline* spline = MakeSpline(false);
  SplineRenderer* renderer = Shown(spline);
  // The original has its three drawing children by now, and the copy is made with them. The copy's
  // renderer must use those instead of adding three more, yet build meshes of its own.
  VornEngine::SceneObject* copy = VornEngine::Object::Instantiate(spline->SceneObject());
  Tick();
  const SplineRenderer* copied = copy->GetComponent<SplineRenderer>();
  EXPECT_EQ(copy->Transform()->ChildCount(), 3) << "Line, Normals and Points once";
  EXPECT_NE(copied->LineMesh(), renderer->LineMesh());
  // If the meshes were shared, destroying the copy would take the original's line away. The Append
  // afterwards shows that the original can still rebuild.
  VornEngine::Object::Destroy(copy);
  Tick();
  ASSERT_NE(renderer->LineMesh(), nullptr);
  spline->Append(2);
  EXPECT_GT(renderer->LineMesh()->VertexCount(), 0);
}

}  // namespace
}  // namespace Arbelt::Spline3::Tests

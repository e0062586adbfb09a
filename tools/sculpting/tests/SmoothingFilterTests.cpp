/*
 * Pins the numeric results of the Laplacian and HC smoothing filters on meshes small enough to
 * work out by hand. Both take vertices and triangle indices and return a new vertex array,
 * optionally limited to a sphere given as sculpting attributes. The tests cover neighbour lists,
 * weights, seam copies, vertices without triangles, and the shared progress value that both
 * filters reset.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "tools/sculpting/HCFilterSmoothing.h"
#include "tools/sculpting/LaplacianFilterSmoothing.h"
#include "tools/sculpting/SculptStatus.h"

namespace Carvix {
namespace {

using VornEngine::Vector3;
namespace Laplacian = LaplacianFilterSmoothing;
namespace HC = HCFilterSmoothing;

//        3
//       / \      a fan of three triangles around vertex 0 (lifted to z 1), with vertex 4 used by none
//      1---2
struct Fan {
  std::vector<Vector3> v{{0, 0, 1}, {-1, -1, 0}, {1, -1, 0}, {0, 1, 0}, {7, 7, 7}};
  std::vector<int> t{0, 1, 2, 0, 2, 3, 0, 3, 1};
};

// Identity rotation and unit scale make mesh space equal world space, so centre and radius can be
// compared with the vertices directly.
SculptingAttributes Sphere(Vector3 centre, float radius) {
  SculptingAttributes atr;
  atr.worldPoint = centre;
  atr.radius = radius;
  atr.transRot = VornEngine::Quaternion::identity;
  atr.transScale = Vector3::one;
  return atr;
}

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-6f);
  EXPECT_NEAR(a.y, b.y, 1e-6f);
  EXPECT_NEAR(a.z, b.z, 1e-6f);
}

TEST(SmoothingFilterTest, ConnectionsListEachNeighbourOnceInTriangleOrder) {
  const Laplacian::Network network = Laplacian::ReturnConnections(Fan().t);
  // Four entries for five vertices: vertex 4 is in no triangle and gets none.
  ASSERT_EQ(network.size(), 4u);
  EXPECT_EQ(network[0]->Connection, (std::vector<int>{1, 2, 3}));
  // Triangle (0, 1, 2) gives vertex 1 the neighbours 0 and 2; triangle (0, 3, 1) offers 0 again,
  // which is dropped, and adds 3.
  EXPECT_EQ(network[1]->Connection, (std::vector<int>{0, 2, 3}));
}

TEST(SmoothingFilterTest, LaplacianWeightIsClampedAndOneIterationReadsTheInput) {
  const Fan fan;
  const Vector3 average = (fan.v[1] + fan.v[2] + fan.v[3]) / 3.0f;
  const std::vector<Vector3> none = Laplacian::LaplacianFilter(fan.v, fan.t, 0.0f);
  EXPECT_EQ(none, fan.v);
  const std::vector<Vector3> full = Laplacian::LaplacianFilter(fan.v, fan.t, 1.0f);
  EXPECT_EQ(Laplacian::LaplacianFilter(fan.v, fan.t, 1.5f), full);
  // Even at full weight a vertex moves only 15% towards its neighbours' average. Here the average
  // is (0, -1/3, 0), so vertex 0 goes from (0, 0, 1) to (0, -0.05, 0.85).
  ExpectNear(full[0], fan.v[0] * 0.85f + average * 0.15f);
  // Vertex 1 averages the input's vertex 0, not the moved one.
  ExpectNear(full[1], fan.v[1] * 0.85f + (fan.v[0] + fan.v[2] + fan.v[3]) / 3.0f * 0.15f);
  EXPECT_EQ(full[4], fan.v[4]);
}

TEST(SmoothingFilterTest, BothFiltersLeaveVerticesOutsideTheSphereAlone) {
  const Fan fan;
  // The first sphere holds vertex 0 alone, as the nearest other vertex is about 1.41 away; the
  // second holds none.
  for (const SculptingAttributes& atr : {Sphere({0, 0, 1}, 0.5f), Sphere({50, 0, 0}, 1.0f)}) {
    const std::vector<Vector3> laplacian = Laplacian::LaplacianFilter(fan.v, fan.t, 1.0f, atr);
    const std::vector<Vector3> hc = HC::HCFilter(fan.v, fan.t, atr, 1.0f);
    for (std::size_t i = 1; i < fan.v.size(); ++i) {
      EXPECT_EQ(laplacian[i], fan.v[i]);
      EXPECT_EQ(hc[i], fan.v[i]);
    }
    const bool centreInside = atr.radius == 0.5f;
    EXPECT_EQ(laplacian[0] != fan.v[0], centreInside);
    EXPECT_EQ(hc[0] != fan.v[0], centreInside);
  }
}

TEST(SmoothingFilterTest, HCTreatsSeamCopiesAsOneVertex) {
  // Two triangles that meet at x = 0 through two copies of each shared vertex (0/2 and 1/3).
  const std::vector<Vector3> v{{0, 0, 0.5f}, {0, 1, 0}, {0, 0, 0.5f}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
  const std::vector<int> t{4, 0, 1, 2, 5, 3};
  // Triangle (4, 0, 1) gives 4 and 1. Triangle (2, 5, 3) also counts, since vertex 2 lies at v[0],
  // but it adds only 5 because 3 repeats the position of 1.
  EXPECT_EQ(HC::FindAdjTris(v, t, v[0], SculptingAttributes::WholeMesh()), (std::vector<int>{4, 1, 5}));
  EXPECT_EQ(HC::FindAdjVerts(v, t, v[2], SculptingAttributes::WholeMesh()),
            (std::vector<Vector3>{v[4], v[1], v[5]}));
  const std::vector<Vector3> w = HC::HCFilter(v, t, 1.0f);
  // Copies of one vertex must land on the same point, or the surface would split open along the
  // seam.
  EXPECT_EQ(w[0], w[2]);
  EXPECT_EQ(w[1], w[3]);
  // With no correction the result is the plain average.
  const std::vector<Vector3> average = HC::HCFilter(v, t, 0.0f);
  EXPECT_EQ(average, HC::GetWeightedVertices(v, t, SculptingAttributes::WholeMesh()));
  // The vertex itself takes no part in the average: its z of 0.5 is gone and the result is (0,
  // 1/3, 0).
  ExpectNear(average[0], (v[4] + v[1] + v[5]) / 3.0f);
}

TEST(SmoothingFilterTest, AVertexNoTriangleUsesStaysFiniteAndInPlace) {
  const Fan fan;
  EXPECT_EQ(Laplacian::LaplacianFilter(fan.v, fan.t, 1.0f)[4], fan.v[4]);
  const std::vector<Vector3> hc = HC::HCFilter(fan.v, fan.t, 1.0f);
  EXPECT_EQ(hc[4], fan.v[4]);
  // A vertex without neighbours has nothing to average; dividing by their count of zero would
  // produce values that are not finite.
  for (const Vector3& p : hc) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

TEST(SmoothingFilterTest, ProgressEndsAtZeroOnLargeMeshes) {
  std::vector<Vector3> v;
  std::vector<int> t;
  for (int i = 0; i < 20001; ++i) v.push_back({static_cast<float>(i % 3), static_cast<float>(i / 3), 0});
  // Each triangle joins the three vertices of one row, giving 6,667 separate triangles.
  for (int i = 0; i + 2 < 20001; i += 3) t.insert(t.end(), {i, i + 1, i + 2});
  // Starts from a value other than zero, so a filter that never wrote the progress would fail the
  // check.
  SculptStatus::threadProgress = 0.3f;
  Laplacian::LaplacianFilter(v, t, 1.0f);
  EXPECT_EQ(SculptStatus::threadProgress, 0.0f);
  SculptStatus::threadProgress = 0.3f;
  HC::HCFilter(v, t, Sphere({0, 0, 0}, 2.0f), 1.0f);
  EXPECT_EQ(SculptStatus::threadProgress, 0.0f);
}

}  // namespace
}  // namespace Carvix

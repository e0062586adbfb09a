/*
 * Checks how FindHoles turns a mesh and a set of shared-vertex groups into loops of open border
 * edges. The cases build a cube or a flat grid, pass either all of its groups or a few picked by
 * position, and compare the number, length and place of the loops. A loop is expected only when it
 * passes through one of the given groups.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "mesh_editors/PKElementSelection.h"
#include "mesh_editors/base/tests/MeshFixtures.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/ShapeGenerator.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::PolyMesh;
using VornEngine::Vector3;

using Fixtures::Grid;

std::unordered_set<int> AllCorners(const PolyMesh& mesh) {
  std::unordered_set<int> all;
  for (int group = 0; group < static_cast<int>(mesh.SharedVertices().size()); ++group) all.insert(group);
  return all;
}

// The shared-vertex group at a position.
int CornerAt(const PolyMesh& mesh, Vector3 position) {
  // Several vertices may lie at one position, so the first match is translated into its group; -1
  // means that no vertex lies there.
  for (int v = 0; v < mesh.VertexCount(); ++v)
    if (mesh.Positions()[v] == position) return mesh.SharedLookup()[v];
  return -1;
}

std::vector<Vector3> HolePositions(const PolyMesh& mesh, const std::vector<Plykit::Edge>& hole) {
  std::vector<Vector3> ends;
  // One end per edge is enough for a loop whose edges run head to tail: four edges then give its
  // four corners.
  for (const Plykit::Edge& edge : hole) ends.push_back(mesh.Positions()[edge.a]);
  return ends;
}

TEST(PKElementSelectionTest, AClosedMeshHasNoHoles) {
  const PolyMesh cube = Plykit::ShapeGenerator::Cube();
  EXPECT_TRUE(PKElementSelection::FindHoles(cube, AllCorners(cube)).empty());
}

TEST(PKElementSelectionTest, ALoneQuadIsOneHoleFoundFromItsFirstWing) {
  const PolyMesh quad = Grid(1, 1);
  const auto holes = PKElementSelection::FindHoles(quad, AllCorners(quad));
  ASSERT_EQ(holes.size(), 1u);
  ASSERT_EQ(holes[0].size(), 4u);
  EXPECT_EQ(holes[0][0], quad.Faces()[0]->Edges()[0]);
}

TEST(PKElementSelectionTest, AMissingCubeFaceIsFoundOnlyFromItsOwnCorners) {
  PolyMesh cube = Plykit::ShapeGenerator::Cube();
  // Read before the delete, while face 0 still exists; the indexes stay usable afterwards because
  // the untouched reference cube has the same vertex order.
  const std::vector<int> missingFace = cube.Faces()[0]->DistinctIndexes();
  Plykit::DeleteFaces(cube, std::vector<int>{0});
  // The groups are renumbered with the vertices: find the missing face's corners again by position.
  PolyMesh reference = Plykit::ShapeGenerator::Cube();
  std::unordered_set<int> nearAfter, far;
  for (int v : missingFace) nearAfter.insert(CornerAt(cube, reference.Positions()[v]));
  for (int group : AllCorners(cube))
    if (!nearAfter.count(group)) far.insert(group);

  // One of the hole's four corners is enough to find the whole loop, whichever the set yields
  // first.
  const auto holes = PKElementSelection::FindHoles(cube, {*nearAfter.begin()});
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_EQ(holes[0].size(), 4u);
  EXPECT_TRUE(PKElementSelection::FindHoles(cube, far).empty());
}

// A 4 × 4 grid without cells (1, 1) and (2, 2): two holes meeting at the corner (2, 2).
TEST(PKElementSelectionTest, HolesTouchingAtACornerAreCutIntoLoopsThatTouchCommon) {
  // Cells count row by row, so 5 is 1 * 4 + 1 and 10 is 2 * 4 + 2. The grid's outer border is open
  // too, but it passes through none of the corners given below.
  const PolyMesh grid = Grid(4, 4, {5, 10});
  const auto both = PKElementSelection::FindHoles(grid, {CornerAt(grid, {2, 2, 0})});
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].size(), 4u);
  EXPECT_EQ(both[1].size(), 4u);

  // Corner (3, 3) belongs to the upper hole alone, so the lower one, which has the corner (1, 1),
  // must stay out.
  const auto upper = PKElementSelection::FindHoles(grid, {CornerAt(grid, {3, 3, 0})});
  ASSERT_EQ(upper.size(), 1u);
  const auto ends = HolePositions(grid, upper[0]);
  EXPECT_NE(std::find(ends.begin(), ends.end(), Vector3{3, 3, 0}), ends.end());
  EXPECT_EQ(std::find(ends.begin(), ends.end(), Vector3{1, 1, 0}), ends.end());
}

TEST(PKElementSelectionTest, ABorderLongerThanTheCapGivesNoHole) {
  // An n × 1 strip has 2 * (n + 1) border edges.
  const PolyMesh strip = Grid(1100, 1);  // a border of 2202 edges
  EXPECT_TRUE(PKElementSelection::FindHoles(strip, AllCorners(strip)).empty());
  const PolyMesh shorter = Grid(1000, 1);  // 2002 edges: within the cap
  const auto holes = PKElementSelection::FindHoles(shorter, AllCorners(shorter));
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_EQ(holes[0].size(), 2002u);
}

TEST(PKElementSelectionTest, AnEmptyCommonSetFindsNothing) {
  EXPECT_TRUE(PKElementSelection::FindHoles(Grid(1, 1), {}).empty());
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration

#include <gtest/gtest.h>

#include "platform/plykit/FaceNeighbours.h"
#include "platform/plykit/FaceSelection.h"
#include "platform/plykit/tests/MeshFixtures.h"

namespace Plykit {
namespace {

// Positions of the faces in the mesh, for comparing selections.
std::vector<int> Indexes(const PolyMesh& mesh, const FaceList& faces) {
  std::vector<int> result;
  for (const auto& face : faces) result.push_back(mesh.IndexOf(*face));
  return result;
}

TEST(FaceSelectionTests, GrowFloodAndPerimeter) {
  PolyMesh grid = Testing::Grid(3, 3);
  const FaceList& f = grid.Faces();
  EXPECT_EQ(Indexes(grid, GrowFaces(grid, {f[4]})), (std::vector<int>{1, 3, 5, 7}));
  EXPECT_EQ(Indexes(grid, GrowFaces(grid, {f[0], f[1]})), (std::vector<int>{2, 3, 4}));

  PolyMesh cube = Testing::Cube();
  EXPECT_EQ(GrowFaces(cube, {cube.Faces()[0]}).size(), 4u);
  EXPECT_TRUE(GrowFaces(cube, {cube.Faces()[0]}, 45).empty());  // every neighbour turns 90 degrees
  EXPECT_EQ(FloodFaces(cube, {cube.Faces()[3]}).size(), 6u);
  EXPECT_EQ(Indexes(cube, FloodFaces(cube, {cube.Faces()[3]}, 45)), (std::vector<int>{3}));

  EXPECT_EQ(Indexes(grid, PerimeterFaces(grid, {f[4], f[0], f[1]})), (std::vector<int>{4, 0, 1}));
  EXPECT_EQ(PerimeterFaces(grid, grid.Faces()).size(), 8u);  // all but the centre
  EXPECT_TRUE(PerimeterFaces(cube, cube.Faces()).empty());
}

TEST(FaceSelectionTests, NeighboursReadOnceGrowLikeGrowFacesAndReadAChangedFaceListAgain) {
  PolyMesh grid = Testing::Grid(3, 3);
  const FaceNeighbours neighbours(grid);
  for (const FaceList& given : {FaceList{grid.Faces()[4]}, FaceList{grid.Faces()[0], grid.Faces()[1]}})
    EXPECT_EQ(neighbours.Grow(grid, given, -1), GrowFaces(grid, given));
  grid.RemoveFaces({grid.Faces()[5].get()});
  EXPECT_FALSE(neighbours.Reads(grid));
  EXPECT_EQ(Indexes(grid, neighbours.Grow(grid, {grid.Faces()[4]}, -1)), (std::vector<int>{1, 3, 6}));
}

TEST(FaceSelectionTests, LoopAndRingFollowASelectedNeighbour) {
  PolyMesh grid = Testing::Grid(3, 3);
  const FaceList& f = grid.Faces();
  // Edges 0 and 2 of a grid quad are its left and right sides; the walk comes in across edge 2 and leaves across
  // edge 0.
  EXPECT_EQ(Indexes(grid, FaceLoop(grid, {f[4]})), (std::vector<int>{5, 4, 3}));
  EXPECT_EQ(Indexes(grid, FaceRing(grid, {f[4]})), (std::vector<int>{1, 4, 7}));
  // With the face below selected the loop runs up and down, the ring sideways.
  FaceList column = FaceLoop(grid, {f[4], f[1]});
  EXPECT_EQ(Indexes(grid, column), (std::vector<int>{7, 4, 1}));
  EXPECT_EQ(Indexes(grid, FaceRing(grid, {f[4], f[1]})), (std::vector<int>{5, 4, 3, 0, 1, 2}));

  PolyMesh cube = Testing::Cube();
  EXPECT_EQ(FaceRing(cube, {cube.Faces()[0]}).size(), 4u);
}

}  // namespace
}  // namespace Plykit

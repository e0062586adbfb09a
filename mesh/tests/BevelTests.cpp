#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "mesh/BevelEdgesCustom.h"
#include "mesh/tests/MeshTest.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/plykit/MeshQueries.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::Edge;
using VornEngine::Vector3;
using BevelTest = Testing::MeshTest;

TEST_F(BevelTest, AnAmountPastTheSidesIsCutToTheShortestTouchingEdge) {
  PKMesh* pair = MakeEditable(TwoQuads(), "Pair");
  Plykit::PolyMesh& mesh = pair->PlykitMesh()->Mesh();
  // Both copies of the shared edge: bevelled once.
  const std::vector<Edge> edges = {EdgeBetween(mesh, 0, {1, 0, 0}, {1, 1, 0}),
                                   EdgeBetween(mesh, 1, {1, 0, 0}, {1, 1, 0})};
  const auto bridges = BevelEdgesCustomFace(pair->PlykitMesh(), edges, 5);
  ASSERT_TRUE(bridges);
  ASSERT_EQ(bridges->size(), 1u);
  float lowest = 10, highest = -10;
  for (int v : bridges->front()->DistinctIndexes()) {
    lowest = std::min(lowest, mesh.Positions()[v].x);
    highest = std::max(highest, mesh.Positions()[v].x);
  }
  EXPECT_NEAR(lowest, 0.001f, 1e-4);
  EXPECT_NEAR(highest, 1.999f, 1e-4);
  ExpectValidIndexes(mesh);
}

TEST_F(BevelTest, BevellingAFacesOutlineBridgesEveryEdgeAndCapsTheCorners) {
  PKMesh* cube = MakeCube();
  Plykit::PolyMesh& mesh = cube->PlykitMesh()->Mesh();
  const std::vector<Edge> outline = mesh.Faces()[0]->Edges();
  const auto bridges = BevelEdgesCustomFace(cube->PlykitMesh(), outline, 0.1f);
  ASSERT_TRUE(bridges);
  EXPECT_EQ(bridges->size(), 4u);
  EXPECT_EQ(mesh.FaceCount(), 14);  // the six sides, four bridges and four corner caps
  ExpectValidIndexes(mesh);

  PKMesh* other = MakeCube("Other");
  const auto wings = BevelEdgesCustom(other->PlykitMesh(), other->PlykitMesh()->Mesh().Faces()[0]->Edges(), 0.1f);
  ASSERT_TRUE(wings);
  EXPECT_GE(wings->size(), 4u * 4);  // every edge of every new face, the bridges' at least
}

// A face at a slid corner whose corners cannot be split (two separate outlines) stays rather than being deleted
// without a replacement; with one outline the same face is rebuilt.
TEST_F(BevelTest, AFaceWhoseCornerCannotBeSplitIsKept) {
  for (bool twoOutlines : {false, true}) {
    std::vector<Vector3> positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0},   {1, 0, 0},
                                      {1, 1, 0}, {2, 1, 0}, {2, 0, 0}, {1, 1, 0}, {0.5f, 2, 0}, {1.5f, 2, 0}};
    std::vector<int> touching = {8, 9, 10};
    if (twoOutlines) {
      positions.insert(positions.end(), {{5, 5, 0}, {5, 6, 0}, {6, 5, 0}});
      touching.insert(touching.end(), {11, 12, 13});
    }
    Plykit::FaceList faces = {Plykit::Face::CreateDefault(Plykit::QuadIndexes(0, 1, 2, 3)),
                              Plykit::Face::CreateDefault(Plykit::QuadIndexes(4, 5, 6, 7)),
                              Plykit::Face::CreateDefault(touching)};
    Plykit::PolyMesh poly;
    auto groups = Plykit::GroupByPosition(positions);
    poly.Rebuild(std::move(positions), std::move(faces), std::nullopt, std::move(groups));
    PKMesh* mesh = MakeEditable(std::move(poly), "Corner");
    Plykit::PolyMesh& live = mesh->PlykitMesh()->Mesh();
    const std::shared_ptr<Plykit::Face> corner = live.Faces()[2];
    const auto bridges =
        BevelEdgesCustomFace(mesh->PlykitMesh(), {EdgeBetween(live, 0, {1, 0, 0}, {1, 1, 0})}, 0.1f);
    ASSERT_TRUE(bridges);
    EXPECT_EQ(live.IndexOf(*corner) >= 0, twoOutlines);
    ExpectValidIndexes(live);
  }
}

TEST_F(BevelTest, OpenEdgesAndNoRoomBevelNothing) {
  PKMesh* quad = MakeEditable(Quads({{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}}), "Quad");
  const int vertices = quad->PlykitMesh()->Mesh().VertexCount();
  const std::vector<Edge> border = {quad->PlykitMesh()->Mesh().Faces()[0]->Edges()[0]};
  EXPECT_FALSE(BevelEdgesCustom(quad->PlykitMesh(), border, 0.1f));
  ExpectLog(VornEngine::LogType::Log, "Cannot Bevel Open Edges");
  EXPECT_FALSE(BevelEdgesCustomFace(quad->PlykitMesh(), border, 0));
  ExpectLog(VornEngine::LogType::Log, "Bevel Distance > Available Surface");
  EXPECT_EQ(quad->PlykitMesh()->Mesh().VertexCount(), vertices);
  EXPECT_THROW(BevelEdgesCustom(nullptr, border, 0.1f), VornEngine::ArgumentNullException);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "platform/plykit/WingedEdge.h"
#include "platform/plykit/WingedEdgeBuilder.h"
#include "platform/plykit/tests/MeshFixtures.h"

namespace Plykit {
namespace {

// Three quads on one edge (x = 1, y from 0 to 1) fanning out.
PolyMesh ThreeQuadsOnOneEdge() {
  return Testing::QuadBuilder()
      .Quad({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}})
      .Quad({{1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}})
      .Quad({{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}})
      .Build();
}

TEST(WingedEdgeTests, CubeIsClosedWithSymmetricOpposites) {
  PolyMesh mesh = Testing::Cube();
  WingedEdgeList wings = GetWingedEdges(mesh, mesh.Faces());
  ASSERT_EQ(wings.size(), 24u);
  for (WingedEdge* wing : wings) {
    ASSERT_NE(wing->opposite, nullptr);
    EXPECT_EQ(wing->opposite->opposite, wing);
    EXPECT_NE(wing->opposite->face, wing->face);
    EXPECT_EQ(wing->opposite->edge, wing->edge);
    EXPECT_EQ(wing->next->previous, wing);
    EXPECT_EQ(wing->next->face, wing->face);
    EXPECT_EQ(wing->edge.local.b, wing->next->edge.local.a);
    EXPECT_EQ(FaceRing(wing).size(), 4u);
  }
  EXPECT_EQ(wings[0]->face, mesh.Faces()[0].get());
  EXPECT_EQ(wings[4]->face, mesh.Faces()[1].get());
}

TEST(WingedEdgeTests, OpenBoxBorderSpokesAndCorners) {
  PolyMesh mesh = Testing::OpenBox();
  WingedEdgeList wings = GetWingedEdges(mesh, mesh.Faces());
  int border = 0;
  for (WingedEdge* wing : wings) border += wing->opposite == nullptr;
  EXPECT_EQ(border, 4);
  auto spokes = GetSpokes(wings.Wings());
  EXPECT_EQ(spokes.size(), 8u);
  int bottomCorner = mesh.SharedLookup()[mesh.Faces()[4]->Indexes()[0]];
  EXPECT_EQ(spokes[bottomCorner].size(), 6u);  // three faces, two wings each
  WingedEdge* wing = wings[0];
  WingedEdge* corner = WingAtCorner(wing, wing->edge.common.b);
  EXPECT_EQ(corner, wing->next);
  EXPECT_EQ(WingAtCorner(wing, wing->edge.common.a), wing->previous);
  EXPECT_EQ(WingAtCorner(wing, -5), nullptr);
}

TEST(WingedEdgeTests, NonManifoldPairsTheFirstTwoAndOneWingPerFaceKeepsLinks) {
  PolyMesh mesh = ThreeQuadsOnOneEdge();
  WingedEdgeList wings = GetWingedEdges(mesh, mesh.Faces());
  Edge shared = wings[2]->edge.common;  // quad 0's edge (1,1)-(1,0)
  std::vector<WingedEdge*> onEdge;
  for (WingedEdge* wing : wings)
    if (wing->edge.common == shared) onEdge.push_back(wing);
  ASSERT_EQ(onEdge.size(), 3u);
  EXPECT_EQ(onEdge[0]->opposite, onEdge[1]);
  EXPECT_EQ(onEdge[2]->opposite, nullptr);

  WingedEdgeList first = GetWingedEdges(mesh, mesh.Faces(), true);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(FaceRing(first[1]).size(), 4u);
  EXPECT_NE(FaceRing(first[0])[2]->opposite, nullptr);
}

// Built a few faces at a time, the wings and every link between them are those of the build in one go, also with a
// non-manifold edge (the first two wings pair up, not the last two) and with one wing per face listed.
TEST(WingedEdgeTests, ABuildInStepsGivesTheSameWingsAndLinks) {
  PolyMesh fan = ThreeQuadsOnOneEdge();
  PolyMesh grid = Testing::Grid(4, 3);
  for (PolyMesh* mesh : {&fan, &grid}) {
    for (bool oneWingPerFace : {false, true}) {
      const WingedEdgeList whole = GetWingedEdges(*mesh, mesh->Faces(), oneWingPerFace);
      // Every wing named by its face and its edge on the face, so two lists compare link by link.
      const auto describe = [&](const WingedEdgeList& wings) {
        std::vector<std::vector<int>> described;
        const auto name = [&](const WingedEdge* wing) {
          if (!wing) return std::vector<int>{-1, -1, -1};
          int face = 0;
          while (mesh->Faces()[static_cast<std::size_t>(face)].get() != wing->face) ++face;
          return std::vector<int>{face, wing->edge.local.a, wing->edge.local.b};
        };
        for (const WingedEdge* wing : wings) {
          std::vector<int> row = name(wing);
          for (const WingedEdge* link : {wing->next, wing->previous, wing->opposite}) {
            const std::vector<int> linked = name(link);
            row.insert(row.end(), linked.begin(), linked.end());
          }
          described.push_back(row);
        }
        return described;
      };
      for (std::size_t step : {std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
        WingedEdgeBuilder builder(*mesh, mesh->Faces(), oneWingPerFace);
        // The room made a few faces or slots at a time for one step size, by the first Add for the others.
        if (step == 2)
          while (!builder.Prepare(step)) {
          }
        std::size_t calls = 1;
        while (!builder.Add(step)) ++calls;
        EXPECT_EQ(calls, (mesh->Faces().size() + step - 1) / step);
        EXPECT_EQ(builder.FacesAdded(), mesh->Faces().size());
        EXPECT_EQ(describe(builder.Take()), describe(whole)) << "steps of " << step;
      }
    }
  }
}

// A list let go of in parts gives its pages back a part a call and ends empty only in the last call, leaving what
// lies around it untouched: a list built just before and just after it still has every wing and link.
TEST(WingedEdgeTests, AListLetGoOfInPartsEndsEmptyAndLeavesItsNeighboursWhole) {
  PolyMesh grid = Testing::Grid(40, 40);
  const auto links = [](const WingedEdgeList& wings) {
    std::vector<const void*> all;
    for (const WingedEdge* wing : wings)
      all.insert(all.end(), {wing->face, wing->next, wing->previous, wing->opposite});
    return all;
  };
  for (std::size_t part : {std::size_t{1000}, std::size_t{4096}, std::size_t{1} << 20}) {
    SCOPED_TRACE(part);
    const WingedEdgeList before = GetWingedEdges(grid, grid.Faces());
    WingedEdgeList released = GetWingedEdges(grid, grid.Faces());
    const WingedEdgeList after = GetWingedEdges(grid, grid.Faces());
    const std::vector<const void*> beforeLinks = links(before), afterLinks = links(after);
    const std::size_t entries = 2 * released.size();
    std::size_t calls = 1;
    while (!released.Release(part)) ++calls;
    EXPECT_EQ(calls, (entries + part - 1) / part);
    EXPECT_EQ(released.size(), 0u);
    EXPECT_EQ(links(before), beforeLinks);
    EXPECT_EQ(links(after), afterLinks);
  }
}

TEST(WingedEdgeTests, ConformOppositeNormalReversesOnlyDisagreeingNeighbours) {
  PolyMesh mesh = Testing::TwoQuads();
  WingedEdgeList wings = GetWingedEdges(mesh, mesh.Faces());
  WingedEdge* inner = wings[2];
  ASSERT_NE(inner->opposite, nullptr);
  EXPECT_EQ(ConformOppositeNormal(inner), std::nullopt);
  mesh.Faces()[1]->Reverse();
  WingedEdgeList flipped = GetWingedEdges(mesh, mesh.Faces());
  EXPECT_EQ(ConformOppositeNormal(flipped[2]), std::optional<bool>(true));
  EXPECT_EQ(mesh.Faces()[1]->Edges()[0].a, 4);
  EXPECT_EQ(ConformOppositeNormal(flipped[0]), std::optional<bool>(false));
}

}  // namespace
}  // namespace Plykit

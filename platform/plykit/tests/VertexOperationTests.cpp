/*
 * Checks the vertex edits on small meshes: moving, merging, welding, splitting, deleting and
 * clearing degenerate triangles. The cases start from TwoQuads, whose eight vertices form two
 * quads, with 2 and 5 on one shared corner and 3 and 4 on the other, so an edit to one quad's
 * corner has to reach its twin. Expected indexes are those after renumbering: once a vertex is
 * dropped, the later ones shift down.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/plykit/Log.h"
#include "platform/plykit/VertexOperations.h"
#include "platform/plykit/tests/MeshFixtures.h"

namespace Plykit {
namespace {

using VornEngine::Vector3;

TEST(VertexOperationTests, TranslateMovesEachGroupOnce) {
  PolyMesh mesh = Testing::TwoQuads();
  // Vertices 3 and 4 are one group and 3 is listed twice, yet z ends at 1, not 2 or 3.
  TranslateVertices(mesh, {3, 4, 3}, {0, 0, 1});
  EXPECT_EQ(mesh.Positions()[3], Vector3(1, 0, 1));
  EXPECT_EQ(mesh.Positions()[4], Vector3(1, 0, 1));
  EXPECT_EQ(mesh.Positions()[2], Vector3(1, 1, 0));
  Testing::ExpectValid(mesh);
  EXPECT_THROW(TranslateVertices(mesh, {8}, {1, 0, 0}), VornEngine::ArgumentOutOfRangeException);
  EXPECT_EQ(mesh.Positions()[3], Vector3(1, 0, 1));
}

TEST(VertexOperationTests, MergeCollapsesTheEdgeAndRenumbers) {
  PolyMesh mesh = Testing::TwoQuads();
  int survivor = MergeVertices(mesh, {2, 3}, true);
  // Both quads lose the triangle on the collapsed edge; vertices 3 and 5 are no longer used.
  EXPECT_EQ(survivor, 2);
  EXPECT_EQ(mesh.VertexCount(), 6);
  EXPECT_EQ(mesh.FaceCount(), 2);
  EXPECT_EQ(mesh.Positions()[3], Vector3(1, 1, 0));  // old vertex 4
  // Old vertex 4 was in the group of 3, so the merge brings it into the group of 2.
  EXPECT_EQ(mesh.SharedLookup()[2], mesh.SharedLookup()[3]);
  Testing::ExpectValid(mesh);

  PolyMesh mean = Testing::TwoQuads();
  // The diagonal of quad 0 collapses it entirely; old vertex 5 (the other quad's copy of vertex 2) survives.
  EXPECT_EQ(MergeVertices(mean, {0, 2}, false), 1);
  EXPECT_EQ(mean.FaceCount(), 1);
  // Passing false places the survivor at the mean of (0, 0, 0) and (1, 1, 0). Vertices 0 to 3 go
  // with quad 0, so old vertex 5 is now 5 - 4 = 1.
  EXPECT_EQ(mean.Positions()[1], Vector3(0.5f, 0.5f, 0));
  Testing::ExpectValid(mean);
}

TEST(VertexOperationTests, WeldJoinsRepeatsWithinTheRadius) {
  PolyMesh mesh = Testing::TwoQuads();
  SplitVertices(mesh, {0, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(mesh.SharedVertices().size(), 8u);
  mesh.SetPosition(4, {1.00004f, 0, 0});
  std::vector<int> all{7, 0, 1, 2, 3, 4, 5, 6, 2, 7};
  // At radius 0 only exactly equal positions join: 2 and 5 do, while 3 and 4 are 0.00004 apart.
  auto exact = WeldVertices(mesh, all, 0);
  ASSERT_TRUE(exact.has_value());
  EXPECT_EQ(*exact, (std::vector<int>{2, 5}));
  EXPECT_NE(mesh.SharedLookup()[3], mesh.SharedLookup()[4]);
  // Now 3 and 4 are within reach and meet halfway, at x = 1.00002. The pair 2 and 5 is not
  // reported again, as it is already one group.
  auto near = WeldVertices(mesh, all, 0.0001f);
  ASSERT_TRUE(near.has_value());
  EXPECT_EQ(*near, (std::vector<int>{3, 4}));
  EXPECT_EQ(mesh.SharedLookup()[3], mesh.SharedLookup()[4]);
  EXPECT_NEAR(mesh.Positions()[3].x, 1.00002f, 1e-6f);
  EXPECT_EQ(mesh.Positions()[3], mesh.Positions()[4]);
  EXPECT_FALSE(WeldVertices(mesh, all, 0.0001f).has_value());
  EXPECT_EQ(mesh.FaceCount(), 2);
  EXPECT_EQ(mesh.VertexCount(), 8);
  Testing::ExpectValid(mesh);
}

TEST(VertexOperationTests, RemoveDegenerateTrianglesReportsRemovedVertices) {
  PolyMesh mesh = Testing::TwoQuads();
  EXPECT_FALSE(HasDegenerateTriangles(mesh));
  std::vector<int> lookup = mesh.SharedLookup();
  lookup[1] = lookup[0];  // quad 0's corners 0 and 1 now coincide
  mesh.SetSharedLookup(lookup);
  EXPECT_TRUE(HasDegenerateTriangles(mesh));
  std::vector<int> removed;
  EXPECT_TRUE(RemoveDegenerateTriangles(mesh, removed));
  EXPECT_EQ(removed, (std::vector<int>{1}));
  // The triangle left was 2, 3, 0; with vertex 1 gone, 2 and 3 become 1 and 2.
  EXPECT_EQ(mesh.Faces()[0]->Indexes(), (std::vector<int>{1, 2, 0}));
  Testing::ExpectValid(mesh);
  EXPECT_FALSE(RemoveDegenerateTriangles(mesh, removed));
  EXPECT_TRUE(removed.empty());
}

// The result is the index of the last element strictly below the value, or -1 if there is none: 5
// gives 0 because the 5 at index 1 does not count.
TEST(VertexOperationTests, NearestIndexPriorToValue) {
  std::vector<int> sorted{2, 5, 9};
  std::vector<std::pair<int, int>> cases{{0, -1}, {2, -1}, {3, 0}, {5, 0}, {6, 1}, {100, 2}};
  for (auto [value, expected] : cases) EXPECT_EQ(NearestIndexPriorToValue(sorted, value), expected) << value;
}

TEST(VertexOperationTests, DeleteVerticesDropsTrianglesUsingThemAndWarns) {
  PolyMesh mesh = Testing::TwoQuads();
  std::vector<std::string> warnings;
  Log::SetSink([&](Log::Level level, std::string_view text) {
    if (level == Log::Level::Warning) warnings.emplace_back(text);
  });
  DeleteVertices(mesh, {1});
  // The sink captures the local warnings by reference, so it is replaced before that goes out of
  // scope.
  Log::SetSink({});
  EXPECT_EQ(warnings.size(), 1u);
  ASSERT_EQ(mesh.FaceCount(), 2);
  EXPECT_EQ(mesh.Faces()[0]->Indexes(), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(mesh.VertexCount(), 7);
  Testing::ExpectValid(mesh);
  // Vertex 0 is a corner of quad 0's last triangle, so the whole face goes.
  DeleteVertices(mesh, {0});
  EXPECT_EQ(mesh.FaceCount(), 1);
  Testing::ExpectValid(mesh);
}

TEST(VertexOperationTests, SplitAndCollapseCoincident) {
  PolyMesh mesh = Testing::TwoQuads();
  SplitVertices(mesh, {2});
  EXPECT_NE(mesh.SharedLookup()[2], mesh.SharedLookup()[5]);
  EXPECT_EQ(mesh.Positions()[5], Vector3(1, 1, 0));
  Testing::ExpectValid(mesh);

  // A face holding two corners of one group keeps one of them.
  PolyMesh merged = Testing::TwoQuads();
  auto face = merged.Faces()[0];
  std::vector<int> both = face->Indexes();
  both.insert(both.end(), merged.Faces()[1]->Indexes().begin(), merged.Faces()[1]->Indexes().end());
  merged.Faces()[1]->SetIndexes({});
  face->SetIndexes(both);
  CollapseCoincidentVertices(merged, {face});
  EXPECT_EQ(merged.FaceCount(), 1);
  // The pairs 2, 5 and 3, 4 each keep one vertex, 8 - 2 = 6, which makes the middle edge an inner
  // one and leaves six around the outline.
  EXPECT_EQ(merged.VertexCount(), 6);
  EXPECT_EQ(face->Edges().size(), 6u);
  Testing::ExpectValid(merged);
}

}  // namespace
}  // namespace Plykit

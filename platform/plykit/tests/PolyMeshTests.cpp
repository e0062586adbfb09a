#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <unordered_set>

#include "platform/engine/Exceptions.h"
#include "platform/plykit/FlatTable.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/tests/MeshFixtures.h"

namespace Plykit {
namespace {

using VornEngine::Vector2;
using VornEngine::Vector3;


void ExpectEdges(const std::vector<Edge>& actual, const std::vector<std::pair<int, int>>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t k = 0; k < actual.size(); ++k) {
    EXPECT_EQ(actual[k].a, expected[k].first) << "edge " << k;
    EXPECT_EQ(actual[k].b, expected[k].second) << "edge " << k;
  }
}

TEST(FaceTests, PerimeterIsOrderedAndDirectedAsWound) {
  Face quad({0, 1, 2, 1, 3, 2});
  ExpectEdges(quad.Edges(), {{0, 1}, {1, 3}, {3, 2}, {2, 0}});
  EXPECT_TRUE(quad.IsQuad());
  EXPECT_EQ(quad.DistinctIndexes(), (std::vector<int>{0, 1, 2, 3}));

  // An L of three quads merged into one face: the shared inner edges vanish from the outline.
  //  3--4--5
  //  |  |  |
  //  0--1--2      6--7 above 0--1 over 3, 4
  Face shape({0, 3, 4, 4, 1, 0, 1, 4, 5, 5, 2, 1, 3, 6, 7, 7, 4, 3});
  ExpectEdges(shape.Edges(), {{0, 3}, {3, 6}, {6, 7}, {7, 4}, {4, 5}, {5, 2}, {2, 1}, {1, 0}});
  EXPECT_FALSE(shape.IsQuad());

  // A square ring (outer 0-3, inner 4-7) gives two closed chains, the outer one first.
  Face ring({0, 1, 5, 5, 4, 0, 1, 2, 6, 6, 5, 1, 2, 3, 7, 7, 6, 2, 3, 0, 4, 4, 7, 3});
  ExpectEdges(ring.Edges(), {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {5, 4}, {4, 7}, {7, 6}, {6, 5}});

  quad.Reverse();
  EXPECT_EQ(quad.Indexes(), (std::vector<int>{2, 1, 0, 2, 3, 1}));
  ExpectEdges(quad.Edges(), {{1, 0}, {0, 2}, {2, 3}, {3, 1}});
}

TEST(FaceTests, RemapGivesWhatAFaceOverTheRenumberedIndexesHas) {
  // Maps that keep the corners apart (one keeping their order, one not) and maps that join two corners, on a quad
  // and on a face with a hole.
  Face ring({0, 1, 5, 5, 4, 0, 1, 2, 6, 6, 5, 1, 2, 3, 7, 7, 6, 2, 3, 0, 4, 4, 7, 3});
  std::vector<std::pair<Face, std::vector<int>>> cases{
      {Face({0, 1, 2, 1, 3, 2}), {10, 11, 12, 13}},
      {Face({0, 1, 2, 1, 3, 2}), {3, 0, 2, 1}},
      {Face({0, 1, 2, 1, 3, 2}), {0, 1, 2, 0}},
      {ring, {7, 6, 5, 4, 3, 2, 1, 0}},
      {ring, {0, 1, 2, 3, 4, 5, 6, 4}},
  };
  for (auto& [face, map] : cases) {
    std::vector<int> renumbered = face.Indexes();
    for (int& index : renumbered) index = map[index];
    Face fresh(renumbered);
    face.Remap(map);
    EXPECT_EQ(face.Indexes(), fresh.Indexes());
    EXPECT_EQ(face.DistinctIndexes(), fresh.DistinctIndexes());
    ASSERT_EQ(face.Edges().size(), fresh.Edges().size());
    for (size_t k = 0; k < face.Edges().size(); ++k) {
      EXPECT_EQ(face.Edges()[k].a, fresh.Edges()[k].a);
      EXPECT_EQ(face.Edges()[k].b, fresh.Edges()[k].b);
    }
  }
}

// Each vertex once in order of first use, whether the face was made so, given new indexes (a quad becoming a
// triangle and back) or renumbered so that two corners become one.
TEST(FaceTests, DistinctIndexesFollowEveryChangeOfTheIndexes) {
  std::vector<int> many(30);
  for (size_t k = 0; k < many.size(); ++k) many[k] = static_cast<int>(k);
  std::vector<int> manyJoined = many;
  manyJoined[29] = 0;
  std::vector<int> manyDistinct(many.begin(), many.end() - 1);
  struct Case {
    const char* name;
    std::vector<int> made;
    std::vector<int> set;  // given through SetIndexes when not empty
    std::vector<int> map;  // then renumbered through it when not empty
    std::vector<int> distinct;
  };
  const std::vector<Case> cases{
      {"triangle", {4, 2, 7}, {}, {}, {4, 2, 7}},
      {"quad", {0, 1, 2, 2, 3, 0}, {}, {}, {0, 1, 2, 3}},
      {"corner named twice", {0, 1, 1}, {}, {}, {0, 1}},
      {"quad set to a triangle", {0, 1, 2, 2, 3, 0}, {5, 6, 7}, {}, {5, 6, 7}},
      {"triangle set to a quad", {5, 6, 7}, {0, 1, 2, 2, 3, 0}, {}, {0, 1, 2, 3}},
      {"triangle renumbered", {0, 1, 2}, {}, {9, 8, 7}, {9, 8, 7}},
      {"triangle's corners joined", {0, 1, 2}, {}, {3, 4, 3}, {3, 4}},
      {"large face's corners joined", many, {}, manyJoined, manyDistinct},
  };
  for (const Case& c : cases) {
    Face face(c.made);
    if (!c.set.empty()) face.SetIndexes(c.set);
    if (!c.map.empty()) face.Remap(c.map);
    EXPECT_EQ(face.DistinctIndexes(), c.distinct) << c.name;
    EXPECT_EQ(Face(face).DistinctIndexes(), c.distinct) << c.name << ", copied";
  }
}

TEST(FaceTests, IsQuadNeedsOneSharedDiagonalOverFourVertices) {
  EXPECT_FALSE(Face({0, 1, 2}).IsQuad());
  EXPECT_FALSE(Face({0, 1, 2, 3, 4, 5}).IsQuad());  // two separate triangles
  EXPECT_FALSE(Face({0, 1, 2, 0, 2, 1}).IsQuad());  // three vertices only
}

TEST(FaceTests, BareAndFreshFacesDiffer) {
  Face bare({0, 1, 2});
  EXPECT_EQ(bare.TextureGroup(), 0);
  EXPECT_EQ(bare.Uv(), AutoUnwrapRecord::Zero());
  EXPECT_EQ(bare.Uv().scale, Vector2(0, 0));
  auto fresh = Face::CreateDefault({0, 1, 2});
  EXPECT_EQ(fresh->TextureGroup(), -1);
  EXPECT_EQ(fresh->Uv(), AutoUnwrapRecord::Tile());
  EXPECT_EQ(fresh->Uv().anchor, Anchor::None);
  for (const Face* face : {&bare, fresh.get()}) {
    EXPECT_EQ(face->SubmeshIndex(), 0);
    EXPECT_EQ(face->SmoothingGroup(), 0);
    EXPECT_EQ(face->ElementGroup(), 0);
    EXPECT_FALSE(face->ManualUV());
  }
  EXPECT_EQ(AutoUnwrapRecord{}, AutoUnwrapRecord::Zero());
}

TEST(EdgeTests, EqualityAndHashIgnoreDirectionLookupsCompareCommon) {
  EXPECT_EQ((Edge{1, 2}), (Edge{2, 1}));
  EXPECT_EQ(EdgeHash()({1, 2}), EdgeHash()({2, 1}));
  EXPECT_FALSE((Edge{1, 2}) == (Edge{1, 3}));
  EXPECT_FALSE((Edge{3, 3}).IsValid());
  EXPECT_FALSE((Edge{-1, 3}).IsValid());
  EXPECT_TRUE((Edge{0, 3}).IsValid());
  EXPECT_EQ((EdgeLookup{{0, 1}, {5, 6}}), (EdgeLookup{{7, 8}, {6, 5}}));
  EXPECT_FALSE((EdgeLookup{{0, 1}, {5, 6}}) == (EdgeLookup{{0, 1}, {5, 7}}));
  std::unordered_set<EdgeLookup, EdgeLookupHash> set{{{0, 1}, {5, 6}}, {{9, 8}, {6, 5}}};
  EXPECT_EQ(set.size(), 1u);
}

TEST(GroupingTests, KeysRoundToThousandthsHalfToEven) {
  float inf = std::numeric_limits<float>::infinity();
  std::vector<Vector3> positions{{0, 0, 0},  {0.0004f, 0, 0}, {0.0006f, 0, 0}, {-0.0004f, 0, 0},
                                 {inf, 0, 0}, {1, 2, 3},       {inf, 0, 0},     {-inf, 0, 0},
                                 {0, -0.0004f, 0.0001f}, {0.0025f, 0, 0}, {0.002f, 0, 0}};
  auto groups = GroupByPosition(positions);
  // -0.0004 rounds to -0 and still joins +0; 0.0025 x 1000 is 2.5 and rounds to even 2.
  std::vector<std::vector<int>> expected{{0, 1, 3, 8}, {2}, {4, 6}, {5}, {7}, {9, 10}};
  EXPECT_EQ(groups, expected);
}

TEST(GroupingTests, IsGroupedByPositionAgreesWithGroupingAgain) {
  // Positions 0, 2 and 4 round alike, as do 1 and 5, and the two infinite ones; 3 stands alone, and so does each
  // NaN.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<Vector3> positions{{0, 0, 0},        {1, 1, 1},       {0.0004f, 0, 0}, {2, 0, 0},     {-0.0001f, 0, 0},
                                 {1, 1, 1.0004f},  {nan, 0, 0},     {nan, 0, 0},     {inf, -inf, 0}, {inf, -inf, 0}};
  ASSERT_EQ(GroupNumbersByPosition(positions), (std::vector<int>{0, 1, 0, 2, 0, 1, 3, 4, 5, 5}));
  const std::vector<std::vector<int>> lookups{
      {0, 1, 0, 2, 0, 1, 3, 4, 5, 5},   // the grouping itself
      {1, 0, 1, 2, 1, 0, 3, 4, 5, 5},   // the same groups, not numbered by first position
      {0, 1, 0, 2, 3, 1, 4, 5, 6, 6},   // a group split in two
      {0, 1, 0, 1, 0, 1, 2, 3, 4, 4},   // two groups of other keys merged
      {0, 1, 2, 3, 0, 1, 4, 5, 6, 6},   // a split whose part opens a group of an earlier key
      {0, 1, 0, 2, 0, 1, 3, 3, 4, 4},   // the NaNs as one
      {0, 1, 0, 2, 0, 1, 3, 4, 5, 6},   // the infinite ones apart
      {0, 1, 0, 2, 0, -1, 3, 4, 5, 5},  // a number out of range
      {0, 1, 0, 2, 0, 1, 3, 4, 5},      // one number short
  };
  for (const std::vector<int>& lookup : lookups)
    EXPECT_EQ(IsGroupedByPosition(lookup, positions), lookup == GroupNumbersByPosition(positions))
        << ::testing::PrintToString(lookup);
}

TEST(RebuildTests, RejectsBadInputWithoutChangingTheMesh) {
  PolyMesh mesh = Testing::LoneQuad();
  std::vector<Vector3> positions{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  struct Case {
    FaceList faces;
    std::optional<std::vector<Vector2>> uvs;
    const char* fragment;
  };
  std::vector<Case> cases;
  cases.push_back({{std::make_shared<Face>(std::vector<int>{0, 1, 3})}, std::nullopt, "Face 0 index 2"});
  cases.push_back({{std::make_shared<Face>(std::vector<int>{0, 1})}, std::nullopt, "multiple of 3"});
  cases.push_back({{std::make_shared<Face>(std::vector<int>{0, -1, 2})}, std::nullopt, "index 1"});
  cases.push_back({{std::make_shared<Face>(std::vector<int>{0, 1, 2})}, std::vector<Vector2>(2), "UVs"});
  for (const Case& c : cases) {
    try {
      mesh.Rebuild(positions, c.faces, c.uvs);
      ADD_FAILURE() << "no exception for " << c.fragment;
    } catch (const VornEngine::ArgumentException& e) {
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
    }
    EXPECT_EQ(mesh.VertexCount(), 4);
    EXPECT_EQ(mesh.FaceCount(), 1);
  }
  Testing::ExpectValid(mesh);
}

TEST(RebuildTests, SetsUvsZeroAndGroupsByPositionWhenAbsent) {
  PolyMesh mesh = Testing::TwoQuads();
  EXPECT_EQ(mesh.VertexCount(), 8);
  EXPECT_EQ(mesh.SharedVertices().size(), 6u);
  EXPECT_EQ(mesh.SharedLookup()[2], mesh.SharedLookup()[5]);  // (1,1) of both quads
  for (const Vector2& uv : mesh.Textures()) EXPECT_EQ(uv, Vector2::zero);
  Testing::ExpectValid(mesh);
  mesh.Clear();
  EXPECT_EQ(mesh.VertexCount(), 0);
  EXPECT_EQ(mesh.FaceCount(), 0);
  EXPECT_TRUE(mesh.SharedVertices().empty());
}

// Let go of a batch at a time, the groups go from the last, the others kept as they were, and the clear after leaves
// the mesh a whole clear leaves, its selectable flag and placement kept.
TEST(RebuildTests, GroupsLetGoOfInBatchesGoFromTheLastAndTheClearAfterIsAWholeClear) {
  const PolyMesh source = Testing::Grid(4, 3);
  const std::vector<std::vector<int>> groups = source.SharedVertices();
  ASSERT_EQ(groups.size(), 20u);
  PolyMesh placed = source.Copy();
  placed.selectable = false;
  placed.SetLocalToWorld(VornEngine::Matrix4x4::Translate({1, 2, 3}));
  for (size_t batch : {size_t{1}, size_t{5}, size_t{7}, size_t{20}}) {
    SCOPED_TRACE(batch);
    PolyMesh mesh = placed.Copy();
    mesh.selectable = false;
    mesh.SetLocalToWorld(placed.LocalToWorld());
    size_t calls = 1;
    for (; !mesh.ReleaseGroups(batch); ++calls) {
      const size_t left = groups.size() - calls * batch;
      EXPECT_EQ(mesh.SharedVertices(), std::vector<std::vector<int>>(groups.begin(), groups.begin() + left));
    }
    EXPECT_EQ(calls, (groups.size() + batch - 1) / batch);
    mesh.Clear();
    EXPECT_EQ(mesh.VertexCount(), 0);
    EXPECT_EQ(mesh.FaceCount(), 0);
    EXPECT_TRUE(mesh.SharedLookup().empty());
    EXPECT_FALSE(mesh.selectable);
    EXPECT_EQ(mesh.LocalToWorld(), placed.LocalToWorld());
  }
}

// Group numbers handed to a rebuild, in order of first vertex or not, end as grouping by position numbers them;
// a count other than the positions' is refused before anything changes.
TEST(RebuildTests, GivenGroupNumbersAreRenumberedInOrderOfFirstVertex) {
  const PolyMesh reference = Testing::TwoQuads();  // {0} {1} {2,5} {3,4} {6} {7}
  const std::vector<std::vector<int>> numberings{{0, 1, 2, 3, 3, 2, 4, 5}, {7, 9, 4, 0, 0, 4, 8, 1}};
  for (const std::vector<int>& numbers : numberings) {
    PolyMesh mesh;
    FaceList faces;
    for (const auto& face : reference.Faces()) faces.push_back(Face::Clone(*face));
    mesh.RebuildWithLookup(reference.Positions(), faces, numbers);
    EXPECT_EQ(mesh.SharedLookup(), reference.SharedLookup());
    EXPECT_EQ(mesh.SharedVertices(), reference.SharedVertices());
    Testing::ExpectValid(mesh);
  }
  PolyMesh mesh = Testing::LoneQuad();
  EXPECT_THROW(mesh.RebuildWithLookup(reference.Positions(), {}, {0, 1}), VornEngine::ArgumentException);
  EXPECT_EQ(mesh.VertexCount(), 4);
}

// The groups of vertices below `below` as sorted sets, so that results compare whatever numbers the groups got.
std::vector<std::vector<int>> Partition(const PolyMesh& mesh, int below) {
  std::vector<std::vector<int>> groups;
  for (const std::vector<int>& group : mesh.SharedVertices())
    if (group.front() < below) groups.push_back(group);
  std::sort(groups.begin(), groups.end());
  return groups;
}

TEST(RegroupTests, MovesVerticesBetweenOldNamedAndOwnGroupsAndDropsEmptiedOnes) {
  // TwoQuads: {0} {1} {2,5} {3,4} {6} {7}.
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> moves;  // group numbers below 100 are given as a vertex of that group
    std::vector<std::vector<int>> expected;
  };
  const std::vector<Case> cases = {
      {"join an old group, emptying the last", {{7, 0}}, {{0, 7}, {1}, {2, 5}, {3, 4}, {6}}},
      {"join an old group, emptying one in the middle", {{1, 6}}, {{0}, {1, 6}, {2, 5}, {3, 4}, {7}}},
      {"equal new numbers share one group", {{2, 100}, {3, 100}, {0, 101}}, {{0}, {1}, {2, 3}, {4}, {5}, {6}, {7}}},
      {"own groups", {{2, -1}, {5, -1}}, {{0}, {1}, {2}, {3, 4}, {5}, {6}, {7}}},
      {"listed twice ends in its last group", {{0, 6}, {0, 1}}, {{0, 1}, {2, 5}, {3, 4}, {6}, {7}}},
      {"leaving and coming back changes nothing", {{2, 0}, {2, 5}}, {{0}, {1}, {2, 5}, {3, 4}, {6}, {7}}},
      {"every group emptied into new ones", {{0, 100}, {1, 100}, {2, 100}, {3, 100}, {4, 101}, {5, 101}, {6, 101},
                                             {7, 101}},
       {{0, 1, 2, 3}, {4, 5, 6, 7}}},
  };
  // Alone the quads are edited in one pass over every vertex; behind 100 unused vertices, group by group.
  for (bool padded : {false, true})
    for (const Case& c : cases) {
      PolyMesh mesh = Testing::TwoQuads();
      if (padded) mesh.AppendVertices(std::vector<Vertex>(100), {});
      std::vector<std::pair<int, int>> moves;
      for (auto [vertex, target] : c.moves)
        moves.emplace_back(vertex, target >= 0 && target < 100 ? mesh.SharedLookup()[target]
                                                               : target < 0 ? -1 : target + mesh.VertexCount());
      mesh.RegroupVertices(moves);
      EXPECT_EQ(Partition(mesh, 8), c.expected) << c.name << (padded ? ", padded" : "");
      Testing::ExpectValid(mesh, !padded);
    }
}

TEST(QueryTests, CoincidentCommonEdgesAndNeighbours) {
  PolyMesh mesh = Testing::TwoQuads();
  // Vertex 3 (1,0) of quad 0 and vertex 4 (1,0) of quad 1 share a group.
  EXPECT_EQ(Coincident(mesh, std::vector<int>{3, 0}), (std::vector<int>{3, 4, 0}));
  EXPECT_EQ(Coincident(mesh, std::vector<int>{4, 3}), (std::vector<int>{3, 4}));
  EXPECT_EQ(CommonEdges(mesh, mesh.Faces()).size(), 7u);
  Edge shared = ToCommon(mesh, {2, 3});
  auto neighbours = NeighbourFaces(mesh, shared);
  ASSERT_EQ(neighbours.size(), 2u);
  EXPECT_EQ(neighbours[0].first, mesh.Faces()[0]);
  EXPECT_EQ(neighbours[1].first, mesh.Faces()[1]);
  EXPECT_EQ(neighbours[1].second, (Edge{4, 5}));
  Edge local = SharedEdgeToLocal(mesh, shared);
  EXPECT_EQ(local, (Edge{2, 3}));
  EXPECT_EQ(FaceNormal(mesh, *mesh.Faces()[0]), Vector3(0, 0, -1));
  EXPECT_FLOAT_EQ(PolygonArea(mesh, *mesh.Faces()[0]), 1.0f);
  EXPECT_EQ(FaceNormal(mesh.Positions(), Face({0, 0, 1})), Vector3::zero);
}

TEST(QueryTests, SortByAdjacencyMakesClosedChains) {
  std::vector<Edge> edges{{0, 1}, {5, 6}, {2, 0}, {1, 2}, {6, 5}};
  auto sorted = SortByAdjacency(edges);
  ExpectEdges(sorted, {{0, 1}, {1, 2}, {2, 0}, {5, 6}, {6, 5}});
}

TEST(QueryTests, HandleRotationLooksAlongTheMeanNormal) {
  PolyMesh mesh = Testing::LoneQuad();
  mesh.Refresh();
  auto rotation = HandleRotation(mesh, {0, 1, 2, 3});
  EXPECT_EQ(rotation * Vector3::forward, Vector3(0, 0, -1));
  PolyMesh other = Testing::LoneQuad();
  other.Refresh();
  EXPECT_EQ(HandleRotation(other, {1, 2}), rotation);
}

TEST(SelectionTests, FacesSelectTheirEdgesAndVerticesAndSurviveDeletion) {
  PolyMesh mesh = Testing::TwoQuads();
  mesh.SetSelectedFaces({mesh.Faces()[1]});
  EXPECT_EQ(mesh.SelectedEdges().size(), 4u);
  EXPECT_EQ(mesh.SelectedVertices(), (std::vector<int>{4, 5, 6, 7}));
  mesh.SetSelectedVertices({0, 6});
  mesh.RemoveFaces({mesh.Faces()[0].get()});
  mesh.RemoveUnusedVertices();
  EXPECT_EQ(mesh.SelectedVertices(), (std::vector<int>{2}));
  mesh.ClearSelection();
  EXPECT_TRUE(mesh.SelectedFaces().empty());
  Testing::ExpectValid(mesh);
}

TEST(SelectionTests, RemovingFacesKeepsTheOthersInOrderAndTakesEveryPlaceOfAFaceListedTwice) {
  PolyMesh mesh = Testing::Grid(3, 1);
  FaceList faces = mesh.Faces();
  mesh.SetSelectedFaces({faces[0], faces[2]});
  mesh.RemoveFaces({faces[0].get()});
  EXPECT_EQ(mesh.Faces(), (FaceList{faces[1], faces[2]}));
  EXPECT_EQ(mesh.SelectedFaces(), (FaceList{faces[2]}));
  EXPECT_EQ(mesh.IndexOf(*faces[2]), 1);

  mesh.SetFaces({faces[2], faces[1], faces[2]});
  mesh.RemoveFaces({faces[2].get()});
  EXPECT_EQ(mesh.Faces(), (FaceList{faces[1]}));
  EXPECT_EQ(mesh.IndexOf(*faces[1]), 0);
}

// Few home slots, so runs are long, cross each other and wrap past the end of the table: the keys an erase moves
// back must stay reachable, and no key may be left unreachable behind a hole.
struct CrowdingFlatTableHash {
  size_t operator()(int key) const { return static_cast<size_t>(key % 7); }
};

TEST(FlatTableTests, ErasingAmidCrowdedRunsKeepsEveryOtherKeyFound) {
  FlatTable<int, int, CrowdingFlatTableHash> table;
  std::map<int, int> expected;
  std::mt19937 random(7);
  for (int step = 0; step < 4000; ++step) {
    const int key = static_cast<int>(random() % 300);
    if (random() % 3 == 0) {
      EXPECT_EQ(table.Erase(key), expected.erase(key) == 1) << "step " << step;
    } else {
      *table.TryEmplace(key, 0).first = step;
      expected[key] = step;
    }
    if (step % 97 == 0)
      for (int k = 0; k < 300; ++k) {
        const int* found = table.Find(k);
        const auto it = expected.find(k);
        ASSERT_EQ(found != nullptr, it != expected.end()) << "step " << step << " key " << k;
        if (found) {
          EXPECT_EQ(*found, it->second);
        }
      }
  }
  EXPECT_EQ(table.Size(), expected.size());
  EXPECT_FALSE((FlatTable<int, int>().Erase(1)));
}

// Clearing the texture shares leaves every vertex's -1, whatever was set, appended or copied since the last clear.
TEST(TextureShareTests, ClearingLeavesNoShareWhateverCameSinceTheLastClear) {
  struct Case {
    const char* name;
    std::function<PolyMesh(PolyMesh)> since;
  };
  const auto shares = [](PolyMesh& mesh) { mesh.SetSharedTextures(std::vector<int>(mesh.VertexCount(), 2)); };
  const std::vector<Case> cases = {
      {"shares set", [&](PolyMesh mesh) { shares(mesh); return mesh; }},
      {"shares set, then vertices appended",
       [&](PolyMesh mesh) {
         shares(mesh);
         mesh.AppendVertices(std::vector<Vertex>(3), {});
         return mesh;
       }},
      {"shares set on a copy", [&](PolyMesh mesh) {
         PolyMesh copy = mesh.Copy();
         shares(copy);
         return copy;
       }},
      {"a copy of a mesh with shares", [&](PolyMesh mesh) {
         shares(mesh);
         return mesh.Copy();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PolyMesh mesh = Testing::Grid(2, 2);
    mesh.ClearSharedTextures();
    mesh = c.since(std::move(mesh));
    mesh.ClearSharedTextures();
    EXPECT_EQ(mesh.SharedTextureLookup(), std::vector<int>(static_cast<size_t>(mesh.VertexCount()), -1));
  }
}

TEST(CopyTests, CopyMakesNewFaces) {
  PolyMesh mesh = Testing::Cube();
  PolyMesh copy = mesh.Copy();
  EXPECT_NE(copy.Faces()[0], mesh.Faces()[0]);
  EXPECT_EQ(copy.Faces()[0]->Indexes(), mesh.Faces()[0]->Indexes());
  EXPECT_EQ(copy.IndexOf(*mesh.Faces()[0]), -1);
  EXPECT_EQ(copy.IndexOf(*copy.Faces()[5]), 5);
}

TEST(QueryTests, FirstUnusedElementGroupSkipsTakenNumbers) {
  PolyMesh mesh = Testing::Grid(3, 1);
  EXPECT_EQ(FirstUnusedElementGroup(mesh), 1);
  mesh.Faces()[0]->SetElementGroup(1);
  mesh.Faces()[2]->SetElementGroup(2);
  EXPECT_EQ(FirstUnusedElementGroup(mesh), 3);
}

}  // namespace
}  // namespace Plykit

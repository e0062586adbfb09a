#include <gtest/gtest.h>

#include "platform/engine/Exceptions.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/tests/MeshFixtures.h"

namespace Plykit {
namespace {

using VornEngine::Vector3;

TEST(DeleteFacesTests, RemovesFacesAndTheirVerticesRenumbered) {
  PolyMesh mesh = Testing::TwoQuads();
  auto kept = mesh.Faces()[1];
  EXPECT_EQ(DeleteFaces(mesh, FaceList{mesh.Faces()[0]}), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(mesh.IndexOf(*kept), 0);
  EXPECT_EQ(kept->Indexes(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
  Testing::ExpectValid(mesh);
  PolyMesh other = Testing::LoneQuad();
  EXPECT_THROW(DeleteFaces(mesh, other.Faces()), VornEngine::ArgumentException);
  EXPECT_THROW(DeleteFaces(mesh, std::vector<int>{3}), VornEngine::ArgumentOutOfRangeException);
  EXPECT_EQ(mesh.FaceCount(), 1);
}

TEST(ExtrudeFacesTests, LoneFaceMovesAlongItsNormalWithFourSides) {
  PolyMesh mesh = Testing::LoneQuad();
  auto cap = mesh.Faces()[0];
  std::vector<int> capIndexes = cap->Indexes();
  FaceList sides = ExtrudeFaces(mesh, {cap}, ExtrudeMethod::GroupsAlongFaceNormals, 2);
  ASSERT_EQ(sides.size(), 4u);
  EXPECT_EQ(mesh.IndexOf(*cap), 0);
  EXPECT_EQ(cap->Indexes(), capIndexes);
  for (int v : cap->DistinctIndexes()) EXPECT_EQ(mesh.Positions()[v].z, -2.0f);
  EXPECT_EQ(mesh.VertexCount(), 20);
  EXPECT_EQ(mesh.SharedVertices().size(), 8u);
  for (const auto& side : sides) {
    EXPECT_TRUE(side->IsQuad());
    EXPECT_EQ(mesh.IndexOf(*side) > 0, true);
    Vector3 outward = FaceCenter(mesh, *side) - Vector3(0.5f, 0.5f, -1);
    EXPECT_GT(Vector3::Dot(FaceNormal(mesh, *side), outward), 0);
  }
  Testing::ExpectValid(mesh);
}

TEST(ExtrudeFacesTests, ConnectedBlockMovesAsOneAndDistanceZeroSeparatesGroups) {
  PolyMesh mesh = Testing::Grid(3, 3);
  FaceList block{mesh.Faces()[0], mesh.Faces()[1], mesh.Faces()[3], mesh.Faces()[4]};
  FaceList sides = ExtrudeFaces(mesh, block, ExtrudeMethod::GroupsAlongFaceNormals, 0.5f);
  EXPECT_EQ(sides.size(), 8u);
  for (const auto& face : block)
    for (int v : face->DistinctIndexes()) EXPECT_EQ(mesh.Positions()[v].z, -0.5f);
  // Outside faces stay, and a side's bottom corner shares a group with them.
  int outsideCorner = mesh.Faces()[2]->Indexes()[0];  // (2,0)
  EXPECT_EQ(mesh.Positions()[outsideCorner].z, 0.0f);
  bool sharesWithSide = false;
  for (int v : mesh.SharedVertices()[mesh.SharedLookup()[outsideCorner]]) sharesWithSide |= v >= 36;
  EXPECT_TRUE(sharesWithSide);
  Testing::ExpectValid(mesh);

  PolyMesh flat = Testing::TwoQuads();
  auto cap = flat.Faces()[0];
  ExtrudeFaces(flat, {cap}, ExtrudeMethod::GroupsAlongFaceNormals, 0);
  int corner = cap->Indexes()[2];  // (1,1), shared with quad 1 before
  EXPECT_EQ(flat.Positions()[corner], Vector3(1, 1, 0));
  for (int v : flat.SharedVertices()[flat.SharedLookup()[corner]]) EXPECT_NE(v, 5);
  Testing::ExpectValid(flat);
}

TEST(TriangulateTests, FirstTriangleKeepsTheFaceRestAppended) {
  PolyMesh mesh = Testing::TwoQuads();
  auto quad = mesh.Faces()[0];
  quad->SetSubmeshIndex(2);
  FaceList result = Triangulate(mesh, {quad});
  ASSERT_EQ(result.size(), 2u);
  EXPECT_EQ(result[0], quad);
  EXPECT_EQ(quad->Indexes(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(mesh.IndexOf(*result[1]), 2);
  EXPECT_EQ(result[1]->SubmeshIndex(), 2);
  EXPECT_EQ(mesh.VertexCount(), 10);
  EXPECT_EQ(mesh.Positions()[result[1]->Indexes()[0]], Vector3(1, 1, 0));
  Testing::ExpectValid(mesh);
}

TEST(FlipDiagonalTests, TurnsOnlyQuads) {
  Face quad({0, 1, 2, 2, 3, 0});
  EXPECT_TRUE(FlipDiagonal(quad));
  EXPECT_EQ(quad.Indexes(), (std::vector<int>{1, 2, 3, 3, 0, 1}));
  EXPECT_EQ(quad.Edges().size(), 4u);
  EXPECT_TRUE(FlipDiagonal(quad));
  EXPECT_EQ(quad.Indexes(), (std::vector<int>{2, 3, 0, 0, 1, 2}));  // the 0-2 diagonal again
  Face triangle({0, 1, 2});
  EXPECT_FALSE(FlipDiagonal(triangle));
}

TEST(ConformNormalsTests, PartKeepsTheMajorityWinding) {
  PolyMesh mesh = Testing::Grid(3, 1);
  mesh.Faces()[1]->Reverse();
  mesh.Faces()[2]->Reverse();
  ConformNormals(mesh, mesh.Faces());
  for (const auto& face : mesh.Faces()) EXPECT_EQ(FaceNormal(mesh, *face), Vector3(0, 0, 1));
  PolyMesh tie = Testing::TwoQuads();
  tie.Faces()[1]->Reverse();
  ConformNormals(tie, tie.Faces());
  for (const auto& face : tie.Faces()) EXPECT_EQ(FaceNormal(tie, *face), Vector3(0, 0, -1));
  Testing::ExpectValid(tie);
}

TEST(MergeFacesTests, FirstFaceTakesAllWithOneOuterOutline) {
  PolyMesh mesh = Testing::TwoQuads();
  auto first = mesh.Faces()[0];
  first->SetSmoothingGroup(4);
  auto merged = MergeFaces(mesh, mesh.Faces());
  EXPECT_EQ(merged, first);
  EXPECT_EQ(mesh.FaceCount(), 1);
  EXPECT_EQ(mesh.VertexCount(), 6);
  EXPECT_EQ(merged->Edges().size(), 6u);
  EXPECT_EQ(merged->SmoothingGroup(), 4);
  Testing::ExpectValid(mesh);
}

TEST(CreatePolygonTests, SortsUnorderedInputAndRefusesDegenerateSets) {
  PolyMesh mesh = Testing::LoneQuad();
  auto face = CreatePolygon(mesh, {0, 2, 1, 3}, true);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->Edges().size(), 4u);
  EXPECT_EQ(face->TextureGroup(), -1);
  EXPECT_FLOAT_EQ(PolygonArea(mesh, *face), 1.0f);
  for (int v : face->DistinctIndexes()) EXPECT_GE(v, 4);
  EXPECT_EQ(mesh.SharedLookup()[face->DistinctIndexes()[0]] < 4, true);
  Testing::ExpectValid(mesh);
  PolyMesh line = Testing::QuadBuilder().Quad({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}).Build();
  EXPECT_EQ(CreatePolygon(line, {0, 1, 2}), nullptr);
  EXPECT_EQ(CreatePolygon(mesh, {0, 1}), nullptr);
  EXPECT_EQ(mesh.FaceCount(), 2);
}

TEST(SubdivideTests, QuadBecomesFourAndTheNeighbourTakesTheMidpoint) {
  PolyMesh mesh = Testing::TwoQuads();
  auto quad = mesh.Faces()[0];
  FaceList quads = Subdivide(mesh, {quad});
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_EQ(quads[0], quad);
  for (const auto& q : quads) {
    EXPECT_TRUE(q->IsQuad());
    EXPECT_FLOAT_EQ(PolygonArea(mesh, *q), 0.25f);
    EXPECT_EQ(FaceNormal(mesh, *q), Vector3(0, 0, -1));
  }
  const auto& neighbour = mesh.Faces()[1];
  EXPECT_EQ(neighbour->Edges().size(), 5u);
  bool hasMidpoint = false;
  for (int v : neighbour->DistinctIndexes()) hasMidpoint |= mesh.Positions()[v] == Vector3(1, 0.5f, 0);
  EXPECT_TRUE(hasMidpoint);
  Testing::ExpectValid(mesh);
}

// The neighbours of sixteen faces subdivided on a torus take the midpoints into their outlines; none is cut into a
// triangle of no area along an edge whose midpoint lies on it only up to rounding.
TEST(SubdivideTests, NeighboursOnATorusGetNoTriangleOfNoArea) {
  PolyMesh mesh = ShapeGenerator::Torus();
  FaceList chosen;
  for (int k : {125, 172, 91, 160, 52, 28, 191, 183, 68, 83, 105, 13, 94, 11, 24, 15}) chosen.push_back(mesh.Faces()[k]);
  Subdivide(mesh, chosen);
  for (const auto& face : mesh.Faces()) {
    const std::vector<int>& t = face->Indexes();
    for (std::size_t k = 0; k + 2 < t.size(); k += 3) {
      const Vector3 a = mesh.Positions()[t[k]], b = mesh.Positions()[t[k + 1]], c = mesh.Positions()[t[k + 2]];
      EXPECT_GT(Vector3::Cross(b - a, c - a).Magnitude(), 1e-6f) << "face " << mesh.IndexOf(*face);
    }
  }
}

TEST(SmoothingGroupTests, TouchingPartsAndOutsideFacesNeverShareANumber) {
  // Two flat pairs meeting at a right angle.
  PolyMesh mesh = Testing::QuadBuilder()
                      .Quad({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {0, 0, -1})
                      .Quad({{1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}}, {0, 0, -1})
                      .Quad({{2, 0, 0}, {2, 1, 0}, {2, 1, 1}, {2, 0, 1}}, {1, 0, 0})
                      .Quad({{2, 0, 1}, {2, 1, 1}, {2, 1, 2}, {2, 0, 2}}, {1, 0, 0})
                      .Build();
  ApplySmoothingGroups(mesh, mesh.Faces(), 30);
  std::vector<int> groups;
  for (const auto& face : mesh.Faces()) groups.push_back(face->SmoothingGroup());
  EXPECT_EQ(groups, (std::vector<int>{1, 1, 2, 2}));
  ApplySmoothingGroups(mesh, mesh.Faces(), 3.4028235e38f);
  for (const auto& face : mesh.Faces()) EXPECT_EQ(face->SmoothingGroup(), 1);
  ApplySmoothingGroups(mesh, mesh.Faces(), -3.4028235e38f);
  for (const auto& face : mesh.Faces()) EXPECT_EQ(face->SmoothingGroup(), 0);
  mesh.Faces()[2]->SetSmoothingGroup(1);
  ApplySmoothingGroups(mesh, {mesh.Faces()[0], mesh.Faces()[1]}, 30);
  EXPECT_EQ(mesh.Faces()[0]->SmoothingGroup(), 2);
}

}  // namespace
}  // namespace Plykit

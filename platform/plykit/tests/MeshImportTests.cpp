/*
 * Turns engine-style vertex and index arrays into PolyMesh faces and checks the result, through
 * the one-call import and through the staged importer, then appends one mesh to another. The cube
 * source is read back from the fixture cube, so its face, vertex and group counts are known in
 * advance. The staged importer is driven in a fixed order: MakeFaces until it returns true,
 * ReplaceVertices until it returns true, then ReplaceFaces and Finish.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/plykit/MeshImport.h"
#include "platform/plykit/MeshImporter.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/VertexOperations.h"
#include "platform/plykit/tests/MeshFixtures.h"

namespace Plykit {
namespace {

using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::Vector4;

// A 24-vertex cube as an engine mesh lists it: four vertices and two triangles per side.
MeshArrays EngineCube(bool withUvs) {
  PolyMesh cube = Testing::Cube();
  MeshArrays arrays;
  arrays.positions = cube.Positions();
  SourceSubmesh submesh;
  for (const auto& face : cube.Faces()) submesh.indexes.insert(submesh.indexes.end(), face->Indexes().begin(), face->Indexes().end());
  arrays.submeshes.push_back(submesh);
  // One UV per position, shifted by 7 in x: a corner at x = -0.5 gets u = 6.5.
  if (withUvs)
    for (const Vector3& p : arrays.positions) arrays.uv0.push_back({p.x + 7, p.y});
  return arrays;
}

TEST(ImportTests, CubeWithAndWithoutQuads) {
  PolyMesh mesh;
  // The default settings join the two triangles of each side, so 12 triangles become 6 quads on 24
  // vertices.
  ImportMesh(EngineCube(false), {}, mesh);
  EXPECT_EQ(mesh.FaceCount(), 6);
  EXPECT_EQ(mesh.VertexCount(), 24);
  for (const auto& face : mesh.Faces()) {
    EXPECT_TRUE(face->IsQuad());
    EXPECT_FALSE(face->ManualUV());
    EXPECT_EQ(face->TextureGroup(), -1);
    EXPECT_EQ(face->SmoothingGroup(), 0);
  }
  // Three sides meet at each cube corner, so the 24 vertices fall into 8 groups of three.
  EXPECT_EQ(mesh.SharedVertices().size(), 8u);
  EXPECT_EQ(mesh.Normals()[0], FaceNormal(mesh, *mesh.Faces()[0]));
  Testing::ExpectValid(mesh);

  // The target is reused, and its old faces are replaced, not added to. With the triangles left
  // apart each owns its three corners, which makes 12 * 3 = 36 vertices.
  ImportMesh(EngineCube(false), {false, false, 30}, mesh);
  EXPECT_EQ(mesh.FaceCount(), 12);
  EXPECT_EQ(mesh.VertexCount(), 36);
  Testing::ExpectValid(mesh);
}

TEST(ImportTests, SmoothingUvsAndEngineQuads) {
  PolyMesh mesh;
  // Neighbouring cube sides have normals 90 degrees apart, under the 100 passed here, and every
  // face is expected in smoothing group 1.
  ImportMesh(EngineCube(true), {true, true, 100}, mesh);
  for (const auto& face : mesh.Faces()) {
    EXPECT_TRUE(face->ManualUV());
    EXPECT_EQ(face->SmoothingGroup(), 1);
  }
  // A refresh has to leave manual UVs as imported, so vertex 0 still has u = x + 7.
  mesh.Refresh();
  EXPECT_EQ(mesh.Textures()[0], Vector2(mesh.Positions()[0].x + 7, mesh.Positions()[0].y));

  MeshArrays quad;
  quad.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {5, 5, 5}};
  // Position 4 is used only by the points submesh, which makes no face, so one quad is all that
  // results.
  quad.submeshes = {{{0, 1, 2, 3}, SourceTopology::Quads}, {{4}, SourceTopology::Points}};
  ImportMesh(quad, {}, mesh);
  ASSERT_EQ(mesh.FaceCount(), 1);
  EXPECT_TRUE(mesh.Faces()[0]->IsQuad());
  EXPECT_EQ(mesh.Faces()[0]->Edges()[0], (Edge{0, 1}));
  Testing::ExpectValid(mesh);
}

// Faces made a few at a time, over submeshes of triangles, points (no faces) and quads, give the mesh of the import
// in one go: every vertex, face, group and refreshed channel.
TEST(ImportTests, AnImportInStagesMakesTheSameMesh) {
  MeshArrays source = EngineCube(true);
  const int cubeCorners = static_cast<int>(source.positions.size());
  // Positions 24 to 27 form the extra quad and 28 the lone point, 29 in all. The UV array has to
  // grow with them, as a UV count that differs from the position count is rejected.
  source.positions.insert(source.positions.end(), {{0, 0, 3}, {0, 1, 3}, {1, 1, 3}, {1, 0, 3}, {5, 5, 5}});
  for (const Vector3& p : std::vector<Vector3>(source.positions.begin() + cubeCorners, source.positions.end()))
    source.uv0.push_back({p.x, p.y});
  source.submeshes.push_back({{cubeCorners + 4}, SourceTopology::Points});
  source.submeshes.push_back({{cubeCorners, cubeCorners + 1, cubeCorners + 2, cubeCorners + 3}, SourceTopology::Quads});
  for (const ImportSettings settings : {ImportSettings{false, false, 30}, ImportSettings{true, true, 100}}) {
    PolyMesh whole;
    ImportMesh(source, settings, whole);
    for (std::size_t step : {std::size_t{1}, std::size_t{5}}) {
      SCOPED_TRACE(step);
      PolyMesh staged = Testing::LoneQuad();
      // A weak pointer does not keep the old face alive, so it shows when the target has let go of
      // it.
      const std::weak_ptr<Face> before = staged.Faces()[0];
      MeshImporter importer(source, settings, staged);
      while (!importer.MakeFaces(step)) EXPECT_EQ(staged.FaceCount(), 1) << "nothing replaced before the stages";
      // Starts at 1 because the loop adds only the calls that return false; the last call, which
      // returns true, is the extra one.
      std::size_t calls = 1;
      for (; !importer.ReplaceVertices(step); ++calls) {
        if (staged.FaceCount() != 0) {
          EXPECT_EQ(staged.VertexCount(), 4) << "the target whole until it is emptied";
        }
      }
      // With 29 positions this asks for at least 30 calls at step 1 and at least 6 at step 5,
      // where 29 / 5 is 5 in whole numbers.
      EXPECT_GT(calls, source.positions.size() / step) << "the vertices replaced a batch at a time";
      EXPECT_EQ(staged.FaceCount(), 0);
      EXPECT_TRUE(before.expired()) << "the target's faces before freed by the time its vertices are replaced";
      importer.ReplaceFaces();
      importer.Finish();
      // Fatal, because the loop indexes the staged faces by the other mesh's count.
      ASSERT_EQ(staged.FaceCount(), whole.FaceCount());
      for (int f = 0; f < whole.FaceCount(); ++f) {
        EXPECT_EQ(staged.Faces()[f]->Indexes(), whole.Faces()[f]->Indexes());
        EXPECT_EQ(staged.Faces()[f]->SubmeshIndex(), whole.Faces()[f]->SubmeshIndex());
        EXPECT_EQ(staged.Faces()[f]->SmoothingGroup(), whole.Faces()[f]->SmoothingGroup());
      }
      EXPECT_EQ(staged.Positions(), whole.Positions());
      EXPECT_EQ(staged.Normals(), whole.Normals());
      EXPECT_EQ(staged.Tangents(), whole.Tangents());
      EXPECT_EQ(staged.Textures(), whole.Textures());
      EXPECT_EQ(staged.SharedLookup(), whole.SharedLookup());
      EXPECT_EQ(staged.SharedVertices(), GroupByPosition(staged.Positions()));
    }
  }
}

// Every corner's own copy of its source values, channel by channel; an extra channel of zeros only is no channel.
TEST(ImportTests, EachCornerCarriesItsSourceChannels) {
  MeshArrays source;
  source.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  source.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 0.5f}};
  source.uv0 = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  source.uv1 = std::vector<Vector4>(4, Vector4::zero);
  source.uv2 = {{0, 0, 0, 0}, {2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 3, 4}};
  // Six corners over four positions: source entry 2 goes to vertices 2 and 4, and entry 1 to
  // vertices 1 and 5, each a separate copy.
  source.submeshes = {{{0, 1, 2, 3, 2, 1}, SourceTopology::Triangles}};
  PolyMesh mesh;
  ImportMesh(source, {false, false, 30}, mesh);
  const std::vector<int> corners = {0, 1, 2, 3, 2, 1};
  ASSERT_EQ(mesh.VertexCount(), 6);
  EXPECT_FALSE(mesh.HasUVs(1));
  // One entry that is not zero is enough to keep a channel, though entries 0 and 2 of this one are
  // zeros.
  EXPECT_TRUE(mesh.HasUVs(2));
  EXPECT_FALSE(mesh.HasUVs(3));
  std::vector<Vector4> uv2;
  mesh.GetUVs(2, uv2);
  for (int v = 0; v < 6; ++v) {
    SCOPED_TRACE(v);
    const auto c = static_cast<std::size_t>(corners[static_cast<std::size_t>(v)]);
    EXPECT_EQ(mesh.Positions()[v], source.positions[c]);
    EXPECT_EQ(mesh.Colors()[v], source.colors[c]);
    EXPECT_EQ(mesh.Textures()[v], source.uv0[c]);
    EXPECT_EQ(uv2[v], source.uv2[c]);
  }
  Testing::ExpectValid(mesh);
}

TEST(ImportTests, BadSourceLeavesTheTargetAlone) {
  PolyMesh mesh = Testing::LoneQuad();
  MeshArrays bad;
  bad.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  // Index 3 is one past the last of the three positions.
  bad.submeshes = {{{0, 1, 3}, SourceTopology::Triangles}};
  EXPECT_THROW(ImportMesh(bad, {}, mesh), VornEngine::ArgumentException);
  // The indexes are valid now, so the single UV for three positions is the one fault left to
  // throw.
  bad.submeshes = {{{0, 1, 2}, SourceTopology::Triangles}};
  bad.uv0 = {{0, 0}};
  EXPECT_THROW(ImportMesh(bad, {}, mesh), VornEngine::ArgumentException);
  EXPECT_EQ(mesh.FaceCount(), 1);
  EXPECT_EQ(mesh.VertexCount(), 4);
}

TEST(AppendTests, MirroredCopyKeepsItsGroupsUntilARadiusZeroWeld) {
  PolyMesh mesh = Testing::LoneQuad();
  PolyMesh other = Testing::LoneQuad();
  other.Faces()[0]->SetSubmeshIndex(1);
  other.Refresh();
  // Mirror across x = 0 (the quad's left edge), flipping the copy first as callers do.
  other.Faces()[0]->Reverse();
  // Reversing turns the normal to +Z and the mirror turns it back to -Z. The copy's vertices
  // follow the first four, so its corner (1, 1, 0) becomes vertex 6 at (-1, 1, 0), and {0, 3} maps
  // its submesh 1 to 3.
  Append(mesh, other, VornEngine::Matrix4x4::Scale({-1, 1, 1}), {0, 3});
  ASSERT_EQ(mesh.FaceCount(), 2);
  EXPECT_EQ(mesh.Faces()[1]->SubmeshIndex(), 3);
  EXPECT_EQ(mesh.Positions()[6], Vector3(-1, 1, 0));
  // Vertices 4 and 5 lie on 0 and 1, but appending does not join them, which leaves 4 + 4 groups.
  EXPECT_EQ(mesh.SharedVertices().size(), 8u);
  EXPECT_EQ(mesh.Normals()[4], Vector3(0, 0, -1));
  EXPECT_NE(mesh.Faces()[1], other.Faces()[0]);
  Testing::ExpectValid(mesh);
  std::vector<int> all;
  for (int v = 0; v < mesh.VertexCount(); ++v) all.push_back(v);
  auto welded = WeldVertices(mesh, all, 0);
  ASSERT_TRUE(welded.has_value());
  // Only 0 with 4 and 1 with 5 coincide, so two merges take the 8 groups to 6, and the result
  // lists the four vertices of the merged groups.
  EXPECT_EQ(*welded, (std::vector<int>{0, 1, 4, 5}));
  EXPECT_EQ(mesh.SharedVertices().size(), 6u);
  Testing::ExpectValid(mesh);
}

}  // namespace
}  // namespace Plykit

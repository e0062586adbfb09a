/*
 * Checks how a PolyMesh becomes engine-ready arrays: Refresh derives normals, tangents, UVs and
 * colours into the mesh's channels, and Compile copies the channels and sorts face indexes into
 * submeshes. Expected values are worked out by hand on small quads and a cube, or taken from a
 * second route to the same result, such as the engine's own tangents or a compile done in steps.
 * Tests that change faces or channels refresh again before reading derived values.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/graphics/Mesh.h"
#include "platform/plykit/EngineMeshes.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/MeshCompiler.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/tests/MeshFixtures.h"
#include "testing/EngineTest.h"

namespace Plykit {
namespace {

using VornEngine::Color;
using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::Vector4;

TEST(CompileTests, KeepsVertexOrderAndBucketsSubmeshes) {
  PolyMesh mesh = Testing::Cube();
  mesh.Faces()[1]->SetSubmeshIndex(3);
  mesh.Faces()[2]->SetSubmeshIndex(-2);  // counts as 0
  mesh.Refresh();
  CompiledMesh compiled = mesh.Compile(Topology::Triangles, 5);
  EXPECT_EQ(compiled.positions, mesh.Positions());
  // The highest submesh index is 3, which alone would make four submeshes; the requested minimum
  // of 5 raises that. Five of the six faces land in submesh 0, the one with index -2 among them.
  ASSERT_EQ(compiled.submeshes.size(), 5u);
  EXPECT_EQ(compiled.submeshes[0].indexes.size(), 5u * 6u);
  // Unused submeshes stay in the list as empty entries, so a submesh's position still equals its
  // index.
  EXPECT_TRUE(compiled.submeshes[1].indexes.empty());
  EXPECT_EQ(compiled.submeshes[3].indexes, mesh.Faces()[1]->Indexes());
  EXPECT_TRUE(compiled.uv1.empty());
  EXPECT_EQ(compiled.bounds.Size(), Vector3(1, 1, 1));
  EXPECT_EQ(mesh.Compile(Topology::Triangles, 0).submeshes.size(), 4u);
  // Even a mesh without faces compiles to one submesh.
  EXPECT_EQ(PolyMesh().Compile().submeshes.size(), 1u);
}

TEST(CompileTests, QuadsOnlyForSubmeshesOfQuadsWindingLikeTheFace) {
  PolyMesh mesh = Testing::TwoQuads();
  auto triangle = Face::CreateDefault({0, 1, 2});
  triangle->SetSubmeshIndex(1);
  // With three indexes this face is no longer a quad, so its submesh has to fall back to triangles
  // while submesh 0 keeps quads.
  mesh.Faces()[1]->SetIndexes({4, 5, 6});
  mesh.Faces()[1]->SetSubmeshIndex(1);
  CompiledMesh compiled = mesh.Compile(Topology::Quads);
  ASSERT_EQ(compiled.submeshes.size(), 2u);
  EXPECT_EQ(compiled.submeshes[0].topology, Topology::Quads);
  EXPECT_EQ(compiled.submeshes[0].indexes, (std::vector<int>{0, 1, 2, 3}));
  const auto& p = mesh.Positions();
  // The first three corners of the quad outline must wind like the face's triangles, or the quad
  // would be drawn facing the other way.
  EXPECT_EQ(TriangleNormal(p[0], p[1], p[2]).Normalized(), FaceNormal(mesh, *mesh.Faces()[0]));
  EXPECT_EQ(compiled.submeshes[1].topology, Topology::Triangles);
  EXPECT_EQ(compiled.submeshes[1].indexes, (std::vector<int>{4, 5, 6}));
}

TEST(CompileTests, IndexesOutOfRangeThrowNamingTheFace) {
  PolyMesh mesh = Testing::TwoQuads();
  mesh.Compile();  // found in range once: a face edited or vertices dropped since are still seen
  mesh.Faces()[1]->SetIndexes({4, 5, 60});
  // Kept to show that a Refresh that throws leaves the UVs untouched.
  std::vector<Vector2> before = mesh.Textures();
  // Caught by hand because the message is checked as well: it has to name the offending face.
  try {
    mesh.Refresh();
    ADD_FAILURE();
  } catch (const VornEngine::InvalidOperationException& e) {
    EXPECT_NE(std::string(e.what()).find("Face 1"), std::string::npos);
  }
  EXPECT_THROW(mesh.Compile(), VornEngine::InvalidOperationException);
  EXPECT_EQ(mesh.Textures(), before);
  mesh.Faces()[1]->SetIndexes({4, 5, 6});
  mesh.Compile();
  std::vector<Vector3> fewer = mesh.Positions();
  // Six positions leave 0 to 5 valid, so index 6 of the second face is now out of range although
  // no face was edited.
  fewer.resize(6);
  mesh.SetPositions(fewer);
  EXPECT_THROW(mesh.Compile(), VornEngine::InvalidOperationException);
}

TEST(RefreshTests, FlatAndSmoothedNormalsOnTheCube) {
  PolyMesh mesh = Testing::Cube();
  mesh.Refresh();
  for (const auto& face : mesh.Faces())
    for (int v : face->DistinctIndexes()) EXPECT_EQ(mesh.Normals()[v], FaceNormal(mesh, *face));
  // With one group, the three flat normals meeting at a corner blend into the diagonal. On this
  // cube around the origin that is the direction of the corner itself: (0.5, 0.5, 0.5) gives (1,
  // 1, 1) normalized.
  for (const auto& face : mesh.Faces()) face->SetSmoothingGroup(1);
  mesh.Refresh();
  for (int v = 0; v < mesh.VertexCount(); ++v)
    EXPECT_EQ(mesh.Normals()[v], mesh.Positions()[v].Normalized()) << v;
  // Coincident corners in different groups never blend.
  mesh.Faces()[0]->SetSmoothingGroup(2);
  mesh.Refresh(RefreshMask::Normals);
  for (int v : mesh.Faces()[0]->DistinctIndexes()) EXPECT_EQ(mesh.Normals()[v], Vector3(0, 0, -1));
  int topCorner = mesh.Faces()[5]->Indexes()[0];
  Vector3 p = mesh.Positions()[topCorner];
  // A corner at z < 0 has lost the -Z face to group 2 and blends only its other two: (0.5, 0.5,
  // -0.5) gives (1, 1, 0) normalized. A corner at z > 0 does not touch that face and keeps the
  // full diagonal.
  Vector3 expected = Vector3(p.x * 2, p.y * 2, 0).Normalized();  // its side and top faces, not the -Z one
  if (p.z > 0) expected = p.Normalized();
  EXPECT_EQ(mesh.Normals()[topCorner], expected);
}

// The quad facing -z has u along +x and v along +y: cross(n, t) = -y, so w = -1 sends the bitangent along +v.
TEST(RefreshTests, TangentHandednessFollowsTheUvs) {
  PolyMesh mesh = Testing::LoneQuad();
  mesh.Refresh();
  for (const Vector4& t : mesh.Tangents()) EXPECT_EQ(t, Vector4(1, 0, 0, -1));
  // Without the manual flag, the next Refresh would project the UVs again and overwrite the
  // mirrored ones.
  mesh.Faces()[0]->SetManualUV(true);
  std::vector<Vector2> mirrored;
  for (const Vector3& q : mesh.Positions()) mirrored.push_back({-q.x, q.y});
  mesh.SetTextures(mirrored);
  mesh.Refresh();
  // With u = -x the tangent turns to -X, so cross(n, t) is +y. That already runs along +v, hence w
  // = 1.
  for (const Vector4& t : mesh.Tangents()) EXPECT_EQ(t, Vector4(-1, 0, 0, 1));
  // All four UVs are now equal, so they give no direction. The tangent only has to be
  // perpendicular to the normal, with w at 1.
  mesh.SetTextures(std::vector<Vector2>(4));
  mesh.Refresh();
  for (const Vector4& t : mesh.Tangents()) {
    EXPECT_EQ(t.w, 1.0f);
    EXPECT_NEAR(Vector3::Dot(static_cast<Vector3>(t), Vector3(0, 0, -1)), 0.0f, 1e-6f);
  }
}

// One rule in every layer: the engine recalculating tangents of the compiled mesh gives the package's signs, on
// plain, mirrored and flipped UVs and on a cube whose faces turn every way.
class TangentRuleTest : public Tavrin::Testing::EngineTest {};

TEST_F(TangentRuleTest, SignsMatchTheEnginesOwnRecalculation) {
  // Takes the mesh by value and hands the changed copy back. Only face 0 is made manual, which is
  // enough for the one-face meshes it is used on.
  auto withUVs = [](PolyMesh mesh, Vector2 scale) {
    mesh.Faces()[0]->SetManualUV(true);
    std::vector<Vector2> uvs;
    for (const Vector3& q : mesh.Positions()) uvs.push_back({q.x * scale.x, q.y * scale.y});
    mesh.SetTextures(uvs);
    return mesh;
  };
  struct Case {
    const char* name;
    PolyMesh mesh;
  };
  std::vector<Case> cases;
  cases.push_back({"projected quad", Testing::LoneQuad()});
  cases.push_back({"u mirrored", withUVs(Testing::LoneQuad(), {-1, 1})});
  cases.push_back({"v flipped", withUVs(Testing::LoneQuad(), {1, -1})});
  cases.push_back({"cube", Testing::Cube()});
  for (Case& c : cases) {
    c.mesh.Refresh();
    VornEngine::Mesh* engine = VornEngine::Mesh::Create();
    ToEngineMesh(c.mesh.Compile(), *engine);
    // Replaces whatever tangents came over with the compiled arrays, so the comparison below is
    // with the engine's own result.
    engine->RecalculateTangents();
    const std::vector<Vector4> recalculated = engine->Tangents();
    // The loop indexes both lists by vertex, so a difference in size has to stop the test first.
    // Compiling keeps the vertex order, so v means the same vertex on both sides.
    ASSERT_EQ(recalculated.size(), c.mesh.Tangents().size()) << c.name;
    for (std::size_t v = 0; v < recalculated.size(); ++v)
      EXPECT_EQ(c.mesh.Tangents()[v].w, recalculated[v].w) << c.name << " vertex " << v;
  }
}

TEST(RefreshTests, MaskTouchesOnlyItsChannels) {
  PolyMesh mesh = Testing::LoneQuad();
  mesh.Refresh(RefreshMask::UV);
  EXPECT_EQ(mesh.Normals()[0], Vector3::zero);
  EXPECT_EQ(mesh.Textures()[2], Vector2(1, 1));
  // The face is not manual, so only leaving UV out of the mask can preserve these values, which
  // the projection would not produce.
  mesh.SetTextures(std::vector<Vector2>(4, Vector2(7, 7)));
  mesh.Refresh(RefreshMask::All & ~RefreshMask::UV);
  EXPECT_EQ(mesh.Textures()[0], Vector2(7, 7));
  EXPECT_EQ(mesh.Normals()[0], Vector3(0, 0, -1));
  EXPECT_EQ(mesh.Colors()[0], Color::white);
}

TEST(CompileTests, GetSubmeshesClampsIndexesIntoTheCount) {
  PolyMesh mesh = Testing::Grid(3, 1);
  mesh.Faces()[0]->SetSubmeshIndex(5);
  mesh.Faces()[1]->SetSubmeshIndex(-2);
  std::vector<Submesh> submeshes = GetSubmeshes(mesh.Faces(), 3, Topology::Quads);
  ASSERT_EQ(submeshes.size(), 3u);
  // Index -2 is clamped to 0 and joins the third face there, in face order; index 5 is clamped to
  // 2, the last of three.
  EXPECT_EQ(submeshes[0].indexes, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_TRUE(submeshes[1].indexes.empty());
  EXPECT_EQ(submeshes[2].indexes, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(submeshes[2].topology, Topology::Quads);
  // A count of 0 still yields one submesh.
  EXPECT_EQ(GetSubmeshes(mesh.Faces(), 0, Topology::Triangles).size(), 1u);
}

// Compiled a few faces or vertices at a time, over a submesh of quads, one of quads and triangles and an empty one,
// the arrays are the one-call compile's.
TEST(CompileTests, ACompileInStagesGivesTheSameArrays) {
  PolyMesh mesh = Testing::Grid(3, 2);
  Triangulate(mesh, {mesh.Faces()[4]});
  // Submesh 2 receives quads only, submesh 0 the remaining quads and both triangles, and submesh 1
  // nothing.
  for (int f = 0; f < mesh.FaceCount(); ++f) mesh.Faces()[f]->SetSubmeshIndex(f % 3 == 0 && mesh.Faces()[f]->IsQuad() ? 2 : 0);
  // Fills uv2 but leaves uv1 unset, so the staged compile has to cope with a missing channel
  // before a present one.
  mesh.SetUVs(2, std::vector<Vector4>(mesh.Positions().size(), Vector4(1, 0, 2, 0)));
  mesh.Refresh();
  // The highest submesh is 2, so a minimum of 0 gives three submeshes and a minimum of 4 adds an
  // empty one at the end.
  for (const auto& [topology, minSubmeshes] : {std::pair{Topology::Triangles, 0}, std::pair{Topology::Quads, 4}}) {
    const CompiledMesh whole = mesh.Compile(topology, minSubmeshes);
    for (std::size_t step : {std::size_t{1}, std::size_t{5}}) {
      SCOPED_TRACE(step);
      MeshCompiler compiler(mesh, topology, minSubmeshes);
      std::size_t calls = 1;
      while (!compiler.Step(step)) ++calls;
      // Shows that the work really is divided: for 24 positions and a step of 5, 24 / 5 is 4, so
      // at least five calls are needed.
      EXPECT_GT(calls, mesh.Positions().size() / step);
      const CompiledMesh staged = compiler.Take();
      EXPECT_EQ(staged.positions, whole.positions);
      EXPECT_EQ(staged.normals, whole.normals);
      EXPECT_EQ(staged.tangents, whole.tangents);
      EXPECT_EQ(staged.colors, whole.colors);
      EXPECT_EQ(staged.uv0, whole.uv0);
      EXPECT_TRUE(staged.uv1.empty());
      EXPECT_EQ(staged.uv2, whole.uv2);
      EXPECT_EQ(staged.bounds, whole.bounds);
      ASSERT_EQ(staged.submeshes.size(), whole.submeshes.size());
      for (std::size_t s = 0; s < whole.submeshes.size(); ++s) {
        EXPECT_EQ(staged.submeshes[s].indexes, whole.submeshes[s].indexes);
        EXPECT_EQ(staged.submeshes[s].topology, whole.submeshes[s].topology);
      }
    }
  }
  // Confirms that the setup covers both outcomes under Quads: a submesh kept as quads, and a mixed
  // one turned into triangles.
  EXPECT_EQ(mesh.Compile(Topology::Quads, 4).submeshes[2].topology, Topology::Quads);
  EXPECT_EQ(mesh.Compile(Topology::Quads, 4).submeshes[0].topology, Topology::Triangles);
}

}  // namespace
}  // namespace Plykit

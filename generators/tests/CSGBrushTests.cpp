// Brushes from engine meshes and back: corner order, UVs, submesh offsets, the 32-bit switch and bad indexes.

#include <gtest/gtest.h>

#include <vector>

#include "generators/CSGBrush.h"
#include "generators/tests/CsgTestMeshes.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "testing/EngineTest.h"

namespace {

using LibCSG::CSGBrush;
using VornEngine::Mesh;
using VornEngine::Vector2;
using VornEngine::Vector3;

class CSGBrushTest : public Tavrin::Testing::EngineTest {};

TEST_F(CSGBrushTest, RoundTripKeepsCornerOrderAndUVsWithOwnVerticesPerTriangle) {
  Mesh* cube = Tavrin::Testing::MakeCubeMesh();
  CSGBrush brush("Brush");
  EXPECT_EQ(brush.obj->Name(), "Brush");
  brush.build_from_mesh(*cube, 0);
  // Six sides of two triangles each.
  ASSERT_EQ(brush.faces.size(), 12u);
  // Corners are stored reversed: t2, t1, t0.
  const std::vector<int> t = cube->Triangles();
  const std::vector<Vector3> v = cube->Vertices();
  const std::vector<Vector2> uv = cube->Uv();
  // Face 1 covers t[3] to t[5], so the reversal puts t[5] in its corner 0 and t[3] in its corner
  // 2.
  EXPECT_EQ(brush.faces[1].vertices[0], v[t[5]]);
  EXPECT_EQ(brush.faces[1].vertices[2], v[t[3]]);
  EXPECT_EQ(brush.faces[1].uvs[0], uv[t[5]]);
  // Building leaves the boxes unset; regen_face_aabbs fills them in.
  EXPECT_FALSE(brush.faces[0].aabb.has_value());

  Mesh* out = brush.getMesh();
  // Twelve faces write three vertices each, so corners that triangles shared in the source are now
  // separate.
  ASSERT_EQ(out->VertexCount(), 36);
  EXPECT_EQ(out->SubMeshCount(), 1);
  const std::vector<int> ot = out->Triangles();
  const std::vector<Vector3> ov = out->Vertices();
  const std::vector<Vector2> ouv = out->Uv();
  for (std::size_t i = 0; i < t.size(); ++i) {
    // Indexes simply count up, so the original winding has to come from the vertex order: getMesh
    // must undo the reversal made when building.
    EXPECT_EQ(ot[i], static_cast<int>(i));
    EXPECT_EQ(ov[ot[i]], v[t[i]]);
    EXPECT_EQ(ouv[ot[i]], uv[t[i]]);
  }
  EXPECT_EQ(out->Normals().size(), 36u);
  // The sign checks the winding too: triangles facing inwards would give -1.
  EXPECT_NEAR(Tavrin::Testing::SignedVolume(*out), 1.0f, 1e-6f);
}

TEST_F(CSGBrushTest, SubmeshOffsetsLeaveLeadingSubmeshesEmpty) {
  Mesh* mesh = Tavrin::Testing::MakeCubeMesh();
  std::vector<int> all = mesh->Triangles();
  mesh->SetSubMeshCount(2);
  // Two triangles go to submesh 0 and the other ten to submesh 1.
  mesh->SetTriangles(std::vector<int>(all.begin(), all.begin() + 6), 0);
  mesh->SetTriangles(std::vector<int>(all.begin() + 6, all.end()), 1);
  CSGBrush brush("B");
  brush.build_from_mesh(*mesh, 3);
  // A face's submesh is its source submesh plus the offset: 0 + 3 for the first two faces, 1 + 3
  // from the third on.
  EXPECT_EQ(brush.faces[0].submeshIndex, 3);
  EXPECT_EQ(brush.faces[1].submeshIndex, 3);
  EXPECT_EQ(brush.faces[2].submeshIndex, 4);
  Mesh* out = brush.getMesh();
  // The count is the highest submesh index plus one, 4 + 1, which keeps the offset numbering
  // intact even though 0 to 2 hold nothing.
  ASSERT_EQ(out->SubMeshCount(), 5);
  for (int s = 0; s < 3; ++s) EXPECT_TRUE(out->GetTriangles(s).empty());
  EXPECT_EQ(out->GetTriangles(3).size(), 6u);
  EXPECT_EQ(out->GetTriangles(4).size(), 30u);
}

TEST_F(CSGBrushTest, NoUVsGiveZerosAndAnEmptyBrushGivesAnEmptyMesh) {
  Mesh* sphere = Tavrin::Testing::MakeSphereMesh(8);
  CSGBrush brush{std::string()};
  EXPECT_EQ(brush.obj->Name(), "New Object");
  brush.build_from_mesh(*sphere, 0);
  EXPECT_EQ(brush.faces.size(), 2u * 8 * 7);
  for (const CSGBrush::Face& face : brush.faces) EXPECT_EQ(face.uvs[1], Vector2());

  // This brush shares the first one's object but starts with no faces of its own.
  CSGBrush empty(brush.obj.Get());
  Mesh* target = Tavrin::Testing::MakeCubeMesh();
  // A mesh passed in is written to and returned, and its old cube data must be gone even when
  // there is nothing to write.
  EXPECT_EQ(empty.getMesh(target), target);
  EXPECT_EQ(target->VertexCount(), 0);
  EXPECT_EQ(target->SubMeshCount(), 0);
}

TEST_F(CSGBrushTest, FacesInNoSubmeshWriteIntoSubmeshZero) {
  CSGBrush brush("Loose");
  CSGBrush::Face face(-1);
  face.vertices = {Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 0, 0)};
  brush.faces.push_back(face);
  Mesh* out = brush.getMesh();
  // Highest index plus one would be 0 here, so the loose face needs at least one submesh to be
  // written at all.
  ASSERT_EQ(out->SubMeshCount(), 1);
  EXPECT_EQ(out->GetTriangles(0), (std::vector<int>{0, 1, 2}));
}

TEST_F(CSGBrushTest, MoreThan65535VerticesSwitchTo32BitIndexes) {
  CSGBrush brush("Big");
  // 21,845 faces would give exactly 65,535 vertices; one more face is the smallest step past that.
  for (int i = 0; i < 21846; ++i) {  // 65,538 vertices
    CSGBrush::Face face(0);
    const float x = static_cast<float>(i);
    face.vertices = {Vector3(x, 0, 0), Vector3(x, 1, 0), Vector3(x + 1, 0, 0)};
    brush.faces.push_back(face);
  }
  Mesh* out = brush.getMesh();
  EXPECT_EQ(out->IndexFormat(), VornEngine::IndexFormat::UInt32);
  EXPECT_EQ(out->VertexCount(), 65538);
  // Cut to 16 bits, 65537 would wrap to 1 and point at the wrong vertex.
  EXPECT_EQ(out->GetTriangles(0).back(), 65537);
}

TEST_F(CSGBrushTest, AnIndexOutsideTheVerticesThrowsAndKeepsTheFaces) {
  Mesh* mesh = Tavrin::Testing::MakeCubeMesh();
  CSGBrush brush("Kept");
  brush.build_from_mesh(*mesh, 0);
  std::vector<Vector3> fewer = mesh->Vertices();
  // The cube has four vertices per side, so keeping 20 leaves indexes 20 to 23 dangling.
  fewer.resize(20);
  mesh->SetVertices(fewer);  // the last side's indexes now point past the vertices
  TakeAllLogs(VornEngine::LogType::Warning);
  try {
    brush.build_from_mesh(*mesh, 0);
    FAIL() << "no exception";
  } catch (const VornEngine::ArgumentOutOfRangeException& e) {
    EXPECT_NE(std::string(e.what()).find("Cube"), std::string::npos);
    // Triangles count from zero: five intact sides use 0 to 9, so 10 is the first bad one.
    EXPECT_NE(std::string(e.what()).find("triangle 10"), std::string::npos);
  }
  // These are the faces of the first build; a failed build must not clear or partly replace them.
  EXPECT_EQ(brush.faces.size(), 12u);
}

TEST_F(CSGBrushTest, FaceBoxesAreInWorldSpace) {
  CSGBrush brush("Placed");
  brush.build_from_mesh(*Tavrin::Testing::MakeCubeMesh(), 0);
  brush.obj->Transform()->SetPosition({10, 0, 0});
  brush.obj->Transform()->SetLocalScale({2, 2, 2});
  // The boxes depend on the object's transform, so they are computed after it is moved and scaled.
  brush.regen_face_aabbs();
  for (const CSGBrush::Face& face : brush.faces) {
    ASSERT_TRUE(face.aabb.has_value());
    // Corners at -0.5 and 0.5 scale to -1 and 1, then move by 10 to span 9 to 11; boxes left in
    // local space would fail the lower bound.
    EXPECT_GE(face.aabb->positionx, 9.0f);
    EXPECT_LE(face.aabb->positionx + face.aabb->sizex, 11.0f);
  }
}

}  // namespace

/*
 * Checks the MeshUtils helpers on small meshes built in code, so that the expected counts, centres
 * and bounds follow from plain geometry. Cube supplies the shared input: 24 vertices, since
 * corners are repeated for each side, dealt out to a chosen number of submeshes. The first tests
 * pass a mesh to one helper and look at the result and often at the source too, because a helper
 * that hands out a new mesh must leave its input alone. The later ones put meshes on scene objects
 * with filters, renderers and colliders and check how these change together.
 */
#include "core/MeshUtils.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/Vector3ToHash.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "testing/EngineTest.h"

namespace {

using namespace Arbelt::QvCommon;
using VornEngine::Mesh;
using VornEngine::Vector3;

// A unit cube from 0 to 1 with 4 vertices per side (24), normals per side, one submesh per side pair.
Mesh* Cube(int submeshes = 1) {
  Mesh* mesh = Mesh::Create();
  std::vector<Vector3> vertices, normals;
  std::vector<std::vector<int>> faces(submeshes);
  const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  int side = 0;
  for (int axis = 0; axis < 3; ++axis) {
    // Taking the axes in cyclic order keeps u x v = n for all three: axis 1 gives n = y, u = z and
    // v = x.
    Vector3 n = axes[axis], u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
    for (int flip = 0; flip < 2; ++flip, ++side) {
      Vector3 origin = flip ? n : Vector3::zero;
      Vector3 normal = flip ? n : -n;
      int base = static_cast<int>(vertices.size());
      for (Vector3 p : {origin, origin + u, origin + u + v, origin + v}) {
        vertices.push_back(p);
        normals.push_back(normal);
      }
      // Sides are dealt out in turn. With 3 submeshes, submesh 0 gets sides 0 and 3, which makes 8
      // vertices and 12 indices. With 2, submesh 0 gets the three sides that touch the origin and
      // submesh 1 the three opposite ones.
      std::vector<int>& tris = faces[side % submeshes];
      // For sides at the origin, swapping 1 and 3 turns 0,1,2,0,2,3 into 0,3,2,0,2,1. Their normal
      // is -n, so the winding must run the other way; without the swap, opposite sides would face
      // the same direction.
      for (int i : {0, 1, 2, 0, 2, 3}) tris.push_back(base + (flip ? i : (i == 1 ? 3 : i == 3 ? 1 : i)));
    }
  }
  mesh->SetVertices(vertices);
  mesh->SetNormals(normals);
  mesh->SetSubMeshCount(submeshes);
  for (int s = 0; s < submeshes; ++s) mesh->SetTriangles(faces[s], s);
  return mesh;
}

class MeshUtilsTests : public Tavrin::Testing::EngineTest {};

TEST_F(MeshUtilsTests, SeparateMakesOnePiecePerSubmeshOrACopy) {
  Mesh* cube = Cube(3);
  std::vector<Mesh*> pieces = MeshUtils::Separate(cube);
  ASSERT_EQ(pieces.size(), 3u);
  for (int s = 0; s < 3; ++s) {
    std::vector<int> indices = cube->GetTriangles(s);
    // A piece must carry just the vertices its submesh uses. The set drops the repeats from the
    // two triangles of a side, which leaves 8 of the cube's 24 here.
    EXPECT_EQ(pieces[s]->VertexCount(), static_cast<int>(std::set<int>(indices.begin(), indices.end()).size()));
    EXPECT_EQ(pieces[s]->SubMeshCount(), 1);
    EXPECT_EQ(pieces[s]->Normals().size(), static_cast<std::size_t>(pieces[s]->VertexCount()));
    // First use renumbers from 0 upwards.
    EXPECT_EQ(pieces[s]->GetTriangles(0)[0], 0);
  }
  Mesh* single = Cube(1);
  std::vector<Mesh*> copy = MeshUtils::Separate(single);
  ASSERT_EQ(copy.size(), 1u);
  // Even with nothing to split, the caller gets a mesh of its own that it can change or destroy
  // without touching the source.
  EXPECT_NE(copy[0], single);
  EXPECT_EQ(copy[0]->VertexCount(), 24);
}

TEST_F(MeshUtilsTests, ExtractingANonTriangleSubmeshGivesACopyNotTheMeshInUse) {
  Mesh* mesh = Cube(2);
  mesh->SetName("Wire");
  mesh->SetIndices({0, 1, 1, 2}, VornEngine::MeshTopology::Lines, 1);
  Mesh* piece = MeshUtils::ExtractSubmesh(mesh, 1);
  ExpectLog(VornEngine::LogType::Warning,
            "Extract Submesh method could handle triangle topology only. Current topology is Lines. Mesh name Wire "
            "submeshIndex 1");
  // An ASSERT, not an EXPECT: if the source itself came back, the destroy below would hit the mesh
  // still in use.
  ASSERT_NE(piece, mesh);
  VornEngine::Object::DestroyImmediate(piece);  // what callers of the pieces do
  EXPECT_TRUE(mesh->IsAlive());
  EXPECT_EQ(mesh->VertexCount(), 24);
}

TEST_F(MeshUtilsTests, RemoveDoublesWeldsACubeToEightCornersWithTheFirstNormals) {
  Mesh* cube = Cube(1);
  Mesh* welded = MeshUtils::RemoveDoubles(cube);
  // Position alone decides a weld, though the three vertices at a corner have different normals,
  // so 24 become 8. The triangle list keeps its length: 6 sides x 2 triangles x 3 indices = 36.
  EXPECT_EQ(welded->VertexCount(), 8);
  EXPECT_EQ(welded->IndexFormat(), VornEngine::IndexFormat::UInt32);
  EXPECT_EQ(welded->Triangles().size(), 36u);
  std::vector<Vector3> sourceVertices = cube->Vertices(), sourceNormals = cube->Normals();
  std::vector<int> sourceTriangles = cube->Triangles();
  std::vector<Vector3> normals = welded->Normals(), vertices = welded->Vertices();
  for (std::size_t v = 0; v < vertices.size(); ++v) {
    // The first index in the triangle list that reaches this corner gives its normal.
    for (int index : sourceTriangles) {
      if (sourceVertices[index] == vertices[v]) {
        EXPECT_TRUE(normals[v] == sourceNormals[index]) << v;
        break;
      }
    }
  }
  EXPECT_EQ(cube->VertexCount(), 24) << "the input stays as it was";
}

TEST_F(MeshUtilsTests, Vector3ToHashWeldsOnlyWhatRoundsAlike) {
  // Floats near 0.1 lie about 7e-9 apart, so adding 1e-7 gives a different value. The keys must
  // still be equal and have equal hash codes, or a hash map would keep the two points apart.
  EXPECT_EQ(Vector3ToHash({0.1f, 0, 0}), Vector3ToHash({0.1f + 1e-7f, 0, 0}));
  EXPECT_EQ(Vector3ToHash({0.1f, 0, 0}).HashCode(), Vector3ToHash({0.1f + 1e-7f, 0, 0}).HashCode());
  EXPECT_FALSE(Vector3ToHash({0, 0, 0}) == Vector3ToHash({1e-4f, 0, 0}));
  // -0.0f equals 0 but differs in the sign bit, so a hash taken from the raw bits would separate
  // them.
  EXPECT_EQ(Vector3ToHash({-0.0f, 0, 0}).HashCode(), Vector3ToHash({0, 0, 0}).HashCode());
}

TEST_F(MeshUtilsTests, CenterOfMassOfClosedAndFlatMeshes) {
  Mesh* cube = Cube(1);
  Vector3 centre = MeshUtils::CenterOfMass(cube);
  EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
  EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
  EXPECT_NEAR(centre.z, 0.5f, 1e-5f);
  Mesh* flat = Mesh::Create();
  flat->SetVertices({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}});
  // The same triangle in both windings. Measured from the origin, the signed volumes are 1/6 and
  // -1/6 and sum to 0, so there is no volume to divide by and the zero vector is expected.
  flat->SetTriangles({0, 1, 2, 0, 2, 1});
  EXPECT_TRUE(MeshUtils::CenterOfMass(flat) == Vector3::zero);
}

TEST_F(MeshUtilsTests, BuildCombineInstanceSwitchesTo32BitAbove65534Vertices) {
  for (int vertexCount : {65534, 65535}) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Big");
    Mesh* mesh = Mesh::Create();
    mesh->SetIndexFormat(VornEngine::IndexFormat::UInt32);
    std::vector<Vector3> vertices(vertexCount);
    for (int i = 0; i < vertexCount; ++i) vertices[i] = {static_cast<float>(i), 0, 0};
    mesh->SetVertices(vertices);
    mesh->SetTriangles({0, 1, 2});
    // Going back to UInt16 after filling means that a UInt32 piece cannot have copied its format
    // from the source. The vertex count has to decide: 65534 stays narrow, 65535 turns wide.
    mesh->SetIndexFormat(VornEngine::IndexFormat::UInt16);
    auto* filter = object->AddComponent<VornEngine::MeshFilter>();
    filter->SetSharedMesh(mesh);
    std::vector<VornEngine::CombineInstance> pieces;
    std::vector<VornEngine::Material*> materials;
    EXPECT_TRUE(MeshUtils::BuildCombineInstance(VornEngine::Matrix4x4::identity, {filter}, {}, pieces, materials));
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(materials, (std::vector<VornEngine::Material*>{nullptr})) << "no renderer: the empty material group";
    EXPECT_EQ(pieces[0].mesh->IndexFormat(),
              vertexCount > 65534 ? VornEngine::IndexFormat::UInt32 : VornEngine::IndexFormat::UInt16)
        << vertexCount;
  }
}

TEST_F(MeshUtilsTests, RemoveRotationTurnsEachSubmeshOnceInTheMeshsIndexFormat) {
  for (bool merge : {false, true}) {
    SCOPED_TRACE(merge);
    Mesh* cube = Cube(3);
    const VornEngine::Matrix4x4 turn = VornEngine::Matrix4x4::Rotate(VornEngine::Quaternion::Euler(0, 90, 0));
    for (const VornEngine::Matrix4x4& matrix : {turn, VornEngine::Matrix4x4::identity}) {
      Mesh* result = MeshUtils::RemoveRotation(cube, matrix, merge);
      // The three submeshes share one vertex list, so handling the vertices per submesh would give
      // 3 x 24 = 72.
      EXPECT_EQ(result->VertexCount(), 24) << "each vertex once, not once per submesh";
      EXPECT_EQ(result->SubMeshCount(), merge ? 1 : 3);
      EXPECT_EQ(result->IndexFormat(), VornEngine::IndexFormat::UInt16);
    }
  }
}

TEST_F(MeshUtilsTests, CollidersAndCombine) {
  VornEngine::SceneObject* plain = VornEngine::SceneObject::Create("Plain");
  plain->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(Cube(1));
  EXPECT_TRUE(MeshUtils::GetColliderMeshes(plain).empty());
  plain->AddComponent<VornEngine::BoxCollider>();
  EXPECT_EQ(MeshUtils::GetColliderMeshes(plain).size(), 1u);
  // A null list is an error, while an empty list is valid and yields no mesh.
  EXPECT_THROW(MeshUtils::CreateColliderMesh(nullptr), VornEngine::ArgumentNullException);
  std::vector<VornEngine::SceneObject*> none;
  EXPECT_EQ(MeshUtils::CreateColliderMesh(&none), nullptr);

  VornEngine::SceneObject* other = VornEngine::SceneObject::Create("Other");
  other->Transform()->SetPosition({3, 0, 0});
  other->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(Cube(2));
  other->AddComponent<VornEngine::MeshRenderer>();
  CombineResult result = MeshUtils::Combine({plain, other}, plain);
  ASSERT_TRUE(result.GameObject);
  EXPECT_EQ(result.Mesh->Name(), "Plain");
  EXPECT_EQ(result.Mesh->VertexCount(), 48);
  EXPECT_FALSE(plain->ActiveSelf());
  EXPECT_FALSE(other->ActiveSelf());
  auto* collider = result.GameObject->GetComponent<VornEngine::MeshCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(collider->SharedMesh()->Name(), "PlainCollider");
  EXPECT_EQ(result.GameObject->GetComponent<VornEngine::MeshFilter>()->SharedMesh(), result.Mesh.Get());
  result.Mesh->RecalculateBounds();
  // The second cube spans 3 to 4 in x once its position is applied; without its transform the
  // maximum would stay at 1.
  EXPECT_NEAR(result.Mesh->Bounds().Max().x, 4, 1e-4f);
}

TEST_F(MeshUtilsTests, EditPivotMovesTheMeshAndItsColliders) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("P");
  Mesh* cube = Cube(1);
  object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(cube);
  auto* meshCollider = object->AddComponent<VornEngine::MeshCollider>();
  meshCollider->SetSharedMesh(cube);  // shares the filter's mesh
  auto* box = object->AddComponent<VornEngine::BoxCollider>();
  Mesh* moved = MeshUtils::EditPivot(object->Transform(), {1, 0, 0}, {meshCollider, box});
  ASSERT_NE(moved, nullptr);
  // Filter and collider start with the same mesh, so it must move once: the centre goes from 0.5
  // to 1.5, and a second shift would give 2.5.
  EXPECT_NEAR(MeshUtils::BoundsCenter(moved).x, 1.5f, 1e-5f);
  ASSERT_NE(meshCollider->SharedMesh(), nullptr);
  EXPECT_NEAR(MeshUtils::BoundsCenter(meshCollider->SharedMesh()).x, 1.5f, 1e-5f);
  // The box has no vertices to move, so its centre takes the whole offset.
  EXPECT_TRUE(box->Center() == (Vector3{1, 0, 0}));
}

}  // namespace

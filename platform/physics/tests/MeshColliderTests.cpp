// Mesh colliders: what a hit reports, faces, mirroring, snapshots and bad mesh data.

#include <cmath>
#include <limits>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/tests/PhysicsTestSupport.h"

namespace PhysicsTesting {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

RaycastHit CastForward(const Vector3& origin, bool expectHit = true) {
  RaycastHit hit;
  EXPECT_EQ(Physics::Raycast(Ray(origin, {0, 0, 1}), hit), expectHit) << origin;
  return hit;
}

TEST_F(PhysicsTest, HitReportsTriangleWeightsAndTextureCoordinates) {
  // Submesh 0: a square at x in [-1, 1]; submesh 1: lines, which neither collide nor count; submesh 2: a square at
  // x in [3, 5]. Both texture channels are linear in the position, so their value at the hit is known.
  Mesh* mesh = Mesh::Create();
  std::vector<Vector3> vertices{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0},
                                {3, -1, 0},  {3, 1, 0},  {5, 1, 0}, {5, -1, 0}};
  std::vector<Vector2> uv0, uv1;
  for (const Vector3& v : vertices) {
    uv0.push_back({v.x / 10, v.y / 10 + 0.5f});
    uv1.push_back({1 - v.x, 2 * v.y});
  }
  mesh->SetVertices(vertices);
  mesh->SetSubMeshCount(3);
  mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
  mesh->SetIndices({0, 4, 1, 5}, MeshTopology::Lines, 1);
  mesh->SetTriangles({4, 5, 6, 4, 6, 7}, 2);
  auto* collider = AddCollider<MeshCollider>("mesh");
  collider->SetSharedMesh(mesh);

  // Without texture coordinates both read zero.
  RaycastHit plain = CastForward({4.5f, -0.5f, -5});
  EXPECT_EQ(plain.TextureCoord(), Vector2::zero);
  EXPECT_EQ(plain.TextureCoord2(), Vector2::zero);

  mesh->SetUVs(0, uv0);
  mesh->SetUVs(1, uv1);
  collider->SetSharedMesh(mesh);
  RaycastHit hit = CastForward({4.5f, -0.5f, -5});
  // (4.5, -0.5) lies in the second triangle (corners 4, 6, 7) of the third submesh: triangles 0 and 1 come first.
  EXPECT_EQ(hit.TriangleIndex(), 3);
  EXPECT_EQ(hit.BarycentricCoordinate(), (Vector3{0.25f, 0.25f, 0.5f}));
  Vector3 weights = hit.BarycentricCoordinate();
  EXPECT_EQ(vertices[4] * weights.x + vertices[6] * weights.y + vertices[7] * weights.z, hit.Point());
  EXPECT_EQ(hit.TextureCoord(), (Vector2{0.45f, 0.45f}));
  EXPECT_EQ(hit.TextureCoord2(), (Vector2{-3.5f, -1.0f}));
  EXPECT_EQ(hit.Normal(), (Vector3{0, 0, -1}));
  EXPECT_EQ(hit.Collider(), collider);

  EXPECT_EQ(CastForward({-0.5f, 0.5f, -5}).TriangleIndex(), 0);
  CastForward({2, 0, -5}, false);  // between the squares, across the lines
}

TEST_F(PhysicsTest, FrontFacesFollowMirroringAndBackFacesAreOptional) {
  struct Case {
    Vector3 scale;
    float frontSide;  // the z side the square is hit from with back faces off
  };
  // The square faces -z; a mirroring transform flips the winding rule, so only a true mirror across z turns it.
  const std::vector<Case> cases{
      {{1, 1, 1}, -1}, {{-1, 1, 1}, -1}, {{-1, -1, 1}, -1}, {{1, 1, -1}, 1}, {{-1, -1, -1}, 1}, {{2, 0.5f, 1}, -1},
  };
  auto* collider = AddCollider<MeshCollider>("mesh");
  collider->SetSharedMesh(MakeQuadMesh());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale.ToString());
    collider->Transform()->SetLocalScale(c.scale);
    for (bool backfaces : {false, true}) {
      Physics::SetQueriesHitBackfaces(backfaces);
      for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << "back faces " << backfaces << ", from z = " << side * 5);
        RaycastHit hit;
        bool front = side == c.frontSide;
        ASSERT_EQ(Physics::Raycast(Ray({0.2f, 0.3f, side * 5}, {0, 0, -side}), hit), front || backfaces);
        if (!hit.Collider()) continue;
        EXPECT_FLOAT_EQ(hit.Distance(), 5.0f);
        // Front or back, the normal faces the ray's origin.
        EXPECT_EQ(hit.Normal(), (Vector3{0, 0, side}));
      }
    }
  }
}

TEST_F(PhysicsTest, BackFaceHitsOfAClosedMeshFromInside) {
  auto* collider = AddCollider<MeshCollider>("cube");
  collider->SetSharedMesh(MakeCubeMesh());
  CastForward({0, 0, 0}, false);
  Physics::SetQueriesHitBackfaces(true);
  RaycastHit hit = CastForward({0, 0, 0});
  EXPECT_FLOAT_EQ(hit.Distance(), 1.0f);
  EXPECT_EQ(hit.Normal(), (Vector3{0, 0, -1}));
  // From outside the front face is still the nearest, and the collider reports only that one hit.
  std::vector<RaycastHit> all = Physics::RaycastAll(Ray({0, 0, -5}, {0, 0, 1}));
  ASSERT_EQ(all.size(), 1u);
  EXPECT_FLOAT_EQ(all[0].Distance(), 4.0f);
}

TEST_F(PhysicsTest, MeshEditsShowAfterSettingAgainOrReenabling) {
  Mesh* mesh = MakeQuadMesh(0);
  auto* collider = AddCollider<MeshCollider>("mesh");
  collider->SetSharedMesh(mesh);
  auto moveTo = [&](float z) { mesh->SetVertices({{-1, -1, z}, {-1, 1, z}, {1, 1, z}, {1, -1, z}}); };
  auto distance = [&] { return CastForward({0.5f, -0.5f, -5}).Distance(); };
  EXPECT_FLOAT_EQ(distance(), 5.0f);

  moveTo(1);
  EXPECT_FLOAT_EQ(distance(), 5.0f) << "the snapshot is kept until the mesh is read again";
  collider->SetSharedMesh(mesh);
  EXPECT_FLOAT_EQ(distance(), 6.0f);

  moveTo(2);
  collider->SetSharedMesh(nullptr);
  CastForward({0.5f, -0.5f, -5}, false);
  collider->SetSharedMesh(mesh);
  EXPECT_FLOAT_EQ(distance(), 7.0f);

  moveTo(3);
  collider->SetEnabled(false);
  collider->SetEnabled(true);
  EXPECT_FLOAT_EQ(distance(), 8.0f);

  moveTo(4);
  collider->SceneObject()->SetActive(false);
  collider->SceneObject()->SetActive(true);
  EXPECT_FLOAT_EQ(distance(), 9.0f);

  // Read while disabled, shown once enabled.
  collider->SetEnabled(false);
  moveTo(0);
  collider->SetSharedMesh(mesh);
  CastForward({0.5f, -0.5f, -5}, false);
  collider->SetEnabled(true);
  EXPECT_FLOAT_EQ(distance(), 5.0f);

  // The triangles are copied at the read; the tree built at the first cast after it shows them, not later edits.
  moveTo(1);
  collider->SetEnabled(false);
  collider->SetEnabled(true);
  moveTo(2);
  EXPECT_FLOAT_EQ(distance(), 6.0f);
}

// Rewrites of some vertices reach the collider at its next read, in part (the tree refitted) or whole, and the
// texture coordinates it reports follow them too.
TEST_F(PhysicsTest, RewrittenVerticesShowAfterTheNextReadAsAFreshReadShowsThem) {
  Mesh* mesh = MakeCubeMesh(1.0f);
  auto* collider = AddCollider<MeshCollider>("mesh");
  collider->SetSharedMesh(mesh);
  CastForward({0.3f, 0.2f, -5});  // builds the tree, so later reads refit it
  std::vector<Vector3> positions = mesh->VertexData();
  std::vector<Vector2> uvs(positions.size(), Vector2{0.25f, 0.5f});
  mesh->SetUVs(0, uvs);
  collider->SetEnabled(false);
  collider->SetEnabled(true);
  for (int round = 1; round <= 3; ++round) {
    // The front (-z) face's vertices pushed back by the round, given new coordinates.
    std::vector<int> front;
    for (int v = 0; v < static_cast<int>(positions.size()); ++v)
      if (positions[static_cast<std::size_t>(v)].z < 0) {
        positions[static_cast<std::size_t>(v)].z = -1.0f - static_cast<float>(round);
        uvs[static_cast<std::size_t>(v)] = {0.1f * static_cast<float>(round), 0.75f};
        front.push_back(v);
      }
    VertexUpdate update;
    update.positions = &positions;
    update.uv0 = &uvs;
    mesh->UpdateVertices(front, update);
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    const RaycastHit hit = CastForward({0.3f, 0.2f, -5});
    EXPECT_FLOAT_EQ(hit.Distance(), 4.0f - static_cast<float>(round)) << round;
    EXPECT_FLOAT_EQ(hit.TextureCoord().x, 0.1f * static_cast<float>(round)) << round;
  }
  // Vertices that become non-finite leave their triangles out, as a fresh read would: the ray then meets only the
  // back face's inside, which a one-sided collider does not hit.
  for (Vector3& p : positions)
    if (p.z < 0) p.x = kNaN;
  std::vector<int> all(positions.size());
  for (int v = 0; v < static_cast<int>(all.size()); ++v) all[static_cast<std::size_t>(v)] = v;
  VertexUpdate update;
  update.positions = &positions;
  mesh->UpdateVertices(all, update);
  collider->SetEnabled(false);
  collider->SetEnabled(true);
  CastForward({0.3f, 0.2f, -5}, false);
}

// The collider keeps its world box and inverse placement between casts; each of these changes must reach the next
// cast. One hit is reused throughout, as a caller casting every frame would.
TEST_F(PhysicsTest, CastsFollowMovedParentsReparentingAndNewMeshes) {
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* other = SceneObject::Create("other");
  other->Transform()->SetPosition({10, 0, 0});
  auto* collider = AddCollider<MeshCollider>("mesh");
  collider->Transform()->SetParent(parent->Transform(), false);
  collider->SetSharedMesh(MakeCubeMesh(0.5f));
  RaycastHit hit;
  auto castAt = [&hit](float x) { return Physics::Raycast(Ray({x, 0, -5}, {0, 0, 1}), hit) ? hit.Point().z : kNaN; };
  EXPECT_EQ(castAt(0), -0.5f);

  parent->Transform()->SetPosition({0, 0, 2});  // a moved parent
  EXPECT_EQ(castAt(0), 1.5f);
  EXPECT_EQ(hit.Collider(), collider);
  EXPECT_TRUE(std::isnan(castAt(10)));
  EXPECT_EQ(hit.Collider(), nullptr);

  collider->Transform()->SetParent(other->Transform(), false);  // a reparent
  EXPECT_TRUE(std::isnan(castAt(0)));
  const RaycastHit missed = hit;
  EXPECT_EQ(missed.Collider(), nullptr);
  EXPECT_EQ(castAt(10), -0.5f);
  EXPECT_EQ(hit.Collider(), collider);  // named again after a miss

  other->Transform()->SetLocalScale({4, 4, 4});  // a scaled parent and then a larger mesh
  EXPECT_EQ(castAt(11.5f), -2.0f);
  collider->SetSharedMesh(MakeCubeMesh(1.0f));
  EXPECT_EQ(castAt(13.0f), -4.0f);  // outside the old box
  EXPECT_EQ(hit.Collider(), collider);

  // The hit names each collider it meets in turn.
  auto* second = AddCollider<MeshCollider>("second");
  second->SetSharedMesh(MakeCubeMesh(0.5f));
  EXPECT_EQ(castAt(0), -0.5f);
  EXPECT_EQ(hit.Collider(), second);
  EXPECT_EQ(castAt(10), -4.0f);
  EXPECT_EQ(hit.Collider(), collider);
}

TEST_F(PhysicsTest, NonFiniteTrianglesAreSkipped) {
  // Corner 1 is NaN, so triangle 0 (corners 0, 1, 2) is skipped and triangle 1 (0, 2, 3) still collides.
  Mesh* mesh = Mesh::Create();
  mesh->SetVertices({{-1, -1, 0}, {-1, kNaN, 0}, {1, 1, 0}, {1, -1, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  auto* collider = AddCollider<MeshCollider>("mesh");
  collider->SetSharedMesh(mesh);
  EXPECT_EQ(CastForward({0.5f, -0.5f, -5}).TriangleIndex(), 1);
  CastForward({-0.5f, 0.5f, -5}, false);

  // Nothing finite at all: no hit, and the scene query goes on to other colliders.
  const float inf = std::numeric_limits<float>::infinity();
  mesh->SetVertices({{kNaN, 0, 0}, {inf, 1, 0}, {1, -inf, 0}, {kNaN, kNaN, kNaN}});
  collider->SetSharedMesh(mesh);
  CastForward({0.5f, -0.5f, -5}, false);
  EXPECT_EQ(collider->Bounds(), Bounds{});
}

TEST_F(PhysicsTest, MeshesThatCannotDrawOrHaveNoTrianglesAreNotHit) {
  auto* collider = AddCollider<MeshCollider>("mesh");
  Mesh* mesh = MakeQuadMesh();
  mesh->SetTriangles({0, 1, 2, 0, 2, 9});  // past the four vertices: the mesh warns and cannot draw
  collider->SetSharedMesh(mesh);
  CastForward({0.5f, -0.5f, -5}, false);
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  collider->SetSharedMesh(mesh);
  CastForward({0.5f, -0.5f, -5});

  // Only triangle submeshes collide.
  mesh->SetIndices({0, 1, 2, 3}, MeshTopology::Quads, 0);
  collider->SetSharedMesh(mesh);
  CastForward({0.5f, -0.5f, -5}, false);
}

TEST_F(PhysicsTest, UnreadableMeshesStillCollide) {
  Mesh* mesh = MakeQuadMesh();
  mesh->UploadMeshData(true);
  auto* collider = AddCollider<MeshCollider>("mesh");
  collider->SetSharedMesh(mesh);
  EXPECT_FLOAT_EQ(CastForward({0.5f, -0.5f, -5}).Distance(), 5.0f);
}

}  // namespace
}  // namespace PhysicsTesting

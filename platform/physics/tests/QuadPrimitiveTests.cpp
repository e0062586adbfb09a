// The engine's quad primitive: its mesh, its parts and which side a ray sees it from.

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/QuadPrimitive.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/tests/PhysicsTestSupport.h"

namespace PhysicsTesting {
namespace {

using QuadPrimitiveTest = PhysicsTest;

// Covers only what the factory builds: no ray is cast here, and the object stays where
// CreateQuadPrimitive leaves it, without a parent.
TEST_F(QuadPrimitiveTest, AUnitSquareInTheXYPlaneWithItsHolderRendererAndCollider) {
  SceneObject* quad = CreateQuadPrimitive();
  EXPECT_EQ(quad->Name(), "Quad");
  EXPECT_EQ(quad->Transform()->Parent(), nullptr);
  Mesh* mesh = quad->GetComponent<MeshFilter>()->SharedMesh();
  ASSERT_NE(mesh, nullptr);
  // Compared by pointer, so the filter and the collider must share one Mesh object; an equal copy
  // would fail.
  EXPECT_EQ(quad->GetComponent<MeshCollider>()->SharedMesh(), mesh);
  auto* renderer = quad->GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->SharedMaterial(), Material::GetDefaultMaterial());

  const std::vector<Vector3> vertices = mesh->Vertices();
  const std::vector<Vector2> uvs = mesh->Uv();
  ASSERT_EQ(vertices.size(), 4u);
  ASSERT_EQ(uvs.size(), 4u);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    SCOPED_TRACE(i);
    // All corners lie at z = 0, and the corner at (-0.5, -0.5) must carry (0, 0) while the one at
    // (0.5, 0.5) carries (1, 1).
    EXPECT_EQ(vertices[i].z, 0);
    // Each corner's texture coordinate is its place in the square.
    EXPECT_EQ(uvs[i], Vector2(vertices[i].x + 0.5f, vertices[i].y + 0.5f));
  }
  EXPECT_EQ(mesh->Bounds().Size(), Vector3(1, 1, 0));
  for (const Vector3& normal : mesh->Normals()) EXPECT_EQ(normal, Vector3(0, 0, -1));
  // Six indices are two triangles over the four shared corners.
  EXPECT_EQ(mesh->GetTriangles(0).size(), 6u);
}

TEST_F(QuadPrimitiveTest, RaysSeeItsFrontFromMinusZOnly) {
  SceneObject* quad = CreateQuadPrimitive();
  // Moved off the origin so the distance proves the transform is applied: from z = -5 to z = 3 is
  // 8.
  quad->Transform()->SetPosition({0, 0, 3});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0.25f, -0.25f, -5}, {0, 0, 1}), hit));
  EXPECT_FLOAT_EQ(hit.Distance(), 8);
  // The hit is at local (0.25, -0.25), and adding 0.5 to each gives (0.75, 0.25).
  EXPECT_EQ(hit.TextureCoord(), Vector2(0.75f, 0.25f));
  EXPECT_FALSE(Physics::Raycast(Ray({0.25f, -0.25f, 10}, {0, 0, -1}), hit)) << "its back is not seen";
  // The square ends at x = 0.5, so a ray at 0.75 passes beside it.
  EXPECT_FALSE(Physics::Raycast(Ray({0.75f, 0, -5}, {0, 0, 1}), hit)) << "it is one unit wide";
}

}  // namespace
}  // namespace PhysicsTesting

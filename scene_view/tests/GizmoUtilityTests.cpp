// The gizmo meshes and the draws the gizmo routines record.

#include <gtest/gtest.h>

#include <cmath>
#include <variant>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshTopology.h"
#include "scene_view/GizmoUtility.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using VornEngine::CommandBuffer;
using VornEngine::Quaternion;
using VornEngine::Vector2;
using VornEngine::Vector3;

// GizmoUtility holds its meshes, materials and scales in static state that outlives a test, so
// whatever a test changes there has to be put back.
class GizmoUtilityTest : public Tavrin::Testing::EngineTest {
 protected:
  void TearDown() override {
    // Runs even when an assertion has ended the test early. It covers the handle scale only; the
    // line scale is restored by the test that changes it.
    GizmoUtility::SetHandleScale(1);
    EngineTest::TearDown();
  }

  static std::vector<CommandBuffer::DrawMeshCommand> Draws(const CommandBuffer& buffer) {
    std::vector<CommandBuffer::DrawMeshCommand> draws;
    for (const auto& command : buffer.Commands()) {
      // Other kinds of command are skipped and the recording order is kept, because the tests
      // below pick draws by index.
      if (const auto* draw = std::get_if<CommandBuffer::DrawMeshCommand>(&command)) draws.push_back(*draw);
    }
    return draws;
  }

  static Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
  static void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
  }
};

TEST_F(GizmoUtilityTest, MaterialsAreInstancedWithTheirSettings) {
  for (VornEngine::Material* material :
       {GizmoUtility::LinesMaterial(), GizmoUtility::HandlesMaterial(), GizmoUtility::SelectionMaterial()}) {
    EXPECT_TRUE(material->EnableInstancing());
  }
  EXPECT_EQ(GizmoUtility::LinesMaterial()->GetFloat("_Scale"), 1);
  EXPECT_EQ(GizmoUtility::SelectionMaterial()->GetFloat("_Offset"), 1);
  EXPECT_EQ(GizmoUtility::SelectionMaterial()->GetFloat("_MinAlpha"), 1);
  GizmoUtility::SetLineScale(2);
  EXPECT_EQ(GizmoUtility::LinesMaterial()->GetFloat("_Scale"), 2);
  // The setter writes to the shared material, and TearDown does not reset this scale.
  GizmoUtility::SetLineScale(1);
}

TEST_F(GizmoUtilityTest, HandlesMeshHasFourCoincidentCornersPerHandle) {
  VornEngine::Mesh* mesh = GizmoUtility::CubeHandles();
  ASSERT_EQ(mesh->VertexCount(), 24);
  const std::vector<Vector3> positions = GizmoUtility::GetHandlesPositions();
  // A handle's four vertices share one position, so only the UVs tell its corners apart. They are
  // ±1.5 at handle scale 1 and grow with the scale.
  const std::vector<Vector2> corners = {{-1.5f, -1.5f}, {-1.5f, 1.5f}, {1.5f, 1.5f}, {1.5f, -1.5f}};
  std::vector<Vector2> uvs;
  mesh->GetUVs(0, uvs);
  const std::vector<Vector3> vertices = mesh->Vertices();
  const std::vector<Vector3> normals = mesh->Normals();
  for (int i = 0; i < 6; ++i) {
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(vertices[4 * i + k], positions[i]);
      EXPECT_EQ(normals[4 * i + k], positions[i]);
      EXPECT_EQ(uvs[4 * i + k], corners[k]);
    }
  }
  const std::vector<int> triangles = mesh->GetTriangles(0);
  ASSERT_EQ(triangles.size(), 36u);
  // Indices 6 to 11 are the second handle, vertices 4 to 7, split into two triangles along the
  // diagonal from 4 to 6.
  EXPECT_EQ(std::vector<int>(triangles.begin() + 6, triangles.begin() + 12), (std::vector<int>{4, 5, 6, 4, 6, 7}));

  // Five handles of four vertices each: the base centre and four on the rim.
  EXPECT_EQ(GizmoUtility::ConeHandles()->VertexCount(), 20);
  EXPECT_EQ(GizmoUtility::Selection()->Normals().front(), Vector3::back);
}

TEST_F(GizmoUtilityTest, OnlyANewHandleScaleRebuildsTheHandleMeshes) {
  // These references do not keep the meshes alive: they turn false once a mesh is destroyed, which
  // is how the rebuild is noticed below.
  VornEngine::Ref<VornEngine::Mesh> cube = GizmoUtility::CubeHandles();
  VornEngine::Ref<VornEngine::Mesh> cone = GizmoUtility::ConeHandles();
  VornEngine::Ref<VornEngine::Mesh> selection = GizmoUtility::Selection();
  // Setting the scale already in force must keep the meshes, or anything still holding them would
  // lose them for nothing.
  GizmoUtility::SetHandleScale(1);
  EXPECT_EQ(GizmoUtility::CubeHandles(), cube.Get());

  GizmoUtility::SetHandleScale(2);
  Tick();
  EXPECT_FALSE(cube);
  EXPECT_FALSE(cone);
  EXPECT_FALSE(selection);
  std::vector<Vector2> uvs;
  GizmoUtility::Selection()->GetUVs(0, uvs);
  // The corner at -1.5 times the new scale of 2.
  EXPECT_EQ(uvs[0], Vector2(-3, -3));
}

TEST_F(GizmoUtilityTest, WireMeshesHoldTheNamedSegments) {
  // √½ in both x and y is a distance of 1 from the axis, so the four side lines end on a base
  // circle of radius 1 at z = 1.
  const float s = GizmoUtility::k_Sqrt05;
  const std::vector<Vector3> cone = GizmoUtility::WireCone()->Vertices();
  EXPECT_EQ(cone, (std::vector<Vector3>{Vector3::zero, {s, s, 1}, {-s, s, 1}, {-s, -s, 1}, {s, -s, 1}}));
  EXPECT_EQ(GizmoUtility::WireCone()->GetIndices(0), (std::vector<int>{0, 1, 0, 2, 0, 3, 0, 4}));
  EXPECT_EQ(GizmoUtility::WireCone()->GetTopology(0), VornEngine::MeshTopology::Lines);
  EXPECT_EQ(GizmoUtility::WireCapsule()->Vertices(),
            (std::vector<Vector3>{{1, 1, 0}, {1, -1, 0}, {-1, 1, 0}, {-1, -1, 0}}));
  EXPECT_EQ(GizmoUtility::WireCircle()->VertexCount(), 65);
  EXPECT_EQ(GizmoUtility::WireArc1()->VertexCount(), 33);
  ExpectNear(GizmoUtility::WireArc2()->Vertices().back(), {1, 0, 0});
  EXPECT_EQ(GizmoUtility::WireCylinder()->GetIndices(0).size(), 16u);
  // At two indices per line, 24 are the cube's twelve edges, and the cylinder's 16 are eight
  // lines.
  EXPECT_EQ(GizmoUtility::WireCube()->GetIndices(0).size(), 24u);
}

TEST_F(GizmoUtilityTest, AShortCapsuleIsTwoTouchingHalfCirclesWithRingsAtTheCentre) {
  CommandBuffer buffer;
  // Height 0.5 is less than the two radii together. The straight part would be 0.5 - 2 = -1.5 and
  // is held at 0, which puts both rings on the centre.
  GizmoUtility::DrawWireCapsule(buffer, 1, 0.5f, 1, {1, 2, 3}, Quaternion::identity, Vector3::one, nullptr);
  const auto draws = Draws(buffer);
  // Two rings, then two outlines of two arcs and a side pair each.
  ASSERT_EQ(draws.size(), 8u);
  EXPECT_EQ(draws[0].mesh.Get(), GizmoUtility::WireCircle());
  ExpectNear(draws[0].matrix.GetPosition(), {1, 2, 3});
  ExpectNear(draws[1].matrix.GetPosition(), {1, 2, 3});
  EXPECT_EQ(draws[2].mesh.Get(), GizmoUtility::WireArc1());
  ExpectNear(draws[2].matrix.GetPosition(), {1, 2, 3});
  EXPECT_EQ(draws[4].mesh.Get(), GizmoUtility::WireCapsule());
  // The side pair's corner lands one radius to the side, 1 + 1 = 2, and stays at the centre's
  // height of 2 because there is no straight part.
  ExpectNear(draws[4].matrix.MultiplyPoint({1, 1, 0}), {2, 2, 3});
  for (const auto& draw : draws) {
    EXPECT_EQ(draw.material.Get(), GizmoUtility::LinesMaterial());
    EXPECT_EQ(draw.pass, 0);
  }
}

TEST_F(GizmoUtilityTest, ACapsuleLiesAlongItsAxis) {
  struct Case {
    int axis;
    Vector3 tip;
  };
  // Height 6 and radius 1 leave a straight part of 4: rings at 2 from the centre, tips at 3. Axis
  // 7 is outside 0 to 2 and is drawn like axis 2, along z.
  for (const Case& c : {Case{0, {3, 0, 0}}, Case{1, {0, 3, 0}}, Case{2, {0, 0, 3}}, Case{7, {0, 0, 3}}}) {
    CommandBuffer buffer;
    GizmoUtility::DrawWireCapsule(buffer, c.axis, 6, 1, Vector3::zero, Quaternion::identity, Vector3::one, nullptr);
    const auto draws = Draws(buffer);
    ASSERT_EQ(draws.size(), 8u);
    // The first ring at +axis × half the straight part; each outline's arcs end on the tips (either way round).
    ExpectNear(draws[0].matrix.GetPosition(), c.tip * (2.0f / 3.0f));
    // Draws 2 and 5 are the first arcs of the two outlines, after two rings and with three draws
    // per outline.
    ExpectNear(Abs(draws[2].matrix.MultiplyPoint({0, 1, 0})), c.tip);
    ExpectNear(Abs(draws[5].matrix.MultiplyPoint({0, 1, 0})), c.tip);
  }
}

// The three axis circles are drawn in both cases. The fourth is the outline as seen from the
// camera, which exists only for a sphere in front of it.
TEST_F(GizmoUtilityTest, ASphereBehindAPerspectiveCameraHasNoOutline) {
  auto* camera = VornEngine::SceneObject::Create("Camera")->AddComponent<VornEngine::Camera>();
  camera->SetOrthographic(false);
  struct Case {
    Vector3 position;
    size_t circles;
  };
  for (const Case& c : {Case{{0, 0, 5}, 4}, Case{{0, 0, -5}, 3}}) {
    CommandBuffer buffer;
    GizmoUtility::DrawWireSphere(buffer, camera, c.position, Quaternion::identity, Vector3::one, nullptr);
    EXPECT_EQ(Draws(buffer).size(), c.circles);
  }
  CommandBuffer plain;
  // With no camera there is no outline either. The uneven scale {1, -3, 2} becomes a uniform 3,
  // the largest absolute component, so the circles stay round.
  GizmoUtility::DrawWireSphere(plain, nullptr, Vector3::zero, Quaternion::identity, {1, -3, 2}, nullptr);
  ASSERT_EQ(Draws(plain).size(), 3u);
  ExpectNear(Draws(plain)[2].matrix.LossyScale(), {3, 3, 3});
}

TEST_F(GizmoUtilityTest, AWireCubeOfZeroSizeCollapsesToItsPosition) {
  CommandBuffer buffer;
  // With zero size the bounds' centre of (5, 5, 5) is left out as well: opposite corners both land
  // on the position (1, 0, 0), not on (6, 5, 5).
  GizmoUtility::DrawWireCube(buffer, {{5, 5, 5}, Vector3::zero}, {1, 0, 0}, Quaternion::identity, Vector3::one,
                             nullptr);
  const auto draws = Draws(buffer);
  ASSERT_EQ(draws.size(), 1u);
  ExpectNear(draws[0].matrix.MultiplyPoint({1, 1, 1}), {1, 0, 0});
  ExpectNear(draws[0].matrix.MultiplyPoint({-1, -1, -1}), {1, 0, 0});
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests

/*
 * Checks picking of objects, faces, edges and vertices from a screen position, plus the ray cast
 * and the marker mesh that go with it. The fixture puts a camera five units in front of the
 * origin, and tests turn known world points into pointer positions with that same camera, so a
 * pick should come back to the point it started from. Some objects get a collider over their drawn
 * mesh, while other picks are handed the objects, a mesh or bare points. Many checks sit right at
 * a limit, to fix whether the limit itself counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "mesh/PKUtility.h"
#include "mesh/tests/MeshTest.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/plykit/ShapeGenerator.h"

namespace Arbelt::PlykitIntegration {
namespace {

using VornEngine::Vector3;
using Objects = std::vector<VornEngine::Ref<VornEngine::SceneObject>>;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

class PickingTest : public Testing::MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    SetScreen(1280, 720, 96);
    // The camera keeps its default rotation and looks along +Z, so a unit cube at the origin shows
    // its -Z side at a distance of 4.5.
    camera = VornEngine::SceneObject::Create("Camera")->AddComponent<VornEngine::Camera>();
    camera->Transform()->SetPosition({0, 0, -5});
  }

  PKMesh* Collidable(PKMesh* mesh, Vector3 position = Vector3::zero) {
    mesh->Transform()->SetPosition(position);
    // The collider uses the same engine mesh that is drawn, so physics hits and the visible shape
    // agree.
    mesh->SceneObject()->AddComponent<VornEngine::MeshCollider>()->SetSharedMesh(mesh->Mesh());
    return mesh;
  }

  Vector3 ScreenOf(Vector3 world) const { return camera->WorldToScreenPoint(world); }
  Vector3 Centre() const { return {camera->PixelWidth() / 2.0f, camera->PixelHeight() / 2.0f, 0}; }

  VornEngine::Camera* camera = nullptr;
};

TEST_F(PickingTest, ObjectPicksAreOrderedFilteredAndCountedPerHit) {
  PKMesh* front = Collidable(MakeCube("Front"));
  PKMesh* back = Collidable(MakeCube("Back"), {0, 0, 3});
  front->SceneObject()->AddComponent<VornEngine::BoxCollider>();
  VornEngine::SceneObject* plain = VornEngine::SceneObject::Create("Plain");
  plain->AddComponent<VornEngine::BoxCollider>();
  plain->Transform()->SetPosition({0, 0, 6});
  const Vector3 centre = Centre();

  // The front cube has a mesh collider and a box collider and is listed once for each. The object
  // at z = 6 is also on the ray but has no PKMesh, so it is left out.
  const auto all = PKUtility::PickObjects(*camera, {centre.x, centre.y}, false);
  EXPECT_EQ(all, (std::vector<VornEngine::SceneObject*>{front->SceneObject(), front->SceneObject(),
                                                         back->SceneObject()}));
  // With true the list stops at the nearest object and names it once, despite its two colliders.
  EXPECT_EQ(PKUtility::PickObjects(*camera, {centre.x, centre.y}, true),
            std::vector<VornEngine::SceneObject*>{front->SceneObject()});
  EXPECT_EQ(PKUtility::PickObject(*camera, {centre.x, centre.y}), front->SceneObject());
  EXPECT_TRUE(PKUtility::PickObjects(*camera, {1, 1}, false).empty());
  const MeshAndFace face = PKUtility::PickFace(*camera, centre);
  EXPECT_EQ(face.mesh, front->PlykitMesh());
  EXPECT_EQ(face.face, front->PlykitMesh()->Mesh().Faces()[0].get());  // the -Z side faces the camera
}

TEST_F(PickingTest, TheListFormChoosesTheFaceWhoseCentreIsNearestItsCrossing) {
  // A wide quad in front and a small one behind it, in one mesh.
  PKMesh* mesh = MakeEditable(
      Quads({{{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}}, {{1, 1, 2}, {1, 2, 2}, {2, 2, 2}, {2, 1, 2}}}), "Two");
  // The null entry and the object without a mesh have to be skipped without ending the search.
  const Objects objects = {nullptr, VornEngine::SceneObject::Create("Plain"), mesh->SceneObject()};
  const Vector3 pointer = ScreenOf({1.5f, 1.5f, 2});
  const Plykit::FaceList& faces = mesh->PlykitMesh()->Mesh().Faces();
  // The ray crosses the wide quad near (1.07, 1.07, 0), about 1.5 from its centre, and the small
  // quad right at its centre (1.5, 1.5, 2). With false the smaller of these distances wins, so the
  // quad behind is chosen.
  const MeshAndFaceAndDistance behind = PKUtility::PickFace(*camera, pointer, objects, false);
  EXPECT_EQ(behind.face, faces[1].get());
  EXPECT_NEAR(behind.distance, 0, 1e-3);
  // With true the order along the ray decides instead, and the wide quad in front wins.
  const MeshAndFaceAndDistance nearest = PKUtility::PickFace(*camera, pointer, objects, true);
  EXPECT_EQ(nearest.face, faces[0].get());
  EXPECT_EQ(nearest.mesh, mesh->PlykitMesh());
  EXPECT_EQ(PKUtility::PickFace(*camera, {1, 1, 0}, objects, false).mesh, nullptr);
}

TEST_F(PickingTest, AnEdgeMustBeStrictlyNearerThanTheLimit) {
  PKMesh* cube = Collidable(MakeCube());
  const Vector3 pointer = ScreenOf({0.3f, 0, -0.5f});
  EXPECT_EQ(PKUtility::PickEdge(*camera, pointer, 1000, {}, false), nullptr);
  const auto nearest = PKUtility::GetNearestEdgeOnMesh(*camera, *cube->PlykitMesh(), pointer, true);
  ASSERT_TRUE(nearest.edge.IsValid());
  // The pointer is over x = 0.3 on the front side and the nearest edge runs along x = 0.5, which
  // leaves 0.2.
  EXPECT_NEAR(nearest.distance, 0.2f, 1e-3);
  // A limit equal to the edge's own distance refuses it, so a limit has to lie above the distance
  // that should still count.
  EXPECT_EQ(PKUtility::PickEdge(*camera, pointer, nearest.distance, {cube->SceneObject()}, true), nullptr);
  const auto picked = PKUtility::PickEdge(*camera, pointer, 80, {cube->SceneObject()}, true);
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(picked->edge, nearest.edge);
  EXPECT_EQ(picked->mesh, cube->PlykitMesh());

  // The lookup also accepts the edge with its two ends swapped.
  EXPECT_NE(PKUtility::GetFace(*cube->PlykitMesh(), picked->edge.Reversed()), nullptr);
  EXPECT_EQ(PKUtility::GetFace(*cube->PlykitMesh(), {0, 2}), nullptr);  // a diagonal is no outline edge
}

TEST_F(PickingTest, VerticesAreHiddenOnlyByTheirOwnMesh) {
  PKMesh* cube = Collidable(MakeCube());
  Plykit::SceneSelection selection;
  // A back corner: only the cube's own front faces can hide it.
  const Vector3 back = ScreenOf({0.5f, 0.5f, 0.5f});
  // Infinity is the result for no pick, and the selection is then left without a mesh or vertices.
  // The small limit of 3 keeps the cube's other corners out of reach.
  EXPECT_EQ(PKUtility::PickVertex(*camera, back, 3, {cube->SceneObject()}, true, selection), kInfinity);
  EXPECT_FALSE(selection.mesh);
  EXPECT_TRUE(selection.vertices.empty());
  EXPECT_LT(PKUtility::PickVertex(*camera, back, 3, {cube->SceneObject()}, false, selection), 1);
  EXPECT_EQ(selection.mesh.Get(), cube->PlykitMesh());
  ASSERT_EQ(selection.vertices.size(), 1u);

  // A wall of another object in front of a front corner does not hide it.
  MakeEditable(Quads({{{-3, -3, -2}, {-3, 3, -2}, {3, 3, -2}, {3, -3, -2}}}), "Wall");
  const Vector3 front = ScreenOf({0.5f, 0.5f, -0.5f});
  EXPECT_LT(PKUtility::PickVertex(*camera, front, 3, {cube->SceneObject()}, true, selection), 1);
}

TEST_F(PickingTest, VertexCandidatesMustBeStrictlyInsideTheSquaredLimit) {
  PKMesh* cube = MakeCube();
  const Vector3 corner = ScreenOf(cube->Transform()->TransformPoint(cube->PlykitMesh()->Mesh().Positions()[0]));
  const Vector3 pointer{corner.x + 10, corner.y, 0};
  std::vector<VertexPickerEntry> list;
  // The pointer is 10 pixels to the side, so the score is about 10 * 10 = 100, just inside the
  // limit of 101.
  ASSERT_EQ(PKUtility::GetNearestVertices(*camera, *cube->PlykitMesh(), pointer, list, 101, 1), 1);
  const float score = list[0].screenDistance;
  list.clear();
  // Using the score itself as the limit finds nothing, since an equal value is not inside.
  EXPECT_EQ(PKUtility::GetNearestVertices(*camera, *cube->PlykitMesh(), pointer, list, score, 1), 0);

  Plykit::SceneSelection selection;
  const std::vector<Vector3> points = {{0, 0, 0}, {2, 0, 0}};
  // This form takes bare points and a transform. The selection gets the index into the point list,
  // here 1, and no mesh, because the points belong to none.
  EXPECT_LT(PKUtility::PickVertex(*camera, ScreenOf({2, 0, 0}), 5, *cube->Transform(), points, selection), 1);
  EXPECT_EQ(selection.vertices, std::vector<int>{1});
  EXPECT_FALSE(selection.mesh);
}

TEST_F(PickingTest, VerticesBehindTheCameraAreNeverPicked) {
  // Straight behind the eye: mirrored, its projection would fall on the screen's centre.
  PKMesh* behind = MakeEditable(Quads({{{-1, -1, -7}, {-1, 1, -7}, {1, 1, -7}, {1, -1, -7}}}), "Behind");
  Plykit::SceneSelection selection;
  std::vector<VertexPickerEntry> list;
  // The limits are huge, 1e12 for a squared distance and 1e6 for a plain one, so distance on the
  // screen cannot be what rules these points out.
  EXPECT_EQ(PKUtility::GetNearestVertices(*camera, *behind->PlykitMesh(), Centre(), list, 1e12f, 1), 0);
  EXPECT_EQ(PKUtility::PickVertex(*camera, Centre(), 1e6f, {behind->SceneObject()}, false, selection), kInfinity);
  EXPECT_EQ(PKUtility::PickVertex(*camera, Centre(), 1e6f, *behind->Transform(), {{0, 0, -7}}, selection), kInfinity);
  EXPECT_TRUE(selection.vertices.empty());
}

TEST_F(PickingTest, FaceRaycastCullsByModeAndKeepsTheLimitInclusive) {
  PKMesh* cube = MakeCube();
  const VornEngine::Ray ray({0, 0, -5}, {0, 0, 1});
  struct {
    int mode;
    // The ray meets face 0 on the near side and face 1 on the far side. Modes 0 and 3 and culling
    // back faces all leave the near one; culling front faces lets the ray through to face 1.
    int face;
  } cases[] = {{0, 0}, {3, 0}, {PKUtility::Back, 0}, {PKUtility::Front, 1}};
  for (const auto& c : cases) {
    FaceRaycastHit hit;
    ASSERT_TRUE(PKUtility::FaceRaycast(ray, *cube->PlykitMesh(), hit, kInfinity, c.mode, nullptr)) << c.mode;
    EXPECT_EQ(hit.face, c.face) << c.mode;
  }
  FaceRaycastHit hit;
  EXPECT_TRUE(PKUtility::FaceRaycast(ray, *cube->PlykitMesh(), hit, 4.5f, 0, nullptr));
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
  EXPECT_EQ(hit.point, Vector3(0, 0, -0.5f));
  // The near face lies at 4.5, so a limit of 4.5 hits and 4.4 misses. A miss also resets the face
  // to -1, although this same variable still held the earlier hit.
  EXPECT_FALSE(PKUtility::FaceRaycast(ray, *cube->PlykitMesh(), hit, 4.4f, 0, nullptr));
  EXPECT_EQ(hit.face, -1);
  // With the near face ignored the ray goes on to the far one, as if the face were not there.
  const std::unordered_set<const Plykit::Face*> ignore = {cube->PlykitMesh()->Mesh().Faces()[0].get()};
  ASSERT_TRUE(PKUtility::FaceRaycast(ray, *cube->PlykitMesh(), hit, kInfinity, 0, &ignore));
  EXPECT_EQ(hit.face, 1);

  EXPECT_TRUE(PKUtility::PointIsOccluded(*camera, *cube->PlykitMesh(), {0, 0, 0.5f}));
  // A point lying on the front side must not be hidden by the very face it lies on.
  EXPECT_FALSE(PKUtility::PointIsOccluded(*camera, *cube->PlykitMesh(), {0, 0, -0.5f}));
}

TEST_F(PickingTest, LegacyVertexMeshesAreQuadsWith32BitIndexesAbove16383Points) {
  // Both sides of the switch: 16383 points make 65532 vertices and keep 16-bit indexes, while
  // 16384 make 65536 and need the wider format.
  for (int points : {16383, 16384}) {
    VornEngine::Mesh* target = VornEngine::Mesh::Create();
    PKUtility::BuildVertexMesh(std::vector<Vector3>(static_cast<size_t>(points), Vector3::one), VornEngine::Color::red,
                               *target);
    EXPECT_EQ(target->VertexCount(), 4 * points);
    EXPECT_EQ(target->IndexFormat(),
              points > 16383 ? VornEngine::IndexFormat::UInt32 : VornEngine::IndexFormat::UInt16);
    const std::vector<int> triangles = target->Triangles();
    // The second point's quad uses vertices 4 to 7, so its six indexes are those of the first quad
    // plus 4.
    EXPECT_EQ(std::vector<int>(triangles.begin() + 6, triangles.begin() + 12), (std::vector<int>{4, 5, 6, 5, 7, 6}));
    EXPECT_EQ(target->Uv2()[1], VornEngine::Vector2(1, -1));
    EXPECT_EQ(target->Uv()[2], VornEngine::Vector2(0, 1));
    EXPECT_EQ(target->Colors()[3], VornEngine::Color::red);
  }
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration

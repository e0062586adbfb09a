#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/plykit/Log.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/RegisterPlykitTypes.h"
#include "platform/plykit/ScenePicking.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeObjects.h"
#include "testing/EngineTest.h"

namespace Plykit {
namespace {

using VornEngine::Camera;
using VornEngine::Quaternion;
using VornEngine::Rect;
using VornEngine::SceneObject;
using VornEngine::Vector3;

class ScenePickingTests : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterPlykitTypes();
    camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->Transform()->SetPosition({0, 0, -5});  // looking along +Z at the origin
  }
  void TearDown() override {
    Log::SetSink({});
    EngineTest::TearDown();
  }

  // The screen rectangle around the world points.
  Rect ScreenBox(const std::vector<Vector3>& world, float grow = 0) const {
    Vector3 first = camera->WorldToScreenPoint(world[0]);
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    for (const Vector3& p : world) {
      Vector3 s = camera->WorldToScreenPoint(p);
      x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
    }
    return Rect::MinMaxRect(x0 - grow, y0 - grow, x1 + grow, y1 + grow);
  }
  Vector3 ScreenCentre() const { return {camera->PixelWidth() / 2.0f, camera->PixelHeight() / 2.0f, 0}; }
  static Face* FaceAt(PolyMeshComponent* component, int index) { return component->Mesh().Faces()[index].get(); }

  Camera* camera = nullptr;
};

TEST_F(ScenePickingTests, RaysUseTheFullPlacementUnderATurnedScaledParent) {
  VornEngine::Transform* parent = SceneObject::Create("Parent")->Transform();
  parent->SetRotation(Quaternion::Euler(0, 90, 0));
  parent->SetLocalScale({2, 2, 2});
  PolyMeshComponent* cube = CreateShape(0);
  cube->Transform()->SetParent(parent, false);

  std::vector<FaceCrossing> all = FaceRaycastAll(camera->ScreenPointToRay(ScreenCentre()), *cube, false);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_LT(all[0].distance, all[1].distance);
  // The front face is the one whose world normal faces the camera; the back one lies a cube (1 local unit) further.
  Vector3 front = cube->Transform()->TransformDirection(FaceNormal(cube->Mesh(), *all[0].face));
  EXPECT_NEAR(front.z, -1, 1e-4f);
  EXPECT_NEAR(all[1].distance - all[0].distance, 1, 1e-4f);
  EXPECT_NEAR(all[0].point.x, 0.5f, 1e-4f);  // local +X became world -Z

  std::vector<FaceCrossing> nearest = FaceRaycastAll(camera->ScreenPointToRay(ScreenCentre()), *cube, true);
  ASSERT_EQ(nearest.size(), 1u);
  EXPECT_EQ(nearest[0].face, all[0].face);
  EXPECT_EQ(PickFace(*camera, ScreenCentre(), *cube), all[0].face);
  EXPECT_EQ(PickFace(*camera, {1, 1, 0}, *cube), nullptr);
}

TEST_F(ScenePickingTests, PartialRectanglesTakeOverlapsCompleteOnesWholeFaces) {
  PolyMeshComponent* cube = CreateShape(0);
  Face* front = FaceAt(cube, 0);  // -Z, towards the camera
  Face* back = FaceAt(cube, 1);
  Vector3 c = ScreenCentre();
  Rect small = Rect::MinMaxRect(c.x - 2, c.y - 2, c.x + 2, c.y + 2);
  // Without a depth test the centre crosses the front and the back face; no side face reaches it.
  auto partial = PickFacesInRect(*camera, small, {cube});
  EXPECT_EQ(partial[cube], (std::set<Face*>{front, back}));
  EXPECT_TRUE(PickFacesInRect(*camera, small, {cube}, {.partial = false}).empty());

  // The back square fits wholly inside a rectangle that cuts the front square.
  std::vector<Vector3> backCorners = {{-0.5f, -0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}};
  Rect aroundBack = ScreenBox(backCorners, 1);
  EXPECT_EQ(PickFacesInRect(*camera, aroundBack, {cube}, {.partial = false})[cube], (std::set<Face*>{back}));
  EXPECT_EQ(PickFacesInRect(*camera, aroundBack, {cube})[cube].size(), 6u);

  // Points times pixelsPerPoint are pixels.
  Rect inPoints = Rect::MinMaxRect(small.XMin() / 2, small.YMin() / 2, small.XMax() / 2, small.YMax() / 2);
  EXPECT_EQ(PickFacesInRect(*camera, inPoints, {cube}, {}, 2)[cube], (std::set<Face*>{front, back}));

  EXPECT_THROW(PickFacesInRect(*camera, small, {cube}, {.depthTest = true}), VornEngine::ArgumentException);
}

TEST_F(ScenePickingTests, FacesBehindTheCameraNeverCount) {
  Rect screen = Rect::MinMaxRect(0, 0, static_cast<float>(camera->PixelWidth()),
                                 static_cast<float>(camera->PixelHeight()));
  PolyMeshComponent* behind = CreateShape(0);
  behind->Transform()->SetPosition({0, 0, -8});
  // A floor under the camera reaching from behind it to far in front: only its part in front is seen.
  PolyMeshComponent* floor = CreateMeshObject(ShapeGenerator::Plane(PivotLocation::Center, 4, 40), "Floor");
  floor->Transform()->SetPosition({0, -1, -5});

  auto partial = PickFacesInRect(*camera, screen, {behind, floor});
  EXPECT_FALSE(partial.contains(behind));
  EXPECT_EQ(partial[floor].size(), 1u);
  auto complete = PickFacesInRect(*camera, screen, {behind, floor}, {.partial = false});
  EXPECT_TRUE(complete.empty());

  // A rectangle in the upper half, where the floor behind the camera would land if it were projected unclipped.
  Rect top = Rect::MinMaxRect(0, camera->PixelHeight() * 0.75f, static_cast<float>(camera->PixelWidth()),
                              static_cast<float>(camera->PixelHeight()));
  EXPECT_TRUE(PickFacesInRect(*camera, top, {floor}).empty());
}

}  // namespace
}  // namespace Plykit

/*
 * Casts rays and draws screen rectangles through a camera and checks which mesh faces they pick.
 * The first three tests use a cube or a plain floor, where the expected faces follow from the
 * geometry. The last test compares rectangle picks with a slow reference that projects each corner
 * and tests the triangles one by one, over a table of rectangles and both picking modes. The tests
 * share the fixture's camera, which looks along +Z from z = -5, so a smaller world z means nearer
 * to the viewer as long as it stays in front of the camera.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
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
    // The box starts from the first projected point, not from zero, so that it isn't stretched to
    // the screen's origin. The list must therefore hold at least one point.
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

  // Null until SetUp has run; the helpers above dereference it without a check.
  Camera* camera = nullptr;
};

TEST_F(ScenePickingTests, RaysUseTheFullPlacementUnderATurnedScaledParent) {
  VornEngine::Transform* parent = SceneObject::Create("Parent")->Transform();
  parent->SetRotation(Quaternion::Euler(0, 90, 0));
  parent->SetLocalScale({2, 2, 2});
  PolyMeshComponent* cube = CreateShape(0);
  // Passing false keeps the cube's local placement, so it takes on the parent's turn and scale.
  // Its side of 1 becomes 2 in the world, spanning -1 to 1 on each axis.
  cube->Transform()->SetParent(parent, false);

  std::vector<FaceCrossing> all = FaceRaycastAll(camera->ScreenPointToRay(ScreenCentre()), *cube, false);
  // An assertion that stops the test, because the lines below index both crossings.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_LT(all[0].distance, all[1].distance);
  // The front face is the one whose world normal faces the camera; the back one lies a cube (1 local unit) further.
  Vector3 front = cube->Transform()->TransformDirection(FaceNormal(cube->Mesh(), *all[0].face));
  EXPECT_NEAR(front.z, -1, 1e-4f);
  // Distances come back in the cube's own units: the faces are 2 apart in the world, which the
  // scale of 2 turns into 1. A distance measured in world units would fail here.
  EXPECT_NEAR(all[1].distance - all[0].distance, 1, 1e-4f);
  // The hit point is local too. The ray meets the cube at world z = -1, which is 0.5 on the cube's
  // local X axis.
  EXPECT_NEAR(all[0].point.x, 0.5f, 1e-4f);  // local +X became world -Z

  std::vector<FaceCrossing> nearest = FaceRaycastAll(camera->ScreenPointToRay(ScreenCentre()), *cube, true);
  ASSERT_EQ(nearest.size(), 1u);
  EXPECT_EQ(nearest[0].face, all[0].face);
  EXPECT_EQ(PickFace(*camera, ScreenCentre(), *cube), all[0].face);
  // A ray through a pixel next to the view's corner passes the cube by, and a miss is reported as
  // null.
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
  // No face has all its corners within these 4 by 4 pixels. An object without picked faces gets no
  // entry at all, so the map itself is empty.
  EXPECT_TRUE(PickFacesInRect(*camera, small, {cube}, {.partial = false}).empty());

  // The back square fits wholly inside a rectangle that cuts the front square.
  std::vector<Vector3> backCorners = {{-0.5f, -0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}};
  // Two opposite corners are enough because the camera looks at the back square head on. That
  // square is 5.5 units away and the front one 4.5, so it appears about 0.82 times as large. The
  // extra pixel keeps its corners off the rectangle's border.
  Rect aroundBack = ScreenBox(backCorners, 1);
  EXPECT_EQ(PickFacesInRect(*camera, aroundBack, {cube}, {.partial = false})[cube], (std::set<Face*>{back}));
  // All six faces count: the front square covers the rectangle, and each side face shares an edge
  // with the back square inside it.
  EXPECT_EQ(PickFacesInRect(*camera, aroundBack, {cube})[cube].size(), 6u);

  // Points times pixelsPerPoint are pixels.
  Rect inPoints = Rect::MinMaxRect(small.XMin() / 2, small.YMin() / 2, small.XMax() / 2, small.YMax() / 2);
  // The halved rectangle with a scale of 2 covers the same pixels as the small one, so it must
  // pick the same two faces.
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
  // A complete pick needs every corner of a face in front of the camera. The floor has corners
  // behind it, so it's left out although the rectangle covers the whole view.
  auto complete = PickFacesInRect(*camera, screen, {behind, floor}, {.partial = false});
  EXPECT_TRUE(complete.empty());

  // A rectangle in the upper half, where the floor behind the camera would land if it were projected unclipped.
  Rect top = Rect::MinMaxRect(0, camera->PixelHeight() * 0.75f, static_cast<float>(camera->PixelWidth()),
                              static_cast<float>(camera->PixelHeight()));
  // The floor lies one unit below a level camera, so its visible part stays under mid-height,
  // while this rectangle starts at three quarters of the height.
  EXPECT_TRUE(PickFacesInRect(*camera, top, {floor}).empty());
}

// The pick as it is defined, face by face with every corner projected on its own: a triangle's part in front of the
// near plane (clipped in world space) against the rectangle by separating axes, touching not counted.
std::map<PolyMeshComponent*, std::set<Face*>> PickedFaceByFace(const Camera& camera, const Rect& drawn,
                                                               const std::vector<PolyMeshComponent*>& components,
                                                               bool partial) {
  using VornEngine::Vector2;
  // A rectangle may be drawn with negative width or height. One starting at x = 0.8w with width
  // -0.45w becomes 0.35w to 0.8w, which the range tests below rely on.
  const Rect rect = Rect::MinMaxRect(std::min(drawn.XMin(), drawn.XMax()), std::min(drawn.YMin(), drawn.YMax()),
                                     std::max(drawn.XMin(), drawn.XMax()), std::max(drawn.YMin(), drawn.YMax()));
  const float nearPlane = camera.NearClipPlane();
  const std::vector<Vector2> box = {{rect.XMin(), rect.YMin()}, {rect.XMax(), rect.YMin()},
                                    {rect.XMax(), rect.YMax()}, {rect.XMin(), rect.YMax()}};
  // Both shapes are convex, so they overlap exactly when no axis separates them. The candidate
  // axes are the rectangle's two directions and the normal of each polygon edge.
  auto overlaps = [&](const std::vector<Vector2>& polygon) {
    std::vector<Vector2> axes = {{1, 0}, {0, 1}};
    for (size_t k = 0; k < polygon.size(); ++k) {
      const Vector2 edge = polygon[(k + 1) % polygon.size()] - polygon[k];
      // Coinciding points give an edge of no length. Its zero axis would project everything to 0,
      // and the comparison below would then take the shapes for separated.
      if (edge.x != 0 || edge.y != 0) axes.push_back({-edge.y, edge.x});
    }
    return std::none_of(axes.begin(), axes.end(), [&](const Vector2& axis) {
      auto range = [&](const std::vector<Vector2>& points) {
        float low = Vector2::Dot(points[0], axis), high = low;
        for (const Vector2& p : points) {
          low = std::min(low, Vector2::Dot(p, axis));
          high = std::max(high, Vector2::Dot(p, axis));
        }
        return std::pair{low, high};
      };
      const auto [pLow, pHigh] = range(polygon);
      const auto [rLow, rHigh] = range(box);
      // Equality counts as a gap, so touching is no overlap. A line with no width at x = 150 still
      // hits a polygon spanning 100 to 200, but one at x = 200 does not.
      return pHigh <= rLow || pLow >= rHigh;
    });
  };
  std::map<PolyMeshComponent*, std::set<Face*>> picked;
  // Each component is dereferenced unchecked, so the list passed in must not hold null.
  for (PolyMeshComponent* component : components) {
    const VornEngine::Matrix4x4 placement = component->Transform()->LocalToWorldMatrix();
    // Both lists are indexed like the mesh's positions. The world points are kept because edges
    // are cut in world space, not on the screen.
    std::vector<Vector3> world, screen;
    for (const Vector3& p : component->Mesh().Positions()) {
      world.push_back(placement.MultiplyPoint3x4(p));
      screen.push_back(camera.WorldToScreenPoint(world.back()));
    }
    // The z of a screen point is its depth in front of the camera, so it can be compared with the
    // near plane directly.
    auto inFront = [&](int i) { return screen[i].z >= nearPlane; };
    for (const auto& face : component->Mesh().Faces()) {
      bool hit = false;
      if (!partial) {
        hit = std::all_of(face->DistinctIndexes().begin(), face->DistinctIndexes().end(), [&](int i) {
          return inFront(i) && rect.Contains(VornEngine::Vector2{screen[i].x, screen[i].y});
        });
      }
      const std::vector<int>& corners = face->Indexes();
      // The indexes are read in threes, one triangle at a time, and the first triangle that
      // overlaps settles the face.
      for (size_t t = 0; partial && !hit && t + 2 < corners.size(); t += 3) {
        std::vector<Vector2> outline;
        for (size_t k = 0; k < 3; ++k) {
          const int a = corners[t + k], b = corners[t + (k + 1) % 3];
          // Adding the corner before the cut on its outgoing edge keeps the outline in order. One
          // corner in front gives three points, two give four, and none gives an empty outline.
          if (inFront(a)) outline.push_back({screen[a].x, screen[a].y});
          if (inFront(a) != inFront(b)) {
            // Depth changes linearly along the world edge, but the screen position doesn't, hence
            // the cut in world space before projecting. With the near plane at 0.3 and depths 1.3
            // and -0.7, along is -1 / -2 = 0.5. The divisor can't be zero, since the two ends lie
            // on different sides of the plane.
            const float along = (nearPlane - screen[a].z) / (screen[b].z - screen[a].z);
            const Vector3 cut = camera.WorldToScreenPoint(world[a] + (world[b] - world[a]) * along);
            outline.push_back({cut.x, cut.y});
          }
        }
        // The size check comes first because the range lambda reads the first point, which an
        // empty outline lacks.
        hit = outline.size() >= 3 && overlaps(outline);
      }
      // The entry is created only on a hit, so components without picked faces stay out of the map
      // and whole maps can be compared.
      if (hit) picked[component].insert(face.get());
    }
  }
  return picked;
}

TEST_F(ScenePickingTests, RectanglePicksMatchTheFaceByFacePickOnTurnedScaledAndClippedObjects) {
  VornEngine::Transform* parent = SceneObject::Create("Parent")->Transform();
  parent->SetRotation(Quaternion::Euler(30, 40, 10));
  parent->SetLocalScale({1.5f, 0.7f, 1.2f});
  parent->SetPosition({0.5f, 0.2f, 1});
  PolyMeshComponent* torus = CreateMeshObject(ShapeGenerator::Torus(PivotLocation::Center, 12, 16), "Torus");
  // The torus gets its turn and uneven scale only through its parent, so the pick must use the
  // full placement and not just the local one.
  torus->Transform()->SetParent(parent, false);
  // Pentagons for caps; the sphere's triangles; a floor reaching from behind the camera far ahead of it.
  PolyMeshComponent* cylinder = CreateMeshObject(ShapeGenerator::Cylinder(PivotLocation::Center, 5), "Cylinder");
  cylinder->Transform()->SetPosition({-1.5f, 0.5f, 0});
  cylinder->Transform()->SetRotation(Quaternion::Euler(-60, 0, 20));
  PolyMeshComponent* sphere = CreateMeshObject(ShapeGenerator::Sphere(PivotLocation::Center, 0.8f), "Sphere");
  sphere->Transform()->SetPosition({1.5f, -1, 0});
  PolyMeshComponent* floor = CreateMeshObject(ShapeGenerator::Plane(PivotLocation::Center, 4, 40, 3, 20), "Floor");
  floor->Transform()->SetPosition({0, -1, -5});
  // The null entry goes only to the function under test, which must skip it; the reference gets
  // the same objects without it.
  const std::vector<PolyMeshComponent*> objects = {torus, nullptr, cylinder, sphere, floor};

  const float w = static_cast<float>(camera->PixelWidth()), h = static_cast<float>(camera->PixelHeight());
  std::vector<std::pair<std::string, Rect>> rects = {
      {"the whole view", Rect(0, 0, w, h)},
      {"the middle quarter", Rect(w / 4, h / 4, w / 2, h / 2)},
      {"the lower half, over the floor cut by the near plane", Rect(0, 0, w, h / 2)},
      {"a thin strip across", Rect(0, h * 0.37f, w, 1.5f)},
      {"drawn from its far corner", Rect(w * 0.8f, h * 0.9f, -w * 0.45f, -h * 0.6f)},
      {"a line with no width", Rect(w * 0.4f, 0, 0, h)},
      {"off the view", Rect(-w, -h, w / 2, h / 2)},
  };
  // Boxes smaller than a face all over the view, so that faces reach over their corners and sides.
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 5; ++j)
      rects.emplace_back("a small box " + std::to_string(i) + "," + std::to_string(j),
                         Rect(w * (0.05f + 0.16f * i) + 0.37f, h * (0.08f + 0.2f * j) + 0.21f, 5.7f, 3.3f));
  // Seven named rectangles and 30 small boxes, each in both modes, make 74 comparisons. The name
  // in the message tells which one failed.
  for (const auto& [name, rect] : rects)
    for (bool partial : {true, false}) {
      auto expected = PickedFaceByFace(*camera, rect, {torus, cylinder, sphere, floor}, partial);
      EXPECT_EQ(PickFacesInRect(*camera, rect, objects, {.partial = partial}), expected)
          << name << (partial ? ", partial" : ", complete");
    }
  // The table reaches what it means to: every object is in view, and the floor only in front of the camera.
  auto whole = PickedFaceByFace(*camera, Rect(0, 0, w, h), {torus, cylinder, sphere, floor}, true);
  EXPECT_EQ(whole.size(), 4u);
  EXPECT_GT(whole[floor].size(), 0u);
  // Some of the floor's faces must be missing even from the whole view; otherwise the table would
  // not exercise faces that lie out of sight.
  EXPECT_LT(whole[floor].size(), floor->Mesh().Faces().size());
  EXPECT_FALSE(PickedFaceByFace(*camera, rects[1].second, {torus, cylinder, sphere, floor}, true).empty());
}

}  // namespace
}  // namespace Plykit

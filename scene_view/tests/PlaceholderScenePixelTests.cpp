// The first screen in real pixels on the offscreen GL context: what the user sees of the grid around the cube.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "scene_view/tests/PlaceholderSceneTest.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/RenderTexture.h"
#include "scene_view/RuntimeSceneComponent.h"

namespace Tavrin {
namespace {

using VornEngine::Color32;
using VornEngine::Vector2;
using VornEngine::Vector3;

class PlaceholderScenePixelTest : public PlaceholderSceneTest {
 protected:
  bool UsesGlDevice() const override { return true; }
  void SetUp() override {
    PlaceholderSceneTest::SetUp();
    ASSERT_NE(Gl(), nullptr) << "needs the offscreen OpenGL context (libegl-mesa0, libgl1-mesa-dri)";
    scene = VornEngine::FindFirst<Arbelt::QvHandles::RuntimeSceneComponent>();
    ASSERT_NE(scene, nullptr);
  }

  // The screen's colour at a world point.
  Color32 PixelAt(const Vector3& world) {
    const VornEngine::PixelBuffer& pixels = VornEngine::RenderTexture::ScreenTarget().CpuPixels();
    const Vector2 at = OnScreen(world);
    return pixels.Colors[pixels.IndexOf(static_cast<int>(at.x), static_cast<int>(at.y))];
  }

  // Points spread over the two faces of the unit cube the starting view sees (its -z and +x sides), kept off
  // their edges, where the faces meet other geometry.
  std::vector<Vector3> PointsOnTheFrontFaces() const {
    std::vector<Vector3> points;
    for (int i = 1; i < 40; ++i) {
      for (int j = 1; j < 40; ++j) {
        const float u = -0.45f + 0.9f * static_cast<float>(i) / 40;
        const float v = -0.45f + 0.9f * static_cast<float>(j) / 40;
        points.push_back(Vector3{u, v, -0.5f});
        points.push_back(Vector3{0.5f, v, u});
      }
    }
    return points;
  }

  Arbelt::QvHandles::RuntimeSceneComponent* scene = nullptr;
};

// Wherever the grid lies, the cube's faces hide it: each face point shows the same colour with the grid shown as
// with it hidden. At the cube's floor the grid lies only behind the faces; through the cube's middle, where shapes
// made at the pivot sit, its lines also lie in front of the lower half, and the model still covers them.
TEST_F(PlaceholderScenePixelTest, TheCubeHidesTheGridLinesBehindAndInFrontOfItsFaces) {
  ASSERT_TRUE(scene->IsGridVisible());
  ASSERT_TRUE(scene->GridZTest());
  VornEngine::Transform* grid = scene->Grid()->Transform();
  const std::vector<std::pair<const char*, float>> heights{{"at the floor", grid->Position().y}, {"through the middle", 0}};
  const std::vector<Vector3> points = PointsOnTheFrontFaces();
  for (const auto& [where, height] : heights) {
    SCOPED_TRACE(where);
    grid->SetPosition({0, height, 0});
    scene->SetIsGridVisible(true);
    Tick();
    std::vector<Color32> withGrid;
    for (const Vector3& point : points) withGrid.push_back(PixelAt(point));
    scene->SetIsGridVisible(false);
    Tick();
    int differing = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Color32 without = PixelAt(points[i]);
      if (without.r != withGrid[i].r || without.g != withGrid[i].g || without.b != withGrid[i].b) ++differing;
    }
    EXPECT_EQ(differing, 0) << "face points where grid lines show over the cube";
  }
}

// The grid is there to be seen beside the cube, and it still fades away while the camera is at its height.
TEST_F(PlaceholderScenePixelTest, TheGridShowsBesideTheCubeAndFadesAtItsHeight) {
  const float floor = scene->Grid()->Transform()->Position().y;
  // Points along a major line in front of the cube.
  std::vector<Vector3> line;
  for (int i = 0; i < 20; ++i) line.push_back(Vector3{-1.5f + 0.05f * static_cast<float>(i), floor, -1.0f});
  const auto lit = [&] {
    int count = 0;
    const Color32 background = VornEngine::Color{0.19f, 0.2f, 0.23f, 1.0f};
    for (const Vector3& point : line) {
      const Color32 p = PixelAt(point);
      if (p.r > background.r + 20) ++count;
    }
    return count;
  };
  Tick();
  EXPECT_GT(lit(), 10) << "the lines are drawn";
  const Vector3 start = camera->Transform()->Position();
  scene->SetCameraPositionAndPivot({start.x, floor + 0.05f, start.z}, {0, floor + 0.05f, 0});
  Tick(3, 1.0f / 30);
  scene->SetCameraPositionAndPivot(start, Vector3::zero);
  Tick();
  EXPECT_EQ(lit(), 0) << "faded out, and still on the way back in";
}

// The object under the resting pointer is marked: the cube's face takes a wash of the selection colour while the
// pointer is over it, and loses it when the pointer moves off.
TEST_F(PlaceholderScenePixelTest, TheCubeUnderThePointerIsMarked) {
  const Vector3 face{0, 0, -0.5f};
  Input().MoveMouse(Background());
  Tick(10, 1.0f / 30);
  const Color32 plain = PixelAt(face);
  Input().MoveMouse(OnScreen(face));
  Tick(10, 1.0f / 30);
  const Color32 hovered = PixelAt(face);
  EXPECT_GT(static_cast<int>(plain.b) - hovered.b, 20) << "towards the selection colour";
  EXPECT_GT(hovered.b, plain.b / 2) << "a wash, lighter than the selection outline";
  Input().MoveMouse(Background());
  Tick(10, 1.0f / 30);
  EXPECT_EQ(PixelAt(face).b, plain.b);
}

}  // namespace
}  // namespace Tavrin

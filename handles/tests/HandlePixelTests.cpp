// A real offscreen render of a scene window with a move or rotate handle on a selected object: the axis colours show
// near the projected axis ends, and nothing of them once the handle is disabled; the rotate rings are a few pixels
// wide however small the handle.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include "handles/PositionHandle.h"
#include "handles/QvHColors.h"
#include "handles/RotationHandle.h"
#include "handles/tests/HandleDragTest.h"
#include "platform/engine/Color32.h"
#include "platform/graphics/CameraClearFlags.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "scene_view/base/GraphicsUtility.h"
#include "scene_view/base/IQvECamera.h"
#include "scene_view/base/IQvEGraphicsLayer.h"

namespace Arbelt::QvHandles::Tests {
namespace {

using VornEngine::Color32;
using VornEngine::Vector3;

constexpr int kWidth = 128;
constexpr int kHeight = 96;

class HandlePixelTest : public HandleDragTest {
 protected:
  bool UsesGlDevice() const override { return true; }
  void SetUp() override {
    HandleDragTest::SetUp();
    ASSERT_NE(Gl(), nullptr) << "needs the offscreen OpenGL context (libegl-mesa0, libgl1-mesa-dri)";
    SetScreen(kWidth, kHeight, 96);
    target = VornEngine::RenderTexture::Create(kWidth, kHeight, 24);
    camera->SetTargetTexture(target);
    camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(VornEngine::Color(0.1f, 0.1f, 0.2f, 1));
    camera->Transform()->SetPosition({3, 4, -10});
    camera->Transform()->LookAt(Vector3::zero);
    // The window's editor graphics, the handles among them, are drawn by its graphics layer camera after the scene.
    auto* layer = window->IOCContainer().Resolve<QvCommon::IQvEGraphicsLayer>();
    ASSERT_TRUE(layer && layer->Camera() && layer->Camera()->Camera());
    layer->Camera()->Camera()->SetTargetTexture(target);
    // The selected object: small, so that it hides no part of the handle.
    cube->SceneObject()->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(
        QvCommon::GraphicsUtility::CreateCube(VornEngine::Color::white, Vector3::zero, 0.2f));
    cube->SceneObject()->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(
        VornEngine::Material::GetDefaultMaterial());
  }

  // Whether the pixel has the colour, each channel within the tolerance; false off the target.
  bool HasColour(int x, int y, Color32 colour, int tolerance = 8) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return false;
    const VornEngine::PixelBuffer& pixels = target->CpuPixels();
    const Color32 p = pixels.Colors[pixels.IndexOf(x, y)];
    return std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
           std::abs(p.b - colour.b) <= tolerance;
  }
  // Whether a pixel within radius of the screen point has the colour.
  bool ColourNear(const Vector3& world, Color32 colour, int radius = 4) {
    const VornEngine::Vector2 centre = ScreenOf(world);
    for (int y = static_cast<int>(centre.y) - radius; y <= static_cast<int>(centre.y) + radius; ++y) {
      for (int x = static_cast<int>(centre.x) - radius; x <= static_cast<int>(centre.x) + radius; ++x) {
        if (HasColour(x, y, colour)) return true;
      }
    }
    return false;
  }

  // A handle of the kind on the object, drawn: 90 pixels a handle unit would overfill so small a window.
  template <class T>
  T* DrawnHandle() {
    auto* handle = MakeHandle<T>({cube});
    handle->Appearance->SetHandleScale(0.4f);
    Tick();
    Tick();
    return handle;
  }

  VornEngine::RenderTexture* target = nullptr;
};

TEST_F(HandlePixelTest, TheMoveHandleShowsItsAxisColoursNearTheAxisEndsUntilDisabled) {
  auto* handle = DrawnHandle<PositionHandle>();
  const float unit = HandleUnit();
  const QvHColors colors;
  const std::pair<Vector3, Color32> ends[] = {{Vector3::right * (0.9f * unit), colors.XColor},
                                              {Vector3::up * (0.9f * unit), colors.YColor},
                                              {Vector3::forward * (0.9f * unit), colors.ZColor}};
  for (const auto& [end, colour] : ends) EXPECT_TRUE(ColourNear(end, colour)) << end.x << "," << end.y << "," << end.z;

  handle->SetEnabled(false);
  Tick();
  for (const auto& [end, colour] : ends) EXPECT_FALSE(ColourNear(end, colour)) << end.x << "," << end.y << "," << end.z;
}

// At a handle scale that drew its strips under a pixel wide, the Z ring, crossed along its radius where the far-half
// clip keeps it, shows its colour over at least three pixels.
TEST_F(HandlePixelTest, TheRotateRingsAreDrawnAtLeastThreePixelsWide) {
  DrawnHandle<RotationHandle>();
  const float unit = HandleUnit();
  const QvHColors colors;
  // The near half faces the camera at (3, 4, -10): around the direction (0.6, 0.8) of the ring's plane.
  const Vector3 radial{0.6f, 0.8f, 0};
  const VornEngine::Vector2 inner = ScreenOf(radial * (0.8f * unit));
  const VornEngine::Vector2 outer = ScreenOf(radial * (1.2f * unit));
  std::set<std::pair<int, int>> coloured;
  for (int step = 0; step <= 200; ++step) {
    const VornEngine::Vector2 at = inner + (outer - inner) * (static_cast<float>(step) / 200);
    const int x = static_cast<int>(std::floor(at.x)), y = static_cast<int>(std::floor(at.y));
    if (HasColour(x, y, colors.ZColor)) coloured.insert({x, y});
  }
  EXPECT_GE(coloured.size(), 3u) << "the Z ring is " << coloured.size() << " pixels across";
}

}  // namespace
}  // namespace Arbelt::QvHandles::Tests

// A real offscreen render of a scene window with a move handle on a selected object: the axis colours show near
// the projected axis ends, and nothing of them once the handle is disabled.

#include <gtest/gtest.h>

#include <cstdlib>

#include "handles/PositionHandle.h"
#include "handles/QvHColors.h"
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

  // Whether a pixel within radius of the screen point has the colour, each channel within the tolerance.
  bool ColourNear(const Vector3& world, Color32 colour, int radius = 4, int tolerance = 8) {
    const VornEngine::Vector2 centre = ScreenOf(world);
    const VornEngine::PixelBuffer& pixels = target->CpuPixels();
    for (int y = static_cast<int>(centre.y) - radius; y <= static_cast<int>(centre.y) + radius; ++y) {
      for (int x = static_cast<int>(centre.x) - radius; x <= static_cast<int>(centre.x) + radius; ++x) {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
        const Color32 p = pixels.Colors[pixels.IndexOf(x, y)];
        if (std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
            std::abs(p.b - colour.b) <= tolerance) {
          return true;
        }
      }
    }
    return false;
  }

  VornEngine::RenderTexture* target = nullptr;
};

TEST_F(HandlePixelTest, TheMoveHandleShowsItsAxisColoursNearTheAxisEndsUntilDisabled) {
  auto* handle = MakeHandle<PositionHandle>({cube});
  // 90 pixels a handle unit would overfill so small a window.
  handle->Appearance->SetHandleScale(0.4f);
  Tick();
  Tick();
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

}  // namespace
}  // namespace Arbelt::QvHandles::Tests

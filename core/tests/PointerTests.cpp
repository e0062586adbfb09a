// The pointer of a window whose camera draws into a render texture shown by a UI image, inside the full runtime.

#include <gtest/gtest.h>

#include <limits>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/Pointer.h"
#include "core/RuntimeCameraWindow.h"
#include "core/Tapwell.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/base/RenderTextureCamera.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::UI::CanvasScaler;
using VornEngine::UI::RenderMode;

struct MappingCase {
  const char* name;
  RenderMode canvasMode;
  CanvasScaler::ScaleMode scaleMode;
  // Where a finger at (300, 150) lands in the window camera's view.
  Vector2 expected;
};

// On a 1280 x 720 screen the canvas is scaled 2: the window is the canvas rectangle from (100, 50) to (300, 100),
// which covers the screen pixels (200, 100) to (600, 300), and its camera draws into a texture shown over exactly
// that rectangle.
class PointerRenderTextureTest : public Tavrin::Testing::EngineTest,
                                 public ::testing::WithParamInterface<MappingCase> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Input().SetMousePresent(false);
    SceneObject::Create("Tapwell")->AddComponent<Tapwell>();
    editor = IOC::Resolve<IQvE>();
    Tick();
  }

  void Build(RenderMode canvasMode, CanvasScaler::ScaleMode scaleMode) {
    auto* uiCamera = SceneObject::Create("UI Camera")->AddComponent<VornEngine::Camera>();
    uiCamera->Transform()->SetPosition({0, 0, -100});

    SceneObject* canvasObject = SceneObject::Create("Windows");
    canvasObject->AddComponent<VornEngine::UI::RectTransform>();
    auto* canvas = canvasObject->AddComponent<VornEngine::UI::Canvas>();
    canvas->SetRenderMode(canvasMode);
    canvas->SetWorldCamera(uiCamera);
    canvas->SetPlaneDistance(10);
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(scaleMode);
    scaler->SetScaleFactor(2);
    scaler->SetReferenceResolution({640, 360});
    VornEngine::UI::Canvas::ForceUpdateCanvases();

    SceneObject* windowObject = SceneObject::Create("Texture Window");
    auto* rect = windowObject->AddComponent<VornEngine::UI::RectTransform>();
    rect->SetParent(canvasObject->Transform(), false);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({100, 50});
    rect->SetSizeDelta({200, 100});
    windowObject->SetActive(false);
    window = windowObject->AddComponent<RuntimeCameraWindow>();
    window->SetWindowType(RuntimeWindowType::Custom);
    windowObject->SetActive(true);

    SceneObject* cameraObject = SceneObject::Create("Texture Camera");
    cameraObject->SetActive(false);
    camera = cameraObject->AddComponent<VornEngine::Camera>();
    auto* renderTexture = cameraObject->AddComponent<RenderTextureCamera>();
    renderTexture->SetFullscreen(false);
    renderTexture->SetOutputRoot(rect);
    cameraObject->SetActive(true);
    window->SetCamera(camera);
    Tick();
    // The camera's view is the whole texture.
    camera->SetRect({0, 0, 1, 1});
    pointer = window->Pointer();
  }

  void PlaceFinger(Vector2 position) {
    Input().BeginTouch(1, position);
    Tick();
  }

  IQvE* editor = nullptr;
  RuntimeCameraWindow* window = nullptr;
  VornEngine::Camera* camera = nullptr;
  Pointer* pointer = nullptr;
};

TEST_P(PointerRenderTextureTest, MapsTheFingerIntoTheShownTexture) {
  const MappingCase& mapping = GetParam();
  Build(mapping.canvasMode, mapping.scaleMode);
  ASSERT_NE(pointer, nullptr);
  PlaceFinger({300, 150});

  const Vector2 point = pointer->ScreenPoint();
  EXPECT_NEAR(point.x, mapping.expected.x, 1e-3f);
  EXPECT_NEAR(point.y, mapping.expected.y, 1e-3f);
  Vector2 xy;
  EXPECT_TRUE(pointer->XY(Vector3::zero, xy));
  EXPECT_EQ(xy, point);

  const VornEngine::Ray expected = camera->ScreenPointToRay({point.x, point.y, 0});
  const VornEngine::Ray ray = *pointer;
  EXPECT_EQ(ray.Origin(), expected.Origin());
  EXPECT_EQ(ray.Direction(), expected.Direction());
}

INSTANTIATE_TEST_SUITE_P(
    Canvases, PointerRenderTextureTest,
    ::testing::Values(
        // Canvas units times the constant factor are texture pixels.
        MappingCase{"CameraCanvas", RenderMode::ScreenSpaceCamera, CanvasScaler::ScaleMode::ConstantPixelSize,
                    {100, 50}},
        // Screen-size scaling gives the same canvas scale here, but the point stays in canvas units.
        MappingCase{"CameraCanvasScaledWithScreen", RenderMode::ScreenSpaceCamera,
                    CanvasScaler::ScaleMode::ScaleWithScreenSize, {50, 25}},
        // Over an overlay canvas screen pixels are used as they are.
        MappingCase{"OverlayCanvas", RenderMode::ScreenSpaceOverlay, CanvasScaler::ScaleMode::ConstantPixelSize,
                    {300, 150}}),
    [](const ::testing::TestParamInfo<MappingCase>& info) { return info.param.name; });

TEST_F(PointerRenderTextureTest, ClampedRayOutsideTheTextureHitsNothing) {
  Build(RenderMode::ScreenSpaceCamera, CanvasScaler::ScaleMode::ConstantPixelSize);
  pointer->m_clampToCameraPixelRect = true;

  PlaceFinger({300, 150});
  const VornEngine::Ray inside = pointer->Ray();
  EXPECT_EQ(inside.Direction(), camera->ScreenPointToRay({100, 50, 0}).Direction());

  // Left of the shown texture the view has no pixel, so nothing may be cast there.
  Input().MoveTouch(1, {150, 150});
  Tick();
  const VornEngine::Ray outside = pointer->Ray();
  EXPECT_EQ(outside.Origin(), Vector3(0, std::numeric_limits<float>::max(), 0));
  EXPECT_EQ(outside.Direction(), Vector3::up);
}

}  // namespace
}  // namespace Arbelt::QvCommon

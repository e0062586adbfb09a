// A camera rendering into a texture shown by a UI image: sizes, names, skipped frames and clean-up.

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/base/RenderTextureCamera.h"
#include "scene_view/base/tests/SceneViewBaseTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using namespace VornEngine;
using VornEngine::UI::RectTransform;

// Checks a camera that renders into a texture shown by a UI image under a canvas. The texture
// takes its size from the screen in fullscreen mode and otherwise from the output rectangle times
// the canvas scale. SetUp builds the canvas that serves as output root, and MakeCamera activates
// the camera object only after root and mode are set. The static SkipFrames counter is shared by
// all cameras, so it is reset before and after each test.
class RenderTextureCameraTest : public SceneViewBaseTest {
 protected:
  void SetUp() override {
    SceneViewBaseTest::SetUp();
    RenderTextureCamera::SkipFrames = 0;
    SetScreen(320, 200, 96);
    SceneObject* canvasObject = SceneObject::Create("Canvas");
    canvasObject->AddComponent<UI::Canvas>()->SetRenderMode(UI::RenderMode::ScreenSpaceOverlay);
    canvasObject->AddComponent<UI::CanvasScaler>();
    // No RectTransform is added by hand; it comes with the UI components. If it were missing, the
    // fatal assert in SetUp would keep the test body from running with a null root.
    root = canvasObject->GetComponent<RectTransform>();
    ASSERT_NE(root, nullptr);
  }
  void TearDown() override {
    RenderTextureCamera::SkipFrames = 0;
    SceneViewBaseTest::TearDown();
  }

  RenderTextureCamera* MakeCamera(bool fullscreen) {
    SceneObject* object = SceneObject::Create("Window Camera");
    // The texture and its output are made on activation, so they can be checked right after this
    // method without a Tick.
    object->SetActive(false);
    object->AddComponent<Camera>();
    auto* renderTextureCamera = object->AddComponent<RenderTextureCamera>();
    renderTextureCamera->SetOutputRoot(root);
    renderTextureCamera->SetFullscreen(fullscreen);
    object->SetActive(true);
    return renderTextureCamera;
  }

  RectTransform* root = nullptr;
};

TEST_F(RenderTextureCameraTest, FullscreenTextureFollowsTheScreenIntoANamedOutput) {
  RenderTextureCamera* rtc = MakeCamera(true);
  RenderTexture* texture = rtc->Texture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Name(), "Window Camera RenderTexture");
  EXPECT_EQ(texture->Width(), 320);
  EXPECT_EQ(texture->Height(), 200);
  EXPECT_EQ(texture->DepthBits(), 24);
  EXPECT_EQ(texture->Format(), RenderTextureFormat::ARGB32);
  EXPECT_EQ(texture->FilterMode(), FilterMode::Point);
  EXPECT_EQ(texture->AntiAliasing(), 1);
  EXPECT_EQ(rtc->Camera()->TargetTexture(), texture);

  UI::RawImage* output = rtc->Output();
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(output->Name(), "Window Camera Output");
  EXPECT_TRUE(output->SceneObject()->ActiveSelf());
  EXPECT_FALSE(output->RaycastTarget());
  EXPECT_EQ(output->Texture(), texture);
  EXPECT_EQ(output->RectTransform()->Parent(), root);
  EXPECT_EQ(output->RectTransform()->AnchorMax(), (Vector2{1, 1}));

  // The Ref turns false when the old texture is destroyed. The new screen size is picked up during
  // the Tick, which replaces the texture instead of resizing it in place.
  Ref<RenderTexture> old = texture;
  SetScreen(400, 300, 96);
  Tick();
  ASSERT_NE(rtc->Texture(), old.Get());
  EXPECT_EQ(rtc->Texture()->Width(), 400);
  EXPECT_EQ(rtc->Texture()->Height(), 300);
  EXPECT_FALSE(old) << "the replaced texture is not left behind";
}

TEST_F(RenderTextureCameraTest, OutputSizedTextureIsAtLeastTwoPixelsAndSkipsCountedFrames) {
  RenderTextureCamera* rtc = MakeCamera(false);
  RectTransform* output = rtc->OutputRectTransform();
  // The scale factor multiplies the output size: 10.25 x 2 = 20.5 becomes 20, and 0.5 x 2 = 1 is
  // raised to the minimum of 2.
  root->GetComponent<UI::CanvasScaler>()->SetScaleFactor(2);
  // The output starts stretched over its parent. Bringing the anchors together makes the size
  // delta the full size, independent of the canvas.
  output->SetAnchorMax({0, 0});
  output->SetSizeDelta({10.25f, 0.5f});
  // Each attempt uses up one skipped frame: 2, 1, 0. Only the third call gets to compare sizes and
  // replace the texture.
  RenderTextureCamera::SkipFrames = 2;
  EXPECT_FALSE(rtc->TryResizeRenderTexture(true));
  EXPECT_FALSE(rtc->TryResizeRenderTexture(true));
  EXPECT_EQ(RenderTextureCamera::SkipFrames, 0);
  EXPECT_TRUE(rtc->TryResizeRenderTexture(true));
  EXPECT_EQ(rtc->Texture()->Width(), 20) << "20.5 rounds half to even";
  EXPECT_EQ(rtc->Texture()->Height(), 2) << "never below 2";
  EXPECT_FALSE(rtc->TryResizeRenderTexture(true)) << "nothing changed since";
}

TEST_F(RenderTextureCameraTest, DestructionReleasesTheTargetAndTheOutput) {
  RenderTextureCamera* rtc = MakeCamera(true);
  Ref<RenderTexture> texture = rtc->Texture();
  Ref<SceneObject> output = rtc->Output()->SceneObject();
  // Fetched beforehand because rtc is gone after the next line. Only that component is destroyed,
  // so the camera lives on and can be asked for its target.
  Camera* camera = rtc->Camera();
  Object::DestroyImmediate(rtc);
  // Gives the output object a frame to go, in case its destruction is deferred.
  Tick();
  EXPECT_EQ(camera->TargetTexture(), nullptr);
  EXPECT_FALSE(texture);
  EXPECT_FALSE(output);
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests

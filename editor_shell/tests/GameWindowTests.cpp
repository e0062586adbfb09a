/*
 * Drives GameView and RuntimeGameWindow through real scene objects and checks how they take over
 * the cameras that carry a GameViewCamera marker. The fixture starts the shell, destroys the game
 * cameras already there, and builds markers and windows inactive, so that activation meets
 * complete objects. A window reads a marker's rect and depth, writes pixel rect, depth and culling
 * mask to the camera beside it, and hands the camera back when it closes. The tests share the
 * shell's scene and a static render-texture switch, which TearDown sets back to false.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "editor_shell/GameView.h"
#include "editor_shell/GameViewCamera.h"
#include "editor_shell/RuntimeGameWindow.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/graphics/Camera.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "scene_view/base/RenderTextureCamera.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::Rect;
using VornEngine::SceneObject;

// Every layer but the editor's reserved ones (17 to 24): the default ray-cast mask, computed by hand.
constexpr int kRaycastMask = ~0x01FE0000;

// Compares field by field, so a failure names the coordinate that is off, and allows for float
// rounding in the scaled rects.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.width, expected.width);
  EXPECT_FLOAT_EQ(actual.height, expected.height);
}

class GameWindowTest : public Testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Start();
    // Leave out whatever cameras the editor's start-up scene brought.
    for (QvCommon::ExposeToEditor* exposed : QvCommon::IOC::Resolve<QvCommon::IQvE>()->Object()->Get(false, false)) {
      // DestroyImmediate takes the object out before the test body runs; a deferred destroy would
      // leave start-up cameras in the windows' lists and break the exact comparisons.
      if (exposed->SceneObject()->GetComponent<GameViewCamera>()) SceneObject::DestroyImmediate(exposed->SceneObject());
    }
  }
  void TearDown() override {
    // The switch is static and outlives the test. Resetting it here also covers a test that stops
    // early at a failed ASSERT.
    QvCommon::RenderPipelineInfo::ForceUseRenderTextures = false;
    ShellTest::TearDown();
  }

  // With withCamera false the object carries a marker but no camera, which is the error case. The
  // viewport is a fraction of the window and the depth is relative to the window's own.
  static GameViewCamera* MakeCamera(Rect viewport = {0, 0, 1, 1}, int depth = 0, bool withCamera = true) {
    SceneObject* object = SceneObject::Create("Game Camera");
    object->SetActive(false);
    if (withCamera) object->AddComponent<VornEngine::Camera>();
    object->AddComponent<QvCommon::ExposeToEditor>();
    auto* marker = object->AddComponent<GameViewCamera>();
    marker->m_rect = viewport;
    marker->m_depth = depth;
    object->SetActive(true);
    return marker;
  }

  // Makes either window class with the same surroundings. The note must be assigned before
  // activation, because a window without cameras shows it at once. Without withOutput the
  // render-texture output stays unset.
  template <class Window>
  Window* MakeWindow(bool withOutput = false) {
    SceneObject* object = SceneObject::Create("Game");
    object->SetActive(false);
    object->AddComponent<VornEngine::UI::RectTransform>()->SetSizeDelta({400, 300});
    object->Transform()->SetParent(editor->Transform()->Find("UI"), false);
    auto* window = object->AddComponent<Window>();
    SceneObject* note = SceneObject::Create("Note");
    note->Transform()->SetParent(object->Transform(), false);
    window->m_noCamerasRenderingTxt = note;
    if (withOutput) {
      SceneObject* output = SceneObject::Create("Output");
      output->Transform()->SetParent(object->Transform(), false);
      window->m_renderTextureOutput = output->AddComponent<VornEngine::UI::RectTransform>();
    }
    object->SetActive(true);
    return window;
  }

  // Unwraps the references to plain pointers, so that a comparison checks identity and order
  // together.
  static std::vector<GameViewCamera*> Listed(const GameWindowBase& window) {
    std::vector<GameViewCamera*> cameras;
    for (const auto& camera : window.GameCameras()) cameras.push_back(camera.Get());
    return cameras;
  }
};

TEST_F(GameWindowTest, CollectsGameCamerasAndFitsTheirViewportsDepthsAndMasks) {
  GameViewCamera* right = MakeCamera({0.5f, 0, 0.5f, 1}, 2);
  MakeCamera({0, 0, 1, 1}, 0, false);
  // The marker reports the absent camera as soon as it is activated; taking the entry from the log
  // also confirms that the error was expected.
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "Camera is null"));
  Tick();
  auto* window = MakeWindow<GameView>();
  EXPECT_EQ(window->WindowType(), QvCommon::RuntimeWindowType::Game);
  ASSERT_EQ(Listed(*window), std::vector<GameViewCamera*>{right}) << "a marker without a camera is never listed";
  EXPECT_EQ(window->Camera(), right->Camera());
  EXPECT_EQ(right->Camera()->CullingMask(), kRaycastMask);

  // Made after the window, so it has to join through the marker's own activation. The list is read
  // without a Tick in between: joining must not wait for a frame.
  GameViewCamera* late = MakeCamera({0.25f, 0.5f, 0.5f, 0.5f}, 3);
  EXPECT_EQ(Listed(*window), (std::vector<GameViewCamera*>{right, late}));
  EXPECT_FLOAT_EQ(late->Camera()->Depth(), 3.0f + window->CameraDepth());
  EXPECT_EQ(late->Camera()->CullingMask(), kRaycastMask);

  // Viewports scale into the window's pixel rect. For the first camera x is 100 + 0.5 * 400 = 300
  // and the width 0.5 * 400 = 200; for the second x is 100 + 0.25 * 400 = 200 and y is 50 + 0.5 *
  // 300 = 200.
  window->ResizeCamera({100, 50, 400, 300});
  ExpectRect(right->Camera()->PixelRect(), {300, 50, 200, 300});
  ExpectRect(late->Camera()->PixelRect(), {200, 200, 200, 150});

  // Depths are recomputed from the markers, 2 + 15 and 3 + 15, and not added to what the cameras
  // already hold; otherwise repeated calls would drift.
  window->SetCameraDepth(15);
  EXPECT_FLOAT_EQ(right->Camera()->Depth(), 17.0f);
  EXPECT_FLOAT_EQ(late->Camera()->Depth(), 18.0f);

  SceneObject::DestroyImmediate(right->SceneObject());
  EXPECT_EQ(Listed(*window), std::vector<GameViewCamera*>{late});
  EXPECT_EQ(window->Camera(), late->Camera()) << "the first remaining camera becomes the window's";
}

// Two kinds of change are told apart. Switching the camera component on or off is noticed on the
// next frame, hence the Ticks, while activating, deactivating or destroying the marker's object
// updates the note at once.
TEST_F(GameWindowTest, TheNoteShowsWhileNoGameCameraRenders) {
  auto* window = MakeWindow<RuntimeGameWindow>();
  SceneObject* note = window->m_noCamerasRenderingTxt.Get();
  EXPECT_TRUE(note->ActiveSelf()) << "no game cameras";

  GameViewCamera* only = MakeCamera();
  EXPECT_FALSE(note->ActiveSelf());
  only->Camera()->SetEnabled(false);
  Tick();
  EXPECT_TRUE(note->ActiveSelf());
  only->Camera()->SetEnabled(true);
  Tick();
  EXPECT_FALSE(note->ActiveSelf());
  only->SceneObject()->SetActive(false);
  EXPECT_TRUE(note->ActiveSelf());
  // Active again before the destruction, so that the last check meets the loss of a live camera
  // and not of one already gone from the window.
  only->SceneObject()->SetActive(true);
  SceneObject::DestroyImmediate(only->SceneObject());
  EXPECT_TRUE(note->ActiveSelf());
}

TEST_F(GameWindowTest, ClosingTheDrivingWindowHandsEachCameraItsOwnDepthViewportAndMaskBack) {
  GameViewCamera* camera = MakeCamera({0.5f, 0, 0.5f, 1}, 4);
  // This mask has some of the layers 17 to 24 on and some off, so the check at the end can tell
  // what happens to them.
  camera->Camera()->SetCullingMask(0x0F0F0F0F);
  auto* first = MakeWindow<GameView>();
  auto* second = MakeWindow<GameView>();
  // The window made last is the driving one. Its depth of 10 on top of the marker's 4 gives the 14
  // checked below.
  EXPECT_EQ(GameView::Current(), second);
  second->SetCameraDepth(10);
  second->ResizeCamera({0, 0, 800, 600});

  SceneObject::DestroyImmediate(first->SceneObject());
  EXPECT_FLOAT_EQ(camera->Camera()->Depth(), 14.0f) << "only the driving window hands the cameras back";
  EXPECT_EQ(GameView::Current(), second);

  SceneObject::DestroyImmediate(second->SceneObject());
  EXPECT_EQ(GameView::Current(), nullptr);
  EXPECT_FLOAT_EQ(camera->Camera()->Depth(), 4.0f);
  // Compares the normalized rect and not the pixel rect: once no window drives the camera, its
  // viewport is a fraction again.
  ExpectRect(camera->Camera()->Rect(), {0.5f, 0, 0.5f, 1});
  // Worked out, 0x0F0F0F0F without layers 17 to 24 is 0x0E010F0F, and with all eight set it is
  // 0x0FFF0F0F. The camera's own bits survive elsewhere, while the eight reserved layers come back
  // switched on.
  EXPECT_EQ(camera->Camera()->CullingMask(), (0x0F0F0F0F & kRaycastMask) | ~kRaycastMask);
}

// The two window classes differ only in how they treat their cameras while hidden or disabled.
TEST_F(GameWindowTest, OnlyTheRuntimeGameWindowEmptiesItsCamerasWhileHidden) {
  for (bool runtimeWindow : {true, false}) {
    SCOPED_TRACE(runtimeWindow ? "RuntimeGameWindow" : "GameView");
    const bool hides = runtimeWindow;
    GameViewCamera* camera = MakeCamera({0, 0, 0.5f, 0.5f});
    // The cast gives both branches of the conditional one type, the shared base through which the
    // rest of the loop works.
    GameWindowBase* window = runtimeWindow ? static_cast<GameWindowBase*>(MakeWindow<RuntimeGameWindow>())
                                           : MakeWindow<GameView>();
    window->ResizeCamera({0, 0, 400, 300});
    ExpectRect(camera->Camera()->PixelRect(), {0, 0, 200, 150});

    window->SetEnabled(false);
    EXPECT_FALSE(camera->Enabled()) << "the driving window disables its cameras while the editor is open";
    ExpectRect(camera->Camera()->PixelRect(), hides ? Rect{0, 0, 0, 0} : Rect{0, 0, 200, 150});
    window->SetEnabled(true);
    EXPECT_TRUE(camera->Enabled());

    // Here the object is inactive while the component stays enabled. The resize that follows must
    // not bring the runtime window's cameras back, whereas GameView goes on applying it.
    window->SceneObject()->SetActive(false);
    window->ResizeCamera({0, 0, 400, 300});
    ExpectRect(camera->Camera()->PixelRect(), hides ? Rect{0, 0, 0, 0} : Rect{0, 0, 200, 150});
    // Both objects go before the next round, so that the second window class starts without a
    // driving window or camera from the first.
    SceneObject::DestroyImmediate(window->SceneObject());
    SceneObject::DestroyImmediate(camera->SceneObject());
  }
}

TEST_F(GameWindowTest, RenderTextureCamerasFollowThePipelineSwitchAndGoWithTheWindow) {
  for (bool useRenderTextures : {false, true}) {
    SCOPED_TRACE(useRenderTextures);
    // Set before the window exists, so that the camera made before it and the one made after it
    // meet the same setting.
    QvCommon::RenderPipelineInfo::ForceUseRenderTextures = useRenderTextures;
    GameViewCamera* before = MakeCamera();
    auto* window = MakeWindow<GameView>(true);
    GameViewCamera* after = MakeCamera();
    // One for the camera found when the window opens and one for the camera that arrives later;
    // none with the switch off.
    const size_t expected = useRenderTextures ? 2 : 0;
    ASSERT_EQ(window->RenderTextureCameras().size(), expected);
    for (GameViewCamera* camera : {before, after}) {
      auto* renderTextureCamera = camera->SceneObject()->GetComponent<QvCommon::RenderTextureCamera>();
      EXPECT_EQ(renderTextureCamera != nullptr, useRenderTextures);
      if (renderTextureCamera) {
        EXPECT_EQ(renderTextureCamera->OutputRoot(), window->m_renderTextureOutput.Get());
      }
      EXPECT_TRUE(camera->SceneObject()->ActiveSelf()) << "the object's active state is restored";
    }

    SceneObject::DestroyImmediate(before->SceneObject());
    EXPECT_EQ(window->RenderTextureCameras().size(), useRenderTextures ? 1u : 0u);
    SceneObject::DestroyImmediate(window->SceneObject());
    // The window takes its RenderTextureCamera components away from cameras that outlive it; the
    // check waits a frame for the removal to be complete.
    Tick();
    EXPECT_EQ(after->SceneObject()->GetComponent<QvCommon::RenderTextureCamera>(), nullptr);
    SceneObject::DestroyImmediate(after->SceneObject());
  }
}

}  // namespace
}  // namespace Arbelt::DaRevadi

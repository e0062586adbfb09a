/*
 * Drives runtime windows against the editor that the service locator hands out, with the window
 * active after start-up as the scene window. Tests add further windows beside it, move the
 * activation or the pointer between them and check events, ray blocking and editor state. Camera
 * windows are also checked for what they do to a camera's culling mask and when they report a
 * resize. A small component logs its hooks to show how components attached to a window follow its
 * activation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/QvEBase.h"
#include "core/QvEComponent.h"
#include "core/RuntimeCameraWindow.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::LogType;
using VornEngine::SceneObject;

// Writes down its hooks.
class HookRecorder : public QvEComponent {
 public:
  // Kept in call order, so a test can tell that the "-ing" hook runs before its "-ed" partner and
  // that neither runs twice.
  std::vector<std::string> hooks;

 protected:
  void OnWindowActivating() override { hooks.push_back("activating"); }
  void OnWindowDeactivating() override { hooks.push_back("deactivating"); }
  void OnWindowActivated() override { hooks.push_back("activated"); }
  void OnWindowDeactivated() override { hooks.push_back("deactivated"); }
};

class RuntimeWindowTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The recorder type belongs to these tests, so it is registered with its base class here,
    // before any test adds it to an object.
    Reflection::Registry::Module("Tavrin.Tests")
        .Component<HookRecorder, QvEComponent>("Tavrin.Tests", "HookRecorder");
    // The tests use the concrete class behind the interface. The cast gives null if the locator
    // returns some other implementation.
    editor = dynamic_cast<QvEBase*>(IOC::Resolve<IQvE>());
    scene = editor->ActiveWindow();
    Tick();
  }

  template <class W = RuntimeWindow>
  W* MakeWindow(RuntimeWindowType type, const std::string& name) {
    SceneObject* object = SceneObject::Create(name);
    object->Transform()->SetParent(scene->Transform()->Parent(), false);
    // The object is switched off while the component is added and given its type, then switched on
    // again, so the window becomes active with its final type already set.
    object->SetActive(false);
    auto* window = object->AddComponent<W>();
    window->SetWindowType(type);
    object->SetActive(true);
    return window;
  }

  QvEBase* editor = nullptr;
  RuntimeWindow* scene = nullptr;
  // Outlives the engine, whose shutdown still raises window events.
  std::vector<std::string> events;
};

TEST_F(RuntimeWindowTest, ActivationHooksAndTheGameBackground) {
  RuntimeWindow* game = MakeWindow(RuntimeWindowType::Game, "Game");
  game->Activated.Subscribe([&](RuntimeWindow*) { events.push_back("activated"); });
  game->Deactivated.Subscribe([&](RuntimeWindow*) { events.push_back("deactivated"); });
  ASSERT_NE(game->Background(), nullptr);
  // An inactive game window lets its background catch rays. Activation turns that off and
  // deactivation turns it on again, as the two later checks show.
  EXPECT_TRUE(game->Background()->RaycastTarget());
  EXPECT_TRUE(game->CanvasGroup()->BlocksRaycasts());

  editor->ActivateWindow(game);
  EXPECT_FALSE(game->Background()->RaycastTarget());
  game->DisableRaycasts();  // the active window keeps blocking
  EXPECT_TRUE(game->CanvasGroup()->BlocksRaycasts());
  editor->ActivateWindow(scene);
  EXPECT_TRUE(game->Background()->RaycastTarget());
  // The same call had no effect while the window was active. Now that it is inactive, its canvas
  // group really stops blocking.
  game->DisableRaycasts();
  EXPECT_FALSE(game->CanvasGroup()->BlocksRaycasts());
  game->Transform()->SetParent(scene->Transform(), false);
  EXPECT_TRUE(game->CanvasGroup()->BlocksRaycasts()) << "a window moved elsewhere blocks rays again";
  EXPECT_EQ(events, (std::vector<std::string>{"activated", "deactivated"}));

  // This is a plain RuntimeWindow, which has no camera and refuses to be given one. The camera
  // tests below use RuntimeCameraWindow.
  EXPECT_EQ(game->Camera(), nullptr);
  EXPECT_THROW(game->SetCamera(scene->Camera()), VornEngine::NotSupportedException);
}

TEST_F(RuntimeWindowTest, PointerLeavingClearsOnlyItsOwnPointerOver) {
  RuntimeWindow* other = MakeWindow(RuntimeWindowType::Hierarchy, "Hierarchy");
  scene->SetIsPointerOver(true);
  other->SetIsPointerOver(true);  // entered before the scene window was left
  // The leave arrives after the other window's enter. Clearing the pointer window unconditionally
  // would lose "other", so a window may clear the entry only while it is the one recorded.
  scene->SetIsPointerOver(false);
  EXPECT_EQ(editor->PointerOverWindow(), other);
  other->SetIsPointerOver(false);
  EXPECT_EQ(editor->PointerOverWindow(), nullptr);
}

TEST_F(RuntimeWindowTest, CullingMaskLosesReservedLayersAndGetsBackOnlyWhatItHad) {
  auto* window = MakeWindow<RuntimeCameraWindow>(RuntimeWindowType::Game, "Game");
  auto* camera = SceneObject::Create("Camera")->AddComponent<VornEngine::Camera>();
  // Layer 20 lies inside the reserved range 18 to 24. Returning the camera must not switch it on,
  // so the window has to remember which of those bits were set.
  const int had = ~(1 << 20);  // the preview layer was off before the window took the camera
  camera->SetCullingMask(had);
  window->SetCamera(camera);
  int expected = had;
  // Clears seven bits, 18 through 24. Layer 17, just below the range, is checked separately to
  // catch a range that starts too early.
  for (int layer = 18; layer <= 24; ++layer) expected &= ~(1 << layer);
  EXPECT_EQ(camera->CullingMask(), expected);
  EXPECT_NE(camera->CullingMask() & (1 << 17), 0);

  // Taking the same camera twice must not record the already reduced mask as the original, or the
  // release below could not give the layers back.
  window->SetCamera(camera);  // unchanged: nothing happens
  EXPECT_EQ(camera->CullingMask(), expected);
  window->SetCamera(nullptr);
  EXPECT_EQ(camera->CullingMask(), had);

  window->SetCamera(camera);
  // Destroying the window releases the camera just as SetCamera(nullptr) does, so the camera does
  // not keep the reduced mask.
  VornEngine::Object::DestroyImmediate(window->SceneObject());
  EXPECT_EQ(camera->CullingMask(), had);
}

TEST_F(RuntimeWindowTest, CameraResizesOnlyWhenTheViewRootChanges) {
  auto* window = dynamic_cast<RuntimeCameraWindow*>(scene);
  ASSERT_NE(window, nullptr);
  int resized = 0;
  window->CameraResized.Subscribe([&] { ++resized; });
  Tick();
  Tick();
  EXPECT_EQ(resized, 0);

  auto* rect = window->ViewRoot();
  ASSERT_NE(rect, nullptr);
  // Moves the left edge by one unit. The next frame reports one resize and the camera's pixel
  // rectangle starts at x = 1, while the frame after that sees no change and reports nothing.
  rect->SetOffsetMin({1, 0});
  Tick();
  EXPECT_EQ(resized, 1);
  Tick();
  EXPECT_EQ(resized, 1);
  EXPECT_EQ(window->Camera()->PixelRect().x, 1.0f);
}

TEST_F(RuntimeWindowTest, ComponentHooksFollowTheActiveWindow) {
  RuntimeWindow* other = MakeWindow(RuntimeWindowType::Hierarchy, "Hierarchy");
  // The object has no window above it, so the component takes the active window, here the scene
  // window.
  auto* onScene = SceneObject::Create("OnScene")->AddComponent<HookRecorder>();
  EXPECT_EQ(onScene->Window(), scene);
  Tick();
  EXPECT_EQ(onScene->hooks, (std::vector<std::string>{"activating", "activated"}));

  onScene->hooks.clear();
  editor->ActivateWindow(other);
  EXPECT_EQ(onScene->hooks, (std::vector<std::string>{"deactivating", "deactivated"}));
  // The window is fixed once the component has one. The attempt throws and the earlier window
  // stays in place.
  EXPECT_THROW(onScene->SetWindow(other), VornEngine::NotSupportedException);
  EXPECT_EQ(onScene->Window(), scene);
}

TEST_F(RuntimeWindowTest, ComponentWithoutAWindowDisablesItself) {
  // With the active window destroyed first, the new component finds none to attach to. It logs the
  // error and switches itself off instead of running without a window.
  VornEngine::Object::DestroyImmediate(scene->SceneObject());
  auto* orphan = SceneObject::Create("Orphan")->AddComponent<HookRecorder>();
  ExpectLog(LogType::Error, "m_window == null");
  EXPECT_FALSE(orphan->Enabled());
}

}  // namespace
}  // namespace Arbelt::QvCommon

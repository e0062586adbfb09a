/*
 * Drives the custom handle example through simulated keys and pointer drags, then checks the
 * current tool, the logged lines and where the objects end up. A test usually loads the scene,
 * selects objects and presses Y, then projects world points to the screen to find where to drag.
 * The expected movement comes from casting the same screen points back onto the ground plane and
 * taking the difference. The fixture's pointers are filled by the loading helper, so it has to run
 * before the projection helpers, which read the window's camera.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/IRuntimeSelection.h"
#include "core/RuntimeTool.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/WindowManager.h"
#include "platform/engine/Find.h"
#include "platform/engine/Plane.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "samples/editor_examples/CustomHandleExample.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/LayoutExamples.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"
#include "samples/editor_examples/tests/SceneWindows.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "scene_view/IRuntimeSelectionComponent.h"
#include "ui_controls/RegionSplitType.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::QvCommon::RuntimeTool;
using Arbelt::QvCommon::RuntimeWindow;
using VornEngine::Vector2;
using VornEngine::Vector3;

class CustomHandleExampleTest : public ExampleMenuTest {
 protected:
  // Returns void because ASSERT_NE needs it; results go into the fixture's fields instead.
  void LoadHandleScene() {
    LoadIdle("Arbelt.DaRevadi.Examples.Scene26");
    registration = VornEngine::FindFirst<RegisterCustomHandleExample>();
    ASSERT_NE(registration, nullptr);
    // With no Scene window open, at(0) throws and fails the test here instead of leaving a bad
    // pointer for the projections.
    window = OpenSceneWindows().at(0);
    Editor().ActivateWindow(window);
  }


  // Selects the objects outside the history and makes the handle the Custom tool's with the Y key.
  void SelectAndPressY(const std::vector<std::string>& names) {
    Arbelt::QvCommon::ObjectArray objects;
    for (const std::string& name : names) objects.emplace_back(FindObject(name));
    // The first name becomes the active object, so names must not be empty: front() of an empty
    // list is undefined.
    Editor().Selection()->Select(objects.front().Get(), objects);
    PressKeyForOneFrame(VornEngine::KeyCode::Y);
    Advance(2);
  }

  // Drops the depth and uses the camera as it stands now, so a point taken before a camera move is
  // stale after it.
  Vector2 OnScreen(const Vector3& world) const {
    const Vector3 screen = window->Camera()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  // Where the pointer at the screen point meets the ground plane.
  Vector3 OnGround(const Vector2& screen) const {
    const VornEngine::Ray ray = window->Camera()->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
    float enter = 0;
    // The ground is y = 0 with its normal up. A ray that misses it fails the test but does not
    // stop it.
    EXPECT_TRUE(VornEngine::Plane(Vector3(0, 1, 0), 0.0f).Raycast(ray, enter));
    return ray.GetPoint(enter);
  }

  // Copies taken in a fixed order the tests index by: 0 is Cube, 1 is Other, 2 is High.
  std::vector<Vector3> Positions() const {
    std::vector<Vector3> positions;
    for (const char* name : {"Cube", "Other", "High"}) positions.push_back(FindObject(name)->Transform()->Position());
    return positions;
  }

  // Both stay null until LoadHandleScene has run.
  RegisterCustomHandleExample* registration = nullptr;
  RuntimeWindow* window = nullptr;
};

void ExpectSamePlace(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CustomHandleExampleTest, TheYKeyMakesEachWindowsHandleTheCustomToolAndTheHandleLogsItsEnabling) {
  LoadHandleScene();
  auto* manager = VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>();
  manager->CreateWindow(Arbelt::DaRevadi::BuiltInWindowNames::Scene, true, Arbelt::UIControls::RegionSplitType::None,
                        0.3f, nullptr);
  Advance(2);
  const std::vector<RuntimeWindow*> windows = OpenSceneWindows();
  ASSERT_EQ(windows.size(), 2u);
  // Before the tool is chosen, each window already has its handle, but inactive.
  for (RuntimeWindow* each : windows) {
    ASSERT_NE(registration->HandleOf(*each), nullptr);
    EXPECT_FALSE(registration->HandleOf(*each)->SceneObject()->ActiveSelf());
  }
  // Drops what was logged so far, so the count below covers only the key press.
  TakeLines();
  SelectAndPressY({"Cube"});
  EXPECT_EQ(Editor().Tools()->Current(), RuntimeTool::Custom);
  for (RuntimeWindow* each : windows) {
    auto* selection = each->IOCContainer().Resolve<Arbelt::QvCommon::IRuntimeSelectionComponent>();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->CustomHandle(), registration->HandleOf(*each));
  }
  std::vector<std::string> lines = TakeLines();
  // One line per window's handle, hence two; leaving the tool below gives two again.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Custom Handle Enabled"), 2);

  Editor().Tools()->SetCurrent(RuntimeTool::Move);
  Advance(2);
  lines = TakeLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Custom Handle Disabled"), 2);
}

TEST_F(CustomHandleExampleTest, TheYKeySetsTheCustomToolEvenWithoutAnyWindow) {
  // The scene must be registered under its name before LoadSample asks for it.
  VornEngine::SceneManager::Register("Tests.CustomHandleWithoutWindows", [] {
    EditorExampleOptions options;
    options.beforeEditor = [](VornEngine::SceneObject& examples) { examples.AddComponent<NullLayoutExample>(); };
    BuildEditorExampleScene(options).AddComponent<RegisterCustomHandleExample>();
  });
  LoadSample("Tests.CustomHandleWithoutWindows");
  Advance(3);
  EXPECT_TRUE(OpenSceneWindows().empty());
  PressKeyForOneFrame(VornEngine::KeyCode::Y);
  EXPECT_EQ(Editor().Tools()->Current(), RuntimeTool::Custom);
}

TEST_F(CustomHandleExampleTest, ADragOverASelectedObjectMovesEveryTargetOverTheGroundKeepingHeights) {
  LoadHandleScene();
  SelectAndPressY({"Cube", "High"});
  const std::vector<Vector3> before = Positions();
  const Vector2 from = OnScreen(before[0]);
  const Vector2 to = from + Vector2(40, -25);
  // The cube's centre lies above the ground, so OnGround(from) is a spot behind it, not its
  // position. Only the difference of the two ground points matters, and its height part is about
  // zero.
  const Vector3 offset = OnGround(to) - OnGround(from);
  Input().MoveMouse(from);
  Advance(2);
  Drag(from, to);
  Advance(1);
  const std::vector<Vector3> after = Positions();
  ExpectSamePlace(after[0], before[0] + offset);
  ExpectSamePlace(after[2], before[2] + offset);
  EXPECT_FLOAT_EQ(after[2].y, 2.0f);
  ExpectSamePlace(after[1], before[1]);
  // Without a real offset, objects that never moved would pass the checks above.
  EXPECT_GT(offset.Magnitude(), 0.1f);
}

TEST_F(CustomHandleExampleTest, ADragStartingOffTheSelectionOrAlongTheGroundMovesNothing) {
  LoadHandleScene();
  struct Case {
    const char* name;
    // A function, not a point, because the last case moves the camera before projecting. That move
    // is not undone, so a case added after it would start from the level view.
    std::function<Vector2()> from;
  };
  const Case cases[] = {
      {"empty space", [&] { return OnScreen({0, 0, -3}) + Vector2(0, 2); }},
      {"an unselected object", [&] { return OnScreen(FindObject("Other")->Transform()->Position()); }},
      // The camera at the cube's centre height looking along the ground: its ray never meets the plane.
      {"a view along the ground",
       [&] {
         auto* scene = window->IOCContainer().Resolve<Arbelt::QvHandles::IRuntimeSceneComponent>();
         scene->SetPivot({0, 0.5f, 0});
         scene->SetCameraPosition({0, 0.5f, -8});
         Advance(2);
         EXPECT_NEAR(window->Camera()->Transform()->Forward().y, 0.0f, 1e-5f);
         return OnScreen(FindObject("Cube")->Transform()->Position());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A click off the selection selects anew: each case starts from the cube alone.
    SelectAndPressY({"Cube"});
    const Vector2 from = c.from();
    // Taken after from(), which may advance frames, so only the drag can account for a difference.
    const std::vector<Vector3> before = Positions();
    Input().MoveMouse(from);
    Advance(2);
    Drag(from, from + Vector2(30, -30));
    Advance(1);
    const std::vector<Vector3> after = Positions();
    for (std::size_t i = 0; i < after.size(); ++i) ExpectSamePlace(after[i], before[i]);
    // Unmoved objects alone would not show that the handle refused the drag or let go of it.
    EXPECT_FALSE(registration->HandleOf(*window)->IsDragging());
  }
}

}  // namespace
}  // namespace Tavrin::Samples::Testing

// The selection drivers with scripted touches, clicks and keys.

#include <gtest/gtest.h>

#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeTools.h"
#include "platform/engine/Find.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Transform.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/BoxCollider.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/RuntimeSelectionComponent.h"
#include "scene_view/RuntimeSelectionInput.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using VornEngine::KeyCode;

// Two boxes stand one behind the other at z 0 and 5, and the pointer rests on the middle of the
// view, so it is over both. boxes[0] is the nearer one and the one a tap is expected to pick.
class RuntimeSelectionInputTest : public SceneViewTest {
 protected:
  void SetUp() override {
    SceneViewTest::SetUp();
    // Without rotation the camera looks along z, the line on which the boxes are placed.
    camera->Transform()->SetRotation(VornEngine::Quaternion::identity);
    SceneObject* owner = SceneObject::Create("Selection");
    SceneObject* boxObject = SceneObject::Create("BoxSelection");
    boxObject->Transform()->SetParent(owner->Transform(), false);
    // Added below the owner before the selection component, which must find it there: a later test
    // checks that BoxSelection() is not null.
    boxObject->AddComponent<BoxSelection>();
    owner->AddComponent<RuntimeSelectionComponent>();
    editor->ActivateWindow(sceneWindow);
    const VornEngine::Rect rect = camera->PixelRect();
    centre = {rect.x + rect.width / 2, rect.y + rect.height / 2};
    Input().MoveMouse(centre);
    Tick();
    // Set by hand, since these tests script the pointer's position but nothing that reports it
    // entering the window.
    sceneWindow->SetIsPointerOver(true);
    for (float z : {0.0f, 5.0f}) {
      SceneObject* object = SceneObject::Create("Box");
      object->Transform()->SetPosition({0, 0, z});
      object->AddComponent<VornEngine::BoxCollider>();
      object->AddComponent<ExposeToEditor>();
      boxes.push_back(object);
    }
    Tick();
  }

  int SelectedCount() const { return editor->Selection()->Length(); }

  VornEngine::Vector2 centre;
  std::vector<SceneObject*> boxes;
};

TEST_F(RuntimeSelectionInputTest, ATapSelectsOnReleaseUnlessASecondFingerJoined) {
  Input().BeginTouch(1, centre);
  Tick();
  EXPECT_EQ(SelectedCount(), 0) << "nothing on the press";
  Input().EndTouch(1);
  Tick();
  EXPECT_EQ(editor->Selection()->ActiveObject(), boxes[0]);

  editor->Selection()->SetObjects({});
  Input().BeginTouch(1, centre);
  Tick();
  Input().BeginTouch(2, centre + VornEngine::Vector2{40, 0});
  Tick();
  Input().EndTouch(2);
  Input().EndTouch(1);
  Tick();
  // One more frame, so that a selection made late would still be caught.
  Tick();
  EXPECT_EQ(SelectedCount(), 0);
}

TEST_F(RuntimeSelectionInputTest, OnlyTheComponentsOwnBoxSelectionLetsAToolHoldATap) {
  auto* component = VornEngine::FindFirst<RuntimeSelectionComponent>();
  ASSERT_NE(component->BoxSelection(), nullptr);
  // The tool becomes active between press and release, the moment at which the tap could still be
  // refused. It is cleared again before returning, so that the next call begins its press with no
  // active tool.
  const auto tapWithTool = [this](VornEngine::Object* tool) {
    editor->Selection()->SetObjects({});
    Input().BeginTouch(1, centre);
    Tick();
    editor->Tools()->SetActiveTool(tool);
    Input().EndTouch(1);
    Tick();
    editor->Tools()->SetActiveTool(nullptr);
    return SelectedCount();
  };
  EXPECT_EQ(tapWithTool(component->BoxSelection()), 1);
  // boxes[1] serves as an arbitrary object that is not the component's box selection; with it as
  // the active tool the release selects nothing.
  EXPECT_EQ(tapWithTool(boxes[1]), 0);
}

TEST_F(RuntimeSelectionInputTest, ControlTogglesTheTappedObjectAndControlASelectsAll) {
  // Press and release get a frame each, so the driver sees both edges.
  const auto click = [this] {
    Input().PressMouseButton(0);
    Tick();
    Input().ReleaseMouseButton(0);
    Tick();
  };
  // Already selected before the clicks, which makes replacing and adding differ: one object
  // against two.
  SceneObject* other = SceneObject::Create("Other");
  other->AddComponent<ExposeToEditor>();
  editor->Selection()->SetObjects({other});
  click();
  EXPECT_EQ(SelectedCount(), 1) << "without Control the tap replaces";

  editor->Selection()->SetObjects({other});
  Input().PressKey(KeyCode::LeftControl);
  click();
  EXPECT_EQ(SelectedCount(), 2) << "the nearest box added (the depth test hides the stacked one)";
  EXPECT_EQ(editor->Selection()->ActiveObject(), boxes[0]);
  // Control is still held, so the second click takes boxes[0] out and leaves the other object.
  click();
  EXPECT_EQ(SelectedCount(), 1) << "and toggled off again";

  editor->Selection()->SetObjects({});
  // LeftControl has been down since the toggling part, which makes this Control+A. The three are
  // the two boxes and the other object, all with ExposeToEditor.
  Input().PressKey(KeyCode::A);
  Tick();
  EXPECT_EQ(SelectedCount(), 3);
  Input().ReleaseKey(KeyCode::A);
  Input().ReleaseKey(KeyCode::LeftControl);
  Tick();
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests

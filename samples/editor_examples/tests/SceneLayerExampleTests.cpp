/*
 * Checks the overlays that the layer sample puts over Scene windows: where they lie, what the
 * annotation field shows for a selection, and how renaming through the field works with undo. Each
 * test loads the scene through LoadLayerScene, which finds the example object; Layer then gives
 * the annotation layer of one window. Selections are made by object name and followed by ticks,
 * because the layer catches up with selection and camera in a later step. The field is shared
 * state between selection, object name and undo history, and the last two tests change these in
 * turn to see that it follows the right object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/WindowManager.h"
#include "platform/engine/Find.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Vesk_InputField.h"
#include "samples/editor_examples/SceneLayerExamples.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"
#include "samples/editor_examples/tests/SceneWindows.h"
#include "ui_controls/RegionSplitType.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::QvCommon::RuntimeWindow;
using VornEngine::SceneObject;
using VornEngine::Vector3;

class SceneLayerExampleTest : public ExampleMenuTest {
 protected:
  // Has to come first in a test, since example is null until the scene is loaded.
  void LoadLayerScene() {
    LoadIdle("Arbelt.DaRevadi.Examples.Scene3");
    example = VornEngine::FindFirst<AnnotationsLayerExample>();
    ASSERT_NE(example, nullptr);
  }


  // The first name becomes the active object. An empty list passes null and an empty array, which
  // clears the selection.
  void Select(const std::vector<std::string>& names) {
    Arbelt::QvCommon::ObjectArray objects;
    for (const std::string& name : names) objects.emplace_back(FindObject(name));
    // Outside the history, so the undo steps are the renames alone.
    Editor().Selection()->Select(objects.empty() ? nullptr : objects.front().Get(), objects);
    Advance(2);
  }

  const AnnotationLayer& Layer(const RuntimeWindow& window) const {
    const AnnotationLayer* layer = example->LayerOf(window);
    EXPECT_NE(layer, nullptr);
    return *layer;
  }

  static bool Shown(const VornEngine::Component* component) {
    // Asks for the state in the hierarchy, so a component under a hidden parent counts as hidden,
    // and null counts as not shown.
    return component && component->SceneObject()->ActiveInHierarchy();
  }

  AnnotationsLayerExample* example = nullptr;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(SceneLayerExampleTest, TheSimpleOverlayAndTheAnnotationLayerLieStretchedOverTheSceneView) {
  LoadLayerScene();
  const std::vector<RuntimeWindow*> windows = OpenSceneWindows();
  ASSERT_EQ(windows.size(), 1u);
  VornEngine::UI::RectTransform* viewRoot = windows[0]->ViewRoot();
  ASSERT_NE(viewRoot, nullptr);
  std::vector<std::string> stretched;
  for (int i = 0; i < viewRoot->ChildCount(); ++i) {
    auto* child = static_cast<VornEngine::UI::RectTransform*>(viewRoot->GetChild(i));
    // Anchors at (0, 0) and (1, 1) tie the child to opposite corners of its parent, so it
    // stretches with the view.
    if (child->AnchorMin() == VornEngine::Vector2(0, 0) && child->AnchorMax() == VornEngine::Vector2(1, 1))
      stretched.push_back(child->SceneObject()->Name());
  }
  // The annotation layer is looked up by its full name, the simple one by prefix: rfind from
  // position 0 can match only at the start.
  EXPECT_NE(std::find(stretched.begin(), stretched.end(), "AnnotationsLayerExample"), stretched.end());
  EXPECT_NE(std::find_if(stretched.begin(), stretched.end(),
                         [](const std::string& name) { return name.rfind("SimpleLayer", 0) == 0; }),
            stretched.end());
  // Nothing selected: the annotation layer stays hidden.
  EXPECT_FALSE(Shown(Layer(*windows[0]).Transform()));
}

TEST_F(SceneLayerExampleTest, TheAnnotationShowsTheSelectionAboveItsBounds) {
  LoadLayerScene();
  SceneObject* empty = SceneObject::Create("Empty");
  // Gives an object that can be selected but has nothing to draw, so its name reaches the field
  // while the layer stays hidden.
  empty->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  Advance(1);
  struct Case {
    std::vector<std::string> selected;
    bool shown;
    std::string text;
    bool readOnly;
    Vector3 anchor;
  };
  // Unit cube at (-1.5, 0.5, 0), sphere of diameter 1 at (1.5, 0.5, 0); the capsule (height 2) stands at
  // (0, 2, 2.5) under the unit cube "Group" at (0, 0.5, 2.5): their tree spans y 0 to 3.
  const Case cases[] = {
      {{}, false, "0 objects selected", true, {}},
      {{"Empty"}, false, "Empty", false, {}},
      {{"Cube"}, true, "Cube", false, {-1.5f, 0.5f + 1.25f * 0.5f, 0}},
      {{"Cube", "Sphere"}, true, "2 objects selected", true, {0, 0.5f + 1.25f * 0.5f, 0}},
      {{"Group/Capsule"}, true, "Capsule", false, {0, 1.5f + 1.25f * 1.5f, 2.5f}},
  };
  RuntimeWindow* window = OpenSceneWindows().at(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Select(c.selected);
    const AnnotationLayer& layer = Layer(*window);
    EXPECT_EQ(Shown(layer.Transform()), c.shown);
    VornEngine::UI::Vesk_InputField* field = layer.Annotation();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Text(), c.text);
    EXPECT_EQ(field->ReadOnly(), c.readOnly);
    Vector3 anchor;
    // Anchor reports through its result whether there is a place to show; the vector counts only
    // when that is true.
    ASSERT_EQ(example->Anchor(anchor), c.shown);
    if (!c.shown) continue;
    // The anchor lies 1.25 half heights above the centre of the bounds. For the cube that is 0.5 +
    // 1.25 * 0.5 = 1.125. Cube and sphere together have x midway between -1.5 and 1.5, so 0. For
    // the capsule the tree from 0 to 3 counts, parent included: 1.5 + 1.25 * 1.5 = 3.375.
    ExpectNear(anchor, c.anchor, 1e-3f);
    // The field sits where the window's camera shows the anchor.
    EXPECT_TRUE(Shown(field));
    const Vector3 expected = window->Camera()->WorldToScreenPoint(anchor);
    const VornEngine::Vector2 actual = VornEngine::UI::RectTransformUtility::WorldToScreenPoint(
        nullptr, field->SceneObject()->Transform()->Position());
    // Both positions are on the screen, and half a pixel of difference is allowed.
    EXPECT_NEAR(actual.x, expected.x, 0.5f);
    EXPECT_NEAR(actual.y, expected.y, 0.5f);
    // The camera's depth must not leak into the field, which stays in the plane of its parent.
    EXPECT_FLOAT_EQ(field->SceneObject()->Transform()->LocalPosition().z, 0.0f);
  }
}

TEST_F(SceneLayerExampleTest, AnAnchorOutOfOneWindowsViewOrAWindowWithoutCameraHidesItThereOnly) {
  LoadLayerScene();
  auto* manager = VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>();
  // Adds a second Scene window, so that hiding in one can be told from hiding in both.
  manager->CreateWindow(Arbelt::DaRevadi::BuiltInWindowNames::Scene, true, Arbelt::UIControls::RegionSplitType::None,
                        0.3f, nullptr);
  Advance(2);
  const std::vector<RuntimeWindow*> windows = OpenSceneWindows();
  ASSERT_EQ(windows.size(), 2u);
  Select({"Cube"});
  for (RuntimeWindow* window : windows) EXPECT_TRUE(Shown(Layer(*window).Annotation()));

  // The second window's camera turned away: the anchor lies behind it.
  VornEngine::Transform* camera = windows[1]->Camera()->Transform();
  // Multiplying on the right turns the camera by half a turn about its own up axis, whatever its
  // tilt.
  camera->SetRotation(camera->Rotation() * VornEngine::Quaternion::Euler(0, 180, 0));
  Advance(2);
  EXPECT_TRUE(Shown(Layer(*windows[0]).Annotation()));
  EXPECT_FALSE(Shown(Layer(*windows[1]).Annotation()));

  // A window that lost its camera hides its annotation; the late step goes on for the others.
  VornEngine::Object::DestroyImmediate(windows[1]->Camera());
  ASSERT_EQ(windows[1]->Camera(), nullptr);
  // Moves the remaining camera so that its annotation has something to follow while the other
  // window has none.
  windows[0]->Camera()->Transform()->SetPosition(windows[0]->Camera()->Transform()->Position() + Vector3(0.5f, 0, 0));
  Advance(2);
  EXPECT_TRUE(Shown(Layer(*windows[0]).Annotation()));
  EXPECT_FALSE(Shown(Layer(*windows[1]).Annotation()));
}

TEST_F(SceneLayerExampleTest, ARenameThroughTheFieldIsOneUndoStepThatUndoAndRedoShowInTheField) {
  LoadLayerScene();
  Select({"Cube"});
  Arbelt::QvCommon::IRuntimeUndo& undo = *Editor().Undo();
  undo.Purge();
  SceneObject* cube = FindObject("Cube");
  VornEngine::UI::Vesk_InputField* field = Layer(*OpenSceneWindows().at(0)).Annotation();
  // Activating, setting the text and deactivating stand for one complete edit by the user.
  field->ActivateInputField();
  field->SetText("Box");
  field->DeactivateInputField();
  Advance(1);
  EXPECT_EQ(cube->Name(), "Box");
  EXPECT_EQ(field->Text(), "Box");

  // Selecting something else does not change which object the step renames.
  Select({"Sphere"});
  undo.Undo();
  EXPECT_EQ(cube->Name(), "Cube");
  // One undo has emptied the purged history, so the whole edit was a single step.
  EXPECT_FALSE(undo.CanUndo());
  // Selecting again brings Cube back into the field. As the selection is made outside the history,
  // it does not discard the step waiting for redo.
  Select({"Cube"});
  undo.Redo();
  EXPECT_EQ(cube->Name(), "Box");
  EXPECT_EQ(field->Text(), "Box");
  undo.Undo();
  EXPECT_EQ(field->Text(), "Cube");

  // A rename by other means while selected shows too.
  cube->GetComponent<Arbelt::QvCommon::ExposeToEditor>()->SetName("Block");
  // No tick lies between the rename and this check, so the field has to change at once.
  EXPECT_EQ(field->Text(), "Block");
}

TEST_F(SceneLayerExampleTest, UndoingARenameOfAnObjectDestroyedSinceLeavesTheFieldAlone) {
  LoadLayerScene();
  Select({"Sphere"});
  Arbelt::QvCommon::IRuntimeUndo& undo = *Editor().Undo();
  undo.Purge();
  VornEngine::UI::Vesk_InputField* field = Layer(*OpenSceneWindows().at(0)).Annotation();
  field->ActivateInputField();
  field->SetText("Ball");
  field->DeactivateInputField();
  Select({"Cube"});
  // The rename has already taken effect, so the former Sphere is found as Ball. The history keeps
  // a step whose object no longer exists.
  VornEngine::Object::DestroyImmediate(FindObject("Ball"));
  Advance(1);
  undo.Undo();
  undo.Redo();
  Advance(1);
  // Neither undo nor redo may write the dead object's names, Sphere or Ball, into the field, which
  // now belongs to Cube.
  EXPECT_EQ(field->Text(), "Cube");
}

}  // namespace
}  // namespace Tavrin::Samples::Testing

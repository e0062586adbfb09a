/*
 * Checks the drag of numbered texts from a source window into the Scene window, where a dropped
 * text becomes a capsule of that name. Some tests move the mouse across the real windows; others
 * call the drop target's handlers by hand, entering before dropping, with a pointer ray of their
 * own. Where a position matters, it is compared with the point at which the same ray meets the
 * target's drag plane. The drag scene has to be loaded before windows or drop targets are asked
 * for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IDragDrop.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/Pointer.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/WindowManager.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Find.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Ray.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "samples/editor_examples/DragAndDropExamples.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"
#include "samples/editor_examples/tests/SceneWindows.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/MenuCreator.h"

namespace Tavrin::Samples::Testing {
namespace {

using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::Vector3;

class DragAndDropExampleTest : public ExampleMenuTest {
 protected:
  void LoadDragScene() {
    LoadIdle("Arbelt.DaRevadi.Examples.Scene11");
  }

  // The result of the search is dereferenced at once, so this is for use after the scene has
  // loaded.
  static Arbelt::DaRevadi::WindowManager& DragWindows() {
    return *VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>();
  }

  // Objects are found through their transforms: a search for scene objects finds components only, so none.
  static int CountNamed(const std::string& name) {
    int count = 0;
    for (const VornEngine::Transform* transform : VornEngine::FindAll<VornEngine::Transform>())
      if (transform->SceneObject()->Name() == name) ++count;
    return count;
  }

  // A drop target over the editor's first Scene window camera, its pointer ray given.
  SceneDropTargetViewModelExample& DropTarget(const VornEngine::Ray& pointer) {
    // The component lives through one frame before it is given its camera and pointer. A Scene
    // window must be open by then, since its camera is the one used.
    auto* target = SceneObject::Create("DropTarget")->AddComponent<SceneDropTargetViewModelExample>();
    Advance(1);
    target->SetCameraTransform(OpenSceneWindows().at(0)->Camera()->Transform());
    target->SetPointer(pointer);
    return *target;
  }
};

TEST_F(DragAndDropExampleTest, TheLayoutPutsTheDragSourceLeftOfTheSceneWithoutMenuOrFooter) {
  LoadDragScene();
  const auto layout = DragWindows().GetLayout();
  ASSERT_NE(layout, nullptr);
  // Child0 and Child1 are read below, so the test stops here if the layout is not split.
  ASSERT_TRUE(layout->IsSplit());
  EXPECT_FALSE(layout->IsVertical);
  EXPECT_FLOAT_EQ(layout->Ratio, 0.5f);
  ASSERT_NE(layout->Child0->Content, nullptr);
  ASSERT_NE(layout->Child1->Content, nullptr);
  EXPECT_EQ(DragWindows().GetWindowTypeName(layout->Child0->Content.Get()), "dragsourceexample");
  EXPECT_EQ(DragWindows().GetWindowTypeName(layout->Child1->Content.Get()), Arbelt::DaRevadi::BuiltInWindowNames::Scene);
  auto* appearance = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvEAppearance>();
  EXPECT_FALSE(appearance->IsMainMenuActive());
  EXPECT_FALSE(appearance->IsFooterActive());

  // The Window menu's command opens any number of floating ones.
  int chosen = 0;
  // The counter lives outside the loops: the first matching entry is run three times, a second one
  // would find the count used up, and no match leaves it at 0 for the check below.
  for (const auto& [name, items] : Arbelt::UIControls::MenuCreator::CreateMenuItems())
    for (const auto& entry : items)
      if (name == "MenuWindow" && entry->Path == "DragSourceExample")
        for (; chosen < 3; ++chosen) entry->Action.Invoke("");
  ASSERT_EQ(chosen, 3) << "no DragSourceExample in the Window menu";
  Advance(2);
  // The one in the layout and the three opened from the menu.
  EXPECT_EQ(DragWindows().GetWindows(RegisterDragSourceExampleWindow::kWindowType).size(), 4u);
}

TEST_F(DragAndDropExampleTest, EachDragFromTheSourceCarriesTheNextNumberedTextAndEndingElsewhereMakesNothing) {
  LoadDragScene();
  VornEngine::Transform* source = DragWindows().GetWindow(RegisterDragSourceExampleWindow::kWindowType);
  ASSERT_NE(source, nullptr);
  auto* viewModel = source->SceneObject()->GetComponentInChildren<DragSourceExampleViewModel>(true);
  ASSERT_NE(viewModel, nullptr);
  Arbelt::QvCommon::IDragDrop& dragDrop = *Editor().DragDrop();
  const Vector2 centre = CenterOf(*source->SceneObject());
  // The drags share one scene, so the number has to go on from 1 to 3 although none of the earlier
  // drags made an object.
  for (int drag = 1; drag <= 3; ++drag) {
    const std::string item = "Drag Item " + std::to_string(drag);
    SCOPED_TRACE(item);
    PressPointer(centre, Pointer::Mouse);
    // The move is 50 long, since 40 and 30 are the sides of a right triangle. That is enough to
    // start a drag and still ends over the source.
    MovePointer(centre, centre + Vector2(40, 30), Pointer::Mouse, 4);
    ASSERT_TRUE(dragDrop.InProgress());
    EXPECT_EQ(dragDrop.DragObjects()->As<std::string>(), std::vector<std::string>{item});
    ASSERT_NE(viewModel->DragItems(), nullptr);
    // Released over the source itself, out of the Scene window.
    ReleasePointer(Pointer::Mouse);
    Advance(1);
    EXPECT_FALSE(dragDrop.InProgress());
    // The source holds its items only while a drag is going on: they were there before the release
    // and are null again after it.
    EXPECT_EQ(viewModel->DragItems(), nullptr);
    EXPECT_EQ(CountNamed(item), 0);
  }
}

// The scene's own Scene window, in its view-model form, takes a drag from the source window as a user makes it.
TEST_F(DragAndDropExampleTest, DraggingFromTheSourceIntoTheSceneWindowMakesOneCapsuleWhereThePointerMeetsThePlane) {
  LoadDragScene();
  // The line must be absent: it would mean that the extension found no view model to put its own
  // in place of.
  EXPECT_FALSE(TakeLog(VornEngine::LogType::Log, "ViewModel to replace was not found"));
  ASSERT_EQ(OpenSceneWindows().size(), 1u);
  Arbelt::QvCommon::RuntimeWindow* scene = OpenSceneWindows().front();
  auto* target = scene->SceneObject()->GetComponent<SceneDropTargetViewModelExample>();
  ASSERT_NE(target, nullptr) << "the extension replaced the window's view model";
  VornEngine::Transform* source = DragWindows().GetWindow(RegisterDragSourceExampleWindow::kWindowType);
  ASSERT_NE(source, nullptr);
  const Vector2 from = CenterOf(*source->SceneObject());
  const Vector2 to = CenterOf(*scene->SceneObject());
  // Empties the captured lines, so that the first one read after the move belongs to this drag.
  TakeLines();
  PressPointer(from, Pointer::Mouse);
  // Eight steps let the pointer move on inside the Scene window after it has entered. How many
  // steps fall there depends on the layout, so the drag line is expected at least once but the
  // enter line exactly once.
  MovePointer(from, to, Pointer::Mouse, 8);
  const std::vector<std::string> lines = TakeLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "On External Drag Enter"), 1);
  EXPECT_EQ(lines.front(), "On External Drag Enter");
  EXPECT_GE(std::count(lines.begin(), lines.end(), "On External Drag"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "On External Drag Leave"), 0);
  // Asked before the release, while the window still has the dragged items over it.
  EXPECT_TRUE(target->CanDropExternalObjects());
  ReleasePointer(Pointer::Mouse);
  Advance(1);

  // The count comes first because finding an object by its name would not show that there are two
  // of them.
  ASSERT_EQ(CountNamed("Drag Item 1"), 1);
  SceneObject* capsule = FindObject("Drag Item 1");
  ASSERT_NE(capsule, nullptr);
  EXPECT_NE(capsule->GetComponent<Arbelt::QvCommon::ExposeToEditor>(), nullptr);
  // The window's camera looks down on the ground: the plane is level, and the capsule stands where the ray under
  // the pointer meets it.
  EXPECT_NEAR(target->DragPlane().Normal().y, 1.0f, 1e-4f);
  // The pointer has not moved since the release, so its ray is still the one the capsule was
  // placed by.
  const VornEngine::Ray ray = scene->Pointer()->Ray();
  float enter = 0;
  ASSERT_TRUE(target->DragPlane().Raycast(ray, enter));
  const Vector3 expected = ray.GetPoint(enter);
  const Vector3 at = capsule->Transform()->Position();
  EXPECT_NEAR(at.x, expected.x, 1e-3f);
  EXPECT_NEAR(at.y, expected.y, 1e-3f);
  EXPECT_NEAR(at.z, expected.z, 1e-3f);
  EXPECT_FALSE(Editor().DragDrop()->InProgress());
}

TEST_F(DragAndDropExampleTest, ATextDroppedOnTheSceneBecomesANamedCapsuleOnTheDragPlaneOrAtTheOrigin) {
  LoadDragScene();
  // History and selection start out empty, so that anything found in them at the end came from the
  // drops.
  Editor().Undo()->Purge();
  Editor().Selection()->Select(nullptr, {});
  struct Case {
    const char* text;
    Vector3 direction;
    bool onPlane;
  };
  // From above the ground looking down and ahead, and looking up, away from it.
  const Case cases[] = {{"Drag Item 7", {0.3f, -1, 0.6f}, true}, {"Drag Item 8", {0, 1, 0.2f}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Both rays start at height 4. On a plane at height 0 the first would land at (2.2, 0, 0.4),
    // as four units down carry it 1.2 along x and 2.4 along z; the second rises and never comes
    // down to it.
    const VornEngine::Ray pointer({1, 4, -2}, c.direction.Normalized());
    SceneDropTargetViewModelExample& target = DropTarget(pointer);
    target.SetExternalDragObjects(::Binding::Sequence::Of(std::vector<std::string>{c.text}));
    TakeLines();
    target.OnExternalObjectEnter();
    EXPECT_TRUE(target.CanDropExternalObjects());
    target.OnExternalObjectDrag();
    target.OnExternalObjectDrop();
    // The lines are read after the drop and hold only the enter and the drag, so the drop itself
    // logs nothing.
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{"On External Drag Enter", "On External Drag"}));
    SceneObject* capsule = FindObject(c.text);
    ASSERT_NE(capsule, nullptr);
    EXPECT_NE(capsule->GetComponent<Arbelt::QvCommon::ExposeToEditor>(), nullptr);
    // Stays at the origin for the ray that misses the plane, since a text dropped there still
    // makes its capsule.
    Vector3 expected = Vector3::zero;
    float enter = 0;
    if (c.onPlane) {
      ASSERT_TRUE(target.DragPlane().Raycast(pointer, enter));
      expected = pointer.GetPoint(enter);
    } else {
      EXPECT_FALSE(target.DragPlane().Raycast(pointer, enter));
    }
    const Vector3 at = capsule->Transform()->Position();
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 1e-3f);
    EXPECT_NEAR(at.z, expected.z, 1e-3f);
    // Called by hand after the drop, to show that leaving logs its own line and no other.
    target.OnExternalObjectLeave();
    EXPECT_EQ(TakeLines(), std::vector<std::string>{"On External Drag Leave"});
  }
  // Neither recorded nor selected.
  EXPECT_FALSE(Editor().Undo()->CanUndo());
  EXPECT_EQ(Editor().Selection()->Length(), 0);
}

TEST_F(DragAndDropExampleTest, ItemsThatAreNoTextAreNeitherAllowedNorMadeIntoCapsules) {
  LoadDragScene();
  // The scene may hold objects of this name already, so the drops are measured against this count
  // and not against zero.
  const int capsules = CountNamed("Capsule");
  // One sequence holds a number and the other holds nothing; neither offers a text to name a
  // capsule by.
  for (const std::shared_ptr<const ::Binding::Sequence>& items :
       {::Binding::Sequence::Of(std::vector<int>{5}), ::Binding::Sequence::Of(std::vector<int>{})}) {
    SceneDropTargetViewModelExample& target = DropTarget(VornEngine::Ray({0, 4, -4}, Vector3(0, -1, 1).Normalized()));
    target.SetExternalDragObjects(items);
    target.OnExternalObjectEnter();
    EXPECT_FALSE(target.CanDropExternalObjects());
    // The drop is made although it was not allowed, which shows that the handler refuses by itself
    // and does not count on its caller having asked.
    target.OnExternalObjectDrop();
    EXPECT_EQ(CountNamed("Capsule"), capsules);
    // The name a capsule would have if the number were turned into text.
    EXPECT_EQ(CountNamed("5"), 0);
  }
}

TEST_F(DragAndDropExampleTest, ASceneWindowInItsViewModelFormGetsTheDropTarget) {
  LoadDragScene();
  // This window comes in addition to the one in the layout, so the check covers Scene windows
  // opened after the scene has started.
  VornEngine::Transform* scene = OpenWindowWithContent(
      Arbelt::DaRevadi::BuiltInWindowNames::Scene,
      WindowContentTemplate<Arbelt::DaRevadi::ViewModels::SceneViewModel>("SceneForm",
                                                                         Arbelt::QvCommon::RuntimeWindowType::Scene));
  Advance(2);
  ASSERT_NE(scene, nullptr);
  EXPECT_NE(scene->SceneObject()->GetComponentInChildren<SceneDropTargetViewModelExample>(true), nullptr);
}

}  // namespace
}  // namespace Tavrin::Samples::Testing

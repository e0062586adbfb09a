/*
 * Starts the editor with a single Scene window and drives it by key chords and by hand-made drag
 * calls, checking what the view and the view model on that window's object make of them. The tests
 * compare what the view model holds with what the window, its camera and its pointer report at the
 * same moment. Handlers count their runs in captured locals, so a doubled answer fails just as a
 * missing one does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/Pointer.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/ToolCmd.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/binding/Sequence.h"
#include "platform/graphics/Camera.h"
#include "view_models/SceneView.h"
#include "view_models/SceneViewModel.h"
#include "view_models/SceneWindowTemplates.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;

// The editor with one Scene window built from the view-model form's content, the pointer over its middle.
class SceneWindowFormTest : public Testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Start({.windows = {.builtIn = {{"scene", EditorShellTemplates::Descriptor(
                                                   "Scene", SceneWindowTemplates::CreateSceneContent())}}}});
    qve = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    window = qve->GetWindow(QvCommon::RuntimeWindowType::Scene);
    // A fatal assertion leaves SetUp at once, so the component lookups below do not go through a
    // null window.
    ASSERT_NE(window, nullptr);
    view = window->SceneObject()->GetComponent<Views::SceneView>();
    viewModel = window->SceneObject()->GetComponent<ViewModels::SceneViewModel>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(viewModel, nullptr);
    Input().MoveMouse(Centre(window->SceneObject()->GetComponent<VornEngine::UI::RectTransform>()));
    Tick();
  }

  QvCommon::IQvE* qve = nullptr;
  QvCommon::RuntimeWindow* window = nullptr;
  Views::SceneView* view = nullptr;
  ViewModels::SceneViewModel* viewModel = nullptr;
};

TEST_F(SceneWindowFormTest, EachHotKeyIsAnsweredOnceByTheViewModelAndNotByTheWindowsOwnInput) {
  SceneObject* selected = SceneObject::Create("Selected");
  selected->AddComponent<QvCommon::ExposeToEditor>();
  int duplicated = 0;
  int deleted = 0;
  // The handlers count raised events, not objects: one event carrying three objects would still
  // add 1.
  qve->ObjectsDuplicated().Subscribe([&duplicated](const QvCommon::GameObjectArray&) { ++duplicated; });
  qve->ObjectsDeleted().Subscribe([&deleted](const QvCommon::GameObjectArray&) { ++deleted; });
  qve->Selection()->SetActiveObject(selected);
  qve->ActivateWindow(window);
  Tick();
  Chord({VornEngine::KeyCode::LeftControl}, VornEngine::KeyCode::D);
  // A count of 2 would mean that two listeners answered the one chord, 0 that none did.
  EXPECT_EQ(duplicated, 1);
  Chord({}, VornEngine::KeyCode::Delete);
  EXPECT_EQ(deleted, 1);
}

TEST_F(SceneWindowFormTest, ADragOverTheWindowReachesTheViewModelAndADroppedCommandRunsOnce) {
  int runs = 0;
  auto make = [&runs](const Reflection::Value&) {
    ++runs;
    SceneObject* made = SceneObject::Create("Made");
    made->AddComponent<QvCommon::ExposeToEditor>();
    return Reflection::Value(made);
  };
  const QvCommon::DragItems items =
      ::Binding::Sequence::Of({Reflection::Value(std::make_shared<QvCommon::ToolCmd>("Make", make))});
  VornEngine::UI::PointerEventData pointer(nullptr);
  // The test plays both halves of the drag itself: the service is told of the begin and the drop,
  // the window of the enter, the move and the drop.
  qve->DragDrop()->RaiseBeginDrag(nullptr, items, pointer, QvCommon::KnownCursor::DropNotAllowed);
  window->DragEnter(*items, pointer);
  EXPECT_EQ(viewModel->ExternalDragObjects(), items);
  EXPECT_TRUE(viewModel->CanDropExternalObjects());
  EXPECT_TRUE(view->CanDropExternalObjects()) << "the answer comes back to the view";
  EXPECT_EQ(viewModel->CameraTransform(), window->Camera()->Transform());
  window->Drag(*items, pointer);
  // Copied before the drop, because the expected landing point is worked out from this same ray
  // further down.
  const VornEngine::Ray ray = window->Pointer()->Ray();
  EXPECT_EQ(viewModel->Pointer(), ray);
  window->Drop(*items, pointer);
  qve->DragDrop()->RaiseDrop(pointer);
  // Checked after both the window and the service have seen the drop, so a second run caused by
  // either call would show.
  EXPECT_EQ(runs, 1) << "one drop target answers the drop";
  EXPECT_EQ(viewModel->ExternalDragObjects(), nullptr) << "cleared after the drop's hook ran";

  // On the drag plane under the pointer, which the camera looks down on.
  float enter = 0;
  ASSERT_TRUE(viewModel->DragPlane().Raycast(ray, enter));
  const VornEngine::Vector3 expected = ray.GetPoint(enter);
  SceneObject* made = nullptr;
  // The search goes through the editor's exposed objects, so it finds the new object only because
  // the command adds ExposeToEditor to it.
  for (QvCommon::ExposeToEditor* exposed : qve->Object()->Get(false, false))
    if (exposed->SceneObject()->Name() == "Made") made = exposed->SceneObject();
  ASSERT_NE(made, nullptr);
  // Only x and z are compared, each to within a thousandth; the height is not checked.
  EXPECT_NEAR(made->Transform()->Position().x, expected.x, 1e-3f);
  EXPECT_NEAR(made->Transform()->Position().z, expected.z, 1e-3f);
}

}  // namespace
}  // namespace Arbelt::DaRevadi

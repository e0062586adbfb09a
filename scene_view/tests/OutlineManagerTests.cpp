// Which renderers the outline follows: the editor's selection, the registration's gizmo switch, and an override.

#include <gtest/gtest.h>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeSelection.h"
#include "core/IOCContainer.h"
#include "core/RuntimeWindow.h"
#include "scene_view/IOutlineManager.h"
#include "scene_view/OutlineManager.h"
#include "scene_view/RuntimeSelectionComponent.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using namespace VornEngine;

// Changes selections and checks, through ContainsRenderer, which renderers an OutlineManager then
// holds. The fixture puts one manager on an object of its own and hands it the camera; the
// selection component test builds a second manager that gets its camera from the window.
// Selections reach a manager from the editor or from an override passed to SetSelection.
class OutlineManagerTest : public SceneViewTest {
 protected:
  void SetUp() override {
    SceneViewTest::SetUp();
    manager = SceneObject::Create("Outline")->AddComponent<OutlineManager>();
    manager->SetCamera(camera);
    Tick();
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests may
    // dereference Effect() without checking it.
    ASSERT_NE(manager->Effect(), nullptr);
  }

  MeshRenderer* MakeExposed(const char* name) {
    MeshRenderer* renderer = MakeBox(name, {0, 0, 0});
    renderer->SceneObject()->AddComponent<ExposeToEditor>();
    return renderer;
  }

  OutlineManager* manager = nullptr;
};

TEST_F(OutlineManagerTest, FollowsTheEditorSelectionAndTheGizmoSwitch) {
  MeshRenderer* shown = MakeExposed("Shown");
  MeshRenderer* child = MakeBox("Child", {0, 0, 0});
  // The child has no ExposeToEditor of its own and is never selected; it can be outlined only by
  // way of its parent.
  child->Transform()->SetParent(shown->Transform(), false);
  MeshRenderer* noGizmo = MakeExposed("NoGizmo");
  noGizmo->SceneObject()->GetComponent<ExposeToEditor>()->ShowSelectionGizmo = false;
  IRuntimeSelection& selection = *editor->Selection();

  selection.SetObjects({shown->SceneObject(), noGizmo->SceneObject()});
  EXPECT_TRUE(manager->ContainsRenderer(shown));
  EXPECT_TRUE(manager->ContainsRenderer(child)) << "renderers in the children outline too";
  EXPECT_FALSE(manager->ContainsRenderer(noGizmo));

  selection.SetObjects({});
  EXPECT_FALSE(manager->ContainsRenderer(shown));
  EXPECT_TRUE(manager->Effect()->CommandBuffer()->Commands().empty());
}

TEST_F(OutlineManagerTest, AnOverrideSelectionTakesOverFromTheEditorsOwn) {
  MeshRenderer* box = MakeExposed("Box");
  // Built on the same editor but separate from its selection, so selecting here leaves the
  // editor's own selection alone.
  RuntimeSelection own(editor);
  manager->SetSelection(&own);
  EXPECT_EQ(manager->Selection(), &own);
  own.Select(box->SceneObject(), {box->SceneObject()});
  EXPECT_TRUE(manager->ContainsRenderer(box));
  own.Select(nullptr, {});
  EXPECT_FALSE(manager->ContainsRenderer(box));
  manager->SetSelection(editor->Selection());
  EXPECT_EQ(manager->Selection(), editor->Selection()) << "the editor's selection is no override";
  // The manager outlives this local selection, so the override is cleared before own goes out of
  // scope.
  manager->SetSelection(nullptr);
}

TEST_F(OutlineManagerTest, ADisabledRegisteredObjectIsDroppedOneFrameLater) {
  MeshRenderer* box = MakeExposed("Box");
  editor->Selection()->SetObjects({box->SceneObject()});
  ASSERT_TRUE(manager->ContainsRenderer(box));
  box->SceneObject()->SetActive(false);
  Tick();
  Tick();
  EXPECT_FALSE(manager->ContainsRenderer(box)) << "inactive renderers are not outlined again";
}

TEST_F(OutlineManagerTest, UnderASelectionComponentItServesItsWindowAndFollowsItsOverride) {
  SceneObject* owner = SceneObject::Create("Selection");
  // Kept inactive while it is put together, so the outline manager is already among the children
  // when the selection component wakes.
  owner->SetActive(false);
  SceneObject* outlineObject = SceneObject::Create("Outline");
  outlineObject->Transform()->SetParent(owner->Transform(), false);
  auto* windowManager = outlineObject->AddComponent<OutlineManager>();
  auto* component = owner->AddComponent<RuntimeSelectionComponent>();
  owner->SetActive(true);
  Tick();
  EXPECT_EQ(windowManager->Camera(), sceneWindow->Camera()) << "the selection component gives it its window's camera";
  EXPECT_EQ(sceneWindow->IOCContainer().Resolve<IOutlineManager>(), windowManager);

  RuntimeSelection own(editor);
  component->SetSelection(&own);
  EXPECT_EQ(windowManager->Selection(), &own);
  component->SetSelection(nullptr);

  // Destroying the outline object alone must also withdraw its registration from the window's
  // container.
  Object::DestroyImmediate(outlineObject);
  EXPECT_EQ(sceneWindow->IOCContainer().Resolve<IOutlineManager>(), nullptr);
}

TEST_F(OutlineManagerTest, OutlivingTheEditorItFollowsNothing) {
  // From here the inherited editor pointer dangles; use the manager only. The closing Tick runs a
  // frame with no editor.
  Object::DestroyImmediate(dynamic_cast<Object*>(editor));
  EXPECT_EQ(manager->Selection(), nullptr);
  Tick();
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests

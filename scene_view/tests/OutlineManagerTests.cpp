// Which renderers the outline follows: the editor's selection, the registration's gizmo switch, and an override.

#include <gtest/gtest.h>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeSelection.h"
#include "scene_view/OutlineManager.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using namespace VornEngine;

class OutlineManagerTest : public SceneViewTest {
 protected:
  void SetUp() override {
    SceneViewTest::SetUp();
    manager = SceneObject::Create("Outline")->AddComponent<OutlineManager>();
    manager->SetCamera(camera);
    Tick();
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
  RuntimeSelection own(editor);
  manager->SetSelection(&own);
  EXPECT_EQ(manager->Selection(), &own);
  own.Select(box->SceneObject(), {box->SceneObject()});
  EXPECT_TRUE(manager->ContainsRenderer(box));
  own.Select(nullptr, {});
  EXPECT_FALSE(manager->ContainsRenderer(box));
  manager->SetSelection(editor->Selection());
  EXPECT_EQ(manager->Selection(), editor->Selection()) << "the editor's selection is no override";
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

}  // namespace
}  // namespace Arbelt::QvCommon::Tests

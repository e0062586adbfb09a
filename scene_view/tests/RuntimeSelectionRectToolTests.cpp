// The rectangle tool among a scene window's handles: shown for the Rect tool over a selection, switched by its own
// flag, sized by the grid without snapping to it, and redrawn where the selection lands after a snap to the grid.

#include <gtest/gtest.h>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeTools.h"
#include "handles/PositionHandle.h"
#include "handles/RectTool.h"
#include "handles/RegisterHandlesTypes.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Transform.h"
#include "scene_view/RuntimeSelectionComponent.h"
#include "scene_view/SceneGrid.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using VornEngine::Vector3;

// Builds a smaller set than one handle per tool: the rectangle tool under test, and the move
// handle as the one that must give way to it and return. Both are found by the component as
// children of its owner.
class RuntimeSelectionRectToolTest : public SceneViewTest {
 protected:
  void SetUp() override {
    SceneViewTest::SetUp();
    QvHandles::RegisterHandlesTypes();
    owner = SceneObject::Create("Selection");
    // Kept inactive until the children and the component are attached, so that the component
    // starts with the handles already in place.
    owner->SetActive(false);
    move = Child<QvHandles::PositionHandle>("Move");
    rect = Child<QvHandles::RectTool>("Rect");
    grid = Child<SceneGrid>("Grid");
    component = owner->AddComponent<RuntimeSelectionComponent>();
    owner->SetActive(true);
    // One frame passes before a test touches the tools or the selection, giving the freshly
    // activated component its start.
    Tick();
    tools = editor->Tools();
    target = SceneObject::Create("Target");
    target->Transform()->SetPosition({0.3f, 1.7f, 0});
    // Editor bounds give the rectangle a size without a renderer.
    target->AddComponent<ExposeToEditor>()->CustomBounds = VornEngine::Bounds(Vector3::zero, {2, 2, 2});
  }

  // The object is made inactive and stays so. Shown therefore reports true only after something
  // has switched the handle on.
  template <class T>
  T* Child(const std::string& name) {
    SceneObject* object = SceneObject::Create(name);
    object->SetActive(false);
    object->Transform()->SetParent(owner->Transform(), false);
    return object->AddComponent<T>();
  }

  // Wraps the target in the reference type the selection takes, and goes through the editor's
  // selection, so the component has to follow it from there.
  void SelectTarget() { editor->Selection()->SetObjects({VornEngine::Ref<VornEngine::Object>(target)}); }
  static bool Shown(const QvHandles::BaseHandle* handle) { return handle->SceneObject()->ActiveSelf(); }

  SceneObject* owner = nullptr;
  QvHandles::PositionHandle* move = nullptr;
  QvHandles::RectTool* rect = nullptr;
  SceneGrid* grid = nullptr;
  RuntimeSelectionComponent* component = nullptr;
  RuntimeTools* tools = nullptr;
  SceneObject* target = nullptr;
};

TEST_F(RuntimeSelectionRectToolTest, TheRectToolShowsForItsToolAndFlagOverASelection) {
  ASSERT_EQ(component->RectTool(), rect);
  EXPECT_EQ(rect->Window(), sceneWindow);
  tools->SetCurrent(RuntimeTool::Rect);
  EXPECT_FALSE(Shown(rect)) << "nothing selected";

  SelectTarget();
  EXPECT_TRUE(Shown(rect));
  EXPECT_FALSE(Shown(move));
  ASSERT_EQ(rect->RealTargets().size(), 1u);
  EXPECT_EQ(rect->RealTargets()[0].Get(), target->Transform());

  // The tool and the selection stay as they are, so the flag alone hides the rectangle here and
  // brings it back further down.
  component->SetIsRectToolEnabled(false);
  EXPECT_FALSE(Shown(rect));
  EXPECT_FALSE(component->IsRectToolEnabled());
  // The round trip through Move forces a new choice of handle, which must still respect the flag.
  tools->SetCurrent(RuntimeTool::Move);
  tools->SetCurrent(RuntimeTool::Rect);
  EXPECT_FALSE(Shown(rect)) << "switched off, a tool change does not bring it back";
  component->SetIsRectToolEnabled(true);
  EXPECT_TRUE(Shown(rect));

  tools->SetCurrent(RuntimeTool::Move);
  EXPECT_FALSE(Shown(rect));
  EXPECT_TRUE(Shown(move));
}

// The rectangle takes the cell size but never the snapping flag, even with the grid enabled.
TEST_F(RuntimeSelectionRectToolTest, TheGridSizesTheRectToolWithoutSnappingIt) {
  component->SetSizeOfGrid(0.25f);
  EXPECT_FLOAT_EQ(rect->SizeOfGrid(), 0.25f);
  component->SetIsGridEnabled(true);
  EXPECT_FALSE(rect->SnapToGrid());
}

TEST_F(RuntimeSelectionRectToolTest, SnappingToTheGridRedrawsTheRectangleOnTheMovedSelection) {
  tools->SetCurrent(RuntimeTool::Rect);
  SelectTarget();
  // The target at (0.3, 1.7) is 0.6 and 3.4 cells from zero; these round to 1 and 3, which gives
  // (0.5, 1.5).
  component->SetSizeOfGrid(0.5f);
  component->SnapToGrid();
  const Vector3 snapped = target->Transform()->Position();
  EXPECT_NEAR(snapped.x, 0.5f, 1e-5f);
  EXPECT_NEAR(snapped.y, 1.5f, 1e-5f);
  // No frame has run since the snap, so the rectangle must have been placed again by SnapToGrid
  // itself. Its position can be compared with the target's because the custom bounds are set
  // around zero.
  const Vector3 drawn = rect->PointsTransform()->Position();
  EXPECT_NEAR(drawn.x, snapped.x, 1e-5f);
  EXPECT_NEAR(drawn.y, snapped.y, 1e-5f);
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests

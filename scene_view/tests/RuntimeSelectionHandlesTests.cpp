// The handles a scene window's selection component owns: which one shows for the tool and selection, what reaches
// them of the grid, unit snapping around a drag, and snapping the selection to the grid.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "handles/PositionHandle.h"
#include "handles/RectTool.h"
#include "handles/RegisterHandlesTypes.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Transform.h"
#include "scene_view/RuntimeSelectionComponent.h"
#include "scene_view/SceneGrid.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using VornEngine::Vector3;

// The handles are made as children of the component's owner and never handed over by a setter; the
// first test checks that the component reports exactly these. Everything a test reads afterwards
// hangs off the raw pointers below.
class RuntimeSelectionHandlesTest : public SceneViewTest {
 protected:
  void SetUp() override {
    SceneViewTest::SetUp();
    QvHandles::RegisterHandlesTypes();
    owner = SceneObject::Create("Selection");
    // The owner stays inactive until the grid, the handles and the component are all in place, so
    // the component comes to life in a finished hierarchy. Activating it earlier would let it
    // start before its children exist.
    owner->SetActive(false);
    move = Child<QvHandles::PositionHandle>("Move");
    rotate = Child<QvHandles::RotationHandle>("Rotate");
    scale = Child<QvHandles::ScaleHandle>("Scale");
    rect = Child<QvHandles::RectTool>("Rect");
    grid = Child<SceneGrid>("Grid");
    // Child leaves each object inactive. The grid is switched on here, while the handles stay off,
    // so a handle that is later found active was shown by the component.
    grid->SceneObject()->SetActive(true);
    MakeBox("Lines", {0, 0, 0}, 1, 2)->Transform()->SetParent(grid->Transform(), false);
    component = owner->AddComponent<RuntimeSelectionComponent>();
    owner->SetActive(true);
    Tick();
    tools = editor->Tools();
    // A lies off a 0.5 grid on all three axes and B lies on it. The snap test needs both: A
    // supplies an offset, and B shows that the offset is applied even to an object that had
    // nothing to round.
    a = Exposed("A", {0.3f, 1.7f, -2.26f});
    b = Exposed("B", {1, 1, 1});
  }

  // Adds a T on a new inactive object below the owner. The parent is set with false, which keeps
  // the local pose instead of the world pose.
  template <class T>
  T* Child(const std::string& name) {
    SceneObject* object = SceneObject::Create(name);
    object->SetActive(false);
    object->Transform()->SetParent(owner->Transform(), false);
    return object->AddComponent<T>();
  }

  static SceneObject* Exposed(const std::string& name, const Vector3& position) {
    SceneObject* object = SceneObject::Create(name);
    object->Transform()->SetPosition(position);
    object->AddComponent<ExposeToEditor>();
    return object;
  }

  // Order matters: the first object becomes the active one. It heads the handle's targets, and
  // SnapToGrid takes its offset from it.
  void Select(std::vector<SceneObject*> objects) {
    editor->Selection()->SetObjects(ObjectArray(objects.begin(), objects.end()));
  }

  // Reads the object's own flag, not the state inherited from its parents, so it tells what was
  // last set on the handle itself.
  static bool Shown(const QvHandles::BaseHandle* handle) { return handle->SceneObject()->ActiveSelf(); }

  // Sums such as 1.7 - 0.2 are not exact in float, so positions are compared within a small
  // tolerance.
  static void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
  }

  SceneObject* owner = nullptr;
  QvHandles::PositionHandle* move = nullptr;
  QvHandles::RotationHandle* rotate = nullptr;
  QvHandles::ScaleHandle* scale = nullptr;
  QvHandles::RectTool* rect = nullptr;
  SceneGrid* grid = nullptr;
  RuntimeSelectionComponent* component = nullptr;
  RuntimeTools* tools = nullptr;
  SceneObject* a = nullptr;
  SceneObject* b = nullptr;
};

TEST_F(RuntimeSelectionHandlesTest, TheHandleOfTheCurrentToolFollowsTheSelection) {
  ASSERT_EQ(component->PositionHandle(), move);
  ASSERT_EQ(component->RotationHandle(), rotate);
  ASSERT_EQ(component->ScaleHandle(), scale);
  EXPECT_EQ(move->Window(), sceneWindow);
  tools->SetCurrent(RuntimeTool::Move);
  EXPECT_FALSE(Shown(move)) << "nothing selected";

  Select({b});
  EXPECT_TRUE(Shown(move));
  EXPECT_FALSE(Shown(rotate));
  EXPECT_FALSE(Shown(scale));
  ExpectNear(move->Transform()->Position(), b->Transform()->Position());
  // B is named first although A was created first, so the check below follows the selection's
  // order and not the order of creation.
  Select({b, a});
  ASSERT_EQ(move->RealTargets().size(), 2u);
  EXPECT_EQ(move->RealTargets()[0].Get(), b->Transform()) << "the active object first";

  // View is paired with null. No handle equals null, so the inner loop then expects all three to
  // be hidden.
  const std::vector<std::pair<RuntimeTool, QvHandles::BaseHandle*>> cases{
      {RuntimeTool::Rotate, rotate}, {RuntimeTool::Scale, scale}, {RuntimeTool::View, nullptr}};
  for (const auto& [tool, shown] : cases) {
    tools->SetCurrent(tool);
    // The casts give the braced list one element type; three different pointer types would not
    // deduce.
    for (QvHandles::BaseHandle* handle : {static_cast<QvHandles::BaseHandle*>(move),
                                          static_cast<QvHandles::BaseHandle*>(rotate),
                                          static_cast<QvHandles::BaseHandle*>(scale)})
      EXPECT_EQ(Shown(handle), handle == shown) << static_cast<int>(tool) << " " << handle->SceneObject()->Name();
  }

  // Goes back to Move before clearing, so that the empty selection is what hides the handle and
  // not the View tool left over from the loop.
  tools->SetCurrent(RuntimeTool::Move);
  Select({});
  EXPECT_FALSE(Shown(move));
}

TEST_F(RuntimeSelectionHandlesTest, DisabledOrUntransformableTargetsKeepTheHandleHidden) {
  tools->SetCurrent(RuntimeTool::Move);
  Select({a});
  // The flag acts at once in both directions: no frame runs between the setter and the check, and
  // the selection is kept throughout.
  component->SetIsPositionHandleEnabled(false);
  EXPECT_FALSE(Shown(move));
  EXPECT_FALSE(component->IsPositionHandleEnabled());
  component->SetIsPositionHandleEnabled(true);
  EXPECT_TRUE(Shown(move));

  a->GetComponent<ExposeToEditor>()->CanTransform = false;
  // CanTransform is a plain assignment, so the selection is emptied and made again to have the
  // target judged with its new value.
  Select({});
  Select({a});
  EXPECT_FALSE(Shown(move)) << "no target it may move";
}

TEST_F(RuntimeSelectionHandlesTest, ACustomHandleShowsForTheCustomToolOnly) {
  // This handle is not a child of the owner, so SetCustomHandle is what brings it to the
  // component. The window check below shows that it is also bound to the scene window there.
  SceneObject* customObject = SceneObject::Create("Custom");
  auto* custom = customObject->AddComponent<QvHandles::PositionHandle>();
  Select({a});
  // The tool is chosen before the handle is assigned, so the assignment itself has to show the
  // handle; no later tool change does it.
  tools->SetCurrent(RuntimeTool::Custom);
  component->SetCustomHandle(custom);
  EXPECT_EQ(custom->Window(), sceneWindow);
  EXPECT_TRUE(Shown(custom));
  EXPECT_FALSE(Shown(move));
  tools->SetCurrent(RuntimeTool::Move);
  EXPECT_FALSE(Shown(custom));
  EXPECT_TRUE(Shown(move));
}

// The two settings reach different sets. The cell size goes to the grid, move, scale and rect; the
// snapping flag goes to move and scale alone. Rotate gets neither.
TEST_F(RuntimeSelectionHandlesTest, GridSizeAndSnappingReachOnlyTheHandlesThatUseThem) {
  component->SetSizeOfGrid(0.25f);
  EXPECT_FLOAT_EQ(grid->SizeOfGrid(), 0.25f);
  EXPECT_FLOAT_EQ(move->SizeOfGrid(), 0.25f);
  EXPECT_FLOAT_EQ(scale->SizeOfGrid(), 0.25f);
  EXPECT_FLOAT_EQ(rect->SizeOfGrid(), 0.25f);
  EXPECT_NE(rotate->SizeOfGrid(), 0.25f);

  component->SetIsGridEnabled(true);
  EXPECT_TRUE(move->SnapToGrid());
  EXPECT_TRUE(scale->SnapToGrid());
  EXPECT_FALSE(rotate->SnapToGrid());
  EXPECT_FALSE(rect->SnapToGrid());
}

TEST_F(RuntimeSelectionHandlesTest, TheRectangleToolShowsForItsToolAndFollowsASnapAtOnce) {
  SceneObject* left = MakeBox("Left", {0.3f, 0, 0}, 1)->SceneObject();
  left->AddComponent<ExposeToEditor>();
  SceneObject* right = MakeBox("Right", {2.3f, 0, 0}, 1)->SceneObject();
  right->AddComponent<ExposeToEditor>();
  ASSERT_EQ(component->RectTool(), rect);
  tools->SetCurrent(RuntimeTool::Rect);
  // Left comes first and sets the offset: 0.3 / 0.5 = 0.6 cells rounds to 1, so it moves by 0.2 to
  // 0.5. Right takes the same 0.2, from 2.3 to 2.5, and the middle of the pair moves with them.
  Select({left, right});
  EXPECT_TRUE(Shown(rect));
  EXPECT_FALSE(Shown(move));
  component->SetIsRectToolEnabled(false);
  EXPECT_FALSE(Shown(rect));
  component->SetIsRectToolEnabled(true);
  EXPECT_TRUE(Shown(rect));

  // Taken before the snap, so the check rests on the shift and not on the size of the boxes. No
  // frame runs before the second reading: the rectangle must be current as soon as SnapToGrid
  // returns.
  const Vector3 before = rect->GetBounds().center;
  component->SetSizeOfGrid(0.5f);
  component->SnapToGrid();  // Left: 0.3 -> 0.5
  ExpectNear(rect->GetBounds().center, before + Vector3{0.2f, 0, 0});
}

TEST_F(RuntimeSelectionHandlesTest, AGridDragTurnsUnitSnappingOnAndDropRestoresIt) {
  // Starts from off, because only then do both the switching on and the restoring show. The drag
  // events are raised by hand, with no pointer involved, and each BeforeDrag is closed by its Drop
  // so the second round starts fresh.
  tools->SetUnitSnapping(false);
  move->BeforeDrag.Raise(move);
  EXPECT_FALSE(tools->UnitSnapping()) << "grid off";
  move->Drop.Raise(move);

  component->SetIsGridEnabled(true);
  move->BeforeDrag.Raise(move);
  EXPECT_TRUE(tools->UnitSnapping());
  move->Drop.Raise(move);
  EXPECT_FALSE(tools->UnitSnapping());
}

TEST_F(RuntimeSelectionHandlesTest, SnapToGridMovesTheSelectionByOneOffsetInOneUndoStep) {
  // A third object off the grid to show the offsets are kept, not each object snapped.
  SceneObject* c = Exposed("C", {0.1f, 0.2f, 0.3f});
  // A is first, so its own rounding decides for all: 0.6, 3.4 and -4.52 cells become 1, 3 and -5.
  // B started on the grid and ends off it at (1.2, 0.8, 0.76).
  Select({a, b, c});
  component->SetSizeOfGrid(0.5f);
  component->SnapToGrid();
  // a: 0.3 -> 0.5, 1.7 -> 1.5, -2.26 -> -2.5.
  const Vector3 offset{0.2f, -0.2f, -0.24f};
  ExpectNear(a->Transform()->Position(), Vector3{0.5f, 1.5f, -2.5f});
  ExpectNear(b->Transform()->Position(), Vector3{1, 1, 1} + offset);
  ExpectNear(c->Transform()->Position(), Vector3{0.1f, 0.2f, 0.3f} + offset);

  // A single Undo has to bring back all three; one record per object would leave some of them
  // moved.
  editor->Undo()->Undo();
  ExpectNear(a->Transform()->Position(), {0.3f, 1.7f, -2.26f});
  ExpectNear(b->Transform()->Position(), {1, 1, 1});
  ExpectNear(c->Transform()->Position(), {0.1f, 0.2f, 0.3f});
}

TEST_F(RuntimeSelectionHandlesTest, SnapToGridRaisesATinyGridAndRoundsHalvesToEven) {
  // In cells of 0.25 this is (0.5, -1.5, 8), and the numbers are exact in binary, so the halves
  // are true ties. Rounding halves away from zero would put x at 0.25, and rounding them up would
  // put y at -0.25; only the even rule gives both expected values.
  a->Transform()->SetPosition({0.125f, -0.375f, 2});
  Select({a});
  // A tiny size that is replaced before the snap must leave no trace: the snap below works with
  // 0.25.
  component->SetSizeOfGrid(0.005f);
  component->SetSizeOfGrid(0.25f);
  component->SnapToGrid();
  // 0.5 and -1.5 cells go to the even neighbour.
  ExpectNear(a->Transform()->Position(), {0, -0.5f, 2});

  component->SetSizeOfGrid(0.005f);
  component->SnapToGrid();
  // Read after the snap, so the test holds whether the setter or the snap raises the size to 0.01.
  EXPECT_FLOAT_EQ(component->SizeOfGrid(), 0.01f);
}

// The rectangle tool among the handles, over a target whose editor bounds give the rectangle a size without a
// renderer: shown for the Rect tool over a selection, switched by its own flag, sized by the grid without snapping
// to it, and redrawn where the selection lands after a snap to the grid.
class RuntimeSelectionRectToolTest : public RuntimeSelectionHandlesTest {
 protected:
  // The base SetUp runs first, as it builds the owner, the handles and the component. The bounds
  // are set around zero, which lets the last test compare the drawn rectangle's position directly
  // with the target's.
  void SetUp() override {
    RuntimeSelectionHandlesTest::SetUp();
    target = SceneObject::Create("Target");
    target->Transform()->SetPosition({0.3f, 1.7f, 0});
    target->AddComponent<ExposeToEditor>()->CustomBounds = VornEngine::Bounds(Vector3::zero, {2, 2, 2});
  }

  void SelectTarget() { Select({target}); }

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

  component->SetIsRectToolEnabled(false);
  EXPECT_FALSE(Shown(rect));
  EXPECT_FALSE(component->IsRectToolEnabled());
  // Leaving the Rect tool and coming back makes the component choose a handle again; the flag must
  // outlast that choice.
  tools->SetCurrent(RuntimeTool::Move);
  tools->SetCurrent(RuntimeTool::Rect);
  EXPECT_FALSE(Shown(rect)) << "switched off, a tool change does not bring it back";
  component->SetIsRectToolEnabled(true);
  EXPECT_TRUE(Shown(rect));

  tools->SetCurrent(RuntimeTool::Move);
  EXPECT_FALSE(Shown(rect));
  EXPECT_TRUE(Shown(move));
}

TEST_F(RuntimeSelectionRectToolTest, TheGridSizesTheRectToolWithoutSnappingIt) {
  component->SetSizeOfGrid(0.25f);
  EXPECT_FLOAT_EQ(rect->SizeOfGrid(), 0.25f);
  component->SetIsGridEnabled(true);
  EXPECT_FALSE(rect->SnapToGrid());
}

TEST_F(RuntimeSelectionRectToolTest, SnappingToTheGridRedrawsTheRectangleOnTheMovedSelection) {
  tools->SetCurrent(RuntimeTool::Rect);
  SelectTarget();
  component->SetSizeOfGrid(0.5f);
  component->SnapToGrid();
  // On x 0.6 cells round to 1, and on y 3.4 round to 3, giving 0.5 and 1.5. The rectangle is then
  // read in the same frame, so it cannot rely on a later update to catch up.
  const Vector3 snapped = target->Transform()->Position();
  EXPECT_NEAR(snapped.x, 0.5f, 1e-5f);
  EXPECT_NEAR(snapped.y, 1.5f, 1e-5f);
  const Vector3 drawn = rect->PointsTransform()->Position();
  EXPECT_NEAR(drawn.x, snapped.x, 1e-5f);
  EXPECT_NEAR(drawn.y, snapped.y, 1e-5f);
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests

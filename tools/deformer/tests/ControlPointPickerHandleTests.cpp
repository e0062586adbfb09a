// The editor's position handle on the picker drives the picked control point, and its undo puts the point back.

#include <gtest/gtest.h>

#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "handles/PositionHandle.h"
#include "handles/tests/HandleDragTest.h"
#include "tools/deformer/CatmullRomSpline.h"
#include "tools/deformer/ControlPointPicker.h"

namespace Arbelt::Spline3::Tests {
namespace {

using VornEngine::Vector3;

class ControlPointPickerHandleTest : public QvHandles::Tests::HandleDragTest {};

TEST_F(ControlPointPickerHandleTest, AHandleDragMovesThePointAndItsUndoPutsItBack) {
  auto* spline = VornEngine::SceneObject::Create("Curve")->AddComponent<CatmullRomSpline>();
  spline->m_isLooping = false;
  spline->m_controlPoints = {{-4, 0, 0}, {-2, 0, 0}, {0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
  spline->m_settings.resize(5);
  auto* picker = VornEngine::SceneObject::Create("ControlPointPicker")->AddComponent<ControlPointPicker>();
  Tick();
  picker->ApplySelection(picker->Pick(*camera, ScreenOf({0, 0, 0})), true);
  // Index 2 is the middle point. The picker now sits on it, so a handle made for the picker's
  // transform appears at the origin too.
  ASSERT_TRUE(picker->Selection() && picker->Selection()->Index == 2);

  auto* handle = MakeHandle<QvHandles::PositionHandle>({picker->Transform()});
  ASSERT_TRUE(handle->EnableUndo);
  // Half a handle unit out along x grabs the handle on its x axis, so a pull of 1 in world space
  // is expected to move the point by 1.
  const Vector3 onX{0.5f * HandleUnit(), 0, 0};
  Press(onX);
  DragTo(onX + Vector3{1, 0, 0});
  Release();
  EXPECT_NEAR(spline->m_controlPoints[2].x, 1, 1e-3f);

  editor->Undo()->Undo();
  // The undo puts the picker's transform back; the picker carries that on to the control point
  // when it updates, so the curve is checked after a tick.
  Tick();
  EXPECT_NEAR(picker->Transform()->Position().x, 0, 1e-5f);
  EXPECT_NEAR(spline->m_controlPoints[2].x, 0, 1e-5f);
}

}  // namespace
}  // namespace Arbelt::Spline3::Tests

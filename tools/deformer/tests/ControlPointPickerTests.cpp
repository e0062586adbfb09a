/*
 * Drives the picker through the editor's real camera and selection: points are projected to the
 * screen, picked there and applied as the selection. Once a point is picked, the picker's own
 * transform stands for it, and moving the transform and ticking moves the point. The tests cover
 * which points can be picked, how moves and selection changes travel between picker, curve and
 * editor, and which index stays selected when points are added or removed.
 */
#include <gtest/gtest.h>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "tools/deformer/ControlPointPicker.h"
#include "tools/deformer/tests/SplineTest.h"

namespace Arbelt::Spline3::Tests {
namespace {

using VornEngine::Vector2;

// The editor's active window camera at (0, 0, -10) looking along +z, and the picker on an object of its own.
class ControlPointPickerTest : public SplineTest {
 protected:
  void SetUp() override {
    SplineTest::SetUp();
    editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->ActiveWindow(), nullptr);
    camera = editor->ActiveWindow()->Camera();
    camera->Transform()->SetPosition({0, 0, -10});
    camera->Transform()->SetRotation(VornEngine::Quaternion::identity);
    picker = VornEngine::SceneObject::Create("ControlPointPicker")->AddComponent<ControlPointPicker>();
    // Gives the picker a first frame before a test uses it.
    Tick();
  }

  // dx shifts the result sideways in pixels, so a test can aim a known distance beside a point.
  Vector2 ScreenOf(const Vector3& world, float dx = 0) const {
    const Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x + dx, p.y};
  }
  std::optional<PickResult> PickAt(const Vector3& world, float dx = 0) { return picker->Pick(*camera, ScreenOf(world, dx)); }
  // Picks point index of the curve and makes the picker the editor's selection.
  void Select(CatmullRomSpline* spline, int index) {
    const std::optional<PickResult> pick = PickAt(spline->GetControlPoint(index));
    ASSERT_TRUE(pick && pick->Index == index && pick->Spline.Get() == spline->SceneObject());
    picker->ApplySelection(pick, true);
    ASSERT_TRUE(picker->IsPointSelected());
  }

  QvCommon::IQvE* editor = nullptr;
  VornEngine::Camera* camera = nullptr;
  ControlPointPicker* picker = nullptr;
};

const std::vector<Vector3> kWide{{-4, 0, 0}, {-2, 0, 0}, {0, 0, 0}, {2, 0, 0}, {4, 0, 0}};

TEST_F(ControlPointPickerTest, PicksTheNearestPointStrictlyWithinTwentyPixels) {
  CatmullRomSpline* spline = MakeSpline(false, kWide);
  spline->m_showTerminalPoints = true;
  const std::optional<PickResult> near = PickAt(kWide[2], 10);
  ASSERT_TRUE(near);
  EXPECT_EQ(near->Index, 2);
  // ScreenDistance is the square of the distance in pixels: 10 beside the point gives 100. The
  // limit of 20 pixels is compared as 400, so 19.5 (380.25) hits and 20 misses.
  EXPECT_NEAR(near->ScreenDistance, 100, 0.5f);
  ExpectNear(near->WorldPosition, kWide[2], "world position");
  EXPECT_EQ(near->GetSpline(), spline);
  EXPECT_TRUE(PickAt(kWide[2], 19.5f));
  EXPECT_FALSE(PickAt(kWide[2], 20)) << "400 is not below 400";

  // The same point on a second curve: the curve found first wins.
  CatmullRomSpline* twin = MakeSpline(false, kWide);
  twin->m_showTerminalPoints = true;
  EXPECT_EQ(PickAt(kWide[2])->Spline.Get(), spline->SceneObject());
  twin->SetIsSelectable(false);
  spline->SetIsSelectable(false);
  EXPECT_FALSE(PickAt(kWide[2])) << "curves that are not selectable are not offered";
}

TEST_F(ControlPointPickerTest, HiddenTerminalPointsAreNotPickable) {
  struct Case {
    const char* name;
    bool show;
    bool firstPickable;
    bool lastPickable;
  };
  // The object's name plays a part: with CameraAnimationSpline in it, point 0 can be picked though
  // the terminals are hidden, while the last point stays out of reach.
  for (const Case& c : std::vector<Case>{{"Curve", false, false, false},
                                         {"Curve", true, true, true},
                                         {"Intro CameraAnimationSpline 2", false, true, false}}) {
    CatmullRomSpline* spline = MakeSpline(false, kWide);
    spline->SceneObject()->SetName(c.name);
    spline->m_showTerminalPoints = c.show;
    const std::optional<PickResult> first = PickAt(kWide.front());
    const std::optional<PickResult> last = PickAt(kWide.back());
    EXPECT_EQ(first.has_value(), c.firstPickable) << c.name << " " << c.show;
    EXPECT_EQ(last.has_value(), c.lastPickable) << c.name << " " << c.show;
    if (first) {
      EXPECT_EQ(first->Index, 0);
    }
    if (last) {
      EXPECT_EQ(last->Index, 4);
    }
    EXPECT_EQ(PickAt(kWide[1])->Index, 1);
    // The cases all use the same places and the curve found first wins a tie, so the old curve has
    // to be gone before the next one is made.
    VornEngine::Object::DestroyImmediate(spline->SceneObject());
  }
}

TEST_F(ControlPointPickerTest, APointBehindTheCameraIsNotPicked) {
  // Straight behind the camera the point's mirrored projection lands on the centre of the screen.
  MakeSpline(true, {{0, 0, -20}, {8, 0, 0}, {0, 8, 0}, {-8, 0, 0}});
  // The camera looks along the z axis, so aiming at the origin is aiming at the centre of the
  // screen.
  EXPECT_FALSE(PickAt({0, 0, 0}));
}

TEST_F(ControlPointPickerTest, HandleMovesOfThePickerReachThePointAndAnUndoPutsItBack) {
  CatmullRomSpline* spline = MakeSpline(false, kWide);
  int changes = 0;
  picker->SelectionChanged.Subscribe([&] { ++changes; });
  Select(spline, 2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(editor->Selection()->ActiveGameObject(), picker->SceneObject());
  ExpectNear(picker->Transform()->Position(), kWide[2], "the picker jumps onto the point");

  // Does what a position handle would do: the picker is moved, and its next update writes the new
  // position to the selected point.
  picker->Transform()->SetPosition({0, 1, 0});
  Tick();
  ExpectNear(spline->m_controlPoints[2], {0, 1, 0}, "moved");
  // The step from 1 to 1.000001 is about 1e-6, under the threshold, so the stored value must stay
  // exactly 1.
  picker->Transform()->SetPosition({0, 1.000001f, 0});
  Tick();
  EXPECT_EQ(spline->m_controlPoints[2].y, 1.0f) << "a move below 1e-5 is not written";
  picker->Transform()->SetPosition(kWide[2]);
  Tick();
  ExpectNear(spline->m_controlPoints[2], kWide[2], "back with the picker");

  // Another object selected in the editor drops the pick without a notice.
  editor->Selection()->SetActiveGameObject(spline->SceneObject());
  EXPECT_FALSE(picker->Selection());
  EXPECT_FALSE(picker->IsPointSelected());
  EXPECT_EQ(changes, 1);

  // A tap on nothing clears the editor's selection when it may.
  Select(spline, 1);
  picker->ApplySelection(std::nullopt, true);
  EXPECT_EQ(editor->Selection()->ActiveGameObject(), nullptr);
  // One notice each for the two picks and for the clearing; the switch to another object added
  // none.
  EXPECT_EQ(changes, 3);
}

TEST_F(ControlPointPickerTest, AnExtendDragDuplicatesThePointByItsIndex) {
  struct Case {
    const char* name;
    int picked;
    int selected;
    Vector3 handle;
  };
  // Open curves of five points with hidden terminals: points 1 to 3 are real, 3 is the last.
  for (const Case& c : std::vector<Case>{{"last real point appends", 3, 4, {5, 1, 0}},
                                         {"middle point inserts", 2, 3, {1, 1, 0}},
                                         {"first real point prepends", 1, 1, {-5, 1, 0}}}) {
    CatmullRomSpline* spline = MakeSpline(false, kWide);
    Select(spline, c.picked);
    picker->Transform()->SetPosition(c.handle);
    // The new point goes after the picked one, except at the first real point: there it goes
    // before, takes index 1 and pushes the old one to 2.
    picker->Drag(true);
    EXPECT_EQ(spline->ControlPointCount(), 6) << c.name;
    EXPECT_EQ(picker->Selection()->Index, c.selected) << c.name;
    ExpectNear(spline->m_controlPoints[static_cast<std::size_t>(c.selected)], c.handle, c.name);
    if (c.picked == 3) {
      // The hidden end is point 3 at (2, 0, 0) mirrored through the new point at (5, 1, 0), which
      // gives (8, 2, 0).
      ExpectNear(spline->m_controlPoints[5], 2 * c.handle - spline->m_controlPoints[3], "mirrored terminal");
    }
    VornEngine::Object::DestroyImmediate(spline->SceneObject());
  }
}

TEST_F(ControlPointPickerTest, EditsAtThePickKeepARealPointSelected) {
  const std::vector<Vector3> six{{-5, 0, 0}, {-3, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {3, 0, 0}, {5, 0, 0}};
  CatmullRomSpline* spline = MakeSpline(false, six);
  Select(spline, 4);
  // Point 4 of six is the last real one. Once it is removed, index 4 is the hidden end of the
  // remaining five, so the selection steps back to 3.
  picker->Remove();
  EXPECT_EQ(spline->ControlPointCount(), 5);
  EXPECT_EQ(picker->Selection()->Index, 3) << "the new last real point";
  ExpectNear(picker->Transform()->Position(), six[3], "picker on it");

  picker->Append();
  EXPECT_EQ(picker->Selection()->Index, 4);
  ExpectNear(picker->Transform()->Position(), spline->m_controlPoints[4], "appended");
  picker->Prepend();
  EXPECT_EQ(picker->Selection()->Index, 1);
  // The prepended point holds index 1 and the insert adds one behind it, at 2. Append, Prepend and
  // Insert together bring the five points to 8.
  picker->Insert();
  EXPECT_EQ(picker->Selection()->Index, 2);
  EXPECT_EQ(spline->ControlPointCount(), 8);
}

}  // namespace
}  // namespace Arbelt::Spline3::Tests

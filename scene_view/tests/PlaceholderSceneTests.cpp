// The first screen end to end, driven like a user with the mouse and keyboard: picking, box selection, the tool
// keys and every handle's drag with its undo step, snapping, navigation, the orientation gizmo and select all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "scene_view/tests/PlaceholderScene.h"
#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "handles/HandrelComponent.h"
#include "handles/PositionHandle.h"
#include "handles/RectTool.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "platform/engine/Find.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshTopology.h"
#include "platform/graphics/RecordedFrame.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/BoxCollider.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "scene_view/MobileSceneInput.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/RuntimeSceneInput.h"
#include "scene_view/SceneGizmo.h"
#include "scene_view/SceneGrid.h"
#include "scene_view/tests/PlaceholderSceneTest.h"

namespace Tavrin {
namespace {

using Arbelt::QvCommon::RuntimeTool;
using VornEngine::KeyCode;
using VornEngine::Quaternion;
using VornEngine::Vector2;
using VornEngine::Vector3;

// Plays a user's mouse, key and touch input into the loaded placeholder scene and checks the
// selection, the cube's and camera's poses and the recorded draws. The base fixture's Click, Drag,
// Chord and Tap advance frames themselves, so a test can check results right after them unless
// something is still animating. Targets are worked out in world space and projected with OnScreen
// when needed, because pixels go stale once the camera moves. A Pose is a snapshot taken before or
// after a drag, so that undo and redo can be compared with it. Two derived fixtures add a search
// for the orientation gizmo's parts and a touch device.
struct Pose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
};

// Position and rotation are world values while the scale is local, so two poses compare like for
// like only while the object keeps its parent.
Pose PoseOf(const VornEngine::Transform& t) { return {t.Position(), t.Rotation(), t.LocalScale()}; }

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectSamePose(const Pose& actual, const Pose& expected) {
  ExpectNear(actual.position, expected.position);
  ExpectNear(actual.scale, expected.scale);
  // A quaternion and its negative are the same rotation, with a dot product near -1, hence the
  // absolute value. The bound allows a difference of about half a degree.
  EXPECT_GT(std::fabs(Quaternion::Dot(actual.rotation, expected.rotation)), 0.99999f);
}

// The turn about the world axis, in degrees.
float TurnAbout(const Quaternion& q, const Vector3& axis) {
  // Scales the turn by how far its axis lines up with the given unit axis: 30 degrees about up
  // gives 30 for up, -30 for down and 0 for right. For a turn about a slanted axis it is just that
  // axis's share.
  float degrees = 0;
  Vector3 turnedAbout;
  q.ToAngleAxis(degrees, turnedAbout);
  return degrees * Vector3::Dot(turnedAbout, axis);
}

TEST_F(PlaceholderSceneTest, TheEditorLooksThroughTheMainCamera) {
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(editor->ActiveWindow(), nullptr);
  EXPECT_EQ(editor->ActiveWindow()->Camera(), camera);
}

// ---- Selection ----

// A click that finds nothing changes nothing; a box over empty space is what clears the selection.
TEST_F(PlaceholderSceneTest, AClickSelectsTheCubeAndABoxOverEmptySpaceDeselectsIt) {
  SelectCube();
  // The position handle is created inactive, so it is looked up after the selection has brought it
  // up.
  auto* handle = VornEngine::FindFirst<Arbelt::QvHandles::PositionHandle>();
  ASSERT_NE(handle, nullptr);
  EXPECT_TRUE(handle->SceneObject()->ActiveInHierarchy());
  Click(Background());
  EXPECT_EQ(Selected(), cube);
  // Background() lies 300 pixels left of and 200 below the scene's centre, so this box spans -300
  // to -180 across and -200 to -120 up, short of the cube.
  Drag(Background(), Background() + Vector2{120, 80});
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_EQ(editor->Selection()->Length(), 0);
  EXPECT_FALSE(handle->SceneObject()->ActiveInHierarchy());
}

TEST_F(PlaceholderSceneTest, ABoxDraggedOverTheCubeFromTheBackgroundSelectsIt) {
  const Vector2 centre = OnScreen(Vector3::zero);
  // The box is 400 by 300 pixels around the cube's centre, and the press lands outside the cube.
  Drag(centre + Vector2{-200, -150}, centre + Vector2{200, 150});
  EXPECT_EQ(Selected(), cube);
  // The drag must be taken as a box, not as a move of the cube.
  EXPECT_EQ(Vector3::zero, cube->Transform()->Position());
}

TEST_F(PlaceholderSceneTest, SelectionChangesAreUndoneAndRedoneOneAtATime) {
  SelectCube();
  Drag(Background(), Background() + Vector2{120, 80});
  ASSERT_EQ(Selected(), nullptr);
  // Two steps are recorded by now: nothing to cube, then cube to nothing. Had they merged into
  // one, the first Undo would already leave nothing selected.
  Undo();
  EXPECT_EQ(Selected(), cube);
  Undo();
  EXPECT_EQ(Selected(), nullptr);
  Redo();
  EXPECT_EQ(Selected(), cube);
  Redo();
  EXPECT_EQ(Selected(), nullptr);
}

TEST_F(PlaceholderSceneTest, CtrlASelectsEveryEditableObject) {
  ASSERT_EQ(Selected(), nullptr);
  Input().MoveMouse(Background());
  Tick();
  Chord(KeyCode::LeftControl, KeyCode::A);
  // The main camera has no ExposeToEditor, so it is not counted.
  EXPECT_EQ(editor->Selection()->Length(), 2) << "the cube and the light";
  EXPECT_TRUE(editor->Selection()->IsSelected(cube));
  // Select all is a selection change like any other: one undo step.
  Undo();
  EXPECT_EQ(Selected(), nullptr);
}

// ---- Icons ----

// Lights and cameras have no geometry: each editable one shows its icon where it stands; a click on the light's icon
// selects the light.
TEST_F(PlaceholderSceneTest, LightsAndCamerasShowTheirIconsAndAClickOnTheLightsIconSelectsIt) {
  auto* light = VornEngine::FindFirst<VornEngine::Light>();
  ASSERT_NE(light, nullptr);
  VornEngine::SceneObject* shot = VornEngine::SceneObject::Create("Shot Camera");
  shot->Transform()->SetPosition({1.5f, 1.2f, 2});
  // A disabled camera renders nothing, so it cannot draw over the main view, yet its icon is still
  // expected.
  shot->AddComponent<VornEngine::Camera>()->SetEnabled(false);
  shot->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  Tick();
  Tick();
  // Counts instances in the last recorded frame whose material has the given name and whose matrix
  // places them at the point. One icon may be drawn more than once, so callers check for more than
  // zero rather than for an exact number. Draws without a material are skipped.
  const auto iconsAt = [this](const char* material, const Vector3& at) {
    int icons = 0;
    for (const VornEngine::RecordedDraw* draw : Recording().LastFrame()->AllDraws()) {
      if (!draw->command.material || draw->command.material->Name() != material) continue;
      for (const VornEngine::Matrix4x4& matrix : draw->command.instanceMatrices) icons += matrix.GetPosition() == at;
    }
    return icons;
  };
  EXPECT_GT(iconsAt("ArbeltLightGizmo", light->Transform()->Position()), 0);
  EXPECT_GT(iconsAt("ArbeltCameraGizmo", shot->Transform()->Position()), 0);

  const Vector2 icon = OnScreen(light->Transform()->Position());
  EXPECT_GT((icon - OnScreen(Vector3::zero)).Magnitude(), 150) << "beside the cube, not over it";
  Click(icon);
  EXPECT_EQ(Selected(), light->SceneObject());
}

// ---- Tools and handles ----

TEST_F(PlaceholderSceneTest, TheToolKeysShowTheirHandle) {
  SelectCube();
  // Three of the four handles are inactive while the move tool is current, so the search has to
  // include inactive objects.
  auto* position = VornEngine::FindFirst<Arbelt::QvHandles::PositionHandle>(true);
  auto* rotation = VornEngine::FindFirst<Arbelt::QvHandles::RotationHandle>(true);
  auto* scale = VornEngine::FindFirst<Arbelt::QvHandles::ScaleHandle>(true);
  auto* rect = VornEngine::FindFirst<Arbelt::QvHandles::RectTool>(true);
  ASSERT_TRUE(position && rotation && scale && rect);
  struct Case {
    KeyCode key;
    RuntimeTool tool;
    VornEngine::Component* shown;
  };
  // W comes last because the scene starts on the move tool: by then the tool is View, so the key
  // has a change to make.
  const Case cases[] = {
      {KeyCode::E, RuntimeTool::Rotate, rotation}, {KeyCode::R, RuntimeTool::Scale, scale},
      {KeyCode::T, RuntimeTool::Rect, rect},       {KeyCode::Q, RuntimeTool::View, nullptr},
      {KeyCode::W, RuntimeTool::Move, position},
  };
  const VornEngine::Component* handles[] = {position, rotation, scale, rect};
  Input().MoveMouse(Background());
  Tick();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tool));
    Tap(c.key);
    EXPECT_EQ(CurrentTool(), c.tool);
    // For Q the expected handle is null, which equals none of the four, so each of them must be
    // hidden.
    for (const VornEngine::Component* handle : handles)
      EXPECT_EQ(handle->SceneObject()->ActiveInHierarchy(), handle == c.shown);
    EXPECT_EQ(Selected(), cube);
  }
}

// Each handle dragged as a user would: its key, a grip on the part, a pull in pixels and what the pull must change.
// Every drag is one undo step: Ctrl+Z gives back the pose before it (the selection stays), Ctrl+Y the one after.
TEST_F(PlaceholderSceneTest, EveryHandleDragIsOneUndoStep) {
  // Gives the pixel direction in which a point on a ring starts to move. The cross product is the
  // tangent: for axis up and a point on +x it is -z. The step along it is short, a fifth of a
  // handle unit, because the ring curves away from its tangent.
  const auto tangentOfRing = [this](const Vector3& onRing, const Vector3& axis) {
    const Vector3 along = Vector3::Cross(axis, onRing).Normalized() * (0.2f * HandleUnit());
    return (OnScreen(onRing + along) - OnScreen(onRing)).Normalized();
  };
  struct Case {
    const char* name;
    KeyCode key;
    // Grips and pulls are functions because they are evaluated inside the loop, after the tool
    // key. The rectangle's corners, for one, can be found only once its tool is showing.
    std::function<Vector2()> grip;
    std::function<Vector2(const Vector2& grip)> pull;
    std::function<void(const Pose& before, const Pose& after)> expect;
  };
  // The pixel direction of a world axis as seen from the origin, which is where the cube stands at
  // the start of each case.
  const auto screenDirection = [this](const Vector3& axis) {
    return (OnScreen(axis * HandleUnit()) - OnScreen(Vector3::zero)).Normalized();
  };
  const Vector3 toCamera = camera->Transform()->Position();
  // Picks the quadrant of the ground plane that faces the camera. From the starting view at (2,
  // 1.6, -3.2) the signs are +1 and -1, so the plane grip lies towards +x and -z.
  const float sx = toCamera.x >= 0 ? 1.0f : -1.0f;
  const float sz = toCamera.z >= 0 ? 1.0f : -1.0f;
  const Case cases[] = {
      {"move axis", KeyCode::W, [&] { return OnScreen(Vector3::right * (0.7f * HandleUnit())); },
       [&](const Vector2& g) { return g + screenDirection(Vector3::right) * 80; },
       [](const Pose& before, const Pose& after) {
         EXPECT_GT(after.position.x, before.position.x + 0.1f);
         // The untouched axes are compared with the pose before the drag, so any leak of the pull
         // into them fails the case.
         EXPECT_FLOAT_EQ(after.position.y, before.position.y);
         EXPECT_FLOAT_EQ(after.position.z, before.position.z);
       }},
      {"move plane", KeyCode::W, [&] { return OnScreen(Vector3{sx, 0, sz} * (0.12f * HandleUnit())); },
       [&](const Vector2& g) { return g + Vector2{60, -40}; },
       [](const Pose& before, const Pose& after) {
         EXPECT_NE(after.position.x, before.position.x);
         EXPECT_NE(after.position.z, before.position.z);
         EXPECT_FLOAT_EQ(after.position.y, before.position.y);
       }},
      {"rotate ring", KeyCode::E,
       [&] {
         // The near side of the horizontal ring, which turns about the vertical axis.
         return OnScreen(Vector3{toCamera.x, 0, toCamera.z}.Normalized() * HandleUnit());
       },
       [&](const Vector2& g) {
         return g + tangentOfRing(Vector3{toCamera.x, 0, toCamera.z}.Normalized() * HandleUnit(), Vector3::up) * 60;
       },
       [](const Pose& before, const Pose& after) {
         // The sign depends on which way the pull runs round the ring, so only the size of the
         // turn is checked here; the next two lines rule out any tilt.
         EXPECT_GT(std::fabs(TurnAbout(after.rotation, Vector3::up)), 5);
         EXPECT_NEAR(TurnAbout(after.rotation, Vector3::right), 0, 1e-2f);
         EXPECT_NEAR(TurnAbout(after.rotation, Vector3::forward), 0, 1e-2f);
         EXPECT_EQ(after.position, before.position);
       }},
      {"scale axis", KeyCode::R, [&] { return OnScreen(Vector3::right * (0.6f * HandleUnit())); },
       [&](const Vector2& g) { return g + screenDirection(Vector3::right) * 60; },
       [](const Pose&, const Pose& after) {
         // Compared with 1 rather than with the pose before: the cube starts at scale 1 and the
         // earlier cases have been undone.
         EXPECT_GT(after.scale.x, 1.1f);
         EXPECT_FLOAT_EQ(after.scale.y, 1);
         EXPECT_FLOAT_EQ(after.scale.z, 1);
       }},
      {"scale centre", KeyCode::R, [&] { return OnScreen(Vector3::zero); },
       [&](const Vector2& g) { return g + Vector2{50, 50}; },
       [](const Pose&, const Pose& after) {
         // Growing or shrinking are both accepted; what matters is that the three axes stay equal.
         EXPECT_NE(after.scale.x, 1);
         EXPECT_FLOAT_EQ(after.scale.y, after.scale.x);
         EXPECT_FLOAT_EQ(after.scale.z, after.scale.x);
       }},
      {"rectangle corner", KeyCode::T,
       [&] {
         // Vertex 0 is a corner and vertex 4 the middle of the rectangle. The grip is moved two
         // pixels outwards from the corner: with the corner at (100, 100) and the middle at (70,
         // 60) the direction is (0.6, 0.8) and the grip (101.2, 101.6).
         auto* tool = VornEngine::FindFirst<Arbelt::QvHandles::RectTool>();
         const Vector3 corner = tool->PointsTransform()->TransformPoint(tool->GetVertices()[0]);
         const Vector2 centre = OnScreen(tool->PointsTransform()->TransformPoint(tool->GetVertices()[4]));
         const Vector2 c = OnScreen(corner);
         return c + (c - centre).Normalized() * 2;
       },
       [&](const Vector2& g) { return g + (g - OnScreen(Vector3::zero)).Normalized() * 60; },
       [](const Pose& before, const Pose& after) {
         // The rectangle lies across the view, in XY: pulled outwards, it grows in both.
         EXPECT_GT(after.scale.x, 1.05f);
         EXPECT_GT(after.scale.y, 1.05f);
         EXPECT_FLOAT_EQ(after.scale.z, 1);
         // Pulling one corner outwards also shifts the middle of the rectangle, so the position
         // has to change along with the scale.
         EXPECT_NE(after.position, before.position);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SelectCube();
    Tap(c.key);
    const Pose before = PoseOf(*cube->Transform());
    const Vector2 grip = c.grip();
    Drag(grip, c.pull(grip));
    const Pose after = PoseOf(*cube->Transform());
    c.expect(before, after);
    EXPECT_EQ(Selected(), cube);
    // A drag recorded as several steps would stop here at a pose in between, and one that recorded
    // nothing would take back some earlier step instead.
    Undo();
    ExpectSamePose(PoseOf(*cube->Transform()), before);
    EXPECT_EQ(Selected(), cube);
    Redo();
    ExpectSamePose(PoseOf(*cube->Transform()), after);
    // Puts the cube back at its starting pose, and W brings back the move tool, so the next case
    // begins from the same state.
    Undo();
    Tap(KeyCode::W);
  }
}

// ---- Snapping ----

TEST_F(PlaceholderSceneTest, UnitSnappingMovesInWholeGridSteps) {
  SelectCube();
  auto* handle = VornEngine::FindFirst<Arbelt::QvHandles::PositionHandle>();
  editor->Tools()->SetUnitSnapping(true);
  const Vector2 grip = OnScreen(Vector3::right * (0.7f * HandleUnit()));
  const Vector2 along = (grip - OnScreen(Vector3::zero)).Normalized();
  Drag(grip, grip + along * 200);
  const float x = cube->Transform()->Position().x;
  const float grid = handle->SizeOfGrid();
  // Rules out a cube that never moved, which would pass the whole-step check below.
  EXPECT_GT(x, 0.5f * grid);
  // The remainder is the signed distance to the nearest multiple, so rounding on either side
  // passes: with a step of 1, 1.99999 gives -0.00001, where fmod would give 0.99999.
  EXPECT_NEAR(std::remainder(x, grid), 0, 1e-4f) << x;
}

// Shift+G and the move handle's grid steps use one size: the scene window's grid.
TEST_F(PlaceholderSceneTest, ShiftGSnapsTheSelectionToTheGridTheMoveHandleStepsBy) {
  SelectCube();
  const Vector2 grip = OnScreen(Vector3::right * (0.7f * HandleUnit()));
  // Unit snapping is off here, so the drag is free to end between grid steps.
  Drag(grip, grip + Vector2{37, -23});
  const Vector3 dragged = cube->Transform()->Position();
  const float grid = VornEngine::FindFirst<Arbelt::QvHandles::PositionHandle>()->SizeOfGrid();
  // The cube must be clearly off the grid first, or the snap would have nothing to show.
  ASSERT_GT(std::fabs(std::remainder(dragged.x, grid)), 0.01f) << dragged.x;
  EXPECT_EQ(VornEngine::FindFirst<Arbelt::QvHandles::RuntimeSceneComponent>()->SizeOfGrid(), grid);
  Chord(KeyCode::LeftShift, KeyCode::G);
  const Vector3 snapped = cube->Transform()->Position();
  EXPECT_NEAR(std::remainder(snapped.x, grid), 0, 1e-4f) << snapped.x;
  EXPECT_NEAR(std::remainder(snapped.y, grid), 0, 1e-4f) << snapped.y;
  EXPECT_NEAR(std::remainder(snapped.z, grid), 0, 1e-4f) << snapped.z;
  EXPECT_NE(snapped, dragged);
  // One undo takes back the snap alone; the drag before it stays.
  Undo();
  ExpectNear(cube->Transform()->Position(), dragged);
}

// ---- Grid ----

// The scene window's grid, drawn as lines with both its materials: the major lines' scale is a whole number of
// cells coarser than the minor ones'.
TEST_F(PlaceholderSceneTest, TheGroundGridIsTheSceneWindowsAndIsDrawn) {
  auto* scene = VornEngine::FindFirst<Arbelt::QvHandles::RuntimeSceneComponent>();
  Arbelt::QvCommon::SceneGrid* grid = scene->Grid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->Transform()->Parent(), scene->Transform());
  ASSERT_GT(grid->Transform()->ChildCount(), 0);
  // The lines' mesh sits on the grid's first child, and its address is what picks the grid's draws
  // out of the frame.
  const VornEngine::Mesh* lines =
      grid->Transform()->GetChild(0)->SceneObject()->GetComponent<VornEngine::MeshFilter>()->SharedMesh();
  ASSERT_NE(lines, nullptr);

  Tick();
  const VornEngine::RecordedFrame* frame = Recording().LastFrame();
  ASSERT_NE(frame, nullptr);
  std::vector<const VornEngine::Material*> drawnWith;
  for (const VornEngine::RecordedDraw* draw : frame->AllDraws()) {
    if (draw->command.mesh != lines) continue;
    EXPECT_EQ(draw->command.topology, VornEngine::MeshTopology::Lines);
    drawnWith.push_back(draw->command.material.Get());
  }
  // The comparison covers order and number: one draw with the major material, then one with the
  // minor. A second camera drawing the grid would fail it.
  EXPECT_EQ(drawnWith, (std::vector<const VornEngine::Material*>{grid->big.Get(), grid->small.Get()}));
  const float minor = grid->small->GetFloat("_GridScale");
  const float major = grid->big->GetFloat("_GridScale");
  // The shader scale is cells per world unit, so a grid size of 0.5 gives 2. If the major step
  // were 10, the major scale would then be 0.2.
  EXPECT_FLOAT_EQ(minor, 1 / grid->SizeOfGrid());
  EXPECT_FLOAT_EQ(minor / major, static_cast<float>(Arbelt::QvCommon::SceneGrid::MajorStep(grid->SizeOfGrid())));
}

// Seen edge on from the grid's own height the lines fade out; away from it they come back.
TEST_F(PlaceholderSceneTest, TheGridFadesWhileTheCameraIsAtItsHeight) {
  auto* scene = VornEngine::FindFirst<Arbelt::QvHandles::RuntimeSceneComponent>();
  Arbelt::QvCommon::SceneGrid* grid = scene->Grid();
  ASSERT_NE(grid, nullptr);
  // Read before the camera moves, as the value the lines must return to.
  const float shown = grid->small->GetColor("_Color").a;
  ASSERT_GT(shown, 0);
  const Vector3 start = camera->Transform()->Position();
  // Camera and pivot both go to 0.05 above the grid, which makes the view level and almost in the
  // grid's plane.
  const float height = grid->Transform()->Position().y + 0.05f;
  scene->SetCameraPositionAndPivot({start.x, height, start.z}, {0, height, 0});
  // A tenth of a second must be enough to fade out completely; the way back is given a full
  // second.
  Tick(3, 1.0f / 30);
  EXPECT_EQ(grid->small->GetColor("_Color").a, 0);
  EXPECT_EQ(grid->big->GetColor("_Color").a, 0);
  scene->SetCameraPositionAndPivot(start, Vector3::zero);
  Tick(30, 1.0f / 30);
  EXPECT_FLOAT_EQ(grid->small->GetColor("_Color").a, shown);
}

// ---- Navigation ----

// Also after a click: the press leaves the window when it is released, the resting mouse is over it again.
TEST_F(PlaceholderSceneTest, TheWheelZoomsTowardsTheCube) {
  SelectCube();
  // The cube stands at the origin, so the length of the camera's position is its distance from the
  // cube.
  const float before = camera->Transform()->Position().Magnitude();
  Input().Scroll({0, 1});
  Tick(3, 1.0f / 30);
  EXPECT_LT(camera->Transform()->Position().Magnitude(), before);
}

TEST_F(PlaceholderSceneTest, AltLeftDragOrbitsAboutTheCube) {
  const float distance = camera->Transform()->Position().Magnitude();
  const Vector3 forward = CameraForward();
  Input().PressKey(KeyCode::LeftAlt);
  Drag(Background(), Background() + Vector2{120, 40});
  Input().ReleaseKey(KeyCode::LeftAlt);
  Tick();
  // A dot product below 0.99 means the view has turned by more than about 8 degrees, while the
  // distance to the pivot has to stay the same.
  EXPECT_LT(Vector3::Dot(CameraForward(), forward), 0.99f);
  EXPECT_NEAR(camera->Transform()->Position().Magnitude(), distance, 1e-2f);
  // Still looking at the pivot.
  EXPECT_GT(Vector3::Dot(CameraForward(), -camera->Transform()->Position().Normalized()), 0.999f);
}

TEST_F(PlaceholderSceneTest, MiddleDragPansWithoutTurning) {
  const Vector3 position = camera->Transform()->Position();
  const Vector3 forward = CameraForward();
  Drag(Background(), Background() + Vector2{100, 0}, kMiddle);
  const Vector3 moved = camera->Transform()->Position() - position;
  EXPECT_GT(moved.Magnitude(), 0.1f);
  // A pan slides the camera in its own view plane, so its movement has no part along the old view
  // direction.
  EXPECT_NEAR(Vector3::Dot(moved, forward), 0, 1e-3f);
  EXPECT_GT(Vector3::Dot(CameraForward(), forward), 0.99999f);
}

TEST_F(PlaceholderSceneTest, RightDragWithTheMovementKeysFlies) {
  struct Case {
    KeyCode key;
    Vector3 local;  // the direction in the camera's frame
  };
  const Case cases[] = {{KeyCode::W, Vector3::forward},
                        {KeyCode::S, Vector3::back},
                        {KeyCode::A, Vector3::left},
                        {KeyCode::D, Vector3::right}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    const Vector3 start = camera->Transform()->Position();
    // Turns the local direction into a world one with the camera's present rotation. Start and
    // direction are read afresh for each key because the earlier flights have moved the camera.
    const Vector3 direction = camera->Transform()->Rotation() * c.local;
    Input().MoveMouse(Background());
    Tick();
    Input().PressMouseButton(kRight);
    // The right button is down for a frame before the key is pressed, so the key arrives while the
    // camera is already in flight mode.
    Tick();
    Input().PressKey(c.key);
    Tick(15, 1.0f / 30);
    Input().ReleaseKey(c.key);
    Input().ReleaseMouseButton(kRight);
    // The movement is measured half a second after release, so any glide after letting go counts
    // too and must keep to the same direction.
    Tick(15, 1.0f / 30);
    const Vector3 moved = camera->Transform()->Position() - start;
    EXPECT_GT(Vector3::Dot(moved, direction), 0.1f);
    EXPECT_GT(Vector3::Dot(moved.Normalized(), direction), 0.99f);
    // While flying, W is a movement key, not the move tool's.
    EXPECT_EQ(CurrentTool(), RuntimeTool::Move);
  }
}

TEST_F(PlaceholderSceneTest, FFramesTheSelection) {
  SelectCube();
  const Vector2 grip = OnScreen(Vector3::right * (0.7f * HandleUnit()));
  Drag(grip, grip + (grip - OnScreen(Vector3::zero)).Normalized() * 150);
  const Vector3 cubeAt = cube->Transform()->Position();
  // The cube has to be well away from the old pivot, or the view would face it without any
  // framing.
  ASSERT_GT(cubeAt.x, 0.5f);
  Input().MoveMouse(Background());
  Tick();
  Tap(KeyCode::F);
  // Gives the framing move a second to finish before the view direction is compared.
  Tick(30, 1.0f / 30);
  const Vector3 toCube = (cubeAt - camera->Transform()->Position()).Normalized();
  EXPECT_GT(Vector3::Dot(CameraForward(), toCube), 0.999f);
  EXPECT_EQ(Selected(), cube);
}

// Orbit, pan and fly-look drags, from the cube with nothing selected and from the background with the cube
// selected: the view moves, the selection does not.
TEST_F(PlaceholderSceneTest, ANavigationDragNeverChangesTheSelection) {
  struct Case {
    const char* name;
    int button;
    bool alt;
  };
  const Case cases[] = {{"orbit", kLeft, true}, {"pan", kMiddle, false}, {"look", kRight, false}};
  for (const Case& c : cases) {
    for (const bool fromCube : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (fromCube ? " from the cube" : " from the background"));
      // Each start is paired with the selection a mistake would change: a drag from the cube taken
      // as a click would select it, and one from the background taken as a box would clear it.
      if (fromCube) {
        editor->Selection()->SetActiveObject(nullptr);
      } else {
        editor->Selection()->SetActiveObject(cube);
      }
      Tick();
      VornEngine::Object* const selected = Selected();
      // Projected anew on each run, since the earlier drags have moved the view.
      const Vector2 from = fromCube ? OnScreen(cube->Transform()->Position()) : Background();
      const Pose view = PoseOf(*camera->Transform());
      if (c.alt) Input().PressKey(KeyCode::LeftAlt);
      Drag(from, from + Vector2{40, 30}, c.button);
      if (c.alt) Input().ReleaseKey(KeyCode::LeftAlt);
      Tick(10, 1.0f / 30);
      // Either part of the view may change: a pan moves the camera without turning it, so asking
      // for both would be wrong.
      EXPECT_FALSE(camera->Transform()->Position() == view.position &&
                   camera->Transform()->Rotation() == view.rotation);
      EXPECT_EQ(Selected(), selected);
      EXPECT_EQ(Vector3::zero, cube->Transform()->Position());
    }
  }
}

// ---- Orientation gizmo ----

class PlaceholderSceneGizmoTest : public PlaceholderSceneTest {
 protected:
  void SetUp() override {
    PlaceholderSceneTest::SetUp();
    gizmo = VornEngine::FindFirst<Arbelt::QvHandles::SceneGizmo>();
    ASSERT_NE(gizmo, nullptr);
  }
  // Where a user finds a part of the gizmo: around the centre of its collider on screen (through the gizmo camera
  // into its picture, then out to the screen), the first point whose hover highlights that part. Parts overlap
  // where the cones meet the centre cube, so the collider's centre alone may show a neighbour.
  Vector2 FindOnGizmo(std::size_t collider, const Vector3& part) {
    // Hover the gizmo first: its colliders are placed and enabled while the pointer is over it.
    Input().MoveMouse(PictureToScreen(Vector2{gizmo->Size.x, gizmo->Size.y} * 0.5f));
    Tick();
    const VornEngine::BoxCollider* box = gizmo->Colliders()[collider].Get();
    // Goes from the collider's local centre to the world, then through the gizmo's own camera to a
    // point in its picture.
    const Vector3 picture = gizmo->GizmoCamera()->WorldToScreenPoint(box->Transform()->TransformPoint(box->Center()));
    const Vector2 centre = PictureToScreen({picture.x, picture.y});
    // Searches outwards in square rings with a spacing of two pixels: the centre, then 8 points,
    // up to 48 on the sixth ring, 12 pixels out. The nearest matching point therefore comes first.
    for (int ring = 0; ring <= 6; ++ring) {
      for (int dx = -ring; dx <= ring; ++dx) {
        for (int dy = -ring; dy <= ring; ++dy) {
          // Skips the points inside the ring, which smaller rings have already tried.
          if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
          const Vector2 at = centre + Vector2{2.0f * static_cast<float>(dx), 2.0f * static_cast<float>(dy)};
          Input().MoveMouse(at);
          // The highlighted axis is read after a frame has passed with the pointer at the new
          // place.
          Tick();
          if (gizmo->SelectedAxis() == part) return at;
        }
      }
    }
    // The ASSERT macros cannot be used in a function that returns a value, so the failure is
    // recorded and the test carries on with the centre.
    ADD_FAILURE() << "no point of the gizmo highlights collider " << collider;
    return centre;
  }
  // Undoes the gizmo's screen-to-picture mapping, taken to be a plain shift. If the screen's
  // origin maps to (-500, -400), picture point (50, 50) is screen point (550, 450).
  Vector2 PictureToScreen(const Vector2& picture) const {
    const Vector3 origin = gizmo->ScreenPointToViewPoint(Vector3::zero);
    return picture - Vector2{origin.x, origin.y};
  }

  Arbelt::QvHandles::SceneGizmo* gizmo = nullptr;
};

TEST_F(PlaceholderSceneGizmoTest, AConeTurnsTheViewAlongItsAxisWithinAboutFourTenthsOfASecond) {
  SelectCube();
  struct Case {
    std::size_t collider;
    Vector3 axis;
  };
  // Cones on the camera's side: up, right, then back.
  const Case cases[] = {{1, Vector3::up}, {3, Vector3::right}, {6, Vector3::back}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.collider);
    const float distance = camera->Transform()->Position().Magnitude();
    Click(FindOnGizmo(c.collider, c.axis));
    Tick(11, 1.0f / 30);  // 0.4 s from the release, with the click's own frames
    // The camera ends up on the cone's side looking back: the up cone gives a view straight down.
    ExpectNear(CameraForward(), -c.axis, 1e-3f);
    EXPECT_NEAR(camera->Transform()->Position().Magnitude(), distance, 1e-2f);
    // The click belongs to the gizmo and must not reach the picking behind it.
    EXPECT_EQ(Selected(), cube);
    Input().MoveMouse(Background());
    Tick(10, 1.0f / 30);
  }
}

TEST_F(PlaceholderSceneGizmoTest, TheCentreTogglesOrthographic) {
  ASSERT_FALSE(camera->Orthographic());
  // The gizmo reports its centre cube, collider 0, as the axis (1, 1, 1). The spot is searched for
  // again before the second click instead of being reused.
  Click(FindOnGizmo(0, Vector3::one));
  EXPECT_TRUE(camera->Orthographic());
  EXPECT_EQ(Selected(), nullptr);
  Click(FindOnGizmo(0, Vector3::one));
  EXPECT_FALSE(camera->Orthographic());
}

// On a touch screen the window is driven by fingers and the mode bar instead of the mouse driver.
class PlaceholderSceneTouchTest : public PlaceholderSceneTest {
 protected:
  // Runs before the scene is loaded. The scene checks for touch support once, while its window is
  // being built, so setting it later would leave the mouse driver in place.
  void PrepareDevice() override { Input().SetTouchSupported(true); }
};

TEST_F(PlaceholderSceneTouchTest, FingersDriveTheWindowAndATapSelectsTheCube) {
  auto* scene = VornEngine::FindFirst<Arbelt::QvHandles::RuntimeSceneComponent>();
  ASSERT_NE(scene->SceneObject()->GetComponent<Arbelt::QvHandles::MobileSceneInput>(), nullptr);
  // The two drivers exclude each other: the scene component adds the mouse one only when it finds
  // no driver of its own.
  EXPECT_EQ(scene->SceneObject()->GetComponent<Arbelt::QvHandles::RuntimeSceneInput>(), nullptr);
  // A finger put down and lifted a frame later without moving counts as a tap.
  Input().BeginTouch(1, OnScreen(Vector3::zero));
  Tick();
  Input().EndTouch(1);
  Tick(2, 1.0f / 30);
  EXPECT_EQ(editor->Selection()->ActiveObject(), cube);
}

}  // namespace
}  // namespace Tavrin

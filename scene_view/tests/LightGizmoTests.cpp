// Light gizmos: one child of the light's type, replaced when the type changes; spot and point values and drags, each
// drag one undo step; the directional symbol.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <variant>
#include <vector>

#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/Light.h"
#include "scene_view/DirectionalLightGizmo.h"
#include "scene_view/GizmoUtility.h"
#include "scene_view/LightGizmo.h"
#include "scene_view/PointLightGizmo.h"
#include "scene_view/SpotlightGizmo.h"
#include "scene_view/base/IQvECamera.h"
#include "scene_view/tests/GizmoTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using VornEngine::Color;
using VornEngine::Light;
using VornEngine::LightType;
using VornEngine::LogType;
using VornEngine::Quaternion;
using VornEngine::Vector3;

// The fixture builds lights at the origin, hangs gizmos on them and drives those gizmos with
// scripted pointer drags. World points given to Drag only land where the test means them to if
// LookAt has first put the camera in front of the handle and a Tick has followed.
class LightGizmoTest : public GizmoTest {
 protected:
  // The orthographic camera straight in front of the point: a drag plane through it faces the camera exactly, so
  // pointer movement maps one to one onto world x and y.
  void LookAt(const Vector3& point) const { camera->Transform()->SetPosition({point.x, point.y, -10}); }

  // Each call makes its own scene object, so lights never share gizmos. The directional test
  // relies on the defaults: it compares against range 10 and angle 30 at its end.
  static Light* MakeLight(LightType type, float range = 10, float spotAngle = 30) {
    Light* light = SceneObject::Create("Light")->AddComponent<Light>();
    light->SetType(type);
    light->SetRange(range);
    light->SetSpotAngle(spotAngle);
    return light;
  }

  // The window is set before the Tick, and that Tick is where the child gizmo gets made, so
  // callers can read Gizmo() as soon as this returns.
  LightGizmo* AddLightGizmo(Light* light) {
    auto* gizmo = light->SceneObject()->AddComponent<LightGizmo>();
    gizmo->SetWindow(sceneWindow);
    Tick();
    return gizmo;
  }

  // The LightGizmo itself is not counted: with a child present the tests expect 1, and with an
  // area light 0 although the LightGizmo is still there.
  static std::size_t GizmoCount(const Light* light) {
    return light->SceneObject()->GetComponents<BaseGizmo>().size();
  }

  // Exact comparison works because the gizmos hold these same literals; no arithmetic touches them
  // on the way.
  static void ExpectLightColors(const BaseGizmo& gizmo) {
    EXPECT_EQ(gizmo.LineColor, (Color{1, 1, 0.5f, 0.5f}));
    EXPECT_EQ(gizmo.HandlesColor, (Color{1, 1, 0.35f, 0.95f}));
    EXPECT_EQ(gizmo.SelectionColor, (Color{1, 1, 0, 1}));
  }

  IRuntimeUndo& Undo() const { return *editor->Undo(); }
};

// The light starts as a point light and the table visits spot, directional and then point, so
// every step is a real change of type and the last one returns to a type used before.
TEST_F(LightGizmoTest, KeepsOneChildOfTheLightsTypeReplacedWithinAFrame) {
  Light* light = MakeLight(LightType::Point);
  LightGizmo* gizmo = AddLightGizmo(light);

  struct Case {
    LightType type;
    // A dynamic_cast of a null pointer gives null, so a missing child fails this check just as a
    // child of the wrong type does.
    std::function<bool(BaseGizmo*)> isExpected;
  };
  const Case cases[] = {
      {LightType::Spot, [](BaseGizmo* g) { return dynamic_cast<SpotlightGizmo*>(g) != nullptr; }},
      {LightType::Directional, [](BaseGizmo* g) { return dynamic_cast<DirectionalLightGizmo*>(g) != nullptr; }},
      {LightType::Point, [](BaseGizmo* g) { return dynamic_cast<PointLightGizmo*>(g) != nullptr; }},
  };
  ASSERT_NE(dynamic_cast<PointLightGizmo*>(gizmo->Gizmo()), nullptr);
  for (const Case& c : cases) {
    light->SetType(c.type);
    // A single Tick has to both make the new child and remove the old one; a removal that came one
    // frame later would show as a count of 2.
    Tick();
    SCOPED_TRACE(static_cast<int>(c.type));
    ASSERT_TRUE(c.isExpected(gizmo->Gizmo()));
    EXPECT_EQ(GizmoCount(light), 1u) << "the previous child is gone in the same frame";
    EXPECT_EQ(gizmo->Gizmo()->Window(), sceneWindow);
    ExpectLightColors(*gizmo->Gizmo());
  }

  // An area light has no gizmo of its own, so the old child must go with nothing put in its place.
  light->SetType(LightType::Area);
  Tick();
  EXPECT_EQ(gizmo->Gizmo(), nullptr);
  EXPECT_EQ(GizmoCount(light), 0u);

  // The replacement takes the pointer through an input of its own.
  light->SetType(LightType::Spot);
  // A quarter turn about up points the light along +X. With range 10 the centre of the cone's base
  // lies at (10, 0, 0), and pulling it to x = 11 must give range 11.
  light->Transform()->SetRotation(Quaternion::AngleAxis(90, Vector3::up));
  LookAt({10, 0, 0});
  Tick(2, 1.0f / 30.0f);
  Drag({10, 0, 0}, {{11, 0, 0}});
  EXPECT_NEAR(light->Range(), 11, 1e-3f);

  // The Ref turns false once its object is destroyed, where a raw pointer would dangle. Asserting
  // it true first makes the later false mean destroyed and not never set.
  VornEngine::Ref<BaseGizmo> child(gizmo->Gizmo());
  ASSERT_TRUE(child);
  VornEngine::Object::Destroy(gizmo);
  Tick();
  EXPECT_FALSE(child) << "the child goes with the light gizmo";
}

TEST_F(LightGizmoTest, GoesAwayWithoutALight) {
  Light* light = MakeLight(LightType::Spot);
  VornEngine::Ref<LightGizmo> gizmo(AddLightGizmo(light));
  VornEngine::Ref<BaseGizmo> child(gizmo->Gizmo());
  // Only the Light component is destroyed and its scene object stays, so both gizmos have to
  // notice the loss and remove themselves.
  VornEngine::Object::Destroy(light);
  Tick(2, 1.0f / 30.0f);
  EXPECT_FALSE(gizmo);
  EXPECT_FALSE(child);

  // Never had one.
  SceneObject* empty = SceneObject::Create("No light");
  VornEngine::Ref<LightGizmo> orphan(empty->AddComponent<LightGizmo>());
  Tick();
  EXPECT_FALSE(orphan);
  EXPECT_TRUE(empty->GetComponents<BaseGizmo>().empty());
}

// The radius is range x tan(angle / 2). For range 10 and 60 degrees that is 10 x tan 30 = 5.7735.
// Setting radius 10 at range 10 gives 2 x atan(1) = 90 degrees, and at height 4 the same angle
// gives radius 4.
TEST_F(LightGizmoTest, SpotRadiusAndAngleConvertBothWays) {
  Light* light = MakeLight(LightType::Spot, 10, 60);
  auto* spot = AddGizmo<SpotlightGizmo>(light->SceneObject());
  EXPECT_NEAR(spot->Radius(), 5.7735f, 1e-4f);
  EXPECT_EQ(spot->Height(), 10);

  spot->SetRadius(10);
  EXPECT_NEAR(light->SpotAngle(), 90, 1e-4f);
  spot->SetHeight(4);
  EXPECT_EQ(light->Range(), 4);
  EXPECT_NEAR(spot->Radius(), 4, 1e-5f) << "a wider cone keeps its angle when the range changes";
}

TEST_F(LightGizmoTest, SpotRimDragSetsTheAngleAsOneUndoStep) {
  // Turned so that the cone runs along +X and its first rim handle points straight up.
  Light* light = MakeLight(LightType::Spot, 2, 60);
  // The right-hand factor acts first: a 45 degree roll about the light's own axis, which moves the
  // rim handles but not the cone, then the quarter turn onto +X.
  light->Transform()->SetRotation(Quaternion::AngleAxis(90, Vector3::up) * Quaternion::AngleAxis(45, Vector3::forward));
  auto* spot = AddGizmo<SpotlightGizmo>(light->SceneObject());
  const float radius = spot->Radius();
  const Vector3 rimHandle{2, radius, 0};
  LookAt(rimHandle);
  Tick();

  // The rim handle starts at y = 2 x tan 30 = 1.155 and ends at y = 2. A radius of 2 at range 2 is
  // a 90 degree cone.
  Drag(rimHandle, {{2, 2, 0}});
  EXPECT_NEAR(spot->Radius(), 2, 1e-3f);
  // The wider tolerance follows from the one above: a radius error of 0.001 here shifts the angle
  // by about 0.03 degrees.
  EXPECT_NEAR(light->SpotAngle(), 90, 0.05f);
  EXPECT_EQ(light->Range(), 2);
  EXPECT_FALSE(spot->IsDragging());
  EXPECT_EQ(editor->Tools()->ActiveTool(), nullptr);

  ASSERT_TRUE(Undo().CanUndo());
  Undo().Undo();
  // Compared exactly, since undo puts back the stored angle and does not compute it again from the
  // radius.
  EXPECT_EQ(light->SpotAngle(), 60);
  EXPECT_EQ(light->Range(), 2);
  EXPECT_FALSE(Undo().CanUndo()) << "the drag was one step";
}

TEST_F(LightGizmoTest, SpotBaseDragChangesTheRange) {
  // Along +X: the base centre handle's normal lies across the view.
  Light* light = MakeLight(LightType::Spot, 2, 60);
  light->Transform()->SetRotation(Quaternion::AngleAxis(90, Vector3::up));
  auto* spot = AddGizmo<SpotlightGizmo>(light->SceneObject());
  LookAt({2, 0, 0});
  Tick();

  // The base moves 1.5 along the cone's axis, so the range goes from 2 to 3.5 while the angle must
  // stay exactly 60.
  Drag({2, 0, 0}, {{3.5f, 0, 0}});
  EXPECT_NEAR(light->Range(), 3.5f, 1e-3f);
  EXPECT_EQ(light->SpotAngle(), 60);
  Undo().Undo();
  EXPECT_EQ(light->Range(), 2);
  EXPECT_NE(spot, nullptr);
}

TEST_F(LightGizmoTest, PointDragChangesTheRangeNeverBelowZero) {
  Light* light = MakeLight(LightType::Point, 3);
  auto* point = AddGizmo<PointLightGizmo>(light->SceneObject());
  EXPECT_EQ(point->Radius(), 3);
  EXPECT_EQ(point->Center(), Vector3::zero);
  const Vector3 top{0, 3, 0};
  LookAt(top);
  Tick();

  Drag(top, {{0, 4.5f, 0}});
  EXPECT_NEAR(light->Range(), 4.5f, 1e-3f);
  // Undo also brings the handle back to y = 3, which the second drag needs in order to grab it at
  // the same point.
  Undo().Undo();
  EXPECT_EQ(light->Range(), 3);

  // A pull of 4 units down from radius 3 would give -1; the range stops at 0 instead.
  Drag(top, {{0, -1, 0}});
  EXPECT_EQ(light->Range(), 0);
  Undo().Undo();
  EXPECT_EQ(light->Range(), 3);
}

TEST_F(LightGizmoTest, WrongOrMissingLightsAreReported) {
  // A light of another type only warns: the gizmo keeps editing its range.
  Light* spot = MakeLight(LightType::Spot, 5);
  auto* point = AddGizmo<PointLightGizmo>(spot->SceneObject());
  ExpectLog(LogType::Warning, "not a point light");
  EXPECT_EQ(point->Radius(), 5);
  AddGizmo<SpotlightGizmo>(MakeLight(LightType::Point)->SceneObject());
  ExpectLog(LogType::Warning, "not a spot light");

  // Both gizmos are made while the list is built, before the body first runs, so two errors are
  // already logged and each pass accounts for one.
  for (BaseGizmo* gizmo : {static_cast<BaseGizmo*>(AddGizmo<PointLightGizmo>(SceneObject::Create("A"))),
                           static_cast<BaseGizmo*>(AddGizmo<SpotlightGizmo>(SceneObject::Create("B")))}) {
    ExpectLog(LogType::Error, "Set Light");
    ExpectLightColors(*gizmo);
  }
  auto* lonely = AddGizmo<SpotlightGizmo>(SceneObject::Create("C"));
  ExpectLog(LogType::Error, "Set Light");
  // Without a light the setters must do nothing and the getters must return 0, with no null
  // dereference.
  lonely->SetRadius(3);
  lonely->SetHeight(3);
  EXPECT_EQ(lonely->Radius(), 0);
  EXPECT_EQ(lonely->Height(), 0);
}

TEST_F(LightGizmoTest, DirectionalLightDrawsItsSymbolAndEditsNothing) {
  Light* light = MakeLight(LightType::Directional);
  auto* directional = AddGizmo<DirectionalLightGizmo>(light->SceneObject());
  EXPECT_TRUE(directional->RefreshOnCameraChanged());

  // These pointers look into the command buffer's own storage, so they are used up before the next
  // Tick can record it again.
  std::vector<const VornEngine::CommandBuffer::DrawMeshCommand*> draws;
  for (const auto& command : directional->QvECamera()->CommandBuffer()->Commands()) {
    if (const auto* draw = std::get_if<VornEngine::CommandBuffer::DrawMeshCommand>(&command)) draws.push_back(draw);
  }
  // An assertion, not an expectation, because the lines below index both entries.
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0]->mesh.Get(), GizmoUtility::WireCircle());
  EXPECT_EQ(draws[1]->mesh.Get(), GizmoUtility::WireCylinder());
  for (const auto* draw : draws) {
    EXPECT_EQ(draw->material.Get(), GizmoUtility::LinesMaterial());
    ASSERT_TRUE(draw->block.has_value());
    EXPECT_EQ(draw->block->GetColor("_Color"), (Color{1, 1, 0.5f, 0.5f}));
  }

  // A press on a default handle point holds the tool and changes nothing.
  const Vector3 handle{0, 1, 0};
  LookAt(handle);
  Tick();
  Input().MoveMouse(ScreenOf(handle));
  Input().PressMouseButton(0);
  Tick();
  // The gizmo still takes the active tool on a press, which is what keeps other tools off the
  // pointer until the release.
  EXPECT_EQ(editor->Tools()->ActiveTool(), directional);
  Input().ReleaseMouseButton(0);
  Tick(2, 1.0f / 30.0f);
  EXPECT_EQ(editor->Tools()->ActiveTool(), nullptr);
  EXPECT_EQ(light->Range(), 10);
  EXPECT_EQ(light->SpotAngle(), 30);
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests

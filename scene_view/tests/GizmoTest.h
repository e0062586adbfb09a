#pragma once
// The scene window active under the pointer, its orthographic camera at (0, 0, -10) looking along +z, and helpers
// that add a component gizmo as the inspector does and drag its handles with scripted mouse frames.

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/Mesh.h"
#include "scene_view/BaseGizmo.h"
#include "scene_view/base/IQvECamera.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {

class GizmoTest : public SceneViewTest {
 protected:
  using Vector2 = VornEngine::Vector2;
  using Vector3 = VornEngine::Vector3;
  using Buffer = VornEngine::CommandBuffer;

  void SetUp() override {
    SceneViewTest::SetUp();
    camera->Transform()->SetRotation(VornEngine::Quaternion::identity);
    editor->ActivateWindow(sceneWindow);
    sceneWindow->SetIsPointerOver(true);
    tools = editor->Tools();
    undo = editor->Undo();
    Tick();
  }

  // As the component editor does: add, bind to the scene window, reset, then let it start.
  template <class T>
  T* AddGizmo(SceneObject* object) {
    T* gizmo = object->AddComponent<T>();
    gizmo->SetWindow(sceneWindow);
    gizmo->Reset();
    Tick();
    return gizmo;
  }

  Vector2 ScreenOf(const Vector3& world) const {
    const Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }

  // Presses at the grab point, moves through each point in its own frame and releases; the drag ends one frame
  // after the release.
  void Drag(const Vector3& grab, std::initializer_list<Vector3> path) {
    Press(grab);
    for (const Vector3& point : path) MoveTo(point);
    Release();
  }
  void Press(const Vector3& grab) {
    MoveTo(grab);
    Input().PressMouseButton(0);
    Tick();
  }
  void MoveTo(const Vector3& world) {
    Input().MoveMouse(ScreenOf(world));
    Tick();
  }
  void Release() {
    Input().ReleaseMouseButton(0);
    Tick();
    Tick();
  }

  // The draws of one mesh in the gizmo's drawing buffer, in recording order.
  static std::vector<Buffer::DrawMeshCommand> DrawsOf(const BaseGizmo& gizmo, const VornEngine::Mesh* mesh) {
    std::vector<Buffer::DrawMeshCommand> draws;
    for (const Buffer::Command& command : gizmo.QvECamera()->CommandBuffer()->Commands()) {
      const auto* draw = std::get_if<Buffer::DrawMeshCommand>(&command);
      if (draw && draw->mesh.Get() == mesh) draws.push_back(*draw);
    }
    return draws;
  }

  static void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
  }

  RuntimeTools* tools = nullptr;
  IRuntimeUndo* undo = nullptr;
};

}  // namespace Arbelt::QvCommon::Tests

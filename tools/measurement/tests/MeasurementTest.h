/*
 * Builds a small working editor for each test and offers helpers that act in it as a user would.
 * SetUp works in a fixed order: runtime, window and camera, then the doubles the extension will
 * look up, then the ground, and the extension last. Tests then give world points to the pointer
 * helpers, which turn them into mouse positions and let frames run, and read the results from the
 * tools, the labels or the recorded switches.
 */
#pragma once
// The shell's editor runtime with its Scene window active (camera at (0, 0, -10) looking along +z), a 10 x 10
// ground quad at z = 0 with a mesh collider to measure on, recorded selection switches and a settings double, the
// measuring extension with a text on each tool, and pointer steps in world points.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "editor_shell/ISelectionComponentState.h"
#include "editor_shell/QvEDeps.h"
#include "editor_shell/QvStudio.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/MeshCollider.h"
#include "platform/ui/TextLabel3D.h"
#include "testing/EngineTest.h"
#include "testing/SettingsComponentDouble.h"
#include "tools/measurement/MeasureToolText.h"
#include "tools/measurement/MeasurementTools.h"

namespace Arbelt::DaRevadi::Tests {

using VornEngine::SceneObject;
using VornEngine::Vector3;

// The shell's runtime with the base runtime's own windows built around it.
class BuiltStudio : public QvCommon::QvStudio {
 public:
  // Makes BuildUp callable from the fixture, with the studio's own object as the root to build
  // under.
  void Build() { BuildUp(SceneObject()); }
};

// Selection switches that record each call as (switch, on).
struct RecordingSwitches : QvCommon::ISelectionComponentState {
  // There is no real selection component behind the double; only the switch calls matter.
  QvCommon::IRuntimeSelectionComponent* Component() const override { return nullptr; }
  void CanSelect(const void* c, bool v) override { Record("select", c, v); }
  void CanSelectAll(const void* c, bool v) override { Record("selectAll", c, v); }
  void IsBoxSelectionEnabled(const void* c, bool v) override { Record("box", c, v); }
  void IsPositionHandleEnabled(const void* c, bool v) override { Record("position", c, v); }
  void IsRotationHandleEnabled(const void* c, bool v) override { Record("rotation", c, v); }
  void IsScaleHandleEnabled(const void* c, bool v) override { Record("scale", c, v); }
  void IsRectToolEnabled(const void* c, bool v) override { Record("rect", c, v); }
  void EnableAll(const void* c, bool v) override { Record("all", c, v); }
  // Both lists grow together, so the entry at one index in callers belongs to the call at the same
  // index in calls.
  void Record(const char* name, const void* c, bool v) {
    calls.emplace_back(name, v);
    callers.push_back(c);
  }
  std::vector<std::tuple<std::string, bool>> calls;
  std::vector<const void*> callers;
};

class MeasurementTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The subclass has to be known to the engine before AddComponent can create it by type.
    VornEngine::RegisterComponentType<BuiltStudio, QvCommon::QvStudio>({.fullName = "Measurement.Tests.BuiltStudio"});
    SceneObject* runtime = SceneObject::Create("QvE");
    // The object stays inactive while its components are added, so that they wake together and the
    // studio can find its dependencies.
    runtime->SetActive(false);
    auto* studio = runtime->AddComponent<BuiltStudio>();
    runtime->AddComponent<QvCommon::QvEDeps>();
    runtime->SetActive(true);
    studio->Build();
    SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
    editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    window = editor->GetWindow(QvCommon::RuntimeWindowType::Scene);
    ASSERT_NE(window, nullptr);
    camera = window->Camera();
    camera->Transform()->SetPosition({0, 0, -10});
    camera->Transform()->SetRotation(VornEngine::Quaternion::identity);
    // Registered in the window's own container, not the global one, and before the extension
    // exists, so that the extension withdraws selection through the recorder.
    window->IOCContainer().Register<QvCommon::ISelectionComponentState>(&switches);
    QvCommon::IOC::Register<QvCommon::ISettingsComponent>(&settings);
    editor->ActivateWindow(window);
    // Starts from a known tool, so a later change to Custom or back is a real change.
    editor->Tools()->SetCurrent(QvCommon::RuntimeTool::None);

    ground = Quad("Ground", 5);
    // The collider uses the same mesh as the filter, so pointer rays hit exactly the quad's
    // surface.
    ground->AddComponent<VornEngine::MeshCollider>()->SetSharedMesh(
        ground->GetComponent<VornEngine::MeshFilter>()->SharedMesh());

    SceneObject* extensionObject = SceneObject::Create("Measurement");
    tools = extensionObject->AddComponent<MeasurementTools>();
    // One tick lets the extension start up and create its two tools, which no scene has supplied
    // here.
    Tick();
    ASSERT_TRUE(tools->m_distanceTool && tools->m_angleTool);
    distance = tools->m_distanceTool.Get();
    angle = tools->m_angleTool.Get();
    distanceText = Text("DistanceText");
    angleText = Text("AngleText");
    // Tools created by the extension have no text, so each gets a label here; without one there
    // would be no read-out to compare.
    distance->m_output = distanceText;
    angle->m_output = angleText;
  }

  void TearDown() override {
    // The settings double is a member of the fixture and is destroyed with it, so the global
    // container must let go of it first.
    QvCommon::IOC::Unregister<QvCommon::ISettingsComponent>(&settings);
    EngineTest::TearDown();
  }

  // A square quad from -half to half in x and y about the origin of a new object, facing the camera.
  static SceneObject* Quad(const char* name, float half) {
    VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
    mesh->SetVertices({{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}});
    // The corners run bottom left, top left, top right, bottom right, and the two triangles share
    // the diagonal from corner 0 to corner 2. A half of 5 gives a 10 x 10 square.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
    return object;
  }
  static VornEngine::UI::TextLabel3D* Text(const char* name) {
    SceneObject* object = SceneObject::Create(name);
    auto* label = object->AddComponent<VornEngine::UI::TextLabel3D>();
    object->AddComponent<MeasureToolText>();
    return label;
  }

  // ---- Pointer steps, each its own frame ----
  void MoveTo(const Vector3& world) {
    // The ray through this screen point meets the first surface on its way, which is the given
    // point only if nothing stands nearer to the camera. A point on a nearer object therefore has
    // to be given on that object's front.
    const Vector3 screen = camera->WorldToScreenPoint(world);
    Input().MoveMouse({screen.x, screen.y});
    Tick();
  }
  // Moves there, presses in the next frame and releases in the one after.
  void PressAt(const Vector3& world) {
    // The move has a frame to itself, so the pointer has settled on the spot before the button
    // goes down. The separate release frame lets a following PressAt count as a new press.
    MoveTo(world);
    Input().PressMouseButton(0);
    Tick();
    Input().ReleaseMouseButton(0);
    Tick();
  }
  // Press and release fall in different frames, so the key is seen going down and is up again
  // afterwards.
  void TapKey(VornEngine::KeyCode key) {
    Input().PressKey(key);
    Tick();
    Input().ReleaseKey(key);
    Tick();
  }

  static void ExpectNear(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected,
                         const std::string& context = {}) {
    // A size mismatch ends this helper before the loop can read past the shorter list; the calling
    // test itself goes on.
    ASSERT_EQ(actual.size(), expected.size()) << context;
    for (std::size_t i = 0; i < actual.size(); ++i) {
      EXPECT_NEAR(Vector3::Distance(actual[i], expected[i]), 0, 1e-3f)
          << context << " point " << i << " is (" << actual[i].x << ", " << actual[i].y << ", " << actual[i].z << ")";
    }
  }

  // SetUp fills these pointers and the engine owns what they point to, so they are valid only
  // until a test destroys the object or the engine is torn down.
  QvCommon::IQvE* editor = nullptr;
  QvCommon::RuntimeWindow* window = nullptr;
  VornEngine::Camera* camera = nullptr;
  RecordingSwitches switches;
  Tavrin::Testing::SettingsComponentDouble settings;
  SceneObject* ground = nullptr;
  MeasurementTools* tools = nullptr;
  MeasureDistanceTool* distance = nullptr;
  MeasureAngleTool* angle = nullptr;
  VornEngine::UI::TextLabel3D* distanceText = nullptr;
  VornEngine::UI::TextLabel3D* angleText = nullptr;
};

}  // namespace Arbelt::DaRevadi::Tests

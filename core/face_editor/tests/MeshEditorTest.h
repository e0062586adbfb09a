#pragma once
// The shell's editor runtime with its Scene window (camera at (0, 0, -10) looking along +z), the window's scene
// component with its three handles, a square to edit and the face editor bound to that window. The handles are
// driven by script: a drag is begun and dropped through the handle's own protocol while the test sets the pivot's
// pose, so the UV results can be checked exactly.

#include <gtest/gtest.h>

#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "core/QvEBase.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "core/face_editor/EditableMesh.h"
#include "core/face_editor/MeshEditor.h"
#include "editor_shell/ISelectionComponentState.h"
#include "editor_shell/QvEDeps.h"
#include "editor_shell/QvStudio.h"
#include "handles/PositionHandle.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "handles/tests/ScriptedHandle.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/BoxCollider.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/RuntimeSelectionInput.h"
#include "testing/EngineTest.h"

namespace MeshTools::Tests {

using VornEngine::Quaternion;
using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::Vector3;

// The shell's runtime with the base runtime's own windows built around it.
class BuiltStudio : public Arbelt::QvCommon::QvStudio {
 public:
  void Build() { BuildUp(SceneObject()); }
};

using Arbelt::QvHandles::Testing::ScriptedMove;
using Arbelt::QvHandles::Testing::ScriptedRotate;
using Arbelt::QvHandles::Testing::ScriptedScale;

class MeshEditorTest : public Tavrin::Testing::EngineTest {
 protected:
  struct SelectionSwitches : Arbelt::QvCommon::ISelectionComponentState {
    Arbelt::QvCommon::IRuntimeSelectionComponent* Component() const override { return nullptr; }
    void CanSelect(const void*, bool) override {}
    void CanSelectAll(const void*, bool) override {}
    void IsBoxSelectionEnabled(const void*, bool) override {}
    void IsPositionHandleEnabled(const void*, bool) override {}
    void IsRotationHandleEnabled(const void*, bool) override {}
    void IsScaleHandleEnabled(const void*, bool) override {}
    void IsRectToolEnabled(const void*, bool) override {}
    void EnableAll(const void*, bool) override {}
  };

  void SetUp() override {
    EngineTest::SetUp();
    using VornEngine::RegisterComponentType;
    RegisterComponentType<BuiltStudio, Arbelt::QvCommon::QvStudio>({.fullName = "MeshTools.Tests.BuiltStudio"});
    RegisterComponentType<ScriptedMove, Arbelt::QvHandles::PositionHandle>(
        {.fullName = "MeshTools.Tests.ScriptedMove"});
    RegisterComponentType<ScriptedRotate, Arbelt::QvHandles::RotationHandle>(
        {.fullName = "MeshTools.Tests.ScriptedRotate"});
    RegisterComponentType<ScriptedScale, Arbelt::QvHandles::ScaleHandle>({.fullName = "MeshTools.Tests.ScriptedScale"});

    SceneObject* runtime = SceneObject::Create("QvE");
    runtime->SetActive(false);
    auto* studio = runtime->AddComponent<BuiltStudio>();
    runtime->AddComponent<Arbelt::QvCommon::QvEDeps>();
    runtime->SetActive(true);
    studio->Build();
    SceneObject::Create("Tapwell")->AddComponent<Arbelt::QvCommon::Tapwell>();
    editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
    ASSERT_EQ(editor, static_cast<Arbelt::QvCommon::IQvE*>(studio));
    window = editor->GetWindow(Arbelt::QvCommon::RuntimeWindowType::Scene);
    ASSERT_NE(window, nullptr);
    window->Camera()->Transform()->SetPosition({0, 0, -10});
    window->Camera()->Transform()->SetRotation(Quaternion::identity);
    window->IOCContainer().Register<Arbelt::QvCommon::ISelectionComponentState>(&switches);

    SceneObject* sceneObject = SceneObject::Create("Scene");
    sceneObject->SetActive(false);
    move = Child<ScriptedMove>(sceneObject, "Move");
    rotate = Child<ScriptedRotate>(sceneObject, "Rotate");
    scale = Child<ScriptedScale>(sceneObject, "Scale");
    // The scene's own tap selection stays out of the way of the face picks.
    sceneObject->AddComponent<Arbelt::QvCommon::RuntimeSelectionInput>()->SetEnabled(false);
    scene = sceneObject->AddComponent<Arbelt::QvHandles::RuntimeSceneComponent>();
    sceneObject->SetActive(true);
    editor->Tools()->SetCurrent(Arbelt::QvCommon::RuntimeTool::None);

    square = MakeSquare("Square", Vector3::zero);
    meshEditor = SceneObject::Create("MeshEditor")->AddComponent<MeshEditor>();
    pivot = meshEditor->Transform()->Find("MeshEditorPivotPoint");
    ASSERT_NE(pivot, nullptr);
    Tick();
  }

  template <class T>
  static T* Child(SceneObject* parent, const char* name) {
    SceneObject* object = SceneObject::Create(name);
    object->SetActive(false);
    object->Transform()->SetParent(parent->Transform(), false);
    return object->AddComponent<T>();
  }

  // A square from (-1, -1) to (1, 1) about the position, facing the camera: triangle 0 is (0, 1, 2) above the
  // diagonal, triangle 3 is (0, 2, 3) below it. Without UVs of its own it gets UV = (x, y).
  static EditableMesh* MakeSquare(const char* name, const Vector3& position, const std::vector<Vector2>& uvs = {}) {
    VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    if (!uvs.empty()) mesh->SetUv(uvs);
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    SceneObject* object = SceneObject::Create(name);
    object->Transform()->SetPosition(position);
    object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<VornEngine::MeshRenderer>();
    object->AddComponent<VornEngine::BoxCollider>()->SetSize({2, 2, 0.1f});
    return object->AddComponent<EditableMesh>();
  }

  // ---- Taps ----
  void Tap(const Vector3& world, bool shift = false) {
    const Vector3 screen = window->Camera()->WorldToScreenPoint(world);
    if (shift) Input().PressKey(VornEngine::KeyCode::LeftShift);
    Input().MoveMouse({screen.x, screen.y});
    Tick();
    Input().PressMouseButton(0);
    Tick();
    Input().ReleaseMouseButton(0);
    Tick();
    if (shift) Input().ReleaseKey(VornEngine::KeyCode::LeftShift);
  }
  // Below and above the square's diagonal, and beside it.
  static Vector3 Lower() { return {0.5f, -0.5f, 0}; }
  static Vector3 Upper() { return {-0.5f, 0.5f, 0}; }
  static Vector3 Outside() { return {4, 4, 0}; }

  // ---- Drags ----
  // Begins a drag of the handle, lets the test change the pivot, runs a frame, and drops.
  template <class Change>
  void Drag(Arbelt::QvHandles::BaseHandle* handle, Change change) {
    BeginDrag(handle);
    change();
    Tick();
    EndDrag(handle);
  }
  void BeginDrag(Arbelt::QvHandles::BaseHandle* handle) {
    // A drag starts under a pointer over the window.
    window->SetIsPointerOver(true);
    handle->BeginDrag();
    ASSERT_TRUE(handle->IsDragging());
  }
  void EndDrag(Arbelt::QvHandles::BaseHandle* handle) {
    handle->EndDrag();
    // A hidden handle does not run its late step, which would hand the tool back.
    editor->Tools()->SetActiveTool(nullptr);
    Tick();
  }

  // ---- Reading the square ----
  // The UVs of the three corners of the triangle at the index.
  static std::vector<Vector2> CornerUVs(const EditableMesh* mesh, int index) {
    const std::vector<int> triangles = mesh->Mesh()->Triangles();
    const std::vector<Vector2> uvs = mesh->Mesh()->Uv();
    return {uvs[triangles[index]], uvs[triangles[index + 1]], uvs[triangles[index + 2]]};
  }
  static std::vector<int> SelectedIndexes(const EditableMesh* mesh) {
    std::vector<int> indexes;
    for (const auto& face : mesh->SelectedFaces()) indexes.push_back(face->Index);
    return indexes;
  }
  static void ExpectUVs(const std::vector<Vector2>& actual, const std::vector<Vector2>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
      EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << "corner " << i;
      EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << "corner " << i;
    }
  }
  static void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
  }
  Arbelt::QvCommon::IRuntimeUndo* Undo() const { return editor->Undo(); }
  bool PivotSelected() const { return editor->Selection()->ActiveObject() == pivot->SceneObject(); }

  SelectionSwitches switches;
  Arbelt::QvCommon::IQvE* editor = nullptr;
  Arbelt::QvCommon::RuntimeWindow* window = nullptr;
  Arbelt::QvHandles::RuntimeSceneComponent* scene = nullptr;
  ScriptedMove* move = nullptr;
  ScriptedRotate* rotate = nullptr;
  ScriptedScale* scale = nullptr;
  EditableMesh* square = nullptr;
  MeshEditor* meshEditor = nullptr;
  VornEngine::Transform* pivot = nullptr;
};

}  // namespace MeshTools::Tests

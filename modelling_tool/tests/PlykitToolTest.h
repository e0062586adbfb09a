/*
 * SetUp assembles a working editor in dependency order, with component types first, then the
 * studio and its window, the handles and scene component, the toast recorder and the services, and
 * the tool last, so that it finds them all when it starts. Tests then act through the raw pointers
 * kept in the fixture and through helpers that create cubes, select faces, run drags and collect
 * toasts. The global IOC holds addresses of fixture members, so TearDown withdraws them before the
 * engine is taken down.
 */
#pragma once
// The modelling tool's shared fixture: the shell's editor runtime with its Scene window (camera at (0, 0, -10)
// looking along +z), the window's scene component and per-caller selection switches, the toast strip with every
// toast recorded with its frame, and the tool on "PlykitTool" under the editor root. Meshes come from the shape
// generator as editable, collidable objects. A test that needs a window manager overrides UsesWindowManager.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IQvEState.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "core/Toast.h"
#include "editor_shell/QvEDeps.h"
#include "editor_shell/QvStudio.h"
#include "editor_shell/SelectionComponentState.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "handles/PositionHandle.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "handles/tests/ScriptedHandle.h"
#include "mesh/PKShapeGenerator.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/PlykitTool.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Connection.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/MeshCollider.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/RuntimeSelectionInput.h"
#include "testing/EngineTest.h"

namespace Arbelt::DeDudaziv::Tests {

using PlykitIntegration::MeshSelection;
using PlykitIntegration::PKMesh;
using VornEngine::SceneObject;
using VornEngine::Vector3;

// The shell's runtime with the base runtime's own windows built around it.
class ToolStudio : public QvCommon::QvStudio {
 public:
  // Lets the fixture choose the moment of building, after the object has been activated, and
  // builds on the component's own object.
  void Build() { BuildUp(SceneObject()); }
};

using QvCommon::Testing::RecordingWindowManager;
using QvHandles::Testing::ScriptedMove;
using QvHandles::Testing::ScriptedRotate;
using QvHandles::Testing::ScriptedScale;

// The editor exists from the start: editor extensions run their steps at once.
class CreatedEditorState : public QvCommon::IQvEState {
 public:
  bool IsCreated() const override { return true; }
  // Nothing in this class raises the two events; they exist so that subscribers have something to
  // connect to.
  VornEngine::Event<QvCommon::IQvE*>& Created() override { return m_created; }
  VornEngine::Event<QvCommon::IQvE*>& Destroyed() override { return m_destroyed; }

 private:
  VornEngine::Event<QvCommon::IQvE*> m_created;
  VornEngine::Event<QvCommon::IQvE*> m_destroyed;
};

// The frame is the engine's frame count at the moment the toast was taken, so a test can tell when
// a message appeared as well as its text.
struct ShownToast {
  std::string text;
  int frame;
};

class PlykitToolTest : public Tavrin::Testing::EngineTest {
 protected:
  // An ASSERT that fails here ends SetUp early and GoogleTest then skips the test body, but
  // TearDown still runs. Later pointers stay null in that case.
  void SetUp() override {
    EngineTest::SetUp();
    SetScreen(1280, 720, 96);
    // Types are registered under their engine base before any AddComponent call below needs them.
    VornEngine::RegisterComponentType<ToolStudio, QvCommon::QvStudio>({.fullName = "Arbelt.DeDudaziv.Tests.ToolStudio"});
    VornEngine::RegisterComponentType<ScriptedMove, QvHandles::PositionHandle>(
        {.fullName = "Arbelt.DeDudaziv.Tests.ScriptedMove"});
    VornEngine::RegisterComponentType<ScriptedRotate, QvHandles::RotationHandle>(
        {.fullName = "Arbelt.DeDudaziv.Tests.ScriptedRotate"});
    VornEngine::RegisterComponentType<ScriptedScale, QvHandles::ScaleHandle>(
        {.fullName = "Arbelt.DeDudaziv.Tests.ScriptedScale"});

    SceneObject* runtime = SceneObject::Create("QvE");
    // Inactive while components are added, so that the studio and its dependencies are both
    // present when activation starts them.
    runtime->SetActive(false);
    studio = runtime->AddComponent<ToolStudio>();
    runtime->AddComponent<QvCommon::QvEDeps>();
    runtime->SetActive(true);
    studio->Build();
    SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
    editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    // Makes sure that the editor found through the container is the studio just built and not one
    // left by something else.
    ASSERT_EQ(editor, static_cast<QvCommon::IQvE*>(studio));
    window = editor->GetWindow(QvCommon::RuntimeWindowType::Scene);
    ASSERT_NE(window, nullptr);
    window->Camera()->Transform()->SetPosition({0, 0, -10});
    window->Camera()->SceneObject()->SetTag("MainCamera");
    switches = window->SceneObject()->AddComponent<QvCommon::SelectionComponentState>();

    SceneObject* sceneObject = SceneObject::Create("Scene");
    // The same pattern as for the runtime: the handles are already children when the scene
    // component is added and the whole object is activated.
    sceneObject->SetActive(false);
    move = Child<ScriptedMove>(sceneObject, "Move");
    rotate = Child<ScriptedRotate>(sceneObject, "Rotate");
    scale = Child<ScriptedScale>(sceneObject, "Scale");
    // Present but disabled, so that selection changes come from the tests' own calls.
    sceneObject->AddComponent<QvCommon::RuntimeSelectionInput>()->SetEnabled(false);
    scene = sceneObject->AddComponent<QvHandles::RuntimeSceneComponent>();
    sceneObject->SetActive(true);
    editor->Tools()->SetCurrent(QvCommon::RuntimeTool::None);

    toastStrip = SceneObject::Create("Toast")->AddComponent<QvCommon::Toast>();
    // The text arrives as a view, so it is copied into a string before being stored; the view need
    // not outlive the call.
    m_toastTaken = QvCommon::Toast::Taken.Subscribe([this](std::string_view text) {
      toasts.push_back({std::string(text), VornEngine::Time::FrameCount()});
    });

    // Has to precede CreateTool, since the tool may ask on start-up whether the editor exists.
    QvCommon::IOC::Register<QvCommon::IQvEState>(&editorState);
    if (UsesWindowManager()) {
      // The window is listed before the manager is registered, so whoever resolves the manager
      // already finds the Scene window in it.
      windowManager.sceneWindows.push_back(window->Transform());
      QvCommon::IOC::Register<QvCommon::IWindowManager>(&windowManager);
    }
    tool = CreateTool();
    Tick();
  }

  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::IQvEState>(&editorState);
    // Uses the same condition as SetUp, so an override of UsesWindowManager must give the same
    // answer for the whole test.
    if (UsesWindowManager()) QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windowManager);
    EngineTest::TearDown();
  }

  // Called from SetUp, not from the constructor, so a derived fixture's override takes effect.
  virtual bool UsesWindowManager() const { return false; }

  // Creates the child inactive and leaves it so: activating the parent does not change the child's
  // own flag, and the component waits until something switches its object on. SetParent with false
  // keeps the local pose instead of the world pose.
  template <class T>
  static T* Child(SceneObject* parent, const char* name) {
    SceneObject* object = SceneObject::Create(name);
    object->SetActive(false);
    object->Transform()->SetParent(parent->Transform(), false);
    return object->AddComponent<T>();
  }

  // ---- Drags: begun and dropped through the handle's own protocol, the pose left to the test ----
  void BeginDrag(QvHandles::BaseHandle* handle) {
    // The handle's drag is begun with the pointer marked as over the window. The ASSERT below
    // leaves only this helper, so a failure is recorded but the calling test carries on.
    window->SetIsPointerOver(true);
    handle->BeginDrag();
    ASSERT_TRUE(handle->IsDragging());
  }
  void EndDrag(QvHandles::BaseHandle* handle) {
    handle->EndDrag();
    // Clears the active tool by hand after the drop, so that later steps do not see a handle still
    // in use.
    editor->Tools()->SetActiveTool(nullptr);
  }

  // Adds the component to an object already under the editor root, so the tool has its parent when
  // it starts. It can be called repeatedly and returns the new tool without changing the fixture's
  // pointer.
  PlykitTool* CreateTool() {
    SceneObject* object = SceneObject::Create("PlykitTool");
    object->Transform()->SetParent(editor->Root(), false);
    return object->AddComponent<PlykitTool>();
  }

  // ---- Meshes ----
  // An editable, collidable cube at the position (six quads).
  static PKMesh* Cube(const Vector3& position = {}, const char* name = "Cube") {
    SceneObject* object = PlykitIntegration::PKShapeGenerator::CreateShape(PlykitIntegration::PKShapeType::Cube);
    object->SetName(name);
    object->Transform()->SetPosition(position);
    // PKMesh comes before the collider because the collider is given the mesh it holds.
    PKMesh* mesh = object->AddComponent<PKMesh>();
    object->AddComponent<VornEngine::MeshCollider>()->SetSharedMesh(mesh->Mesh());
    object->AddComponent<QvCommon::ExposeToEditor>();
    return mesh;
  }
  static std::shared_ptr<MeshSelection> Faces(const PKMesh& mesh, const std::vector<int>& faces) {
    auto selection = std::make_shared<MeshSelection>();
    selection->SetFaces(mesh, faces);
    return selection;
  }
  // A null selection counts as no faces, so tests can compare with an expected list without
  // checking the pointer first.
  static std::vector<int> SelectedFaces(const std::shared_ptr<MeshSelection>& selection, const PKMesh& mesh) {
    if (!selection) return {};
    return selection->GetFacesDynamic(mesh);
  }
  static int FaceCount(const PKMesh& mesh) { return mesh.PlykitMesh()->Mesh().FaceCount(); }

  // Face mode with the faces of the mesh selected and the pivot active.
  void SelectInFaceMode(const PKMesh& mesh, const std::vector<int>& faces) {
    // The mode goes first so that the face editor is current when the selection is set. The
    // closing ASSERT records a failure but does not stop the calling test.
    tool->SetMode(PlykitToolMode::Face);
    tool->SetSelection(Faces(mesh, faces));
    ASSERT_TRUE(PivotSelected());
  }

  // ---- Reading ----
  bool PivotSelected() const { return editor->Selection()->ActiveObject() == tool->Pivot()->SceneObject(); }
  QvCommon::IRuntimeUndo* Undo() const { return editor->Undo(); }
  std::vector<std::string> ToastTexts() const {
    std::vector<std::string> texts;
    for (const ShownToast& toast : toasts) texts.push_back(toast.text);
    return texts;
  }
  // Copies the texts and then empties the record, so the next call returns only what was shown in
  // between. The result may be empty, and a caller that uses front or back relies on at least one
  // toast.
  std::vector<std::string> TakeToasts() {
    std::vector<std::string> texts = ToastTexts();
    toasts.clear();
    return texts;
  }

  // These pointers do not own what they point to. A test that destroys an object must stop using
  // the matching pointer.
  ToolStudio* studio = nullptr;
  QvCommon::IQvE* editor = nullptr;
  QvCommon::RuntimeWindow* window = nullptr;
  QvCommon::SelectionComponentState* switches = nullptr;
  QvHandles::RuntimeSceneComponent* scene = nullptr;
  ScriptedMove* move = nullptr;
  ScriptedRotate* rotate = nullptr;
  ScriptedScale* scale = nullptr;
  QvCommon::Toast* toastStrip = nullptr;
  CreatedEditorState editorState;
  RecordingWindowManager windowManager;
  PlykitTool* tool = nullptr;
  std::vector<ShownToast> toasts;

 private:
  // Declared last and so destroyed first, before the toasts vector that its callback appends to.
  VornEngine::ScopedConnection m_toastTaken;
};

}  // namespace Arbelt::DeDudaziv::Tests

/*
 * Tests the Scene window in a started editor: which parts it adds and which window they serve,
 * where its drag plane stands, what dragged templates, materials and tool commands do, and how its
 * keys behave. The fixture fixes the camera, the pivots and the pointer, so that expected
 * positions can be worked out by hand. A drag starts with BeginDrag, may go on with Drag, and ends
 * with Leave or Drop. Loads go through the project double, whose load function a test replaces
 * before the drag, and Tick lets the code waiting for a load run on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/Dispatcher.h"
#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/QvEComponent.h"
#include "editor_shell/SceneView.h"
#include "editor_shell/SceneViewImpl.h"
#include "editor_shell/SceneViewInput.h"
#include "editor_shell/ToolCmd.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CameraEvent.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "project_store/AssetItem.h"
#include "testing/ProjectAsyncDouble.h"
#include "scene_view/IBoxSelection.h"
#include "scene_view/IScenePivot.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/SceneGizmo.h"
#include "scene_view/base/IQvEGraphics.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;
using VornEngine::Vector3;
using Objects = QvSL::VornObjects;

class SceneViewTest : public Testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    SceneObject::Create("Dispatcher")->AddComponent<QvCommon::Dispatcher>();
    Start();
    qve = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    SceneObject* cameraObject = SceneObject::Create("Scene Camera");
    cameraObject->Transform()->SetPosition({0, 1, -10});
    camera = cameraObject->AddComponent<VornEngine::Camera>();
    SceneObject* object = SceneObject::Create("Scene");
    object->SetActive(false);
    auto* rect = object->AddComponent<VornEngine::UI::RectTransform>();
    rect->SetParent(dynamic_cast<VornEngine::UI::RectTransform*>(editor->Transform()->Find("UI")), false);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    window = object->AddComponent<SceneView>();
    object->SetActive(true);
    window->SetCamera(camera);
    Tick();
    impl = object->GetComponent<SceneViewImpl>();
    // The window's own scene component navigates the camera: stand it where the placements below are worked out,
    // its pivots at the origin's height straight ahead.
    auto* pivot = window->IOCContainer().Resolve<QvHandles::IScenePivot>();
    pivot->SetCameraPositionAndPivot({0, 1, -10}, {0, 1, 0});
    pivot->SetSecondaryPivot({0, 1, 0});
    // The pointer in the middle of the screen looks straight along +z from (0, 1, -10).
    Input().MoveMouse({960, 540});
    Tick();
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    ShellTest::TearDown();
  }

  // The item says nothing of its type, so the double is told it through itemTypes; this is how a
  // test makes an item stand for a template or a material.
  std::shared_ptr<QvSL::ProjectItem> Item(const Reflection::TypeInfo* type) {
    auto item = std::make_shared<QvSL::AssetItem<std::int64_t>>();
    project.itemTypes[item] = type;
    return item;
  }
  // Must come before Drag, Leave and Drop, which reuse the dragItems and data stored here. The
  // editor's drag service is told first, then the window.
  void BeginDrag(const std::vector<Reflection::Value>& items) {
    dragItems = ::Binding::Sequence::Of(items);
    qve->DragDrop()->RaiseBeginDrag(nullptr, dragItems, data, QvCommon::KnownCursor::DropNotAllowed);
    window->DragEnter(*dragItems, data);
  }
  void Drag() { window->Drag(*dragItems, data); }
  // Tells the window alone. The editor's drag service is not told, so a test that starts another
  // drag afterwards calls Reset on it.
  void Leave() { window->DragLeave(data); }
  void Drop() {
    window->Drop(*dragItems, data);
    qve->DragDrop()->RaiseDrop(data);
  }
  // A template whose load completes only when the test says so.
  SceneObject* PendingTemplateLoad() {
    SceneObject* prefab = SceneObject::CreateTemplate("Crate");
    // pending is read when the window asks for the load, not here, so a test may assign a fresh
    // source between this call and BeginDrag.
    project.load = [this](const QvSL::ProjectItems&) { return pending.GetTask(); };
    return prefab;
  }
  // The position is the box's centre, so the face towards the fixture's camera lies at position.z
  // - size.z / 2.
  static SceneObject* Box(const char* name, Vector3 position, Vector3 size) {
    SceneObject* object = SceneObject::Create(name);
    object->Transform()->SetPosition(position);
    object->AddComponent<VornEngine::BoxCollider>()->SetSize(size);
    return object;
  }
  // Searches the editor's list of exposed objects, so an object without ExposeToEditor is not
  // found, and neither is the template that the copies are made from.
  std::vector<SceneObject*> Named(const std::string& name) const {
    std::vector<SceneObject*> found;
    for (QvCommon::ExposeToEditor* exposed : qve->Object()->Get(false, false))
      if (exposed->SceneObject()->Name() == name) found.push_back(exposed->SceneObject());
    return found;
  }

  struct Project : Tavrin::Testing::ProjectAsyncDouble {} project;
  VornEngine::TaskCompletionSource<Objects> pending;
  QvCommon::IQvE* qve = nullptr;
  VornEngine::Camera* camera = nullptr;
  SceneView* window = nullptr;
  SceneViewImpl* impl = nullptr;
  QvCommon::DragItems dragItems;
  VornEngine::UI::PointerEventData data{nullptr};
};

TEST_F(SceneViewTest, TheWindowAddsItsInputAndDropTargetAndActivatesOnAnyKey) {
  EXPECT_EQ(window->WindowType(), QvCommon::RuntimeWindowType::Scene);
  EXPECT_TRUE(window->ActivateOnAnyKey());
  EXPECT_NE(window->SceneObject()->GetComponent<SceneViewInput>(), nullptr);
  ASSERT_NE(impl, nullptr);
  EXPECT_EQ(impl->Window(), window);
}

TEST_F(SceneViewTest, EveryPartOfASecondSceneWindowServesThatWindow) {
  SceneObject* object = SceneObject::Create("Second Scene");
  object->SetActive(false);
  object->AddComponent<VornEngine::UI::RectTransform>()->SetParent(
      dynamic_cast<VornEngine::UI::RectTransform*>(editor->Transform()->Find("UI")), false);
  auto* second = object->AddComponent<SceneView>();
  second->SetCamera(SceneObject::Create("Second Camera")->AddComponent<VornEngine::Camera>());
  object->SetActive(true);
  Tick();
  // Every component below a window's own scene component, inactive ones included, must name that
  // window, whichever of the two was made first. A part bound to the other view would serve the
  // wrong one.
  for (SceneView* view : {window, second}) {
    auto* component = view->IOCContainer().Resolve<QvHandles::RuntimeSceneComponent>();
    ASSERT_NE(component, nullptr);
    for (auto* part : component->SceneObject()->GetComponentsInChildren<QvCommon::QvEComponent>(true))
      EXPECT_EQ(part->Window(), view) << part->SceneObject()->Name() << " of " << view->SceneObject()->Name();
    EXPECT_NE(view->IOCContainer().Resolve<QvCommon::IBoxSelection>(), nullptr);
  }
  EXPECT_NE(window->IOCContainer().Resolve<QvCommon::IBoxSelection>(),
            second->IOCContainer().Resolve<QvCommon::IBoxSelection>());
}

// The editor's graphics service is what draws the handles and the orientation gizmo into a Scene window's camera:
// without it the window showed the scene alone.
TEST_F(SceneViewTest, TheSceneWindowsCameraDrawsTheOrientationGizmo) {
  Tick(2, 1.0f / 30);
  EXPECT_NE(QvCommon::IOC::Resolve<QvCommon::IQvEGraphics>(), nullptr);
  auto* component = window->IOCContainer().Resolve<QvHandles::RuntimeSceneComponent>();
  ASSERT_NE(component, nullptr);
  auto* gizmo = component->SceneObject()->GetComponentInChildren<QvHandles::SceneGizmo>(true);
  ASSERT_NE(gizmo, nullptr);
  EXPECT_NE(gizmo->OutputCamera(), nullptr);
  // Commands are counted rather than buffers, since a buffer can be attached and still be empty.
  std::size_t commands = 0;
  for (const auto& buffer : camera->GetCommandBuffers(VornEngine::CameraEvent::BeforeImageEffects))
    commands += buffer->Commands().size();
  EXPECT_GT(commands, 0u) << "the gizmo's picture is laid over the view";
}

TEST_F(SceneViewTest, TheDragPlaneStandsUpOnlyWhileTheCameraIsLevelWithinOneDegree) {
  // 0.9 and 1.1 sit either side of the one-degree limit; 0 and 30 check that the choice holds
  // further away from it.
  for (float tilt : {0.0f, 0.9f, 1.1f, 30.0f}) {
    SCOPED_TRACE(tilt);
    camera->Transform()->SetLocalEulerAngles({tilt, 0, 0});
    impl->CreateDragPlane();
    const Vector3 normal = impl->DragPlane().Normal();
    if (tilt < 1) {
      EXPECT_NEAR(std::fabs(normal.z), 1, 1e-4f) << "vertical, facing the camera";
    } else {
      EXPECT_NEAR(normal.y, 1, 1e-4f) << "horizontal";
    }
  }
}

TEST_F(SceneViewTest, ATemplateDraggedInFollowsThePointerAndDraggedOutLeavesNothing) {
  SceneObject* prefab = PendingTemplateLoad();
  BeginDrag({Reflection::Value(Item(Reflection::FindTypeOf<SceneObject>()))});
  EXPECT_TRUE(qve->IsBusy()) << "busy while loading";
  pending.TrySetResult(Objects{prefab});
  Tick(2, 1.0f / 30);
  EXPECT_FALSE(qve->IsBusy());
  SceneObject* copy = impl->PrefabInstance();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_EQ(copy->GetComponent<QvCommon::ExposeToEditor>()->Name(), "Crate");
  EXPECT_NEAR(copy->Transform()->Position().z, 0, 1e-3f) << "on the vertical plane through the pivot";

  // The near face is at -3 - 1 / 2 = -3.5, in front of the pivot's plane at z = 0. The pointer has
  // not moved, so it is the Drag call that makes the copy look for a surface again.
  Box("Wall", {0, 1, -3}, {4, 4, 1});
  Drag();
  EXPECT_NEAR(copy->Transform()->Position().z, -3.5f, 1e-3f) << "on the first surface under the pointer";

  // copy is a raw pointer that dangles once the object is destroyed; the Ref turns false instead,
  // so it can still be checked after the Tick.
  VornEngine::Ref<SceneObject> gone(copy);
  Leave();
  Tick();
  EXPECT_FALSE(gone);
  EXPECT_FALSE(qve->Undo()->CanUndo());
}

TEST_F(SceneViewTest, ADroppedTemplateStaysWithOneUndoAndOneLoadedAfterReleaseIsRecordedAtOnce) {
  for (bool releasedFirst : {false, true}) {
    SCOPED_TRACE(releasedFirst ? "loaded after release" : "dropped after load");
    SceneObject* prefab = PendingTemplateLoad();
    // The first round completes its source, and a completed one cannot be pending again, so each
    // round starts with a new one.
    pending = {};
    BeginDrag({Reflection::Value(Item(Reflection::FindTypeOf<SceneObject>()))});
    // Released while the load is still pending: no copy exists yet, so the window has to remember
    // the drop and finish it when the task completes.
    if (releasedFirst) Drop();
    pending.TrySetResult(Objects{prefab});
    Tick(2, 1.0f / 30);
    if (!releasedFirst) Drop();
    ASSERT_EQ(Named("Crate").size(), 1u);
    EXPECT_EQ(impl->PrefabInstance(), nullptr) << "the copy is the scene's now";
    ASSERT_TRUE(qve->Undo()->CanUndo());
    // One Undo has to remove the copy and empty the stack, which also leaves the scene without a
    // "Crate" for the second round's count.
    qve->Undo()->Undo();
    Tick();
    EXPECT_TRUE(Named("Crate").empty());
    EXPECT_FALSE(qve->Undo()->CanUndo());
  }
}

TEST_F(SceneViewTest, ALoadEndingAfterTheDragLeftOrFailingMakesNoCopyAndFreesTheEditor) {
  SceneObject* prefab = PendingTemplateLoad();
  BeginDrag({Reflection::Value(Item(Reflection::FindTypeOf<SceneObject>()))});
  Leave();
  // The load succeeds after the drag has gone. The window has to drop the result, as no later drag
  // event would move or remove a copy.
  pending.TrySetResult(Objects{prefab});
  Tick(2, 1.0f / 30);
  EXPECT_EQ(impl->PrefabInstance(), nullptr);
  EXPECT_TRUE(Named("Crate").empty()) << "no copy left behind, following nothing";
  qve->DragDrop()->Reset();

  project.load = [](const QvSL::ProjectItems&) {
    // The task has already failed when it is handed over. The error must reach the log, and the
    // busy state must end as it does after a successful load.
    return VornEngine::Task<Objects>::FromException(std::make_exception_ptr(VornEngine::Exception("disk gone")));
  };
  BeginDrag({Reflection::Value(Item(Reflection::FindTypeOf<SceneObject>()))});
  Tick(2, 1.0f / 30);
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "disk gone"));
  EXPECT_FALSE(qve->IsBusy());
  EXPECT_EQ(impl->PrefabInstance(), nullptr);
}

TEST_F(SceneViewTest, AMaterialDroppedOnAMeshFillsEverySlotWithOneUndo) {
  SceneObject* target = Box("Target", {0, 1, 0}, {2, 2, 2});
  VornEngine::Material* red = VornEngine::Material::Create(*VornEngine::Material::GetDefaultMaterial());
  // Separate instances, since the checks compare pointers. The target has two slots and a child
  // with its own renderer, so a drop that filled one slot or one renderer would be caught.
  VornEngine::Material* blue = VornEngine::Material::Create(*red);
  VornEngine::Material* green = VornEngine::Material::Create(*red);
  auto* mesh = target->AddComponent<VornEngine::MeshRenderer>();
  mesh->SetSharedMaterials({red, blue});
  SceneObject* child = SceneObject::Create("Skin");
  child->Transform()->SetParent(target->Transform(), false);
  auto* skinned = child->AddComponent<VornEngine::SkinnedMeshRenderer>();
  skinned->SetSharedMaterials({blue});
  project.load = [green](const QvSL::ProjectItems&) { return VornEngine::Task<Objects>::FromResult(Objects{green}); };

  BeginDrag({Reflection::Value(Item(Reflection::FindTypeOf<VornEngine::Material>()))});
  // In the corner the ray from the camera misses the box, so the drop has no target and must
  // change nothing. The Tick makes the new pointer position current before Drag.
  Input().MoveMouse({5, 5});
  Tick();
  Drag();
  Drop();
  Tick();
  EXPECT_EQ(mesh->SharedMaterials(), (std::vector<VornEngine::Material*>{red, blue})) << "dropped over empty space";

  Input().MoveMouse({960, 540});
  Tick();
  BeginDrag({Reflection::Value(Item(Reflection::FindTypeOf<VornEngine::Material>()))});
  Drag();
  Drop();
  Tick();
  EXPECT_EQ(mesh->SharedMaterials(), (std::vector<VornEngine::Material*>{green, green}));
  EXPECT_EQ(skinned->SharedMaterials(), (std::vector<VornEngine::Material*>{green}));
  qve->Undo()->Undo();
  EXPECT_EQ(mesh->SharedMaterials(), (std::vector<VornEngine::Material*>{red, blue}));
  EXPECT_EQ(skinned->SharedMaterials(), (std::vector<VornEngine::Material*>{blue}));
  EXPECT_FALSE(qve->Undo()->CanUndo()) << "one undo step";
}

TEST_F(SceneViewTest, ADroppedToolCommandsObjectRestsOnTheSurfaceUnderThePointer) {
  Box("Floor", {0, 1, 2}, {4, 4, 1});
  auto make = [](const Reflection::Value&) {
    SceneObject* made = SceneObject::Create("Made");
    auto* exposed = made->AddComponent<QvCommon::ExposeToEditor>();
    exposed->CustomBounds = VornEngine::Bounds({0, 0, 0}, {1, 3, 1});
    return Reflection::Value(made);
  };
  // A command may return an empty value, and dropping it must then place nothing.
  auto nothing = [](const Reflection::Value&) { return Reflection::Value(); };
  BeginDrag({Reflection::Value(std::make_shared<QvCommon::ToolCmd>("Nothing", nothing))});
  Drop();
  EXPECT_TRUE(Named("Made").empty());

  BeginDrag({Reflection::Value(std::make_shared<QvCommon::ToolCmd>("Make", make))});
  Drop();
  const std::vector<SceneObject*> made = Named("Made");
  ASSERT_EQ(made.size(), 1u);
  // The floor's near face is at 2 - 1 / 2 = 1.5, and the pointer meets it at y = 1. The made
  // object's bounds are 3 high around its origin, so it is raised by 3 / 2 = 1.5 and ends at y =
  // 2.5.
  const Vector3 position = made.front()->Transform()->Position();
  EXPECT_NEAR(position.z, 1.5f, 1e-3f) << "on the floor's face";
  EXPECT_NEAR(position.y, 1 + 1.5f, 1e-3f) << "lifted by half its height";
}

// Gives the keys something to act on: a selected, exposed object, with the Scene window active.
// The counters go up once per event raised, however many objects it names.
class SceneViewInputTest : public SceneViewTest {
 protected:
  void SetUp() override {
    SceneViewTest::SetUp();
    selected = SceneObject::Create("Selected");
    selected->AddComponent<QvCommon::ExposeToEditor>();
    qve->Selection()->SetActiveObject(selected);
    qve->ObjectsDuplicated().Subscribe([this](const QvCommon::GameObjectArray&) { ++duplicated; });
    qve->ObjectsDeleted().Subscribe([this](const QvCommon::GameObjectArray&) { ++deleted; });
    qve->ActivateWindow(window);
    Tick();
  }

  SceneObject* selected = nullptr;
  int duplicated = 0;
  int deleted = 0;
};

TEST_F(SceneViewInputTest, DuplicateNeedsTheModifierDeleteDoesNotAndSelectAllIsNotTheirs) {
  using K = VornEngine::KeyCode;
  Chord({}, K::D);
  EXPECT_EQ(duplicated, 0);
  // Select-all and duplicate share the modifier, so a count of 1 after both chords shows that
  // Ctrl+A duplicated nothing.
  Chord({K::LeftControl}, K::A);
  Chord({K::LeftControl}, K::D);
  EXPECT_EQ(duplicated, 1);
  auto* input = window->SceneObject()->GetComponent<SceneViewInput>();
  input->DuplicateKey = K::F;
  input->RuntimeModifierKey = K::LeftShift;
  // The old chord is pressed again and must have lost its effect: had it still worked, the count
  // would be 3.
  Chord({K::LeftControl}, K::D);
  Chord({K::LeftShift}, K::F);
  EXPECT_EQ(duplicated, 2) << "the changed chord";
  Chord({}, K::Delete);
  EXPECT_EQ(deleted, 1);
}

TEST_F(SceneViewInputTest, KeysDoNothingWhileAnotherWindowIsActiveOrADialogIsOpen) {
  qve->ActivateWindow(static_cast<QvCommon::RuntimeWindow*>(nullptr));
  Tick();
  Chord({}, VornEngine::KeyCode::Delete);
  EXPECT_EQ(deleted, 0);
  // Active again, so the open message box is the one thing left that can stop Delete.
  qve->ActivateWindow(window);
  manager->MessageBox("Header", "Text", {});
  Tick();
  Chord({}, VornEngine::KeyCode::Delete);
  EXPECT_EQ(deleted, 0);
}

}  // namespace
}  // namespace Arbelt::DaRevadi

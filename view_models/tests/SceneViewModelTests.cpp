/*
 * Drives drags from outside over the scene, with templates, materials and tool commands, and
 * checks placing, selection, undo and error reports. The first fixture starts a shell with one
 * scene window but gives the view model its camera and pointer by hand, so every hit point can be
 * worked out from the numbers in the test. Enter, Drop and Leave keep the editor's own drag state
 * and the view model in step, and a load can be held open to end after either. The second fixture
 * tests the view that supplies the pointer and camera from a real camera window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Dispatcher.h"
#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/Pointer.h"
#include "core/RuntimeCameraWindow.h"
#include "editor_shell/ToolCmd.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "project_store/AssetItem.h"
#include "scene_view/IRuntimeSelectionComponent.h"
#include "testing/ProjectAsyncDouble.h"
#include "view_models/SceneView.h"
#include "view_models/SceneViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

using VornEngine::SceneObject;
using VornEngine::Vector3;
using Objects = QvSL::VornObjects;

// Remembers the message boxes it is asked to show.
class MessageWindows : public QvCommon::Testing::RecordingWindowManager {
 public:
  // The callback is ignored, so no box is ever answered; a test reads header and text from boxes.
  void MessageBox(const std::string& header, const std::string& text, DialogAction) override {
    boxes.emplace_back(header, text);
  }
  std::vector<std::pair<std::string, std::string>> boxes;
};

class SceneViewModelTest : public Testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    SceneObject::Create("Dispatcher")->AddComponent<QvCommon::Dispatcher>();
    auto slot = std::make_shared<QvCommon::WindowDescriptor>();
    slot->ContentPrefab = SceneWindowTemplate();
    Start({.windows = {.builtIn = {{"scene", slot}}}});
    qve = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    QvCommon::RuntimeWindow* scene = qve->GetWindow(QvCommon::RuntimeWindowType::Scene);
    // Resolved from the scene window's own container, not the global one, as the component belongs
    // to that window.
    selection = scene->IOCContainer().Resolve<QvCommon::IRuntimeSelectionComponent>();
    SceneObject* cameraObject = SceneObject::Create("Scene Camera");
    cameraObject->Transform()->SetPosition({0, 1, -10});
    camera = cameraObject->Transform();
    vm = SceneObject::Create("View model")->AddComponent<SceneViewModel>();
    vm->SetCameraTransform(camera);
    // The ray starts at the camera and runs along +z at x = 0 and y = 1. The boxes in the tests
    // are placed around this line.
    vm->SetPointer(VornEngine::Ray({0, 1, -10}, {0, 0, 1}));
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    ShellTest::TearDown();
  }

  // The item is a plain asset; only the type noted in the store double tells a template from a
  // material.
  std::shared_ptr<QvSL::ProjectItem> Item(const Reflection::TypeInfo* type) {
    auto item = std::make_shared<QvSL::AssetItem<std::int64_t>>();
    project.itemTypes[item] = type;
    return item;
  }
  // The editor's drag begins first and the view model gets its items before the enter call, so it
  // finds both in place when it looks at what is dragged.
  void Enter(const std::vector<Reflection::Value>& items) {
    dragItems = ::Binding::Sequence::Of(items);
    qve->DragDrop()->RaiseBeginDrag(nullptr, dragItems, data, QvCommon::KnownCursor::DropNotAllowed);
    vm->SetExternalDragObjects(dragItems);
    vm->OnExternalObjectEnter();
  }
  // The view model handles the drop while the editor's drag is still running; only then is the
  // drag ended.
  void Drop() {
    vm->OnExternalObjectDrop();
    qve->DragDrop()->RaiseDrop(data);
  }
  void Leave() {
    vm->OnExternalObjectLeave();
    qve->DragDrop()->Reset();
  }
  // A template, with a collider of its own, whose load completes only when the test says so.
  SceneObject* PendingTemplateLoad() {
    SceneObject* prefab = SceneObject::CreateTemplate("Crate");
    prefab->AddComponent<VornEngine::BoxCollider>()->SetSize({2, 2, 2});
    project.load = [this](const QvSL::ProjectItems&) { return pending.GetTask(); };
    return prefab;
  }
  // The ticks let the code waiting on the load go on, after the result is there.
  void LoadEnds(SceneObject* prefab) {
    pending.TrySetResult(Objects{prefab});
    Tick(2, 1.0f / 30);
  }
  static SceneObject* Box(const char* name, Vector3 position, Vector3 size) {
    SceneObject* object = SceneObject::Create(name);
    object->Transform()->SetPosition(position);
    object->AddComponent<VornEngine::BoxCollider>()->SetSize(size);
    return object;
  }
  // Looks only among objects exposed to the editor, so a template or a plain box is not counted.
  std::vector<SceneObject*> Named(const std::string& name) const {
    std::vector<SceneObject*> found;
    for (QvCommon::ExposeToEditor* exposed : qve->Object()->Get(false, false))
      if (exposed->SceneObject()->Name() == name) found.push_back(exposed->SceneObject());
    return found;
  }
  // The x of point is borrowed to receive the distance along the ray; the value returned is the
  // real point at that distance.
  Vector3 OnDragPlane() const {
    Vector3 point;
    EXPECT_TRUE(VornEngine::Plane(vm->DragPlane()).Raycast(vm->Pointer(), point.x));
    return vm->Pointer().GetPoint(point.x);
  }

  Tavrin::Testing::ProjectAsyncDouble project;
  VornEngine::TaskCompletionSource<Objects> pending;
  QvCommon::IQvE* qve = nullptr;
  QvCommon::IRuntimeSelectionComponent* selection = nullptr;
  VornEngine::Transform* camera = nullptr;
  SceneViewModel* vm = nullptr;
  QvCommon::DragItems dragItems;
  VornEngine::UI::PointerEventData data{nullptr};
};

// Follows one template from entering to undo: busy while loading, then on the drag plane, then on
// a wall, then kept.
TEST_F(SceneViewModelTest, ADraggedTemplateFollowsThePointerNeverHittingItselfAndIsKeptSelectedWithOneUndo) {
  SceneObject* prefab = PendingTemplateLoad();
  Enter({Reflection::Value(Item(Reflection::FindTypeOf<SceneObject>()))});
  EXPECT_TRUE(vm->CanDropExternalObjects());
  EXPECT_TRUE(qve->IsBusy()) << "busy while loading";
  LoadEnds(prefab);
  EXPECT_FALSE(qve->IsBusy());
  SceneObject* copy = vm->PrefabInstance();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(prefab->ActiveSelf()) << "the template's own state is back";
  EXPECT_EQ(copy->GetComponent<QvCommon::ExposeToEditor>()->Name(), "Crate");
  // The sign is left open because a plane facing towards the camera and one facing away serve
  // equally.
  EXPECT_NEAR(std::fabs(vm->DragPlane().Normal().z), 1, 1e-4f) << "the camera is level";

  // The copy lies on the pointer's ray and has a collider 2 units deep. If the ray could hit it,
  // the copy would be put on its own front face and creep closer to the camera with each drag.
  vm->OnExternalObjectDrag();
  EXPECT_NEAR((copy->Transform()->Position() - OnDragPlane()).Magnitude(), 0, 1e-3f)
      << "its own collider under the pointer is no surface";
  // Centred at z = -3 and 1 deep, the wall has its near face at -3.5, where the ray coming from
  // -10 meets it first.
  Box("Wall", {0, 1, -3}, {4, 4, 1});
  vm->OnExternalObjectDrag();
  EXPECT_NEAR(copy->Transform()->Position().z, -3.5f, 1e-3f) << "on the first surface under the pointer";

  // Whatever is recorded from here on belongs to the drop. A single Undo must then take away the
  // copy and leave nothing more to undo, although the drop also selected it.
  qve->Undo()->Purge();
  Drop();
  EXPECT_EQ(vm->PrefabInstance(), nullptr);
  ASSERT_EQ(Named("Crate").size(), 1u);
  EXPECT_EQ(qve->Selection()->ActiveGameObject(), copy);
  qve->Undo()->Undo();
  EXPECT_TRUE(Named("Crate").empty());
  EXPECT_FALSE(qve->Undo()->CanUndo()) << "one undo step";
}

// The load is slower than the user in the first two cases: the drag has left, or the button is up,
// before the template arrives. In the third the load ends while the pointer is still over the
// scene.
TEST_F(SceneViewModelTest, ATemplateLoadEndingAfterALeaveMakesNothingAfterTheReleaseIsKeptAndMeanwhileFollows) {
  enum class When { Left, Dropped, StillOver };
  for (When when : {When::Left, When::Dropped, When::StillOver}) {
    SCOPED_TRACE(static_cast<int>(when));
    // The source of the last pass has its result already, so each pass needs a new one.
    pending = {};
    SceneObject* prefab = PendingTemplateLoad();
    qve->Undo()->Purge();
    Enter({Reflection::Value(Item(Reflection::FindTypeOf<SceneObject>()))});
    if (when == When::Left) Leave();
    if (when == When::Dropped) Drop();
    LoadEnds(prefab);
    switch (when) {
      case When::Left:
        EXPECT_TRUE(Named("Crate").empty()) << "no copy following nothing";
        EXPECT_FALSE(qve->Undo()->CanUndo());
        break;
      case When::Dropped:
        EXPECT_EQ(Named("Crate").size(), 1u);
        EXPECT_EQ(vm->PrefabInstance(), nullptr) << "kept and recorded at once";
        EXPECT_TRUE(qve->Undo()->CanUndo());
        break;
      case When::StillOver: {
        ASSERT_NE(vm->PrefabInstance(), nullptr);
        // This reference turns false once the object is destroyed, where a bare pointer would
        // dangle. The tick after the leave gives a delayed destruction time to happen.
        VornEngine::Ref<SceneObject> copy(vm->PrefabInstance());
        Leave();
        Tick();
        EXPECT_FALSE(copy) << "a leave destroys the live copy";
        EXPECT_FALSE(qve->Undo()->CanUndo());
        break;
      }
    }
    // Removes the copy that the dropped case keeps, so each pass counts crates from zero. Named
    // returns a list of its own, so destroying while looping over it is fine.
    for (SceneObject* crate : Named("Crate")) SceneObject::DestroyImmediate(crate);
    Tick();
  }
}

// One target with three material slots: two on its mesh renderer and one on the skinned renderer
// of a child. The failed load comes first, so the second drop also shows that a failure does not
// block later ones.
TEST_F(SceneViewModelTest, AMaterialDropFillsEverySlotOfBothRenderersWithOneUndoAndAFailedLoadChangesNothing) {
  MessageWindows windows;
  // The manager is a local, so it is taken out of the container at the end of the test, before it
  // goes.
  QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
  SceneObject* target = Box("Target", {0, 1, 0}, {2, 2, 2});
  VornEngine::Material* red = VornEngine::Material::Create(*VornEngine::Material::GetDefaultMaterial());
  VornEngine::Material* blue = VornEngine::Material::Create(*red);
  VornEngine::Material* green = VornEngine::Material::Create(*red);
  auto* mesh = target->AddComponent<VornEngine::MeshRenderer>();
  mesh->SetSharedMaterials({red, blue});
  SceneObject* child = SceneObject::Create("Skin");
  child->Transform()->SetParent(target->Transform(), false);
  auto* skinned = child->AddComponent<VornEngine::SkinnedMeshRenderer>();
  skinned->SetSharedMaterials({blue});
  // Used twice: after the failed load and after the undo, both of which must show the first
  // materials slot by slot.
  const auto unchanged = [&] {
    EXPECT_EQ(mesh->SharedMaterials(), (std::vector<VornEngine::Material*>{red, blue}));
    EXPECT_EQ(skinned->SharedMaterials(), (std::vector<VornEngine::Material*>{blue}));
  };

  // The failure has to end in one message box, one log entry and an editor that is no longer busy.
  project.load = [](const QvSL::ProjectItems&) {
    return VornEngine::Task<Objects>::FromException(std::make_exception_ptr(VornEngine::Exception("disk gone")));
  };
  Enter({Reflection::Value(Item(Reflection::FindTypeOf<VornEngine::Material>()))});
  // A template may be dropped as soon as it enters; a material needs an object to go on, and that
  // is known only once a drag has looked under the pointer.
  EXPECT_FALSE(vm->CanDropExternalObjects()) << "the drag decides";
  vm->OnExternalObjectDrag();
  EXPECT_TRUE(vm->CanDropExternalObjects()) << "over a mesh";
  Drop();
  Tick();
  ASSERT_EQ(windows.boxes.size(), 1u);
  EXPECT_EQ(windows.boxes[0], (std::pair<std::string, std::string>{"Unable to load asset item ", "disk gone"}));
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Exception, "disk gone"));
  EXPECT_FALSE(qve->IsBusy());
  unchanged();

  project.load = [green](const QvSL::ProjectItems&) { return VornEngine::Task<Objects>::FromResult(Objects{green}); };
  // Starts the history afresh, so that one Undo has to bring back all three slots on both
  // renderers.
  qve->Undo()->Purge();
  Enter({Reflection::Value(Item(Reflection::FindTypeOf<VornEngine::Material>()))});
  vm->OnExternalObjectDrag();
  Drop();
  Tick();
  EXPECT_EQ(mesh->SharedMaterials(), (std::vector<VornEngine::Material*>{green, green}));
  EXPECT_EQ(skinned->SharedMaterials(), (std::vector<VornEngine::Material*>{green}));
  qve->Undo()->Undo();
  unchanged();
  EXPECT_FALSE(qve->Undo()->CanUndo()) << "one undo step";

  // The ray now runs at y = 9, while the target, centred at 1 and 2 high, ends at y = 2.
  vm->SetPointer(VornEngine::Ray({0, 9, -10}, {0, 0, 1}));
  Enter({Reflection::Value(Item(Reflection::FindTypeOf<VornEngine::Material>()))});
  vm->OnExternalObjectDrag();
  EXPECT_FALSE(vm->CanDropExternalObjects()) << "over empty space";
  QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
}

// A tool command makes its object on the drop itself, with no asset to load. The object is placed
// and selected, but neither step is recorded by the view model.
TEST_F(SceneViewModelTest, AToolCommandsObjectRestsOnTheSurfaceSelectedWithoutAnUndoRecord) {
  // Centred at z = 2 and 1 deep, its near face is at 1.5, the depth expected for the new object.
  Box("Floor", {0, 1, 2}, {4, 4, 1});
  // Returns the exposing component, not the scene object, so the drop has to find the object
  // behind it. The custom bounds give a height although the object has no mesh or collider.
  auto make = [](const Reflection::Value&) {
    SceneObject* made = SceneObject::Create("Made");
    auto* exposed = made->AddComponent<QvCommon::ExposeToEditor>();
    exposed->CustomBounds = VornEngine::Bounds({0, 0, 0}, {1, 3, 1});
    exposed->BoundsType = QvCommon::BoundsType::Custom;
    return Reflection::Value(exposed);
  };
  selection->SetCanSelect(true);
  qve->Undo()->Purge();
  Enter({Reflection::Value(std::make_shared<QvCommon::ToolCmd>("Make", make))});
  EXPECT_TRUE(vm->CanDropExternalObjects());
  Drop();
  const std::vector<SceneObject*> made = Named("Made");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_NEAR(made[0]->Transform()->Position().z, 1.5f, 1e-3f) << "on the surface";
  // The ray hits at y = 1. The object is raised from there by half its height, so it stands on the
  // hit point instead of being cut by it.
  EXPECT_NEAR(made[0]->Transform()->Position().y, 1 + made[0]->GetComponent<QvCommon::ExposeToEditor>()->Bounds().extents.y,
              1e-3f);
  EXPECT_EQ(qve->Selection()->ActiveGameObject(), made[0]);
  EXPECT_FALSE(qve->Undo()->CanUndo()) << "the selection change is no undo step";
}

// Duplicating makes two of one, and deleting takes one away again, so the test ends with a single
// object.
TEST_F(SceneViewModelTest, DeleteAndDuplicateActOnTheSelectedObjects) {
  SceneObject* object = SceneObject::Create("Picked");
  object->AddComponent<QvCommon::ExposeToEditor>();
  Tick();
  qve->Selection()->SetActiveObject(object);
  vm->OnDuplicate();
  EXPECT_EQ(Named("Picked").size(), 2u);
  // Selects the original again, so the deletion does not depend on what duplicating left selected.
  qve->Selection()->SetActiveObject(object);
  vm->OnDelete();
  Tick();
  EXPECT_EQ(Named("Picked").size(), 1u);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels

namespace Arbelt::DaRevadi::Views {
namespace {

using VornEngine::SceneObject;

// Needs no shell: the window, camera and view are put together in the test itself.
class SceneViewTest : public Tavrin::Testing::EngineTest {};

TEST_F(SceneViewTest, ADragOverTheWindowHandsOnThePointerAndTheCameraAndTheWindowAnswersAnyKey) {
  {
    QvCommon::IQvE* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    SceneObject* object = SceneObject::Create("Scene window");
    // The object stays inactive until the window has its camera and the view is added, so both
    // wake up with everything in place.
    object->SetActive(false);
    auto* window = object->AddComponent<QvCommon::RuntimeCameraWindow>();
    SceneObject* cameraObject = SceneObject::Create("Camera");
    cameraObject->Transform()->SetPosition({0, 2, -5});
    window->SetCamera(cameraObject->AddComponent<VornEngine::Camera>());
    auto* view = object->AddComponent<SceneView>();
    object->SetActive(true);
    Tick();
    // The test never sets this on the window; it comes from the view.
    EXPECT_TRUE(window->ActivateOnAnyKey());

    int pointerChanges = 0, cameraChanges = 0, drags = 0;
    // The handlers write to the counters by reference. The connections are declared after the
    // counters and so are released before them.
    VornEngine::ScopedConnection a(view->PointerChanged.Subscribe([&] { ++pointerChanges; }));
    VornEngine::ScopedConnection b(view->CameraTransformChanged.Subscribe([&] { ++cameraChanges; }));
    VornEngine::ScopedConnection c(view->Drag.Subscribe([&] { ++drags; }));
    VornEngine::UI::PointerEventData pointer(nullptr);
    // Starts a drag in the editor, so the window's events below arrive during one. The value
    // dragged does not matter here.
    editor->DragDrop()->RaiseBeginDrag(nullptr, ::Binding::Sequence::Of({Reflection::Value(1)}), pointer,
                                       QvCommon::KnownCursor::DropNotAllowed);
    window->DragEnterEvent.Raise(pointer);
    EXPECT_EQ(view->CameraTransform(), cameraObject->Transform());
    EXPECT_NEAR((view->Pointer().Origin() - window->Pointer()->Ray().Origin()).Magnitude(), 0, 1e-5f);
    window->DragEvent.Raise(pointer);
    // Entering and dragging each hand on the pointer, which makes two. The camera stays the same
    // between them and is announced once.
    EXPECT_EQ(pointerChanges, 2);
    EXPECT_EQ(cameraChanges, 1);
    EXPECT_EQ(drags, 1);
  }
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Views

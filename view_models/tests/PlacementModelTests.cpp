/*
 * Checks how the placement model finds a drag plane, turns rays into points and puts new objects
 * into the scene. The main fixture starts a shell with a Scene window and takes the selection
 * component from that window's container, because the model reads its pivot and its permission to
 * select from there. A second fixture runs without a shell, to show what the model does when there
 * is no such window. Tests share the editor's selection and undo stack, so they clear or check
 * these around each added object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/GameObjectsAsset.h"
#include "editor_shell/MenuGameObject.h"
#include "editor_shell/SceneView.h"
#include "editor_shell/SceneViewImpl.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/DataAsset.h"
#include "platform/physics/BoxCollider.h"
#include "scene_view/IRuntimeSelectionComponent.h"
#include "testing/SettingsComponentDouble.h"
#include "ui_controls/DockTemplates.h"
#include "ui_controls/Menu.h"
#include "view_models/GroupingModel.h"
#include "view_models/PlacementModel.h"

namespace Arbelt::DaRevadi::Models {
namespace {

using VornEngine::SceneObject;
using VornEngine::Vector3;

class PlacementModelTest : public Testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The Scene window needs its template in the built-in slot before Start, or there would be no
    // window to take the selection component from.
    auto slot = std::make_shared<QvCommon::WindowDescriptor>();
    slot->ContentPrefab = SceneWindowTemplate();
    Start({.windows = {.builtIn = {{"scene", slot}}}});
    qve = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    model = QvCommon::IOC::Resolve<IPlacementModel>();
    sceneWindow = qve->GetWindow(QvCommon::RuntimeWindowType::Scene);
    // Left null when the window is missing; tests that need it assert on it first.
    selection = sceneWindow ? sceneWindow->IOCContainer().Resolve<QvCommon::IRuntimeSelectionComponent>() : nullptr;
  }

  QvCommon::IQvE* qve = nullptr;
  IPlacementModel* model = nullptr;
  QvCommon::RuntimeWindow* sceneWindow = nullptr;
  QvCommon::IRuntimeSelectionComponent* selection = nullptr;
};

TEST_F(PlacementModelTest, TheShellsFactoryAndTheModelsOwnFallbackGiveOneModel) {
  ASSERT_NE(model, nullptr);
  auto* placement = dynamic_cast<PlacementModel*>(model);
  ASSERT_NE(placement, nullptr);
  EXPECT_EQ(placement->SceneObject()->Name(), "Models");
  EXPECT_EQ(QvCommon::IOC::Resolve<IPlacementModel>(), model);
  // Resolving repeatedly must not add another component: both calls so far lead to the same one on
  // the "Models" object.
  EXPECT_EQ(placement->SceneObject()->GetComponents<PlacementModel>().size(), 1u);
  auto* grouping = dynamic_cast<GroupingModel*>(QvCommon::IOC::Resolve<IGroupingModel>());
  ASSERT_NE(grouping, nullptr);
  // The grouping model shares the host object with the placement model instead of getting its own.
  EXPECT_EQ(grouping->SceneObject(), placement->SceneObject());
  EXPECT_EQ(QvCommon::IOC::Resolve<IGroupingModel>(), grouping);
}

TEST_F(PlacementModelTest, TheDragPlaneStandsUpAroundTheOneDegreeLimitThroughTheSecondaryPivotAsTheWindowsDoes) {
  ASSERT_NE(selection, nullptr);
  SceneObject* cameraObject = SceneObject::Create("Camera");
  auto* camera = cameraObject->AddComponent<VornEngine::Camera>();
  // The Scene window's own drop target, sharing the rule.
  SceneObject* windowObject = SceneObject::Create("Window");
  auto* window = windowObject->AddComponent<QvCommon::RuntimeCameraWindow>();
  // Typed Custom so that it does not stand as a second Scene window beside the shell's.
  window->SetWindowType(QvCommon::RuntimeWindowType::Custom);
  window->SetCamera(camera);
  // Handing this window the same pivot lets the two planes be compared directly. It is
  // unregistered at the end because the component belongs to the other window.
  window->IOCContainer().Register<QvHandles::IScenePivot>(selection);
  auto* impl = windowObject->AddComponent<SceneViewImpl>();
  Tick();
  selection->SetSecondaryPivot({1, 2, 3});
  // The values 0.99 and 1.01 close in on the limit from both sides. Below it the plane is upright,
  // above it the plane lies flat.
  for (float tilt : {0.0f, 0.99f, 1.01f, 45.0f}) {
    SCOPED_TRACE(tilt);
    cameraObject->Transform()->SetLocalEulerAngles({tilt, 30, 0});
    const VornEngine::Plane plane = model->GetDragPlane(cameraObject->Transform());
    ASSERT_EQ(model->GetSelectionComponent(), selection);
    EXPECT_NEAR(plane.GetDistanceToPoint(selection->SecondaryPivot()), 0, 1e-4f) << "through the secondary pivot";
    if (tilt < 1) {
      EXPECT_NEAR(plane.Normal().y, 0, 1e-4f) << "vertical";
      // The upright plane's normal is the camera's forward direction flattened to the horizon, so
      // their dot product is the cosine of the tilt: about 0.99985 at 0.99 degrees. The absolute
      // value accepts a normal pointing either way.
      EXPECT_NEAR(std::fabs(Vector3::Dot(plane.Normal(), cameraObject->Transform()->Forward())),
                  std::cos(tilt * 3.14159265f / 180), 1e-3f) << "facing the camera";
    } else {
      EXPECT_NEAR(plane.Normal().y, 1, 1e-4f) << "horizontal";
    }
    impl->CreateDragPlane();
    // Equal normals alone would allow parallel planes at different heights, so the distance is
    // compared too.
    EXPECT_NEAR((impl->DragPlane().Normal() - plane.Normal()).Magnitude(), 0, 1e-5f);
    EXPECT_NEAR(impl->DragPlane().Distance(), plane.Distance(), 1e-4f);
  }
  window->IOCContainer().Unregister<QvHandles::IScenePivot>(selection);
  EXPECT_THROW(model->GetDragPlane(nullptr), VornEngine::InvalidOperationException);
}

TEST_F(PlacementModelTest, MissedPlanesAndEmptySpaceGiveZeroAndFalse) {
  const VornEngine::Plane floor(Vector3::up, Vector3::zero);
  // Starts away from zero so that a miss has to write the point, not just leave it alone.
  Vector3 point{9, 9, 9};
  EXPECT_TRUE(model->GetPointOnDragPlane(floor, VornEngine::Ray({0, 5, 0}, {0, -1, 0}), point));
  EXPECT_NEAR(point.y, 0, 1e-5f);
  // The ray starts above the floor and points up, so it never meets the plane.
  EXPECT_FALSE(model->GetPointOnDragPlane(floor, VornEngine::Ray({0, 5, 0}, {0, 1, 0}), point));
  EXPECT_EQ(point, Vector3::zero);
  point = {9, 9, 9};
  // There is no collider yet, so the same ray that hits the plane hits nothing in the scene.
  EXPECT_FALSE(model->GetHitPoint(VornEngine::Ray({0, 5, 0}, {0, -1, 0}), point));
  EXPECT_EQ(point, Vector3::zero);
  SceneObject::Create("Floor")->AddComponent<VornEngine::BoxCollider>()->SetSize({10, 1, 10});
  EXPECT_TRUE(model->GetHitPoint(VornEngine::Ray({0, 5, 0}, {0, -1, 0}), point));
  // The box is 1 high and centred on the origin, so its top face lies at 0.5.
  EXPECT_NEAR(point.y, 0.5f, 1e-4f);
}

TEST_F(PlacementModelTest, AnAddedObjectIsTheLastRootRegisteredAndSelectedOnlyWhenAllowed) {
  ASSERT_NE(selection, nullptr);
  ASSERT_EQ(model->GetSelectionComponent(), selection);
  selection->SetSecondaryPivot({0, 0, 4});
  for (bool canSelect : {true, false}) {
    SCOPED_TRACE(canSelect);
    selection->SetCanSelect(canSelect);
    // Drops the object selected in the previous pass, so the check below sees the result of this
    // one.
    qve->Selection()->SetActiveObject(nullptr);
    SceneObject* made = SceneObject::Create("Made");
    made->SetActive(false);
    // Made after the other object, so it starts as the later root; adding must move the first
    // object behind it.
    SceneObject* later = SceneObject::Create("Later");
    model->AddGameObjectToScene(made, true);
    EXPECT_GT(made->Transform()->GetSiblingIndex(), later->Transform()->GetSiblingIndex()) << "the last root";
    EXPECT_TRUE(made->ActiveSelf());
    EXPECT_NE(made->GetComponent<QvCommon::ExposeToEditor>(), nullptr);
    EXPECT_NEAR(made->Transform()->Position().z, 4, 1e-5f);
    // Selecting depends on the component's permission, while the checks on placing, exposing and
    // the undo record apply in both passes.
    EXPECT_EQ(qve->Selection()->ActiveGameObject() == made, canSelect);
    ASSERT_TRUE(qve->Undo()->CanUndo()) << "registered as created";
    qve->Undo()->Undo();
    // Undoing a creation deactivates the object and does not destroy it, which is why it can still
    // be read here.
    EXPECT_FALSE(made->ActiveSelf());
  }
}

TEST_F(PlacementModelTest, AnObjectMadeThroughTheGameObjectMenuLandsAtThePivotSelected) {
  ASSERT_NE(selection, nullptr);
  selection->SetSecondaryPivot({2, 0, 0});
  // A local double, so it is unregistered before the test ends; the container would otherwise keep
  // a pointer to a dead object.
  Tavrin::Testing::SettingsComponentDouble settings;
  QvCommon::IOC::Register<QvCommon::ISettingsComponent>(&settings);
  auto* known = VornEngine::DataAsset::Create<GameObjectsAsset>();
  known->Register(SceneObject::CreateTemplate("Cube"), "Objects/Cube");
  settings.knownGameObjects = known;
  SceneObject* object = SceneObject::Create("GameObjectMenu");
  // Inactive until the menu control is assigned, so the component finds it when it wakes and can
  // fill it from the known objects.
  object->SetActive(false);
  auto* menu = object->AddComponent<MenuGameObject>();
  menu->m_menu = VornEngine::Object::Instantiate(UIControls::DockTemplates::CreateMenu(), object->Transform());
  object->SetActive(true);
  ASSERT_EQ(menu->m_menu->Items().size(), 1u);
  // The item's action receives the full path the template was registered under, not just its last
  // part.
  menu->m_menu->Items()[0]->Action.Invoke("Objects/Cube");
  SceneObject* made = qve->Selection()->ActiveGameObject();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made->GetComponent<QvCommon::ExposeToEditor>(), nullptr);
  EXPECT_NEAR(made->Transform()->Position().x, 2, 1e-5f);
  EXPECT_TRUE(qve->Undo()->CanUndo());
  QvCommon::IOC::Unregister<QvCommon::ISettingsComponent>(&settings);
}

// Derives from the plain engine fixture, so no shell is started and no Scene window exists.
class LonePlacementModelTest : public Tavrin::Testing::EngineTest {};

TEST_F(LonePlacementModelTest, WithoutASceneWindowThereIsNoDragPlaneAndObjectsGoToTheOrigin) {
  auto* model = SceneObject::Create("Models")->AddComponent<PlacementModel>();
  // The component itself answers for the interface here, without the shell's factory.
  EXPECT_EQ(QvCommon::IOC::Resolve<IPlacementModel>(), model);
  EXPECT_EQ(model->GetSelectionComponent(), nullptr);
  SceneObject* cameraObject = SceneObject::Create("Camera");
  // The camera is valid this time; the call throws because there is no selection component to give
  // a pivot.
  EXPECT_THROW(model->GetDragPlane(cameraObject->Transform()), VornEngine::InvalidOperationException);
  SceneObject* made = SceneObject::Create("Made");
  // Set away from the origin so that the move to zero is visible.
  made->Transform()->SetPosition({3, 3, 3});
  model->AddGameObjectToScene(made, true);
  EXPECT_EQ(made->Transform()->Position(), Vector3::zero);
  EXPECT_EQ(QvCommon::IOC::Resolve<QvCommon::IQvE>()->Selection()->ActiveGameObject(), made)
      << "no selection component forbids it";
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Models

/*
 * Checks what the phone extensions change in the shell's windows: the Scene window's layer, input
 * and handles, the rows of the Hierarchy and Project lists, and the layout of the Animation
 * window. It also checks that the low-memory subscription ends with the phone object. Most tests
 * start the shell through StartPhone, fetch a window by its built-in name and inspect the objects
 * under it. The touch test instead builds its own Scene window and calls the extension step on it
 * by hand. Device facts such as touch support and screen size are set before StartPhone, so the
 * extensions see them from their first frame.
 */
#include <gtest/gtest.h>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/LockObject.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeCameraWindow.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "handles/PositionHandle.h"
#include "handles/PositionHandleModel.h"
#include "phone_layout/MobileContextPanelPositionUpdater.h"
#include "phone_layout/MobileWindowInits.h"
#include "phone_layout/tests/PhoneFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui_controls/DockTemplates.h"
#include "ui_controls/Region.h"
#include "platform/engine/ApplicationHost.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "scene_view/MobileSceneInput.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "ui_controls/VirtualizingScrollRect.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

// The extension's own step, reached as the window manager reaches it.
class ExposedSceneWindowInit : public MobileSceneWindowInit {
 public:
  using MobileSceneWindowInit::Extend;
};

// The parameter says whether the simulated device supports touch.
class SceneAdaptationTest : public PhoneTest, public ::testing::WithParamInterface<bool> {
 protected:
  static VornEngine::SceneObject* Child(VornEngine::SceneObject* parent, const char* name) {
    VornEngine::SceneObject* child = VornEngine::SceneObject::Create(name);
    // The child keeps its local placement under the new parent, not its world placement.
    child->Transform()->SetParent(parent->Transform(), false);
    return child;
  }
  // A live Scene window whose scene component is bound to it before it starts, as a content template's is.
  static QvCommon::RuntimeWindow* LiveSceneWindow() {
    VornEngine::SceneObject* root = VornEngine::SceneObject::Create("Phone Scene");
    // The root stays inactive while it is put together, so its components do not start until
    // window, camera, handle and box selection are tied to each other. Activating it earlier would
    // start the scene component without its window.
    root->SetActive(false);
    root->AddComponent<VornEngine::UI::RectTransform>();
    auto* window = root->AddComponent<QvCommon::RuntimeCameraWindow>();
    window->SetWindowType(QvCommon::RuntimeWindowType::Scene);
    window->SetViewRoot(root->GetComponent<VornEngine::UI::RectTransform>());
    VornEngine::SceneObject* camera = VornEngine::SceneObject::Create("Camera");
    camera->Transform()->SetParent(root->Transform(), false);
    window->SetCamera(camera->AddComponent<VornEngine::Camera>());
    auto* handle = Child(root, "Position Handle")->AddComponent<QvHandles::PositionHandle>();
    handle->SetWindow(window);
    // The handle gets its own model here, which the test later reads to see the quad length the
    // extension wrote.
    handle->Model = QvHandles::PositionHandleModel::CreateTemplate();
    Child(root, "Box Selection")->AddComponent<QvCommon::BoxSelection>()->SetWindow(window);
    root->AddComponent<QvHandles::RuntimeSceneComponent>()->SetWindow(window);
    root->SetActive(true);
    return window;
  }
};

// Runs the extension on a hand-built window and checks two groups of results. Touch input, box
// selection and the panel margin depend on the parameter; the phone layer and the handle's quad
// length are expected in both runs.
TEST_P(SceneAdaptationTest, TouchDevicesGetTouchInputAndEveryDeviceThePhoneHandles) {
  const bool touch = GetParam();
  Input().SetTouchSupported(touch);
  VornEngine::RegisterComponentType<ExposedSceneWindowInit, MobileSceneWindowInit>(
      {.fullName = "Tests.ExposedSceneWindowInit"});
  StartPhone();
  QvCommon::RuntimeWindow* window = LiveSceneWindow();
  // Resolved from the window's own container, not the global one, so this is the scene component
  // of this window and not of the shell's Scene window.
  auto* sceneComponent = window->IOCContainer().Resolve<QvHandles::IRuntimeSceneComponent>();
  ASSERT_NE(sceneComponent, nullptr);
  auto* init = phone->AddComponent<ExposedSceneWindowInit>();
  // This init is a second one on the phone object, and it borrows the layer prefab of the phone's
  // own init so that Extend has a layer to place.
  init->m_mobileLayerPrefab = phone->GetComponent<MobileSceneWindowInit>()->m_mobileLayerPrefab;
  init->Extend(*window);
  Tick();

  VornEngine::Transform* layer = window->ViewRoot()->Find("Mobile Layer");
  ASSERT_NE(layer, nullptr);
  auto* placement = layer->SceneObject()->GetComponent<MobileContextPanelPositionUpdater>();
  ASSERT_NE(placement, nullptr);
  EXPECT_EQ(placement->MarginBottom(), touch ? MobileSceneWindowInit::kTouchPanelMarginBottom : 10.0f);
  // Compares presence with the parameter, so the run without touch also fails if the component was
  // added.
  EXPECT_EQ(sceneComponent->GameObject()->GetComponent<QvHandles::MobileSceneInput>() != nullptr, touch);
  // Box selection goes the opposite way to touch: on without it, off with it.
  EXPECT_EQ(sceneComponent->IsBoxSelectionEnabled(), !touch);
  QvHandles::PositionHandle* handle = sceneComponent->PositionHandle();
  ASSERT_NE(handle, nullptr);
  auto* model = dynamic_cast<QvHandles::PositionHandleModel*>(handle->Model.Get());
  ASSERT_NE(model, nullptr);
  EXPECT_FLOAT_EQ(model->QuadLength, MobileSceneWindowInit::kQuadLength);
}

// Bool() yields false and true, so the test runs once as NoTouch and once as Touch.
INSTANTIATE_TEST_SUITE_P(Touch, SceneAdaptationTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "NoTouch"; });

TEST_F(PhoneTest, SceneWindowGetsThePhoneLayerAndTheFreeRotationLock) {
  WindowManager* wm = StartPhone();
  VornEngine::Transform* content = wm->GetWindow(BuiltInWindowNames::Scene);
  ASSERT_NE(content, nullptr);
  auto* window = content->SceneObject()->GetComponent<QvCommon::RuntimeWindow>();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->ViewRoot(), nullptr);
  EXPECT_NE(window->ViewRoot()->Find("Mobile Layer"), nullptr);
  // The lock is read from the global tools, not from the window. The two false checks show that
  // free rotation is locked without the x axis being locked for rotation or position.
  auto lock = QvCommon::IOC::Resolve<QvCommon::IQvE>()->Tools()->LockAxes();
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(lock->RotationFree());
  EXPECT_FALSE(lock->RotationX());
  EXPECT_FALSE(lock->PositionX());
}

TEST_F(PhoneTest, HierarchyAndProjectListsTakeThePhoneRows) {
  WindowManager* wm = StartPhone();
  auto* hierarchyInit = phone->GetComponent<MobileHierarchyWindowInit>();
  auto* projectInit = phone->GetComponent<MobileProjectWindowInit>();
  // Finds the list view under an object, inactive ones included, and returns the row template it
  // uses, or null when there is no list.
  auto rowOf = [](VornEngine::Transform* under) {
    auto* view = under->SceneObject()->GetComponentInChildren<UIControls::VirtualizingScrollRect>(true);
    return view ? view->ContainerTemplate() : nullptr;
  };
  VornEngine::Transform* hierarchy = wm->GetWindow(BuiltInWindowNames::Hierarchy);
  ASSERT_NE(hierarchy, nullptr);
  EXPECT_EQ(rowOf(hierarchy), hierarchyInit->m_treeViewItemPrefab.Get());
  VornEngine::Transform* project = wm->GetWindow(BuiltInWindowNames::Project);
  ASSERT_NE(project, nullptr);
  // The Project window holds two lists, so each is looked up by its object's name first; searching
  // from the window itself would reach just one of them.
  VornEngine::Transform* tree = FindUnder(project, "ProjectTree");
  VornEngine::Transform* folder = FindUnder(project, "ProjectFolder");
  ASSERT_NE(tree, nullptr);
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(rowOf(tree), projectInit->m_treeViewItemPrefab.Get());
  EXPECT_EQ(rowOf(folder), projectInit->m_listBoxItemPrefab.Get());
}

// Follows the subscription through its whole life: present after the start, raised once with no
// exception logged, and gone once the phone object is destroyed.
TEST_F(PhoneTest, LowMemoryListenerLivesWithItsObject) {
  StartPhone();
  EXPECT_TRUE(VornEngine::Application::LowMemory().HasSubscribers());
  Engine().App().SimulateLowMemory();
  Tick();
  EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Exception), 0);
  VornEngine::SceneObject::DestroyImmediate(phone);
  // Cleared because TearDown destroys the phone object when the pointer is set, and it is already
  // gone.
  phone = nullptr;
  EXPECT_FALSE(VornEngine::Application::LowMemory().HasSubscribers());
}

// A stand-in for the animation window: its dock region's children panel holds two regions side by side, the first
// with a vertical border.
VornEngine::SceneObject* AnimationStandIn() {
  VornEngine::SceneObject* root = VornEngine::SceneObject::CreateTemplate("Animation");
  root->AddComponent<VornEngine::UI::RectTransform>()->SetSizeDelta({400, 200});
  root->AddComponent<QvCommon::RuntimeWindow>()->SetWindowType(QvCommon::RuntimeWindowType::Animation);
  UIControls::Region* region = UIControls::DockTemplates::CreateRegion();
  region->Transform()->SetParent(root->Transform(), false);
  VornEngine::UI::RectTransform* panel = region->ChildrenPanel();
  // Starts out horizontal, so the portrait run passes only if this group is removed and a vertical
  // one takes its place.
  panel->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  for (int i = 0; i < 2; ++i) {
    UIControls::Region* child = UIControls::DockTemplates::CreateRegion();
    child->Transform()->SetParent(panel, false);
    // The two regions start with different values, true and false. The test expects equal ones, so
    // either orientation needs a change: landscape turns the second on, portrait turns the first
    // off.
    child->SetCanResize(i == 0);
  }
  VornEngine::SceneObject* border = VornEngine::SceneObject::CreateTemplate("VerticalBorder");
  border->AddComponent<VornEngine::UI::RectTransform>()->SetParent(panel->GetChild(0), false);
  return root;
}

// One screen to run on: name becomes the test's suffix, and landscape is the expected outcome,
// stated by hand and not computed from width and height.
struct AnimationCase {
  const char* name;
  int width;
  int height;
  bool landscape;
};

class AnimationAdaptationTest : public PhoneTest, public ::testing::WithParamInterface<AnimationCase> {};

// On 1920 x 1080 the regions should sit side by side, resizable, with the border shown. On 1080 x
// 1920 they should be stacked, not resizable, with the border hidden.
TEST_P(AnimationAdaptationTest, RegionsLineUpAlongTheLongerSide) {
  const AnimationCase& c = GetParam();
  SetScreen(c.width, c.height, 400.0f);
  EditorShellTemplates::Options options = PhoneOptions();
  // The Animation window is not among the options PhoneOptions turns on by flag, so its descriptor
  // is added to the list before the editor is created from it.
  options.windows.builtIn.push_back({BuiltInWindowNames::Animation,
                                     EditorShellTemplates::Descriptor("Animation", AnimationStandIn())});
  WindowManager* wm = StartPhone({}, std::move(options));
  VornEngine::Transform* content = wm->GetWindow(BuiltInWindowNames::Animation);
  ASSERT_NE(content, nullptr);
  // Includes inactive objects, so the dock region is found even if the window is not the visible
  // tab.
  auto* region = content->SceneObject()->GetComponentInChildren<UIControls::Region>(true);
  ASSERT_NE(region, nullptr);
  VornEngine::SceneObject* panel = region->ChildrenPanel()->SceneObject();

  auto* horizontal = panel->GetComponent<VornEngine::UI::HorizontalLayoutGroup>();
  EXPECT_EQ(horizontal != nullptr, c.landscape);
  EXPECT_EQ(panel->GetComponent<VornEngine::UI::VerticalLayoutGroup>() != nullptr, !c.landscape);
  // These settings are checked in landscape alone, since portrait has no horizontal group to ask.
  if (horizontal) {
    EXPECT_TRUE(horizontal->ChildControlWidth());
    EXPECT_TRUE(horizontal->ChildControlHeight());
    EXPECT_TRUE(horizontal->ChildForceExpandHeight());
    EXPECT_FALSE(horizontal->ChildForceExpandWidth());
  }
  for (auto* child : panel->GetComponentsInChildren<UIControls::Region>(true))
    EXPECT_EQ(child->CanResize(), c.landscape) << child->SceneObject()->Name();
  VornEngine::Transform* border = FindUnder(panel->Transform(), "VerticalBorder");
  ASSERT_NE(border, nullptr);
  // Reads the border's own active flag, so an inactive parent cannot make it look hidden.
  EXPECT_EQ(border->SceneObject()->ActiveSelf(), c.landscape);
}

INSTANTIATE_TEST_SUITE_P(Screens, AnimationAdaptationTest,
                         ::testing::Values(AnimationCase{"Portrait", 1080, 1920, false},
                                           AnimationCase{"Landscape", 1920, 1080, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing

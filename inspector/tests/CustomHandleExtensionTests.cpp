/*
 * Checks that a custom handle extension keeps one handle per scene window and gives it to that
 * window's selection only while the extension is active. The fixture registers a window manager
 * whose window list the tests fill themselves, opens two scene windows and raises the layout event
 * by hand. The tests then switch the extension on and off, open a third window or destroy one, and
 * read the outcome through the container each window owns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "handles/BaseHandle.h"
#include "inspector/CustomHandleExtension.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/IRuntimeSelectionComponent.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using QvCommon::RuntimeTool;
using VornEngine::SceneObject;

class PinHandle : public QvHandles::BaseHandle {};
class PinExtension : public CustomHandleExtension<PinHandle> {};

// Lists the windows made in the test after every layout.
class ListingWindowManager : public QvCommon::Testing::RecordingWindowManager {
 public:
  std::vector<VornEngine::Transform*> GetWindows() override { return windows; }
  std::vector<VornEngine::Transform*> windows;
};

class CustomHandleExtensionTest : public Tavrin::Testing::EngineTest {
 protected:
  // Both component types are registered before an object adds them, and the window manager is in
  // the container before the extension exists. The scenes open after the extension's first frame,
  // so it meets them through the events raised here.
  void SetUp() override {
    EngineTest::SetUp();
    VornEngine::RegisterComponentType<PinHandle, QvHandles::BaseHandle>({.fullName = "Tests.PinHandle"});
    VornEngine::RegisterComponentType<PinExtension, QvCommon::EditorExtension>({.fullName = "Tests.PinExtension"});
    QvCommon::IOC::Register<QvCommon::IWindowManager>(&manager);
    extension = SceneObject::Create("Pins")->AddComponent<PinExtension>();
    Tick();
    OpenScene();
    OpenScene();
    manager.AfterLayout().Raise(&manager);
    // The second layout lists the same two windows again; the first test's count of 2 handles
    // holds only if a repeated layout finds the existing ones.
    manager.AfterLayout().Raise(&manager);
  }
  void TearDown() override {
    // The container was given the address of a fixture member, so the entry has to go before the
    // fixture does.
    QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&manager);
    EngineTest::TearDown();
  }
  // A scene window element: its window, whose own container holds its selection.
  VornEngine::Transform* OpenScene() {
    SceneObject* object = SceneObject::Create("Scene");
    // The object stays inactive while its components are added, so the window type and the
    // selection's window are already set when it becomes active.
    object->SetActive(false);
    auto* window = object->AddComponent<QvCommon::RuntimeWindow>();
    window->SetWindowType(QvCommon::RuntimeWindowType::Scene);
    object->AddComponent<QvHandles::RuntimeSceneComponent>()->SetWindow(window);
    object->SetActive(true);
    // The window is listed before the event is raised, so a listener that asks for the windows
    // already finds the new one.
    manager.windows.push_back(object->Transform());
    manager.WindowCreated().Raise(object->Transform());
    return object->Transform();
  }
  static QvCommon::IRuntimeSelectionComponent* SelectionIn(VornEngine::Transform* element) {
    return element->SceneObject()->GetComponent<QvCommon::RuntimeWindow>()->IOCContainer().Resolve<
        QvCommon::IRuntimeSelectionComponent>();
  }
  static RuntimeTool Tool() { return QvCommon::IOC::Resolve<QvCommon::IQvE>()->Tools()->Current(); }
  static int HandleObjects() { return static_cast<int>(VornEngine::FindAll<PinHandle>(true).size()); }

  ListingWindowManager manager;
  PinExtension* extension = nullptr;
};

// Each scene window gets one handle of its own, however often the layout lists it.
TEST_F(CustomHandleExtensionTest, ActivationGivesEachSceneWindowItsOwnHandle) {
  ASSERT_EQ(extension->Handles().size(), 2u);
  EXPECT_EQ(HandleObjects(), 2) << "repeated layouts make no second handle";

  extension->SetIsActive(true);
  EXPECT_EQ(Tool(), RuntimeTool::Custom);
  std::vector<QvHandles::BaseHandle*> custom;
  for (VornEngine::Transform* scene : manager.windows) {
    ASSERT_NE(SelectionIn(scene), nullptr);
    custom.push_back(SelectionIn(scene)->CustomHandle());
    ASSERT_NE(custom.back(), nullptr);
    EXPECT_EQ(custom.back()->Window(), scene->SceneObject()->GetComponent<QvCommon::RuntimeWindow>());
  }
  EXPECT_NE(custom[0], custom[1]);

  // A window opened while active gets a handle, kept inactive until the next activation.
  VornEngine::Transform* third = OpenScene();
  // The third handle exists at once, but the new window's selection has none, because the
  // extension was already active when the window opened.
  ASSERT_EQ(extension->Handles().size(), 3u);
  EXPECT_EQ(SelectionIn(third)->CustomHandle(), nullptr);

  extension->SetIsActive(false);
  EXPECT_EQ(Tool(), RuntimeTool::None);
  for (VornEngine::Transform* scene : manager.windows) EXPECT_EQ(SelectionIn(scene)->CustomHandle(), nullptr);
  for (PinHandle* handle : extension->Handles()) EXPECT_FALSE(handle->SceneObject()->ActiveSelf());
}

// A destroyed window takes its handle with it, after its selection let go of it; the other window keeps its own.
TEST_F(CustomHandleExtensionTest, ADestroyedWindowDropsItsHandle) {
  extension->SetIsActive(true);
  VornEngine::Transform* gone = manager.windows[1];
  // Fetched while the window still exists: the check after the event reads this selection, and the
  // window object is destroyed only after that.
  QvCommon::IRuntimeSelectionComponent* selection = SelectionIn(gone);
  ASSERT_NE(selection->CustomHandle(), nullptr);
  manager.WindowDestroyed().Raise(gone);
  EXPECT_EQ(selection->CustomHandle(), nullptr);
  // The destroyed window was at index 1 of 2, so dropping the last entry leaves just the living
  // one listed.
  manager.windows.pop_back();
  SceneObject::DestroyImmediate(gone->SceneObject());
  Tick();
  ASSERT_EQ(extension->Handles().size(), 1u);
  EXPECT_EQ(HandleObjects(), 1);
  EXPECT_EQ(SelectionIn(manager.windows[0])->CustomHandle(), extension->Handles()[0]);
}

}  // namespace
}  // namespace Arbelt::DaRevadi

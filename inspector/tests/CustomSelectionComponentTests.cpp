// The private selection scene windows work on while the service is on.
#include <gtest/gtest.h>

#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "inspector/CustomSelectionComponent.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/IRuntimeSelectionComponent.h"
#include "scene_view/RuntimeSelectionComponent.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;

// Runs the selection service against a recording window manager. Window events are raised by the
// tests themselves, so each case decides whether the service hears of a window through the
// manager's list, when it is switched on, or through the creation event.
class CustomSelectionTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    QvCommon::IOC::Register<QvCommon::IWindowManager>(&wm);
    editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  }
  void TearDown() override {
    // The manager is a member of this fixture, so its address must leave the container before the
    // fixture is destroyed.
    QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&wm);
    EngineTest::TearDown();
  }
  // A window of the type with its own selection component; listed by the window manager for "Scene".
  QvCommon::IRuntimeSelectionComponent* Window(QvCommon::RuntimeWindowType type = QvCommon::RuntimeWindowType::Scene) {
    SceneObject* root = SceneObject::Create("Window");
    // Inactive until the type and the selection's window are set, so activation finds both in
    // place.
    root->SetActive(false);
    auto* window = root->AddComponent<QvCommon::RuntimeWindow>();
    window->SetWindowType(type);
    root->AddComponent<QvCommon::RuntimeSelectionComponent>()->SetWindow(window);
    root->SetActive(true);
    Tick();
    // The list takes the window whatever its type, which lets a test read the latest one, a Game
    // window included, from the back of the list and raise its creation event.
    wm.sceneWindows.push_back(root->Transform());
    return root->GetComponent<QvCommon::RuntimeWindow>()->IOCContainer().Resolve<QvCommon::IRuntimeSelectionComponent>();
  }
  // Subscribes before handing the service out, so the two lists hold every handle event from the
  // first switch-on, in the order raised.
  CustomSelectionComponent* Service() {
    auto* service = SceneObject::Create("Custom selection")->AddComponent<CustomSelectionComponent>();
    service->CreateCustomHandle().Subscribe(
        std::function<void(QvCommon::IRuntimeSelectionComponent*)>([this](auto* c) { created.push_back(c); }));
    service->DestroyCustomHandle().Subscribe(
        std::function<void(QvCommon::IRuntimeSelectionComponent*)>([this](auto* c) { destroyed.push_back(c); }));
    return service;
  }

  QvCommon::Testing::RecordingWindowManager wm;
  QvCommon::IQvE* editor = nullptr;
  std::vector<QvCommon::IRuntimeSelectionComponent*> created, destroyed;
};

TEST_F(CustomSelectionTest, ScenesWindowsWorkOnThePrivateSelectionWhileItIsOn) {
  QvCommon::IRuntimeSelectionComponent* first = Window();
  QvCommon::IRuntimeSelectionComponent* second = Window();
  ASSERT_NE(first, nullptr);
  CustomSelectionComponent* service = Service();
  Tick();
  EXPECT_FALSE(service->Enabled()) << "it starts off";
  EXPECT_EQ(QvCommon::IOC::Resolve<ICustomSelectionComponent>(), service);
  EXPECT_EQ(first->Selection(), editor->Selection());

  // Both windows were listed earlier without a creation event, so switching on has to go through
  // the manager's list; the created events follow that order.
  service->SetEnabled(true);
  EXPECT_EQ(first->Selection(), service->Selection());
  EXPECT_EQ(second->Selection(), service->Selection());
  EXPECT_EQ(created, (std::vector<QvCommon::IRuntimeSelectionComponent*>{first, second}));

  // A window opened later joins; another kind of window is passed over.
  QvCommon::IRuntimeSelectionComponent* third = Window();
  wm.WindowCreated().Raise(wm.sceneWindows.back());
  EXPECT_EQ(third->Selection(), service->Selection());
  Window(QvCommon::RuntimeWindowType::Game);
  wm.WindowCreated().Raise(wm.sceneWindows.back());
  // Still 3, for the first, second and third windows: the Game window's creation event asked for
  // no handle.
  EXPECT_EQ(created.size(), 3u);

  // Selecting privately leaves the editor's selection alone and records nothing.
  SceneObject* cube = SceneObject::Create("Cube");
  // Compared with its earlier value rather than with false, so the check doesn't depend on what
  // the undo stack held before.
  const bool couldUndo = editor->Undo()->CanUndo();
  service->Selection()->SetActiveObject(cube);
  EXPECT_EQ(service->Selection()->ActiveObject(), cube);
  EXPECT_EQ(editor->Selection()->ActiveObject(), nullptr);
  EXPECT_EQ(editor->Undo()->CanUndo(), couldUndo);

  // Off: every window back on the editor's selection, the private one emptied, later windows left alone.
  service->SetEnabled(false);
  EXPECT_EQ(first->Selection(), editor->Selection());
  EXPECT_EQ(third->Selection(), editor->Selection());
  // One event for each of the three scene windows that had joined; the Game window never joined,
  // so it gets none.
  EXPECT_EQ(destroyed.size(), 3u);
  EXPECT_EQ(service->Selection()->Length(), 0);
  QvCommon::IRuntimeSelectionComponent* fourth = Window();
  // The service still exists but is off, so the creation event must leave this window on the
  // editor's selection.
  wm.WindowCreated().Raise(wm.sceneWindows.back());
  EXPECT_EQ(fourth->Selection(), editor->Selection());
}

// Destruction without a prior switch-off has to do the same cleanup: the window returns to the
// editor's selection, its handle is asked to be destroyed, and the service leaves the container.
TEST_F(CustomSelectionTest, DestroyingTheServiceWhileOnGivesTheWindowsTheEditorsSelectionBack) {
  QvCommon::IRuntimeSelectionComponent* window = Window();
  CustomSelectionComponent* service = Service();
  Tick();
  service->SetEnabled(true);
  ASSERT_EQ(window->Selection(), service->Selection());

  SceneObject::DestroyImmediate(service->SceneObject());
  EXPECT_EQ(window->Selection(), editor->Selection());
  // The subscriber is still reached during destruction, so the event is raised before the
  // service's subscriptions are gone.
  EXPECT_EQ(destroyed, std::vector<QvCommon::IRuntimeSelectionComponent*>{window});
  EXPECT_EQ(QvCommon::IOC::Resolve<ICustomSelectionComponent>(), nullptr);
}

}  // namespace
}  // namespace Arbelt::DaRevadi

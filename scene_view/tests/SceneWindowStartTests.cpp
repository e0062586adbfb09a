// A Scene window built while the editor runtime is registered but has not woken yet, so has no selection: the
// shell's holder registers its runtime before the runtime's own start.

#include <gtest/gtest.h>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/QvEBase.h"
#include "core/RuntimeCameraWindow.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/QvEGraphics.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

// Plays through a start-up order in which a scene window comes to life before the editor runtime
// has a selection. It derives from the types-only fixture because the full one already resolves
// and uses an editor in its set-up, while this test has to register its own. The test registers an
// inactive runtime, instantiates the window, wakes the runtime, and then checks that a selection
// change reaches an object.
class SceneWindowStartTest : public SceneViewTypesTest {
 protected:
  void SetUp() override {
    SceneViewTypesTest::SetUp();
    SceneObject::Create("Graphics")->AddComponent<QvEGraphics>();
  }

  // A camera window of the Scene type with its camera and the scene component.
  static SceneObject* SceneWindowTemplate() {
    SceneObject* root = SceneObject::CreateTemplate("Scene");
    root->AddComponent<VornEngine::UI::RectTransform>()->SetSizeDelta({400, 300});
    auto* window = root->AddComponent<RuntimeCameraWindow>();
    window->SetWindowType(RuntimeWindowType::Scene);
    SceneObject* cameraObject = SceneObject::CreateTemplate("Camera");
    cameraObject->Transform()->SetParent(root->Transform(), false);
    window->SetCamera(cameraObject->AddComponent<VornEngine::Camera>());
    root->AddComponent<QvHandles::RuntimeSceneComponent>();
    return root;
  }
};

TEST_F(SceneWindowStartTest, ASceneWindowStartedBeforeTheEditorHasASelectionFollowsItOnceItExists) {
  SceneObject* runtimeObject = SceneObject::Create("QvE");
  // Inactive before AddComponent, so the runtime's Awake is held back and Selection() is still
  // null when the window starts.
  runtimeObject->SetActive(false);
  auto* runtime = runtimeObject->AddComponent<QvEBase>();
  IOC::Register<IQvE>(static_cast<IQvE*>(runtime));
  ASSERT_EQ(runtime->Selection(), nullptr);

  // Has to come before SetActive(true) below; swapped, the window could find a selection at its
  // start and the late hook-up would go untested.
  SceneObject* window = SceneObject::Instantiate(SceneWindowTemplate());
  auto* scene = window->GetComponent<QvHandles::RuntimeSceneComponent>();
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->Enabled()) << "the window found itself";
  runtimeObject->SetActive(true);
  Tick();
  ASSERT_NE(runtime->Selection(), nullptr);

  auto* picked = SceneObject::Create("Picked")->AddComponent<ExposeToEditor>();
  int selected = 0;
  // Counts the object's own event, which proves more than the selection's state would: something
  // had to pass the change on to the object.
  picked->Selected.Subscribe([&](ExposeToEditor*) { ++selected; });
  runtime->Selection()->SetActiveObject(picked->SceneObject());
  EXPECT_EQ(selected, 1) << "the window follows the editor's selection";
  // Undoes the Register above, so the container does not keep this test's runtime after it ends.
  IOC::Unregister<IQvE>(static_cast<const IQvE*>(runtime));
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests

/*
 * Plays the tool shortcuts as key taps and reads the outcome from the editor's shared
 * RuntimeTools. The fixture puts a RuntimeToolsInput on an object of its own, and Tap follows each
 * key with a frame, so the driver has seen it before an expectation runs. The tests cover
 * switching tools, toggling the pivot settings and the states in which keys must do nothing.
 */
#include <gtest/gtest.h>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeTools.h"
#include "core/Tapwell.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/KeyCode.h"
#include "scene_view/RuntimeToolsInput.h"
#include "scene_view/RegisterSceneCameraTypes.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvHandles {
namespace {

using QvCommon::RuntimePivotMode;
using QvCommon::RuntimePivotRotation;
using QvCommon::RuntimeTool;
using VornEngine::KeyCode;

class RuntimeToolsInputTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterSceneCameraTypes();
    if (!QvCommon::Tapwell::Instance) VornEngine::SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
    tools = QvCommon::IOC::Resolve<QvCommon::IQvE>()->Tools();
    driver = VornEngine::SceneObject::Create("Tools")->AddComponent<RuntimeToolsInput>();
    Tick();
  }

  void Tap(KeyCode key) {
    Input().TapKey(key);
    Tick();
  }

  QvCommon::RuntimeTools* tools = nullptr;
  RuntimeToolsInput* driver = nullptr;
};

TEST_F(RuntimeToolsInputTest, KeysSwitchTheCurrentTool) {
  EXPECT_EQ(tools->Current(), RuntimeTool::Move);  // the first frame
  // W comes last because Move is also the starting tool: only after another key has changed it
  // does W have a visible effect.
  const std::pair<KeyCode, RuntimeTool> cases[] = {
      {KeyCode::Q, RuntimeTool::View},   {KeyCode::E, RuntimeTool::Rotate}, {KeyCode::R, RuntimeTool::Scale},
      {KeyCode::T, RuntimeTool::Rect},   {KeyCode::W, RuntimeTool::Move},
  };
  for (const auto& [key, tool] : cases) {
    Tap(key);
    EXPECT_EQ(tools->Current(), tool);
  }
}

TEST_F(RuntimeToolsInputTest, PivotKeysToggleAndZIgnoresModifiers) {
  Tap(KeyCode::X);
  EXPECT_EQ(tools->PivotRotation(), RuntimePivotRotation::Global);
  Tap(KeyCode::X);
  EXPECT_EQ(tools->PivotRotation(), RuntimePivotRotation::Local);

  Tap(KeyCode::Z);
  EXPECT_EQ(tools->PivotMode(), RuntimePivotMode::Pivot);
  // The mode is Pivot from the plain tap above, so a toggle by either combination would show as a
  // change.
  for (KeyCode modifier : {KeyCode::LeftControl, KeyCode::LeftShift}) {
    Input().PressKey(modifier);
    Tap(KeyCode::Z);
    Input().ReleaseKey(modifier);
    Tick();
    EXPECT_EQ(tools->PivotMode(), RuntimePivotMode::Pivot);
  }
}

TEST_F(RuntimeToolsInputTest, KeysAreIgnoredWhileViewingOrDragging) {
  tools->SetIsViewing(true);
  Tap(KeyCode::E);  // E raises the flying camera instead
  EXPECT_EQ(tools->Current(), RuntimeTool::Move);
  tools->SetIsViewing(false);

  // Any object will do as the active tool; the driver is simply at hand.
  tools->SetActiveTool(driver);
  Tap(KeyCode::R);
  EXPECT_EQ(tools->Current(), RuntimeTool::Move);
  tools->SetActiveTool(nullptr);

  // The viewing state and active tool are cleared by now, so Disabled alone holds the key back.
  driver->Disabled = true;
  Tap(KeyCode::R);
  EXPECT_EQ(tools->Current(), RuntimeTool::Move);
}

}  // namespace
}  // namespace Arbelt::QvHandles

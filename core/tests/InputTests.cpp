/*
 * Checks pointer and touch input read through three sources: the normal one, a disabled one and
 * one for remote desktops. Simulated touches enter the engine's input and take effect with the
 * next Tick, so each test sets the input, runs a frame and then reads. The Tapwell component made
 * in the set-up keeps the shared pointer position, which the remote desktop test also writes
 * directly.
 */
#include <gtest/gtest.h>

#include "core/DisabledInput.h"
#include "core/IInput.h"
#include "core/IOC.h"
#include "core/InputLow.h"
#include "core/InputLowForRDP.h"
#include "core/Tapwell.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneObject.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::KeyCode;
using VornEngine::Vector3;

class InputTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Without a mouse, the touches alone decide where the pointer is.
    Input().SetMousePresent(false);
    VornEngine::SceneObject::Create("Tapwell")->AddComponent<Tapwell>();
    Tick();
  }
  InputLow input;
  DisabledInput disabled;
};

TEST_F(InputTest, PointerIndexesFollowTheAcceptedTouches) {
  Input().BeginTouch(1, {100, 100});
  Tick();
  EXPECT_EQ(input.GetPointerXY(0), Vector3(100, 100, 0));
  EXPECT_EQ(input.GetPointerXY(1), Vector3::zero) << "index 1 needs a second finger";

  Input().BeginTouch(2, {300, 200});
  Tick();
  // Index 0 averages the touches: x is (100 + 300) / 2 = 200 and y is (100 + 200) / 2 = 150. Index
  // 1 is the second finger itself.
  EXPECT_EQ(input.GetPointerXY(0), Vector3(200, 150, 0)) << "the midpoint";
  EXPECT_EQ(input.GetPointerXY(1), Vector3(300, 200, 0));
  EXPECT_EQ(input.GetPointerXY(2), Vector3::zero);
  EXPECT_EQ(input.GetPointerXY(-1), Vector3::zero);
  EXPECT_TRUE(input.GetPointer(1)) << "any button is any finger";
  EXPECT_EQ(input.TouchCount(), 2);
  // The argument is a position in the list of touches, not a finger id: position 1 holds finger 2.
  EXPECT_EQ(input.GetTouch(1).fingerId, 2);
  // A bad touch index throws, whereas a bad pointer index above just gives zero.
  EXPECT_THROW(input.GetTouch(2), VornEngine::ArgumentOutOfRangeException);
  EXPECT_THROW(input.GetTouch(-1), VornEngine::ArgumentOutOfRangeException);
}

TEST_F(InputTest, DisabledInputIsSilentButStillFollowsThePointer) {
  Input().SetTouchSupported(true);
  Input().PressKey(KeyCode::V);
  Input().BeginTouch(1, {40, 60});
  Tick();
  // Makes sure the key and the touch really arrived; otherwise the silence of the disabled input
  // below would prove nothing.
  ASSERT_TRUE(input.GetKeyDown(KeyCode::V));
  ASSERT_TRUE(input.GetPointerDown(0));
  EXPECT_FALSE(disabled.GetKeyDown(KeyCode::V));
  EXPECT_FALSE(disabled.GetKey(KeyCode::V));
  EXPECT_FALSE(disabled.IsAnyKey());
  EXPECT_FALSE(disabled.IsAnyKeyDown());
  EXPECT_FALSE(disabled.GetPointerDown(0));
  EXPECT_FALSE(disabled.GetPointer(0));
  EXPECT_EQ(disabled.GetAxis(InputAxis::X), 0.0f);
  EXPECT_EQ(disabled.TouchCount(), 0);
  EXPECT_TRUE(disabled.IsTouchSupported());
  // It reports no touches, so even index 0 is out of range while a finger is down.
  EXPECT_THROW(disabled.GetTouch(0), VornEngine::ArgumentOutOfRangeException);

  Input().MoveTouch(1, {80, 90});
  Tick();
  EXPECT_EQ(disabled.GetPointerXY(0), Vector3(80, 90, 0));
}

TEST_F(InputTest, RemoteDesktopAxesComeFromMovementSinceTheLateStep) {
  Input().BeginTouch(1, {100, 100});
  Tick();
  auto* rdp = VornEngine::SceneObject::Create("RDP")->AddComponent<InputLowForRDP>();
  EXPECT_EQ(IOC::Resolve<IInput>(), static_cast<IInput*>(rdp));
  Tick();
  TakeLog(VornEngine::LogType::Log, "(100.00, 100.00, 0.00)");

  // Between the snapshot and the late step of a frame: the pointer moved 30 right and 10 down since the last one.
  Tapwell::mousePosition = {130, 90, 0};
  // The axis is a tenth of the movement: 130 - 100 = 30 gives 3, and 90 - 100 = -10 gives -1.
  EXPECT_FLOAT_EQ(rdp->GetAxis(InputAxis::X), 3.0f);
  EXPECT_FLOAT_EQ(rdp->GetAxis(InputAxis::Y), -1.0f);
  // The simulated touch moves to the same place, so that the next frame does not set the pointer
  // back to 100, 100.
  Input().MoveTouch(1, {130, 90});
  Tick();
  EXPECT_EQ(rdp->GetAxis(InputAxis::X), 0.0f) << "no movement since the late step";
  // Clears the log of the move, so that the count after the next frame covers that frame alone.
  TakeAllLogs(VornEngine::LogType::Log);
  Tick();
  EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Log), 0) << "an unchanged position is not logged again";

  VornEngine::Object::DestroyImmediate(rdp->SceneObject());
  // Destroying the component also withdraws its registration as the input service.
  EXPECT_EQ(IOC::Resolve<IInput>(), nullptr);
}

}  // namespace
}  // namespace Arbelt::QvCommon

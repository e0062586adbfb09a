// Ranking the handles of one window: the nearest part owns the pointer, ties go to the earlier handle.

#include <gtest/gtest.h>

#include "core/IOC.h"
#include "core/RuntimeWindow.h"
#include "core/IQvE.h"
#include "handles/BaseHandle.h"
#include "handles/HandrelHitTester.h"
#include "handles/tests/HandlesTest.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Mathf.h"

namespace Arbelt::QvHandles::Tests {
namespace {

// A handle whose hit test answers what the test says.
class ScriptedHandle : public BaseHandle {
 public:
  // The axis and the distance are scripted apart, so a test can leave an axis set while the
  // distance says nothing was hit; that shows which of the two the ranking goes by.
  RuntimeHandleAxis HitTest(float& distance) override {
    distance = answerDistance;
    return answerAxis;
  }
  // Together the defaults describe a miss: no axis, at infinite distance.
  RuntimeHandleAxis answerAxis = RuntimeHandleAxis::None;
  float answerDistance = VornEngine::Mathf::Infinity;
};

class HandrelHitTesterTest : public HandlesTest {
 protected:
  void SetUp() override {
    HandlesTest::SetUp();
    // The type has to be registered before MakeHandle adds it as a component.
    VornEngine::RegisterComponentType<ScriptedHandle, BaseHandle>({.fullName = "Tests.ScriptedHandle"});
    editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    ASSERT_NE(editor, nullptr);
    window = VornEngine::SceneObject::Create("Scene")->AddComponent<QvCommon::RuntimeWindow>();
    // Fills tester through its reference parameter; each test then works with the one tester that
    // belongs to this window.
    HandrelHitTester::InitializeIfRequired(window, tester);
  }

  // The order of calls matters: each handle is added to the tester as it is made, and that order
  // decides ties.
  ScriptedHandle* MakeHandle(RuntimeHandleAxis axis, float distance) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Handle");
    // The object stays inactive until the window and the answers are set, so whatever runs on
    // activation already finds them.
    object->SetActive(false);
    auto* handle = object->AddComponent<ScriptedHandle>();
    handle->SetWindow(window);
    handle->answerAxis = axis;
    handle->answerDistance = distance;
    object->SetActive(true);
    tester->Add(handle);
    return handle;
  }

  QvCommon::IQvE* editor = nullptr;
  QvCommon::RuntimeWindow* window = nullptr;
  VornEngine::Ref<HandrelHitTester> tester;
};

TEST_F(HandrelHitTesterTest, NearestHandleOwnsThePointer) {
  ScriptedHandle* move = MakeHandle(RuntimeHandleAxis::X, 6);
  // The largest float is still less than infinity, so this handle counts as a hit, only the
  // farthest possible one.
  ScriptedHandle* rotate = MakeHandle(RuntimeHandleAxis::Screen, VornEngine::Mathf::MaxValue);
  ScriptedHandle* scale = MakeHandle(RuntimeHandleAxis::Y, 4);
  Tick();
  EXPECT_EQ(tester->GetSelectedAxis(scale), RuntimeHandleAxis::Y);
  EXPECT_EQ(tester->GetSelectedAxis(move), RuntimeHandleAxis::None);
  EXPECT_EQ(tester->GetSelectedAxis(rotate), RuntimeHandleAxis::None);

  // A tie goes to the earlier handle; the rotate handle's largest float wins only when nothing is nearer.
  scale->answerDistance = 6;
  // New answers take effect with the next ranking, so every change to a distance is followed by a
  // Tick before the axes are read.
  Tick();
  EXPECT_EQ(tester->GetSelectedAxis(move), RuntimeHandleAxis::X);
  move->answerDistance = VornEngine::Mathf::Infinity;
  scale->answerDistance = VornEngine::Mathf::Infinity;
  Tick();
  EXPECT_EQ(tester->GetSelectedAxis(rotate), RuntimeHandleAxis::Screen);

  // Nothing found anywhere: nobody owns the pointer.
  tester->Remove(rotate);
  // The move handle still answers axis X here, but at infinite distance, so it must not inherit
  // the pointer from the removed handle.
  Tick();
  EXPECT_EQ(tester->GetSelectedAxis(rotate), RuntimeHandleAxis::None);
  EXPECT_EQ(tester->GetSelectedAxis(move), RuntimeHandleAxis::None);
}

TEST_F(HandrelHitTesterTest, HandlesAreAddedOnceAndFoundPerWindow) {
  ScriptedHandle* first = MakeHandle(RuntimeHandleAxis::X, 5);
  ScriptedHandle* second = MakeHandle(RuntimeHandleAxis::Z, 5);
  // If adding again moved a handle to the end, these two calls would leave second ahead of first,
  // and the tie at 5 would go to Z.
  tester->Add(second);
  tester->Add(first);  // still the earlier one
  Tick();
  EXPECT_EQ(tester->GetSelectedAxis(first), RuntimeHandleAxis::X);

  VornEngine::Ref<HandrelHitTester> same;
  // A second call for the same window must hand back the existing tester, not make another.
  HandrelHitTester::InitializeIfRequired(window, same);
  EXPECT_EQ(same, tester);
}

TEST_F(HandrelHitTesterTest, RanksAtOnceWhenItsWindowBecomesActive) {
  auto* other = VornEngine::SceneObject::Create("Other")->AddComponent<QvCommon::RuntimeWindow>();
  editor->ActivateWindow(other);
  ASSERT_EQ(editor->ActiveWindow(), other);
  ScriptedHandle* handle = MakeHandle(RuntimeHandleAxis::None, VornEngine::Mathf::Infinity);
  // The handle still misses during this frame, so no earlier ranking can supply the Z expected
  // below.
  Tick();
  handle->answerAxis = RuntimeHandleAxis::Z;
  handle->answerDistance = 1;
  // There is no Tick between this call and the check: the ranking has to come from the activation
  // itself.
  editor->ActivateWindow(window);
  EXPECT_EQ(tester->GetSelectedAxis(handle), RuntimeHandleAxis::Z);
}

TEST_F(HandrelHitTesterTest, NeedsAWindow) {
  // Added directly to an object without a RuntimeWindow, which InitializeIfRequired would not do
  // here.
  VornEngine::SceneObject::Create("Not a window")->AddComponent<HandrelHitTester>();
  ExpectLog(VornEngine::LogType::Error, "Unable to find window");
}

}  // namespace
}  // namespace Arbelt::QvHandles::Tests

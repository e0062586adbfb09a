/*
 * Covers the state of the editor tools and the locks on their axes. RuntimeTools tells listeners
 * about changes through events, LockObject combines its own flags with those of a global lock, and
 * LockAxes::Eval merges several components into one LockObject. Watch() turns an event into a name
 * in the log, so a test can compare a whole sequence at once. Some tests subscribe only after
 * preparing the state, which keeps the preparation out of the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LockAxes.h"
#include "core/RegisterCoreTypes.h"
#include "core/RuntimeTools.h"
#include "platform/engine/SceneObject.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

class RuntimeToolsTest : public Tavrin::Testing::EngineTest {
 protected:
  void Watch(RuntimeToolsEvent& event, const std::string& name) {
    // The name is captured by value, because the handler is called long after Watch() has
    // returned.
    event.Subscribe([this, name] { log.push_back(name); });
  }
  RuntimeTools tools;
  std::vector<std::string> log;
};

TEST_F(RuntimeToolsTest, StartsAtTheTabledValues) {
  EXPECT_EQ(tools.Current(), RuntimeTool::None);
  EXPECT_EQ(tools.SnappingMode(), SnappingMode::Vertex);
  EXPECT_TRUE(tools.IsBoxSelectionEnabled());
  EXPECT_TRUE(tools.SelectHidden());
  EXPECT_EQ(tools.PivotMode(), RuntimePivotMode::Center);
  EXPECT_EQ(tools.LockAxes(), nullptr);
}

TEST_F(RuntimeToolsTest, PairedSetterRaisesChangingBeforeStoringAndNothingWhenUnchanged) {
  // Both handlers read the value back from the tools: Changing still sees 0 (Center) and Changed
  // sees 1 (Pivot). The second identical call adds nothing.
  tools.PivotModeChanging().Subscribe(
      [this] { log.push_back("Changing " + std::to_string(static_cast<int>(tools.PivotMode()))); });
  tools.PivotModeChanged().Subscribe(
      [this] { log.push_back("Changed " + std::to_string(static_cast<int>(tools.PivotMode()))); });
  tools.SetPivotMode(RuntimePivotMode::Pivot);
  tools.SetPivotMode(RuntimePivotMode::Pivot);
  EXPECT_EQ(log, (std::vector<std::string>{"Changing 0", "Changed 1"}));
}

TEST_F(RuntimeToolsTest, CurrentRestoresBoxSelectionSilentlyAndClearsCustom) {
  Watch(tools.IsBoxSelectionEnabledChanged(), "Box");
  Watch(tools.ToolChanged(), "Changed");
  // ToolChanging passes the tool about to be set together with its custom value, and the log marks
  // whether that value is filled.
  tools.ToolChanging().Subscribe([this](RuntimeTool tool, const Reflection::Value& custom) {
    log.push_back("Changing " + std::to_string(static_cast<int>(tool)) + (custom.IsEmpty() ? "" : " custom"));
  });
  tools.SetIsBoxSelectionEnabled(false);
  tools.SetCurrent(RuntimeTool::Move);
  tools.SetCurrent(RuntimeTool::Move);
  EXPECT_TRUE(tools.IsBoxSelectionEnabled());
  // Box selection is on again after the switch to Move, yet "Box" appears once, from the explicit
  // call. The repeated SetCurrent adds nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"Box", "Changing 1", "Changed"}));

  log.clear();
  // Setting a custom value also switches the current tool to Custom, with one pair of events for
  // both.
  tools.SetCustom(Reflection::Value(std::string("terrain")));
  EXPECT_EQ(tools.Current(), RuntimeTool::Custom);
  tools.SetCurrent(RuntimeTool::Rotate);
  EXPECT_TRUE(tools.Custom().IsEmpty());
  tools.SetIsBoxSelectionEnabled(false);
  tools.SetCurrent(RuntimeTool::Custom);  // box selection stays off for the custom tool
  EXPECT_FALSE(tools.IsBoxSelectionEnabled());
  // The tool is Custom already, but the new value alone is enough to raise the pair again.
  tools.SetCustom(Reflection::Value(std::string("paint")));
  EXPECT_EQ(log, (std::vector<std::string>{"Changing 6 custom", "Changed", "Changing 2", "Changed", "Box",
                                           "Changing 6", "Changed", "Changing 6 custom", "Changed"}));
}

TEST_F(RuntimeToolsTest, ViewingClearsTheActiveToolFirst) {
  auto* handle = VornEngine::SceneObject::Create("handle");
  Watch(tools.ActiveToolChanged(), "ActiveTool");
  Watch(tools.IsViewingChanged(), "IsViewing");
  tools.SetActiveTool(handle);
  tools.SetIsViewing(true);
  EXPECT_EQ(tools.ActiveTool(), nullptr);
  // The first entry comes from setting the handle. The second comes from viewing, which clears the
  // handle before IsViewing is raised.
  EXPECT_EQ(log, (std::vector<std::string>{"ActiveTool", "ActiveTool", "IsViewing"}));
}

TEST_F(RuntimeToolsTest, ResetFiresOnlyForRealChangesAndRestoresSilently) {
  auto lock = std::make_shared<LockObject>();
  tools.SetLockAxes(lock);
  tools.SetShowGizmos(false);
  tools.SetUnitSnapping(true);
  Watch(tools.LockAxesChanged(), "LockAxes");
  Watch(tools.ShowGizmosChanged(), "ShowGizmos");
  Watch(tools.ToolChanged(), "Tool");
  tools.Reset();
  // The lock goes from set to null and is reported. The gizmos flag returns to true without an
  // event, and the tool was None already, so there is no change to report.
  EXPECT_EQ(log, (std::vector<std::string>{"LockAxes"}));
  EXPECT_TRUE(tools.ShowGizmos());
  EXPECT_FALSE(tools.UnitSnapping());
}

// The locks form a chain: lock looks to global, and global looks to outer. A lock adds the flags
// that its global lock holds itself and follows the chain no further, so outer's ScaleY does not
// reach lock.
TEST_F(RuntimeToolsTest, GlobalLockAddsItsOwnFlagsOnly) {
  auto outer = std::make_shared<LockObject>();
  outer->SetScaleY(true);
  auto global = std::make_shared<LockObject>();
  global->SetPositionX(true);
  global->SetGlobalLock(outer);
  LockObject lock;
  lock.SetGlobalLock(global);
  lock.SetPositionY(true);
  lock.SetPositionZ(true);
  EXPECT_TRUE(lock.PositionX());
  // X comes from global, Y and Z from lock itself, so together all three are locked. global alone
  // has only X.
  EXPECT_TRUE(lock.IsPositionLocked());
  EXPECT_FALSE(lock.ScaleY());
  EXPECT_FALSE(global->IsPositionLocked());

  LockObject copy(lock);
  // The copy has taken over the link to the global lock, since PositionX is set only there.
  // Reset() then cuts that link.
  EXPECT_TRUE(copy.PositionX());
  copy.Reset();
  EXPECT_FALSE(copy.PositionX());
  EXPECT_EQ(copy.GlobalLock(), nullptr);
}

TEST_F(RuntimeToolsTest, EvalMergesFlagsAndAgreesOnOverridesAcrossEveryComponent) {
  RegisterCoreTypes();
  auto make = [](bool pivotFlag, RuntimePivotMode mode, bool rotationFlag, RuntimePivotRotation rotation) {
    auto* axes = VornEngine::SceneObject::Create("o")->AddComponent<LockAxes>();
    axes->PivotMode = pivotFlag;
    axes->PivotModeValue = mode;
    axes->PivotRotation = rotationFlag;
    axes->PivotRotationValue = rotation;
    return VornEngine::Ref<LockAxes>(axes);
  };
  using M = RuntimePivotMode;
  using R = RuntimePivotRotation;
  // An empty optional means that the merged lock overrides nothing for that setting.
  struct Case {
    std::vector<VornEngine::Ref<LockAxes>> axes;
    std::optional<M> mode;
    std::optional<R> rotation;
  };
  // An override needs the flag on some component and the same value on all of them. Case 2 passes
  // with one flag because the unflagged component holds Pivot and Global too; case 3 has flags on
  // both but different values; case 4 sets only the rotation.
  std::vector<Case> cases = {
      {{}, std::nullopt, std::nullopt},
      // The component without the flag still counts with its default Center.
      {{make(true, M::Pivot, false, R::Local), make(false, M::Center, false, R::Local)}, std::nullopt, std::nullopt},
      {{make(true, M::Pivot, true, R::Global), make(false, M::Pivot, false, R::Global)}, M::Pivot, R::Global},
      {{make(true, M::Center, true, R::LocalObject), make(true, M::Custom, true, R::Local)}, std::nullopt, std::nullopt},
      {{make(false, M::Center, true, R::LocalObject)}, std::nullopt, R::LocalObject},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::shared_ptr<LockObject> lock = LockAxes::Eval(cases[i].axes);
    EXPECT_EQ(lock->PivotMode(), cases[i].mode) << "case " << i;
    EXPECT_EQ(lock->PivotRotation(), cases[i].rotation) << "case " << i;
    EXPECT_EQ(lock->GlobalLock(), nullptr);
  }

  auto x = make(false, M::Center, false, R::Local);
  auto z = make(false, M::Center, false, R::Local);
  x->RotationX = true;
  z->RectXZ = true;
  // Flags are joined with "or": one component that sets a flag is enough, and a flag set by none
  // stays off.
  std::shared_ptr<LockObject> merged = LockAxes::Eval({x, z});
  EXPECT_TRUE(merged->RotationX());
  EXPECT_TRUE(merged->RectXZ());
  EXPECT_FALSE(merged->PositionX());
}

}  // namespace
}  // namespace Arbelt::QvCommon

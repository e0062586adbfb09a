/*
 * Tests the tool, selection and axis lock examples by pressing keys, calling the example or
 * running menu commands, then comparing the editor's state and the logged lines. The fixtures
 * build on each other: a common base gives access to the tools and to key input, and the derived
 * ones load a scene and find the objects it declares. Locks are turned into short texts of flag
 * names, so one comparison shows both what is set and what is not. Log lines are taken as they are
 * read, so each step starts from an empty log.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/LockAxes.h"
#include "core/LockObject.h"
#include "core/RuntimeTools.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "samples/editor_examples/LockAxisExample.h"
#include "samples/editor_examples/SelectionExample.h"
#include "samples/editor_examples/tests/DeclaredMenus.h"
#include "samples/editor_examples/tests/EditableObjects.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::QvCommon::ExposeToEditor;
using Arbelt::QvCommon::LockAxes;
using Arbelt::QvCommon::LockObject;
using Arbelt::QvCommon::RuntimePivotMode;
using Arbelt::QvCommon::RuntimePivotRotation;
using Arbelt::QvCommon::RuntimeTool;
using Arbelt::QvCommon::RuntimeTools;
using VornEngine::KeyCode;
using VornEngine::SceneObject;

class ToolsExampleTest : public ExampleMenuTest {
 protected:
  // The scenes without a project: loaded and run until the editor takes input.
  void LoadToolScene(const std::string& scene) {
    LoadIdle(scene);
  }

  // Fetches the tools from the editor at each call, so it may be used only once a scene with an
  // editor is loaded.
  RuntimeTools& Tools() { return *Editor().Tools(); }

  // Taps all the keys before a single tick, so the example sees them together in one frame and has
  // to choose between them. The extra frame lets the effects of that choice settle.
  void PressInOneFrame(const std::vector<KeyCode>& keys) {
    for (KeyCode key : keys) Input().TapKey(key);
    Tick(kFrame);
    Advance(1);
  }
};

TEST_F(ToolsExampleTest, NumberKeysSetTheToolStateAndEachChangeIsLogged) {
  LoadToolScene("Arbelt.DaRevadi.Examples.Scene22");
  // The part of the tool state that the keys can change. Each row gives it in full before and
  // after, so a key that alters something else is caught.
  struct State {
    RuntimeTool tool;
    RuntimePivotMode pivot;
    RuntimePivotRotation rotation;
    bool box;
  };
  struct Case {
    std::vector<KeyCode> keys;
    State before;
    State after;
    std::vector<std::string> lines;
  };
  using P = RuntimePivotMode;
  using R = RuntimePivotRotation;
  using T = RuntimeTool;
  // Box selection starts off here, which makes it visible when a change of tool turns it on.
  const State start{T::Move, P::Center, R::Local, false};
  // The Alpha1 rows begin with a tool other than Move, since choosing the current tool would be no
  // change. In the rows with two keys the tool key wins and the other has no effect: Alpha1 with
  // Alpha5 leaves the pivot at Center. Alpha5 and Alpha6 switch back and forth, and a third value
  // goes to Center or Global: Custom becomes Center and LocalObject becomes Global. When a tool
  // change also turns box selection on, just the tool line is expected.
  const Case cases[] = {
      // A change of tool switches box selection back on, as the tools do.
      {{KeyCode::Alpha2}, start, {T::Rotate, P::Center, R::Local, true}, {"Current Tool: Rotate"}},
      {{KeyCode::Alpha3}, start, {T::Scale, P::Center, R::Local, true}, {"Current Tool: Scale"}},
      {{KeyCode::Alpha4}, start, {T::Rect, P::Center, R::Local, true}, {"Current Tool: Rect"}},
      {{KeyCode::Alpha1}, {T::Rect, P::Center, R::Local, false}, {T::Move, P::Center, R::Local, true},
       {"Current Tool: Move"}},
      {{KeyCode::Alpha1, KeyCode::Alpha5}, {T::Scale, P::Center, R::Local, false}, {T::Move, P::Center, R::Local, true},
       {"Current Tool: Move"}},
      {{KeyCode::Alpha5}, start, {T::Move, P::Pivot, R::Local, false}, {"Pivot Mode: Pivot"}},
      {{KeyCode::Alpha5}, {T::Move, P::Pivot, R::Local, false}, start, {"Pivot Mode: Center"}},
      {{KeyCode::Alpha5}, {T::Move, P::Custom, R::Local, false}, start, {"Pivot Mode: Center"}},
      {{KeyCode::Alpha6}, start, {T::Move, P::Center, R::Global, false}, {"Pivot Rotation: Global"}},
      {{KeyCode::Alpha6}, {T::Move, P::Center, R::LocalObject, false}, {T::Move, P::Center, R::Global, false},
       {"Pivot Rotation: Global"}},
      {{KeyCode::Alpha6}, {T::Move, P::Center, R::Global, false}, start, {"Pivot Rotation: Local"}},
      {{KeyCode::Alpha7}, start, {T::Move, P::Center, R::Local, true}, {"Is Box Selection Enabled: True"}},
      {{KeyCode::Alpha7, KeyCode::Alpha2}, {T::Move, P::Center, R::Local, true}, {T::Rotate, P::Center, R::Local, true},
       {"Current Tool: Rotate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(static_cast<int>(c.keys.front())) + " with " +
                 std::to_string(c.keys.size()) + " key(s)");
    // The tool is set first and box selection last, because a change of tool switches box
    // selection on. In another order a row that wants it off would start with it on.
    Tools().SetCurrent(c.before.tool);
    Tools().SetPivotMode(c.before.pivot);
    Tools().SetPivotRotation(c.before.rotation);
    Tools().SetIsBoxSelectionEnabled(c.before.box);
    Advance(1);
    // Throws away the lines caused by preparing the row, so the comparison below sees those of the
    // key press.
    TakeLines();
    PressInOneFrame(c.keys);
    EXPECT_EQ(Tools().Current(), c.after.tool);
    EXPECT_EQ(Tools().PivotMode(), c.after.pivot);
    EXPECT_EQ(Tools().PivotRotation(), c.after.rotation);
    EXPECT_EQ(Tools().IsBoxSelectionEnabled(), c.after.box);
    EXPECT_EQ(TakeLines(), c.lines);
  }
}

TEST_F(ToolsExampleTest, TheActiveToolIsLoggedByNameAndItsEndAsDeactivated) {
  LoadToolScene("Arbelt.DaRevadi.Examples.Scene22");
  SceneObject* handle = SceneObject::Create("Handle");
  Tools().SetActiveTool(handle);
  Tools().SetActiveTool(nullptr);
  // Flipping the flag twice gives one line for each value whatever it was at the start, so the
  // test need not know the initial state, and the flag ends as it began.
  Tools().SetIsBoxSelectionEnabled(!Tools().IsBoxSelectionEnabled());
  Tools().SetIsBoxSelectionEnabled(!Tools().IsBoxSelectionEnabled());
  const std::vector<std::string> lines = TakeLines();
  const std::vector<std::string> expected = {"Active Tool: Handle", "Active Tool: Tool Deactivated"};
  // Fatal, because the first four lines are read by index below.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 2), expected);
  EXPECT_TRUE(lines[2] == "Is Box Selection Enabled: True" || lines[2] == "Is Box Selection Enabled: False");
  EXPECT_NE(lines[2], lines[3]);
}

// Loads the selection scene and keeps its example, whose steps are compared with the editor's own
// list of objects.
class SelectionStepTest : public ToolsExampleTest {
 protected:
  void SetUp() override {
    ToolsExampleTest::SetUp();
    LoadToolScene("Arbelt.DaRevadi.Examples.Scene21");
    example = VornEngine::FindFirst<SelectionExample>();
    ASSERT_NE(example, nullptr);
  }

  // Lists the marked objects in the order the editor gives them, which is the order the example
  // has to step through. With roots set, the list holds just the root objects.
  std::vector<SceneObject*> Listed(bool roots) {
    std::vector<SceneObject*> objects;
    for (ExposeToEditor* marker : Editor().Object()->Get(roots, true)) objects.push_back(marker->SceneObject());
    return objects;
  }

  SceneObject* Active() { return Editor().Selection()->ActiveGameObject(); }

  SelectionExample* example = nullptr;
};

TEST_F(SelectionStepTest, SteppingWrapsAtBothEndsAndStartsAtTheProperEnd) {
  const std::vector<SceneObject*> listed = Listed(false);
  ASSERT_GE(listed.size(), 3u);
  const std::size_t count = listed.size();
  // Takes one step more than there are objects, so the wrap is covered: with three objects the
  // expected places are 0, 1, 2 and 0.
  for (std::size_t i = 0; i <= count; ++i) {
    example->SelectNext();
    EXPECT_EQ(Active(), listed[i % count]) << "step " << i;
  }
  EXPECT_EQ(TakeLines().front(), "1 object(s) selected:");

  example->ClearSelection();
  // The lines of the earlier steps were taken above, so this list must hold the report of the
  // clearing and nothing else.
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"0 object(s) selected:"}));
  example->SelectPrevious();
  EXPECT_EQ(Active(), listed.back()) << "a fresh start steps back to the last";
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 object(s) selected:", listed.back()->Name()}));
  example->SelectPrevious();
  EXPECT_EQ(Active(), listed[count - 2]);

  example->ClearSelection();
  example->SelectNext();
  EXPECT_EQ(Active(), listed.front()) << "clearing restarts forwards at the first";
  example->SelectPrevious();
  EXPECT_EQ(Active(), listed.back()) << "from the first, back wraps to the last";
}

TEST_F(SelectionStepTest, RootModeStepsOnlyThroughRoots) {
  example->SetIsRootSelectionMode(true);
  EXPECT_TRUE(example->IsRootSelectionMode());
  const std::vector<SceneObject*> roots = Listed(true);
  // If the scene had no nested objects both lists would be equal, and the test could not tell root
  // mode from normal stepping.
  EXPECT_LT(roots.size(), Listed(false).size()) << "the scene nests some objects";
  for (std::size_t i = 0; i < roots.size(); ++i) {
    example->SelectNext();
    EXPECT_EQ(Active(), roots[i]);
    // A root may still have a parent, as long as that parent carries no marker. The null test
    // comes first because a top object has no parent to ask.
    VornEngine::Transform* parent = Active()->Transform()->Parent();
    EXPECT_TRUE(!parent || !parent->SceneObject()->GetComponent<ExposeToEditor>()) << "a root: no editable parent";
  }
  example->SetIsRootSelectionMode(false);
  EXPECT_FALSE(example->IsRootSelectionMode());
}

TEST_F(SelectionStepTest, AnEmptyListLeavesTheIndexAndAShrunkListIsSteppedWithinRange) {
  // Stepped without selecting: a selection that becomes empty restarts the stepping.
  example->GetNext();
  // The first step puts the index at 0 and this one at 1, the value that must survive the empty
  // list below.
  example->GetNext();
  // Destroying a parent takes its children along, and their markers are still in the list being
  // walked. The IsAlive test skips those already gone.
  for (ExposeToEditor* marker : VornEngine::FindAll<ExposeToEditor>(true))
    if (marker->IsAlive()) SceneObject::DestroyImmediate(marker->SceneObject());
  ASSERT_TRUE(Listed(false).empty());
  // With nothing to step through, both directions return null and must leave the index alone.
  EXPECT_EQ(example->GetNext(), nullptr);
  EXPECT_EQ(example->GetPrevious(), nullptr);

  // Three objects are needed: stepping on from 1 leads to 2, while an index reset by the empty
  // list would lead to the first object.
  for (const char* name : {"A", "B", "C"}) MakeEditableObject(name);
  const std::vector<SceneObject*> listed = Listed(false);
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(example->GetNext(), listed[2]) << "the index stayed at 1";

  // Leaves one object while the index stands at 2, so the next step must come back into range and
  // return the object at 0.
  SceneObject::DestroyImmediate(std::vector<SceneObject*>{listed[1], listed[2]});
  const std::vector<SceneObject*> shrunk = Listed(false);
  ASSERT_EQ(shrunk.size(), 1u);
  EXPECT_EQ(example->GetNext(), shrunk[0]);
  SceneObject::DestroyImmediate(shrunk[0]);
  const std::vector<SceneObject*> more = {MakeEditableObject("D"), MakeEditableObject("E")};
  example->GetNext();  // index 1 of two
  // Now the index is 1 and the list has one entry, so the index lies just past the end.
  SceneObject::DestroyImmediate(more[1]);
  EXPECT_EQ(example->GetPrevious(), more[0]) << "an index past the end steps back to the last";
}

// Starts the lock scene and keeps its two objects, the target's lock component and the declared
// menus. The helpers describe a lock as text, so target and global locks can be compared in the
// same form.
class LockAxisExampleTest : public ToolsExampleTest {
 protected:
  void SetUp() override {
    ToolsExampleTest::SetUp();
    Start("Arbelt.DaRevadi.Examples.Scene23");
    // Built here and not with the fixture, so that the menus are collected after the scene has
    // started; the optional stays empty until then.
    menus.emplace();
    target = FindObject("Target");
    other = FindObject("Other");
    ASSERT_NE(target, nullptr);
    ASSERT_NE(other, nullptr);
    lock = target->GetComponent<LockAxes>();
    ASSERT_NE(lock, nullptr) << "added on the first frame";
  }

  // The names of the flags set, in the order of kLockFlagNames.
  static std::string SetFlags(const std::array<bool, 16>& flags) {
    // The order must match the lists built in TargetFlags and GlobalFlags, since name and flag are
    // paired by index alone.
    static constexpr const char* kLockFlagNames[] = {
        "PositionX", "PositionY", "PositionZ", "RotationX", "RotationY", "RotationZ", "RotationFree", "RotationScreen",
        "ScaleX",    "ScaleY",    "ScaleZ",    "RectXY",    "RectYZ",    "RectXZ",    "PivotMode=Pivot",
        "PivotRotation=Global"};
    std::string text;
    // Names are joined with a space: flags 0 and 14 give "PositionX PivotMode=Pivot". With no flag
    // set the text is empty.
    for (std::size_t i = 0; i < flags.size(); ++i)
      if (flags[i]) text += (text.empty() ? "" : " ") + std::string(kLockFlagNames[i]);
    return text;
  }

  // A pivot entry needs both the lock and the expected value. A pivot mode locked to Center would
  // not be listed, and neither would a Pivot value without its lock.
  std::string TargetFlags() const {
    const LockAxes& l = *lock;
    return SetFlags({l.PositionX, l.PositionY, l.PositionZ, l.RotationX, l.RotationY, l.RotationZ, l.RotationFree,
                     l.RotationScreen, l.ScaleX, l.ScaleY, l.ScaleZ, l.RectXY, l.RectYZ, l.RectXZ,
                     l.PivotMode && l.PivotModeValue == RuntimePivotMode::Pivot,
                     l.PivotRotation && l.PivotRotationValue == RuntimePivotRotation::Global});
  }

  // Tells two states apart: "none" means that the tools hold no lock object, and an empty text
  // means that there is one with nothing locked.
  std::string GlobalFlags() {
    const std::shared_ptr<LockObject>& global = Tools().LockAxes();
    if (!global) return "none";
    const LockObject& g = *global;
    return SetFlags({g.PositionX(), g.PositionY(), g.PositionZ(), g.RotationX(), g.RotationY(), g.RotationZ(),
                     g.RotationFree(), g.RotationScreen(), g.ScaleX(), g.ScaleY(), g.ScaleZ(), g.RectXY(), g.RectYZ(),
                     g.RectXZ(), g.PivotMode() == RuntimePivotMode::Pivot,
                     g.PivotRotation() == RuntimePivotRotation::Global});
  }

  // Checks the count as well as the active object, since the target could be active while other
  // objects remain selected.
  void ExpectTargetAloneSelected() {
    EXPECT_EQ(Editor().Selection()->Length(), 1);
    EXPECT_EQ(Editor().Selection()->ActiveGameObject(), target);
  }

  std::optional<DeclaredMenus> menus;
  SceneObject* target = nullptr;
  SceneObject* other = nullptr;
  LockAxes* lock = nullptr;
};

TEST_F(LockAxisExampleTest, EachLockCommandSetsOneFlagAndSelectsTheTargetWithItsTool) {
  // A menu command with the flags expected on the target and in the global lock. Both are given in
  // each row, so a command that writes to the wrong lock fails.
  struct Case {
    const char* menu;
    const char* path;
    const char* targetFlags;
    const char* globalFlags;
    RuntimeTool tool;
  };
  const Case cases[] = {
      {"Lock", "Position/X", "PositionX", "", RuntimeTool::Move},
      {"Lock", "Rotation/Screen", "RotationScreen", "", RuntimeTool::Rotate},
      {"Lock", "Scale/Z", "ScaleZ", "", RuntimeTool::Scale},
      {"Lock", "Rect/XZ", "RectXZ", "", RuntimeTool::Rect},
      {"Lock", "Pivot Mode", "PivotMode=Pivot", "", RuntimeTool::Move},
      {"Lock", "Pivot Rotation", "PivotRotation=Global", "", RuntimeTool::Move},
      {"Global Lock", "Position/Y", "", "PositionY", RuntimeTool::Move},
      {"Global Lock", "Rotation/Free", "", "RotationFree", RuntimeTool::Rotate},
      {"Global Lock", "Scale/X", "", "ScaleX", RuntimeTool::Scale},
      {"Global Lock", "Rect/YZ", "", "RectYZ", RuntimeTool::Rect},
      {"Global Lock", "Pivot Mode", "", "PivotMode=Pivot", RuntimeTool::Move},
      {"Global Lock", "Pivot Rotation", "", "PivotRotation=Global", RuntimeTool::Move},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.menu) + "/" + c.path);
    // Each row starts with both locks clear, the View tool, which no row expects, and the other
    // object selected. A command that does nothing therefore cannot pass on what the row before it
    // left behind.
    lock->Reset();
    // Resets the lock object in place and does not remove it, so there must be one at this point.
    // The global rows then find an empty text and not "none".
    Tools().LockAxes()->Reset();
    Tools().SetCurrent(RuntimeTool::View);
    SelectOutsideHistory(Editor(), {other});
    menus->Run(c.menu, c.path);
    EXPECT_EQ(TargetFlags(), c.targetFlags);
    EXPECT_EQ(GlobalFlags(), c.globalFlags);
    EXPECT_EQ(Tools().Current(), c.tool);
    ExpectTargetAloneSelected();
  }

  menus->Run("Lock", "Position/X");
  menus->Run("Lock", "Position/Y");
  EXPECT_EQ(TargetFlags(), "PositionY") << "a lock clears the one before";
  // Set to Scale because the lock commands above left it at Move; an unwanted return to Move would
  // show.
  Tools().SetCurrent(RuntimeTool::Scale);
  menus->Run("Lock", "Reset");
  EXPECT_EQ(TargetFlags(), "");
  EXPECT_EQ(Tools().Current(), RuntimeTool::Scale) << "reset keeps the current tool";
}

TEST_F(LockAxisExampleTest, AGlobalLockAfterItsResetIsANewLockAndUndoLeavesTheSelectionEmpty) {
  // Holding a copy of the shared pointer keeps the old lock alive. A new one therefore cannot be
  // given the same address, and comparing the pointers below is meaningful.
  const std::shared_ptr<LockObject> first = Tools().LockAxes();
  ASSERT_NE(first, nullptr) << "the example's own, from its first frame";
  menus->Run("Global Lock", "Reset");
  // The reset takes the global lock object away altogether, so the next lock command has to make a
  // new one.
  EXPECT_EQ(GlobalFlags(), "none");
  menus->Run("Global Lock", "Scale/Z");
  EXPECT_NE(Tools().LockAxes(), first);
  EXPECT_EQ(GlobalFlags(), "ScaleZ");

  SelectOutsideHistory(Editor(), {other});
  // Emptying the history after selecting leaves the menu command as the one thing that Undo can
  // take back.
  Editor().Undo()->Purge();
  menus->Run("Lock", "Rotation/Y");
  ExpectTargetAloneSelected();
  Editor().Undo()->Undo();
  Advance(1);
  EXPECT_EQ(Editor().Selection()->Length(), 0) << "the selection before the command is not restored";
}

TEST_F(LockAxisExampleTest, KeysLockTheTargetsAxes) {
  const std::pair<KeyCode, const char*> keys[] = {{KeyCode::Alpha1, "PositionX"}, {KeyCode::Alpha5, "RotationY"},
                                                  {KeyCode::Alpha9, "ScaleZ"}};
  for (const auto& [key, flags] : keys) {
    PressInOneFrame({key});
    // The whole text is compared, so each key must also have cleared the lock set by the key
    // before it.
    EXPECT_EQ(TargetFlags(), flags);
  }
}

TEST_F(LockAxisExampleTest, WithoutATargetTheExampleSaysSoOnceAndStaysInert) {
  SceneObject* holder = SceneObject::Create("Untargeted");
  // This second example has no target, while the scene's own example keeps working; its global
  // lock is used below to show that nothing changes.
  auto* untargeted = holder->AddComponent<LockAxisExample>();
  Advance(3);
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "Set Target field"));
  // Taking the message removed it, so a second find would mean that it was logged again in one of
  // the three frames.
  EXPECT_FALSE(TakeLog(VornEngine::LogType::Error, "Set Target field")) << "once";
  // Keeps the lock object itself, so the check after the calls can tell an untouched lock from a
  // replaced one.
  const std::shared_ptr<LockObject> global = Tools().LockAxes();
  SelectOutsideHistory(Editor(), {other});
  // A target lock is named by a data member and a global lock by a setter. These calls cover both
  // forms, and both resets, on an example without a target.
  untargeted->LockTarget(&LockAxes::PositionX, RuntimeTool::Rotate);
  untargeted->LockGlobal(&LockObject::SetScaleX, RuntimeTool::Scale);
  untargeted->LockTargetPivotMode();
  untargeted->ResetLock();
  untargeted->ResetGlobalLock();
  EXPECT_EQ(Tools().LockAxes(), global);
  EXPECT_EQ(GlobalFlags(), "");
  // The other object was selected beforehand, so a command that still changed or cleared the
  // selection would be noticed.
  EXPECT_EQ(Editor().Selection()->ActiveGameObject(), other);
}

}  // namespace
}  // namespace Tavrin::Samples::Testing

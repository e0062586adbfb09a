/*
 * Checks the tool bar's view model against a recording studio, and its view against real toggles
 * and a button, each without the other. For the view model, state is set on the studio's tools and
 * read through the toggles, or written through the toggles and read back from the tools, while the
 * names of changed properties gather in a list that tests clear before the step they measure. For
 * the view, events gather in a similar list as the controls are operated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/IRuntimeUndo.h"
#include "core/Record.h"
#include "core/RuntimeTools.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "view_models/ToolsView.h"
#include "view_models/ToolsViewModel.h"
#include "view_models/tests/RecordingStudio.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

using QvCommon::RuntimeTool;
using Names = std::vector<std::string>;

class ToolsViewModelTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The studio is started before the view model is added, so its services are in place by the
    // time the component is enabled.
    studio = Testing::RecordingStudio::Start();
    tools = studio->Tools();
    vm = VornEngine::SceneObject::Create("Tools")->AddComponent<ToolsViewModel>();
    // Subscribed once the component exists, so notices raised while it is being added are not
    // collected.
    vm->PropertyChanged().Subscribe(
        [this](auto*, const ::Binding::PropertyChangedEventArgs& args) { notices.push_back(args.PropertyName); });
  }
  // The order is the same as in kToolNames and in the rows of the tool cases: view, move, rotate,
  // scale, rect. A new toggle has to take the same place in all three.
  std::vector<bool> ToolToggles() const {
    return {vm->IsView(), vm->IsMove(), vm->IsRotate(), vm->IsScale(), vm->IsRect()};
  }
  void Record() {
    // Both callbacks only report success, so undoing or redoing the record changes nothing but the
    // state of the stack.
    studio->Undo()->CreateRecord([](QvCommon::Record&) { return true; }, [](QvCommon::Record&) { return true; });
  }
  const Names kToolNames{"IsView", "IsMove", "IsRotate", "IsScale", "IsRect"};
  const Names kUndoNames{"IsUndoInteractable", "IsRedoInteractable"};

  Testing::RecordingStudio* studio = nullptr;
  QvCommon::RuntimeTools* tools = nullptr;
  ToolsViewModel* vm = nullptr;
  Names notices;
};

TEST_F(ToolsViewModelTest, AToolChangedElsewhereTurnsExactlyItsToggleOn) {
  struct Case {
    RuntimeTool tool;
    std::vector<bool> toggles;
  };
  // Custom has no toggle of its own, so its row expects all five to be off.
  const Case cases[] = {
      {RuntimeTool::View, {true, false, false, false, false}},
      {RuntimeTool::Move, {false, true, false, false, false}},
      {RuntimeTool::Rotate, {false, false, true, false, false}},
      {RuntimeTool::Scale, {false, false, false, true, false}},
      {RuntimeTool::Rect, {false, false, false, false, true}},
      {RuntimeTool::Custom, {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    notices.clear();
    tools->SetCurrent(c.tool);
    EXPECT_EQ(ToolToggles(), c.toggles) << static_cast<int>(c.tool);
    // All five names are expected on each change, not just the two whose values differ: going from
    // View to Move flips IsView and IsMove, yet IsRotate, IsScale and IsRect are announced as
    // well.
    EXPECT_EQ(notices, kToolNames) << static_cast<int>(c.tool);
  }
}

TEST_F(ToolsViewModelTest, SwitchingAToolToggleOffSnapsBackAndOnSelectsTheTool) {
  tools->SetCurrent(RuntimeTool::Move);
  notices.clear();
  // Switching off the toggle of the current tool would leave no tool selected, so the write does
  // not alter the tool.
  vm->SetIsMove(false);
  EXPECT_EQ(tools->Current(), RuntimeTool::Move);
  EXPECT_EQ(notices, kToolNames) << "announced, so the toggle reads on again";
  vm->SetIsScale(true);
  EXPECT_EQ(tools->Current(), RuntimeTool::Scale);
}

TEST_F(ToolsViewModelTest, PivotTogglesReadAndWriteTheirTwoStates) {
  // The enum has more values than a toggle has states. LocalObject reads as off, and writing off
  // later gives Local, so a round trip through the toggle does not bring LocalObject back.
  tools->SetPivotRotation(QvCommon::RuntimePivotRotation::LocalObject);
  EXPECT_FALSE(vm->IsPivotRotation());
  vm->SetIsPivotRotation(true);
  EXPECT_EQ(tools->PivotRotation(), QvCommon::RuntimePivotRotation::Global);
  EXPECT_TRUE(vm->IsPivotRotation());
  vm->SetIsPivotRotation(false);
  EXPECT_EQ(tools->PivotRotation(), QvCommon::RuntimePivotRotation::Local);

  // Custom also reads as off, while writing off gives Pivot.
  tools->SetPivotMode(QvCommon::RuntimePivotMode::Custom);
  EXPECT_FALSE(vm->IsPivotMode());
  vm->SetIsPivotMode(true);
  EXPECT_EQ(tools->PivotMode(), QvCommon::RuntimePivotMode::Center);
  vm->SetIsPivotMode(false);
  EXPECT_EQ(tools->PivotMode(), QvCommon::RuntimePivotMode::Pivot);
  // The mode changes to Custom, Center and Pivot, which makes three notices, and the two
  // SetIsPivotMode calls add one each: 3 + 2 = 5. A write through the toggle is therefore
  // announced twice.
  EXPECT_EQ(std::count(notices.begin(), notices.end(), "IsPivotMode"), 5) << "each of the three changes, each write";
}

TEST_F(ToolsViewModelTest, UndoAndRedoFollowTheStackAndRefreshAfterSceneSaveAndLoad) {
  // Empties the stack, so that the single record made below decides both answers: undo only, then
  // redo only after OnUndo, then undo again after OnRedo.
  studio->Undo()->Purge();
  EXPECT_FALSE(vm->IsUndoInteractable());
  notices.clear();
  Record();
  EXPECT_TRUE(vm->IsUndoInteractable());
  EXPECT_FALSE(vm->IsRedoInteractable());
  // Keeps end() - 2 inside the list. Only the last two names are compared, so earlier notices from
  // the same record are allowed.
  ASSERT_GE(notices.size(), 2u);
  EXPECT_EQ(Names(notices.end() - 2, notices.end()), kUndoNames);
  vm->OnUndo();
  EXPECT_FALSE(vm->IsUndoInteractable());
  EXPECT_TRUE(vm->IsRedoInteractable());
  vm->OnRedo();
  EXPECT_TRUE(vm->IsUndoInteractable());

  // Here the whole list must match, so a save or a load announces the two undo names once each and
  // nothing else.
  for (auto* scene : {&studio->SceneSaved(), &studio->SceneLoaded()}) {
    notices.clear();
    scene->Raise();
    EXPECT_EQ(notices, kUndoNames);
  }

  // The tool change, the scene save and the new record each produced notices while the component
  // was enabled, so the empty list covers all three sources.
  vm->SetEnabled(false);
  notices.clear();
  tools->SetCurrent(RuntimeTool::Rotate);
  studio->SceneSaved().Raise();
  Record();
  EXPECT_TRUE(notices.empty()) << "no subscription left while disabled";
}

class ToolsViewTest : public Tavrin::Testing::EngineTest {
 protected:
  static VornEngine::Ref<VornEngine::UI::Toggle> NewToggle() {
    VornEngine::UI::Toggle* toggle = VornEngine::UI::UIFactory::CreateToggle(nullptr, "Toggle");
    // Puts the toggle in a known off state, so that a later switch to on is a real change and
    // raises its event.
    toggle->SetIsOnWithoutNotify(false);
    return VornEngine::Ref<VornEngine::UI::Toggle>(toggle);
  }
};

TEST_F(ToolsViewTest, ControlsRaiseTheirEventsAndShowTheBoundStates) {
  VornEngine::SceneObject* panel = VornEngine::SceneObject::Create("Tools");
  // The panel stays inactive until its controls are assigned; on an active object the view would
  // be enabled by AddComponent, before it had any control to listen to.
  panel->SetActive(false);
  auto* view = panel->AddComponent<Views::ToolsView>();
  view->m_moveToggle = NewToggle();
  view->m_pivotModeToggle = NewToggle();
  view->m_undoButton = VornEngine::UI::UIFactory::CreateButton(nullptr, "Undo");
  panel->SetActive(true);
  Names raised;
  for (auto [event, name] : {std::pair{&view->MoveChanged, "Move"}, std::pair{&view->PivotModeChanged, "PivotMode"},
                             std::pair{&view->Undo, "Undo"}, std::pair{&view->ViewChanged, "View"}})
    event->Subscribe([&raised, name = std::string(name)] { raised.push_back(name); });

  // The template argument names the member that holds the control, so one method serves every
  // toggle. Setting the state from code raises the event too, which is why Move heads the expected
  // list.
  view->SetIsOn<&Views::ToolsView::m_moveToggle>(true);
  view->m_pivotModeToggle->SetIsOn(true);
  view->m_undoButton->OnClick().Invoke();
  // m_viewToggle was never assigned, so this write has no control to reach, and reading it back
  // gives false.
  view->SetIsOn<&Views::ToolsView::m_viewToggle>(true);
  EXPECT_EQ(raised, (Names{"Move", "PivotMode", "Undo"})) << "a missing control takes and raises nothing";
  EXPECT_TRUE(view->IsOn<&Views::ToolsView::m_moveToggle>());
  EXPECT_FALSE(view->IsOn<&Views::ToolsView::m_viewToggle>());
  view->SetIsInteractable<&Views::ToolsView::m_undoButton>(false);
  EXPECT_FALSE(view->m_undoButton->Interactable());

  // Held in a reference of its own, because the view's member cannot be read once the view is
  // destroyed, while the toggle itself lives on.
  VornEngine::Ref<VornEngine::UI::Toggle> move = view->m_moveToggle;
  VornEngine::Object::DestroyImmediate(view);
  raised.clear();
  move->SetIsOn(false);
  EXPECT_TRUE(raised.empty()) << "the listeners went with the view";
  ExpectLog(VornEngine::LogType::Warning, "Window is null");
}

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels

/*
 * Runs the window management example in its own scene and checks its commands by their effects:
 * open dialogs, windows by type, regions and logged lines. The fixture starts the scene and looks
 * up the example and the window manager, which the tests then share. A test usually issues a
 * command, lets a frame or two pass so that windows can appear or go, and reads the state again.
 * Windows are mostly counted against a number or list taken beforehand, since the scene's layout
 * brings windows of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/InputDialog.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TyxoVui.h"
#include "samples/editor_examples/WindowManagementExample.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"
#include "ui_controls/DockPanel.h"
#include "ui_controls/Region.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::DaRevadi::BuiltInWindowNames;
using Arbelt::QvCommon::IOC;
using Arbelt::QvCommon::IWindowManager;
using Arbelt::UIControls::Region;
using VornEngine::LogType;
using VornEngine::Transform;

class WindowManagementExampleTest : public ExampleMenuTest {
 protected:
  void SetUp() override {
    ExampleMenuTest::SetUp();
    Start("Arbelt.DaRevadi.Examples.Scene8");
    example = VornEngine::FindFirst<WindowManagementExample>();
    wm = IOC::Resolve<IWindowManager>();
    // A failed assertion in SetUp makes the test framework skip the test body, so the tests use
    // both pointers without checking them again.
    ASSERT_TRUE(example && wm);
  }

  // A dialog under another is hidden, not closed.
  int OpenDialogs() const { return static_cast<int>(VornEngine::FindAll<Dialog>(true).size()); }

  // The built-in windows are one of a kind: the example's come when the user closed the layout's.
  void CloseWindows(const std::string& type) {
    for (Transform* window : wm->GetWindows(type)) wm->DestroyWindow(window);
    Advance(1);
  }

  size_t Windows(const std::string& type) const { return wm->GetWindows(type).size(); }

  // The window of the type that was not there before.
  Transform* NewWindow(const std::string& type, const std::vector<Transform*>& before) const {
    // Windows are told apart by address, so the list must be taken before the command that creates
    // one. With several new windows, the first in the manager's order is returned.
    for (Transform* window : wm->GetWindows(type))
      if (std::find(before.begin(), before.end(), window) == before.end()) return window;
    return nullptr;
  }

  int CountLogs(LogType type, const std::string& text) const {
    int count = 0;
    // An entry counts once if its type matches and the text occurs anywhere in its message, so
    // callers pass only a telling part of it.
    for (const auto& log : Logs())
      if (log.type == type && log.message.find(text) != std::string::npos) ++count;
    return count;
  }

  static VornEngine::SceneObject* FindObjectByName(const std::string& name) {
    for (auto* rect : VornEngine::FindAll<VornEngine::UI::RectTransform>())
      if (rect->SceneObject()->Name() == name) return rect->SceneObject();
    return nullptr;
  }

  WindowManagementExample* example = nullptr;
  IWindowManager* wm = nullptr;
};

TEST_F(WindowManagementExampleTest, EachDialogLogsItsAnswerAndCClosesItAsCancel) {
  enum class Answer { OK, Cancel, C };
  struct Case {
    std::function<void(WindowManagementExample&)> show;
    Answer answer;
    const char* typed;  // for the prompt: the text typed before answering; null keeps "Input"
    // Compared whole and in order with what was logged; an empty list means the answer must log
    // nothing.
    std::vector<std::string> lines;
  };
  using W = WindowManagementExample;
  const Case cases[] = {
      {&W::ShowMessageBox, Answer::OK, nullptr, {"On MessageBox OK button click"}},
      {&W::ShowMessageBox, Answer::C, nullptr, {}},
      {&W::ShowConfirmation, Answer::OK, nullptr, {"On Confirmation OK button click"}},
      {&W::ShowConfirmation, Answer::Cancel, nullptr, {"On Confirmation Cancel button click"}},
      {&W::ShowConfirmation, Answer::C, nullptr, {"On Confirmation Cancel button click"}},
      {&W::ShowPrompt, Answer::OK, nullptr, {"On Prompt OK button click Input"}},
      {&W::ShowPrompt, Answer::OK, "", {"On Prompt OK button click "}},
      {&W::ShowPrompt, Answer::C, nullptr, {"On Prompt Cancel button click Input"}},
      {&W::ShowDialog, Answer::OK, nullptr, {"On Custom Dialog OK button click"}},
      // Only a question is answered Cancel when closed from code; this dialog closes unanswered.
      {&W::ShowDialog, Answer::C, nullptr, {}},
  };
  int index = 0;
  for (const Case& c : cases) {
    // The trace counts rows from 0: a failure marked 6 is the prompt answered OK with an empty
    // text.
    SCOPED_TRACE(index++);
    c.show(*example);
    Advance(1);
    ASSERT_EQ(OpenDialogs(), 1);
    EXPECT_TRUE(wm->IsDialogOpened());
    // The pointer is tested, not the text: "" is set as the input, and the expected line then ends
    // with the space after "click".
    if (c.typed) VornEngine::FindFirst<Arbelt::DaRevadi::InputDialog>()->SetText(c.typed);
    if (c.answer == Answer::C) {
      PressKeyForOneFrame(VornEngine::KeyCode::C);
    } else {
      VornEngine::FindFirst<Dialog>()->Close(c.answer == Answer::OK ? DialogResult::OK : DialogResult::Cancel);
    }
    Advance(2);
    EXPECT_EQ(OpenDialogs(), 0);
    EXPECT_EQ(TakeLines(), c.lines);
  }
}

TEST_F(WindowManagementExampleTest, OneCPressClosesOnlyTheTopmostOfTwoDialogs) {
  example->ShowMessageBox();
  example->ShowConfirmation();
  Advance(1);
  ASSERT_EQ(OpenDialogs(), 2);
  PressKeyForOneFrame(VornEngine::KeyCode::C);
  Advance(1);
  EXPECT_EQ(OpenDialogs(), 1);
  // The line tells which dialog went: the confirmation was opened last, so it is on top. A count
  // of 1 would fit either.
  EXPECT_EQ(TakeLines(), std::vector<std::string>{"On Confirmation Cancel button click"});
  PressKeyForOneFrame(VornEngine::KeyCode::C);
  Advance(1);
  EXPECT_EQ(OpenDialogs(), 0);
}

TEST_F(WindowManagementExampleTest, TheCustomDialogHoldsItsContentAtFiveHundredByTwoHundred) {
  example->ShowDialog();
  Advance(2);
  VornEngine::SceneObject* content = FindObjectByName("DialogContent");
  ASSERT_NE(content, nullptr);
  // The content's size is the dialog's preferred size.
  Region* region = Region::FindRegion(content->Transform());
  ASSERT_NE(region, nullptr);
  const VornEngine::Rect rect = region->GetDragRegion()->Rect();
  EXPECT_NEAR(rect.width, 500, 0.5);
  EXPECT_GE(rect.height, 200) << "the region fits itself around the preferred size";
  EXPECT_EQ(region->MinWidth(), 200);
  EXPECT_EQ(region->MinHeight(), 200);
  ASSERT_EQ(content->Transform()->ChildCount(), 1);
  auto* text = content->Transform()->GetChild(0)->SceneObject()->GetComponent<VornEngine::UI::TyxoVui>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text(),
            "This is the programmatically created content for a dialog opened using IWindowManager.Dialog method");
}

TEST_F(WindowManagementExampleTest, DockedScenesLandOnTheirSideOfTheLayout) {
  struct Case {
    std::function<void(WindowManagementExample&)> create;
    std::function<bool(VornEngine::Vector2 added, VornEngine::Vector2 old)> placed;
  };
  using W = WindowManagementExample;
  using V = VornEngine::Vector2;
  // Centres are compared on one axis per side, with y growing upwards: the top scene needs the
  // larger y.
  const Case cases[] = {
      {&W::CreateLeftScene, [](V added, V old) { return added.x < old.x; }},
      {&W::CreateRightScene, [](V added, V old) { return added.x > old.x; }},
      {&W::CreateTopScene, [](V added, V old) { return added.y > old.y; }},
      {&W::CreateBottomScene, [](V added, V old) { return added.y < old.y; }},
  };
  Transform* original = wm->GetWindow(BuiltInWindowNames::Scene);
  ASSERT_NE(original, nullptr);
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(index++);
    const std::vector<Transform*> before = wm->GetWindows(BuiltInWindowNames::Scene);
    c.create(*example);
    Advance(2);
    Transform* added = NewWindow(BuiltInWindowNames::Scene, before);
    ASSERT_NE(added, nullptr);
    // Both centres are read after docking, so the original is judged where the new layout puts it,
    // not where it stood before.
    EXPECT_TRUE(c.placed(CenterOf(*added->SceneObject()), CenterOf(*original->SceneObject())));
    // Removed again so that the next row docks beside the original rather than beside an earlier
    // addition.
    wm->DestroyWindow(added);
    Advance(2);
  }
  const size_t before = Windows(BuiltInWindowNames::Scene);
  example->CreateDockedScene();
  Advance(2);
  EXPECT_EQ(Windows(BuiltInWindowNames::Scene), before + 1);
}

TEST_F(WindowManagementExampleTest, TheComplexWindowHoldsTheInspectorOnTheRightOfTheFloatingHierarchy) {
  // With the layout's own windows gone, the lookups below can only find the ones the example
  // creates.
  CloseWindows(BuiltInWindowNames::Hierarchy);
  CloseWindows(BuiltInWindowNames::Inspector);
  example->CreateFloatingComplex();
  Advance(2);
  Transform* hierarchy = wm->GetWindow(BuiltInWindowNames::Hierarchy);
  Transform* inspector = wm->GetWindow(BuiltInWindowNames::Inspector);
  ASSERT_TRUE(hierarchy && inspector);
  auto* free = VornEngine::FindFirst<Arbelt::UIControls::DockPanel>()->Free();
  // Sitting under the panel's Free() object is what shows both windows to be floating rather than
  // docked.
  EXPECT_TRUE(hierarchy->IsChildOf(free));
  EXPECT_TRUE(inspector->IsChildOf(free));
  EXPECT_GT(CenterOf(*inspector->SceneObject()).x, CenterOf(*hierarchy->SceneObject()).x);
}

TEST_F(WindowManagementExampleTest, DestroySceneRemovesOneAndDestroyScenesAll) {
  example->CreateFloatingScene();
  example->CreateDockedScene();
  Advance(2);
  const size_t scenes = Windows(BuiltInWindowNames::Scene);
  // The layout's scene and the two created make 3. With that many, removing one (2 left) can't be
  // mistaken for removing all (0 left).
  ASSERT_GE(scenes, 3u);
  example->DestroyScene();
  Advance(2);
  EXPECT_EQ(Windows(BuiltInWindowNames::Scene), scenes - 1);
  example->DestroyScenes();
  Advance(2);
  EXPECT_EQ(Windows(BuiltInWindowNames::Scene), 0u);
  // No scene window is left at this point, so the command must take its warning path; the warning
  // is expected during the call, hence no frame passes before the count.
  example->MaximizeSceneRegion();
  EXPECT_EQ(CountLogs(LogType::Warning, "no scene window"), 1) << "nothing to maximize is said, not failed";
}

TEST_F(WindowManagementExampleTest, MaximizeAndRestoreActOnTheSceneWindowsRegion) {
  // Taken once before maximizing and read after both commands: the test relies on the region
  // staying the same object.
  Region* region = Region::FindRegion(wm->GetWindow(BuiltInWindowNames::Scene));
  ASSERT_NE(region, nullptr);
  example->MaximizeSceneRegion();
  Advance(1);
  EXPECT_TRUE(region->IsMaximized());
  example->RestoreSceneRegion();
  Advance(1);
  EXPECT_FALSE(region->IsMaximized());
}

TEST_F(WindowManagementExampleTest, ThePopupOpensAtThePressInsideThePopupRoot) {
  CloseWindows(BuiltInWindowNames::Console);
  const size_t consoles = Windows(BuiltInWindowNames::Console);
  // The command by itself only waits for a press; the two frames show that no console appears
  // without one.
  example->CreatePopup();
  Advance(2);
  EXPECT_EQ(Windows(BuiltInWindowNames::Console), consoles) << "nothing before the press";
  const VornEngine::Vector2 at = CenterOf(*wm->PopupRoot()->SceneObject());
  PressPointer(at, Pointer::Mouse);
  ReleasePointer(Pointer::Mouse);
  Advance(2);
  EXPECT_EQ(Windows(BuiltInWindowNames::Console), consoles + 1);
  // The first popup goes before the second try, so the count is back at its starting value and a
  // new console would show.
  CloseWindows(BuiltInWindowNames::Console);
  example->CreatePopup();
  Advance(1);
  PressPointer({-500, -500}, Pointer::Mouse);
  ReleasePointer(Pointer::Mouse);
  Advance(2);
  EXPECT_EQ(Windows(BuiltInWindowNames::Console), consoles) << "a press outside the root opens nothing";
}

TEST_F(WindowManagementExampleTest, CommandsBeforeTheEditorHookLogAnErrorAndDoNothing) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Early");
  // Made inactive before the component is added, so the component has not been set up when the
  // commands reach it.
  object->SetActive(false);
  auto* early = object->AddComponent<WindowManagementExample>();
  const size_t scenes = Windows(BuiltInWindowNames::Scene);
  early->ShowMessageBox();
  early->CreateDockedScene();
  early->DestroyScenes();
  EXPECT_EQ(CountLogs(LogType::Error, "not ready"), 3);
  TakeAllLogs(LogType::Error);
  // A window or dialog opened in spite of the error gets a frame to appear before the counts.
  Advance(1);
  EXPECT_EQ(OpenDialogs(), 0);
  EXPECT_EQ(Windows(BuiltInWindowNames::Scene), scenes);
}

}  // namespace
}  // namespace Tavrin::Samples::Testing

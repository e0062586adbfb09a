/*
 * Checks windows and dialogs through their life in a running shell: creation under a type's limit,
 * placement, activation, and the answers a dialog gives when it closes. The fixture starts the
 * shell with a handful of types that differ in limit, size and dialog role, and tests pick the one
 * that shows their rule. Dialogs are found by searching the scene after each call and closed
 * through the dialog or the manager, while handlers passed in record what they heard. Pointer
 * position is shared state in several tests, because it decides which window takes rays or becomes
 * active next, and a frame must pass before a move counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Find.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/Value.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/DialogManager.h"
#include "ui_controls/DockTemplates.h"
#include "ui_controls/Tab.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using UIControls::Dialog;
using UIControls::DialogCancelArgs;
using UIControls::Region;
using UIControls::RegionSplitType;
using VornEngine::Ref;
using VornEngine::SceneObject;
using VornEngine::Transform;
using VornEngine::Vector2;
using VornEngine::UI::RectTransform;

// The dialogs library's input view model, which the test program links, reached by name as the shell reaches it.
constexpr const char* kInputViewModel = "Arbelt.DaRevadi.ViewModels.InputViewModel";

VornEngine::Component* AddInputViewModel(SceneObject* object) {
  const VornEngine::EngineTypeInfo* type = VornEngine::EngineTypeTable::FindByFullName(kInputViewModel);
  // Null when the type is not in the engine's table. The fixture does not check this, so it comes
  // to light when the prompt test looks for the view model.
  return type ? object->AddComponent(type->type) : nullptr;
}

VornEngine::Component* FindInputViewModel() {
  const VornEngine::EngineTypeInfo* type = VornEngine::EngineTypeTable::FindByFullName(kInputViewModel);
  // Takes the first one in the scene, which is unambiguous only while a single prompt is open.
  return type ? dynamic_cast<VornEngine::Component*>(VornEngine::FindFirstOfType(*type)) : nullptr;
}

// Follows both lookups without a null check, so the type and its property must be registered. The
// prompt test gets here only after finding a live view model, which proves the type is known.
const Reflection::DataMemberInfo& TextOf() {
  return *Reflection::Registry::FindTypeByFullName(kInputViewModel)->GetProperty("Text");
}

std::string ReadText(VornEngine::Component* viewModel) {
  return TextOf().GetValue(Reflection::Value(viewModel)).Get<std::string>();
}

void WriteText(VornEngine::Component* viewModel, const std::string& text) {
  Reflection::Value target(viewModel);
  TextOf().SetValue(target, Reflection::Value(text));
}

Vector2 SizeOf(Region* region) {
  // Measures the drag region, which is the whole frame with its resize handles. The dialog sizes
  // below allow for that.
  const VornEngine::Rect rect = region->GetDragRegion()->Rect();
  return {rect.width, rect.height};
}

class WorkspaceWindowsTest : public ShellTest {
 protected:
  // The shell with a one-window tool, an unlimited one, a small and a large type, a dialog type and a scene
  // window that knows its role.
  void StartWithTypes() {
    // Built before Start, which receives it as the input dialog's template along with the window
    // types.
    SceneObject* input = SceneObject::CreateTemplate("Input");
    input->AddComponent<RectTransform>()->SetSizeDelta({300, 30});
    AddInputViewModel(input);
    auto sceneSlot = std::make_shared<QvCommon::WindowDescriptor>();
    sceneSlot->ContentPrefab = Template("Scene", {200, 150}, false, QvCommon::RuntimeWindowType::Scene);
    // Below one means no limit, so the scene type is not held to the default of a single window.
    sceneSlot->MaxWindows = 0;
    Start({.windows = {.builtIn = {{"scene", sceneSlot}},
                       .customWindows = {Type("one", Template("One", {200, 150}, true)),
                                         Type("many", Template("Many"), 0), Type("small", Template("Small", {50, 40})),
                                         Type("large", Template("Large", {500, 300})),
                                         Type("picker", Template("Picker", {500, 300}), 0, true)},
                       .inputDialog = input->Transform()}});
  }
  // Searches the scene afresh on each call. Tests ask again after a close instead of keeping the
  // list, and the order of the result is not to be relied on.
  std::vector<Dialog*> OpenDialogs() const { return VornEngine::FindAll<Dialog>(); }
  static VornEngine::UI::CanvasGroup* Group(RectTransform* bar) {
    return bar->SceneObject()->GetComponent<VornEngine::UI::CanvasGroup>();
  }
  bool BarsBlock() const {
    // True only if all four bars block, so a false result means at least one of them lets the
    // pointer through.
    return Group(workspace->TopBar())->BlocksRaycasts() && Group(workspace->BottomBar())->BlocksRaycasts() &&
           Group(workspace->LeftBar())->BlocksRaycasts() && Group(workspace->RightBar())->BlocksRaycasts();
  }
};

// ---- Creating ----

TEST_F(WorkspaceWindowsTest, ATypesLimitHoldsWhileItsWindowsLiveAndNoLimitBelowOne) {
  StartWithTypes();
  std::vector<Transform*> destroyed;
  auto listening = manager->WindowDestroyed().Subscribe([&](Transform* content) { destroyed.push_back(content); });
  bool isDialog = false;
  std::shared_ptr<QvCommon::WindowDescriptor> one = manager->GetWindowDescriptor("one", isDialog);

  Transform* first = manager->CreateWindow("One", false, RegionSplitType::None, 0.3f, nullptr);
  ASSERT_NE(first, nullptr);
  // "One" and "one" are the same type and share one count, so this second request exceeds the
  // limit.
  EXPECT_EQ(manager->CreateWindow("one", false, RegionSplitType::None, 0.3f, nullptr), nullptr);
  // Drained first, so the emptiness check that follows speaks for the refused window alone.
  TakeAllLogs(VornEngine::LogType::Log);  // the appearance's note on the default theme, when the editor opened
  EXPECT_TRUE(Logs().empty()) << "the limit is silent";
  EXPECT_EQ(one->Created, 1);
  manager->DestroyWindow(first);
  EXPECT_EQ(destroyed, std::vector<Transform*>{first});
  // The count drops within the close itself. The next creation succeeds without waiting for a
  // frame.
  EXPECT_EQ(one->Created, 0);
  EXPECT_NE(manager->CreateWindow("one", false, RegionSplitType::None, 0.3f, nullptr), nullptr);

  for (int i = 0; i < 3; ++i) EXPECT_NE(manager->CreateWindow("many", true, RegionSplitType::None, 0.3f, nullptr), nullptr);
  EXPECT_EQ(manager->GetWindows("MANY").size(), 3u);

  EXPECT_EQ(manager->CreateWindow("nosuch", false, RegionSplitType::None, 0.3f, nullptr), nullptr);
  // Both refusals return null. An unknown type also leaves a warning, while a reached limit does
  // not, so the log is what tells them apart.
  ExpectLog(VornEngine::LogType::Warning, "nosuch window was not found");
}

TEST_F(WorkspaceWindowsTest, AWindowIsPlacedBesideItsParentWithItsOwnTabAndReportedOnceShownWithItsExtraObjects) {
  StartWithTypes();
  Transform* parent = manager->GetWindow("scene");
  bool extraActiveWhenReported = false;
  Transform* reported = nullptr;
  auto listening = manager->WindowCreated().Subscribe([&](Transform* content) {
    reported = content;
    // The extra objects must already be attached when the event is raised, as at(0) throws on an
    // empty list.
    extraActiveWhenReported = manager->GetComponents(content).at(0)->SceneObject()->ActiveSelf();
  });

  Transform* content = manager->CreateWindow("one", false, RegionSplitType::Right, 0.3f, parent);
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(reported, content);
  EXPECT_TRUE(extraActiveWhenReported) << "reported after it was shown";
  EXPECT_EQ(content->SceneObject()->Name(), "one");
  UIControls::Tab* tab = Region::FindTab(content);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->SceneObject()->Name(), "Tab one");
  EXPECT_EQ(manager->GetHeaderText(content), "one");
  // Splitting to the right gives the window a region of its own, in the same dock panel as its
  // parent.
  EXPECT_NE(RegionOf(content), RegionOf(parent));
  EXPECT_EQ(RegionOf(content)->Root(), Panel());
  Transform* extra = manager->GetComponents(content).at(0);
  EXPECT_EQ(extra->Parent(), manager->ComponentsRoot()) << "the dock layout does not carry it";

  // The content-only form leaves the window unplaced and its extra objects inactive.
  std::shared_ptr<QvCommon::WindowDescriptor> wd;
  // This form only makes the content. Placing and showing it is left to the caller, so it stays
  // inactive and belongs to no region.
  Transform* unplaced = manager->CreateWindow("many", wd);
  ASSERT_NE(unplaced, nullptr);
  EXPECT_FALSE(unplaced->SceneObject()->ActiveSelf());
  EXPECT_EQ(RegionOf(unplaced), nullptr);
}

TEST_F(WorkspaceWindowsTest, AFreeDialogTypeOpensInADialogWithoutItsButtonsAndPopupsAreAtLeastTheirMinimum) {
  StartWithTypes();
  Transform* picker = manager->CreateWindow("picker", true, RegionSplitType::None, 0.3f, nullptr);
  // "picker" is registered as a dialog type, so asking for a free window yields a dialog and not a
  // floating region.
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(manager->IsDialogOpened());
  std::vector<Dialog*> dialogs = OpenDialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0]->Content(), picker);
  EXPECT_EQ(SizeOf(RegionOf(dialogs[0]->Transform())), Vector2(500, 300)) << "the content's size";

  struct Case {
    std::string type;
    Vector2 size;
  };
  // The larger of content size and minimum wins. The small type's 50 x 40 is raised to the minimum
  // of 200 x 100, while the large type keeps its 500 x 300.
  for (const Case& c : std::vector<Case>{{"small", {200, 100}}, {"large", {500, 300}}}) {
    Transform* popup = manager->CreatePopup(c.type, Vector2{10, -10}, false, 200, 100);
    ASSERT_NE(popup, nullptr) << c.type;
    Region* region = RegionOf(popup);
    EXPECT_EQ(SizeOf(region), c.size) << c.type;
    auto* rect = region->SceneObject()->GetComponent<RectTransform>();
    // Both anchors sit on the parent's top left corner, so the popup's offset counts from there
    // and its size does not stretch with the parent.
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 1));
    EXPECT_EQ(rect->AnchorMax(), Vector2(0, 1));
  }
}

TEST_F(WorkspaceWindowsTest, ActivatingAWindowWhoseTabIsOnMakesItTheEditorsActiveWindow) {
  StartWithTypes();
  Transform* floating = manager->CreateWindow("many", true, RegionSplitType::None, 0.3f, nullptr);
  Transform* scene = manager->GetWindow("scene");
  Tick();
  auto* editorRuntime = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  // Another window becomes active while the scene's tab stays on. Activating the scene then
  // changes no tab, so the manager cannot depend on a tab change to pass the activation on.
  editorRuntime->ActivateWindow(WindowIn(floating));
  ASSERT_TRUE(Region::FindTab(scene)->IsOn()) << "the scene's tab is on in its own region";
  ASSERT_TRUE(manager->ActivateWindow(scene));
  EXPECT_EQ(editorRuntime->ActiveWindow(), WindowIn(scene));
}

TEST_F(WorkspaceWindowsTest, ActivatingAWindowUnderThePointerLeavesOnlyItTakingRays) {
  StartWithTypes();
  Transform* floating = manager->CreateWindow("many", true, RegionSplitType::None, 0.3f, nullptr);
  Transform* scene = manager->GetWindow("scene");
  Tick();
  Input().MoveMouse(Centre(RegionOf(floating)->GetDragRegion()));
  // The frame lets the workspace see the new pointer position before it is asked what lies under
  // it.
  Tick();
  ASSERT_TRUE(manager->ActivateWindow(floating));
  EXPECT_TRUE(workspace->IsPointerOverActiveWindow());
  auto* editorRuntime = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  editorRuntime->ActivateWindow(WindowIn(floating));
  EXPECT_FALSE(WindowIn(scene)->CanvasGroup()->BlocksRaycasts()) << "the other windows take no rays";

  // A position outside the screen, so the pointer is over no window at all.
  Input().MoveMouse({-50, -50});
  Tick();
  ASSERT_TRUE(manager->ActivateWindow(scene));
  EXPECT_FALSE(workspace->IsPointerOverActiveWindow());
  // The cast selects the overload that takes content instead of a type name. Null is answered with
  // false and not treated as an error.
  EXPECT_FALSE(manager->ActivateWindow(static_cast<Transform*>(nullptr)));
}

// ---- Dialogs ----

TEST_F(WorkspaceWindowsTest, DialogsOpenAtTheirSizesWithTheLocalisedButtonTexts) {
  StartWithTypes();
  // A frame is at least its minimum plus the resize handles around it, so the prompt's preferred height of 90
  // gives way to its minimum of 100.
  constexpr float kHandles = UIControls::DockTemplates::kResizerThickness;
  struct Case {
    std::string kind;
    Vector2 minimum, preferred;
  };
  for (const Case& c : std::vector<Case>{{"message", {100, 115}, {350, 115}},
                                         {"confirmation", {100, 115}, {350, 115}},
                                         {"three", {100, 115}, {350, 115}},
                                         {"prompt", {350, 100}, {350, 90}},
                                         {"dialog window", {100, 100}, {500, 300}},
                                         {"content", {100, 100}, {200, 150}}}) {
    SCOPED_TRACE(c.kind);
    // Each kind opens through its own manager call, but the size check after the branches is
    // shared. A new row needs a branch here as well, or the check for one open dialog fails.
    if (c.kind == "message") manager->MessageBox("Header", "Text", nullptr);
    if (c.kind == "confirmation") manager->Confirmation("Header", "Text", nullptr, nullptr, "Yes", "No");
    if (c.kind == "three") manager->Confirmation("Header", "Text", nullptr, nullptr, nullptr, "Yes", "No", "Maybe");
    if (c.kind == "prompt") manager->Prompt("Header", "Text", nullptr, nullptr, "Yes", "No");
    if (c.kind == "dialog window") {
      ASSERT_NE(manager->CreateDialogWindow("picker", "", nullptr, nullptr, false, 100, 100), nullptr);
    }
    if (c.kind == "content") {
      auto* content = SceneObject::Create("Content")->AddComponent<RectTransform>();
      content->SetSizeDelta({200, 150});
      manager->Dialog("Header", content, nullptr, "Yes", nullptr, "No", false, 100, 100);
    }
    std::vector<Dialog*> dialogs = OpenDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    // Each axis is settled on its own. The message box keeps its width of 350, but its height of
    // 115 gives way to 115 + kHandles. The prompt's width does the same, since its minimum and
    // preferred widths are both 350.
    EXPECT_EQ(SizeOf(RegionOf(dialogs[0]->Transform())),
              Vector2(std::max(c.preferred.x, c.minimum.x + kHandles), std::max(c.preferred.y, c.minimum.y + kHandles)));
    // Closed before the next row, which expects to find exactly one open dialog.
    manager->DestroyDialogWindow();
    Tick();
  }
}

TEST_F(WorkspaceWindowsTest, ADialogWindowOfANonDialogTypeIsRefusedBeforeItIsCounted) {
  StartWithTypes();
  // The inner catch checks how the message begins and throws again, so the outer check still sees
  // the exception type. Without the rethrow it would report that nothing was thrown.
  EXPECT_THROW(
      {
        try {
          manager->CreateDialogWindow("one", "", nullptr, nullptr, false, 100, 100);
        } catch (const VornEngine::ArgumentException& e) {
          EXPECT_EQ(std::string(e.what()).find("one is not a dialog"), 0u) << e.what();
          throw;
        }
      },
      VornEngine::ArgumentException);
  // The type allows a single window. Had the refused call been counted, this creation would return
  // null.
  EXPECT_NE(manager->CreateWindow("one", false, RegionSplitType::None, 0.3f, nullptr), nullptr)
      << "the refused call left the one-window type free";
}

TEST_F(WorkspaceWindowsTest, APromptKeepsItsDialogOpenWhileItsHandlerCancelsAndHandsItTheTypedText) {
  StartWithTypes();
  std::vector<std::string> seen;
  bool keepOpen = true;
  manager->Prompt("Name", "initial",
                  [&](Dialog*, PromptDialogArgs& args) {
                    seen.push_back(args.Text);
                    // Cancelling in the handler stops the close, so the dialog stays up and can be
                    // answered again.
                    args.SetCancel(keepOpen);
                  },
                  nullptr, "OK", "Cancel");
  VornEngine::Component* viewModel = FindInputViewModel();
  ASSERT_NE(viewModel, nullptr);
  EXPECT_EQ(ReadText(viewModel), "initial");
  // Written into the view model, which the prompt reads when it closes. The handler therefore gets
  // this text and not the initial one.
  WriteText(viewModel, "typed");
  OpenDialogs().at(0)->Close(UIControls::DialogResult::OK);
  EXPECT_TRUE(manager->IsDialogOpened());
  keepOpen = false;
  OpenDialogs().at(0)->Close(UIControls::DialogResult::OK);
  EXPECT_FALSE(manager->IsDialogOpened());
  // Two entries, because the handler runs on each attempt to close, including the one it
  // cancelled.
  EXPECT_EQ(seen, (std::vector<std::string>{"typed", "typed"}));
}

// Escape or a close from code used to run neither action: a command waiting on the answer waited for ever.
TEST_F(WorkspaceWindowsTest, AQuestionClosedWithoutAnAnswerIsAnsweredCancelOnce) {
  StartWithTypes();
  enum class Closing { Ok, Cancel, Alt, CloseButton, Escape, FromCode, DialogBelowCloses };
  struct Case {
    const char* name;
    Closing closing;
    std::vector<std::string> heard;
  };
  for (const Case& c : std::vector<Case>{{"ok", Closing::Ok, {"ok"}},
                                         {"cancel", Closing::Cancel, {"cancel"}},
                                         {"alt", Closing::Alt, {"alt"}},
                                         {"close button", Closing::CloseButton, {"cancel"}},
                                         {"escape", Closing::Escape, {"cancel"}},
                                         {"from code", Closing::FromCode, {"cancel"}},
                                         {"dialog below closes", Closing::DialogBelowCloses, {"cancel"}}}) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> heard;
    // Builds a handler that records its own name. It keeps a reference to this row's list, so the
    // dialogs must be closed before the row ends.
    const auto answer = [&heard](const char* name) {
      return [&heard, name](Dialog*, DialogCancelArgs&) { heard.push_back(name); };
    };
    // Stays null except in the last row, where the question is opened on top of another dialog.
    Dialog* below = nullptr;
    if (c.closing == Closing::DialogBelowCloses) {
      manager->MessageBox("Below", "Text", nullptr);
      below = OpenDialogs().at(0);
    }
    manager->Confirmation("Header", "Text", answer("ok"), answer("cancel"), answer("alt"), "Yes", "No", "Maybe");
    Tick();
    std::vector<Dialog*> open = OpenDialogs();
    // Picks the dialog that is not the one below. With no dialog below, this is simply the only
    // one open.
    Dialog* question = *std::find_if(open.begin(), open.end(), [below](Dialog* d) { return d != below; });
    switch (c.closing) {
      case Closing::Ok: question->Close(UIControls::DialogResult::OK); break;
      case Closing::Cancel: question->Close(UIControls::DialogResult::Cancel); break;
      case Closing::Alt: question->Close(UIControls::DialogResult::Alt); break;
      case Closing::CloseButton:
        // Triggers the button's click event directly, so the result does not depend on where the
        // pointer is.
        question->HeaderRoot()->Find("CloseButton")->SceneObject()->GetComponent<VornEngine::UI::Button>()->OnClick().Invoke();
        break;
      case Closing::Escape:
        // The key is held over one frame so that it is noticed, then released so that later input
        // starts without it.
        Input().PressKey(VornEngine::KeyCode::Escape);
        Tick();
        Input().ReleaseKey(VornEngine::KeyCode::Escape);
        break;
      case Closing::FromCode: manager->DestroyDialogWindow(); break;
      // OK is the answer to the lower dialog only. The question above it closes as a consequence
      // and must report cancel, not take over that result.
      case Closing::DialogBelowCloses: below->Close(UIControls::DialogResult::OK); break;
    }
    Tick();
    EXPECT_FALSE(manager->IsDialogOpened());
    // Comparing the whole list also catches a second answer. A close that ran both a button's
    // action and the cancel action would leave two entries.
    EXPECT_EQ(heard, c.heard);
  }
}

TEST_F(WorkspaceWindowsTest, APromptClosedWithoutAnAnswerHandsItsCancelTheTypedText) {
  StartWithTypes();
  std::vector<std::string> cancelled;
  manager->Prompt("Name", "initial", nullptr, [&](Dialog*, PromptDialogArgs& args) { cancelled.push_back(args.Text); },
                  "OK", "Cancel");
  // Closed from code before anything was typed, so the cancel handler receives the text the prompt
  // opened with.
  manager->DestroyDialogWindow();
  EXPECT_EQ(cancelled, std::vector<std::string>{"initial"});
}

TEST_F(WorkspaceWindowsTest, TheBarsTakeNoPointerWhileAnyDialogIsUpAndClosingTheLastActivatesTheSceneWindow) {
  StartWithTypes();
  Transform* floating = manager->CreateWindow("many", true, RegionSplitType::None, 0.3f, nullptr);
  auto* editorRuntime = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  editorRuntime->ActivateWindow(WindowIn(floating));
  // Moved off the screen, since closing the last dialog looks at what is under the pointer. Here
  // it finds nothing and the scene window is the choice left.
  Input().MoveMouse({-50, -50});
  Tick();
  manager->MessageBox("First", "Text", nullptr);
  manager->MessageBox("Second", "Text", nullptr);
  EXPECT_FALSE(BarsBlock());
  // One call closes one dialog, so with two open the bars stay out of reach and the active window
  // does not change until the second call.
  manager->DestroyDialogWindow();
  EXPECT_FALSE(BarsBlock()) << "one dialog is still up";
  EXPECT_EQ(editorRuntime->ActiveWindow(), WindowIn(floating));
  manager->DestroyDialogWindow();
  EXPECT_TRUE(BarsBlock());
  EXPECT_EQ(editorRuntime->ActiveWindow(), editorRuntime->GetWindow(QvCommon::RuntimeWindowType::Scene))
      << "the pointer is over no window";
  // Needed next to the comparison above, which would also hold if both sides were null.
  EXPECT_NE(editorRuntime->ActiveWindow(), nullptr);
}

TEST_F(WorkspaceWindowsTest, TheMainMenuBarAndTheToolStripsBarTakeNoPointerWhileADialogIsUp) {
  // Started with the chrome switched on, because this test needs the main menu bar to exist.
  Start({.chrome = true});
  auto* appearance = QvCommon::IOC::Resolve<QvCommon::IQvEAppearance>();
  ASSERT_NE(appearance->MainMenu(), nullptr);
  // Used only after the dialog has closed. While it is up, each bar is checked separately so that
  // a failure names the bar.
  const auto blocks = [&] {
    return Group(appearance->MainMenu())->BlocksRaycasts() && Group(workspace->ToolsRoot())->BlocksRaycasts();
  };
  manager->MessageBox("Header", "Text", nullptr);
  EXPECT_FALSE(Group(appearance->MainMenu())->BlocksRaycasts()) << "a press on a menu title opened its menu";
  EXPECT_FALSE(Group(workspace->ToolsRoot())->BlocksRaycasts()) << "the tool strip's bar";
  manager->DestroyDialogWindow();
  EXPECT_TRUE(blocks());
}

TEST_F(WorkspaceWindowsTest, WithoutADialogManagerDialogOperationsSayWhichNeededIt) {
  StartWithTypes();
  // Taken away after start-up, so the shell itself is complete and only the dialog calls find
  // nothing to work with.
  workspace->SetDialogManager(nullptr);
  manager->MessageBox("Header", "Text", nullptr);
  ExpectLog(VornEngine::LogType::Error, "MessageBox requires a dialog manager");
  EXPECT_EQ(manager->CreateDialogWindow("picker", "", nullptr, nullptr, false, 100, 100), nullptr);
  ExpectLog(VornEngine::LogType::Error, "CreateDialogWindow requires a dialog manager");
  bool isDialog = false;
  // The refused dialog window was not counted either, so a failed call does not use up part of a
  // type's limit.
  EXPECT_EQ(manager->GetWindowDescriptor("picker", isDialog)->Created, 0);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing

/*
 * Drives the tools panel against a running editor shell in both directions: its controls change
 * the editor's tools, play mode and history, and changes made elsewhere come back to the controls.
 * The first fixture starts the shell, resolves the editor and builds a panel by hand, whose
 * controls have to be assigned before its object becomes active. The project store is registered
 * only on request, because the buttons' states depend on it. Play-mode changes reach the panel at
 * the end of a frame, hence the Tick calls. The last test takes the panel from the shell's own
 * template instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/IOC.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/ToolsPanel.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/ui/UIFactory.h"
#include "testing/ProjectAsyncDouble.h"

namespace Arbelt::DaRevadi {
namespace {

using QvCommon::RuntimeTool;
using VornEngine::SceneObject;
namespace UI = VornEngine::UI;

class ToolsPanelTest : public Testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The shell has to be up before the editor is resolved from the container below.
    Start();
    editorRuntime = QvCommon::IOC::Resolve<QvCommon::IQvStudio>();
    tools = editorRuntime->Tools();
  }
  void TearDown() override {
    // The container holds a pointer to a member of this fixture, so the registration has to end
    // before the fixture does.
    if (withStore) QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    ShellTest::TearDown();
  }

  // A panel with every control, built from the standard controls.
  ToolsPanel* Make(bool store = true) {
    // A second panel in the same test reuses the registration; withStore also tells TearDown
    // whether there is one to remove.
    if (store && !withStore) {
      QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
      withStore = true;
    }
    auto* root = static_cast<UI::RectTransform*>(UI::UIFactory::CreateCanvas()->Transform());
    SceneObject* object = SceneObject::Create("Tools");
    // Inactive until all controls are assigned, so that the panel finds them when it is activated.
    object->SetActive(false);
    object->AddComponent<UI::RectTransform>()->SetParent(root, false);
    auto* panel = object->AddComponent<ToolsPanel>();
    for (auto* toggle : {&panel->ViewToggle, &panel->MoveToggle, &panel->RotateToggle, &panel->ScaleToggle,
                         &panel->RectToggle, &panel->PivotRotationToggle, &panel->PivotModeToggle,
                         &panel->WireframeToggle, &panel->AutoFocusToggle, &panel->VertexSnappingToggle,
                         &panel->UnitSnappingToggle, &panel->PlayToggle})
      *toggle = UI::UIFactory::CreateToggle(root);
    for (auto* button : {&panel->BtnNew, &panel->BtnSave, &panel->BtnSaveAs, &panel->BtnUndo, &panel->BtnRedo})
      *button = UI::UIFactory::CreateButton(root);
    // The tool toggles start off, so one that is on after activation was switched on by the panel.
    for (auto* toggle : {panel->ViewToggle.Get(), panel->MoveToggle.Get(), panel->RotateToggle.Get(),
                         panel->ScaleToggle.Get(), panel->RectToggle.Get()})
      toggle->SetIsOn(false);
    object->SetActive(true);
    return panel;
  }
  // The tool toggles that are on, as tool numbers.
  static std::string OnTools(const ToolsPanel& panel) {
    // More than one toggle that is on shows as a longer string, for example "12" for Move and
    // Rotate, so comparing with a single digit also proves that the others are off.
    std::string on;
    const std::pair<UI::Toggle*, char> toggles[] = {{panel.MoveToggle.Get(), '1'},
                                                    {panel.RotateToggle.Get(), '2'},
                                                    {panel.ScaleToggle.Get(), '3'},
                                                    {panel.ViewToggle.Get(), '4'},
                                                    {panel.RectToggle.Get(), '5'}};
    for (auto [toggle, tool] : toggles)
      if (toggle->IsOn()) on += tool;
    return on;
  }
  // Adds an undo step that changes nothing. Both callbacks report success, which is enough to move
  // the history back and forth.
  void Record() {
    QvCommon::IRuntimeUndo* undo = editorRuntime->Undo();
    undo->CreateRecord([](QvCommon::Record&) { return true; }, [](QvCommon::Record&) { return true; });
  }

  QvCommon::IQvStudio* editorRuntime = nullptr;
  QvCommon::RuntimeTools* tools = nullptr;
  Tavrin::Testing::ProjectAsyncDouble project;
  bool withStore = false;
};

TEST_F(ToolsPanelTest, ToolTogglesSwitchTheToolAndMirrorItWithoutCallingBack) {
  // Set before the panel exists, so the check below covers the state it reads at activation, not a
  // change it hears of later.
  tools->SetCurrent(RuntimeTool::Move);
  ToolsPanel* panel = Make();
  EXPECT_EQ(panel->WindowType(), QvCommon::RuntimeWindowType::ToolsPanel);
  EXPECT_EQ(OnTools(*panel), "1");

  panel->RotateToggle->SetIsOn(true);
  EXPECT_EQ(tools->Current(), RuntimeTool::Rotate);
  EXPECT_EQ(OnTools(*panel), "2");

  panel->RotateToggle->SetIsOn(false);  // the active tool's toggle stays on
  EXPECT_EQ(tools->Current(), RuntimeTool::Rotate);
  EXPECT_EQ(OnTools(*panel), "2");

  int changes = 0;
  // Two toggles flip for this change, Rotate off and Rect on, yet the editor must announce only
  // one.
  tools->ToolChanged().Subscribe([&] { ++changes; });
  tools->SetCurrent(RuntimeTool::Rect);  // from elsewhere, such as a shortcut
  EXPECT_EQ(OnTools(*panel), "5");
  EXPECT_EQ(changes, 1) << "the mirror sets no tool";
}

TEST_F(ToolsPanelTest, OtherTogglesWriteAndMirrorTheEditorsState) {
  ToolsPanel* panel = Make();
  panel->PivotRotationToggle->SetIsOn(true);
  EXPECT_EQ(tools->PivotRotation(), QvCommon::RuntimePivotRotation::Global);
  panel->PivotRotationToggle->SetIsOn(false);
  EXPECT_EQ(tools->PivotRotation(), QvCommon::RuntimePivotRotation::Local);
  // Here the editor changes first and the toggle follows: on stands for Center and off for Pivot,
  // as on stands for Global and off for Local above.
  tools->SetPivotMode(QvCommon::RuntimePivotMode::Center);
  EXPECT_TRUE(panel->PivotModeToggle->IsOn());
  panel->PivotModeToggle->SetIsOn(false);
  EXPECT_EQ(tools->PivotMode(), QvCommon::RuntimePivotMode::Pivot);
  // Flipping the current value makes a real change whatever the default is; the same goes for the
  // two settings below.
  panel->VertexSnappingToggle->SetIsOn(!tools->IsSnapping());
  EXPECT_EQ(tools->IsSnapping(), panel->VertexSnappingToggle->IsOn());
  tools->SetUnitSnapping(!tools->UnitSnapping());
  EXPECT_EQ(panel->UnitSnappingToggle->IsOn(), tools->UnitSnapping());
  tools->SetAutoFocus(!tools->AutoFocus());
  EXPECT_EQ(panel->AutoFocusToggle->IsOn(), tools->AutoFocus());
  panel->PlayToggle->SetIsOn(true);
  EXPECT_TRUE(editorRuntime->IsPlaying());
  editorRuntime->SetIsPlaying(false);
  Tick();  // play-mode changes are announced at the end of the frame
  EXPECT_FALSE(panel->PlayToggle->IsOn());
}

TEST_F(ToolsPanelTest, ButtonStatesFollowStoreHistoryAndPlayMode) {
  struct Case {
    const char* name;
    bool store, history, playing;
    bool save, create;
  };
  // The last two flags are the expected states. Saving needs a store, something in the history and
  // no play mode; a new project needs only the store and no play mode. So the empty history gives
  // false for save and true for create.
  for (const Case& c : {Case{"no store", false, true, false, false, false},
                        Case{"empty history", true, false, false, false, true},
                        Case{"history", true, true, false, true, true},
                        Case{"playing", true, true, true, false, false}}) {
    // The playing case stays last: Purge runs before play mode is left, and since play mode has
    // its own history, a round after it would purge that one.
    editorRuntime->Undo()->Purge();
    editorRuntime->SetIsPlaying(false);
    Tick();
    if (withStore) {
      QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
      withStore = false;
    }
    ToolsPanel* panel = Make(c.store);
    // The record and the play mode come after the panel is made, so the buttons have to follow the
    // changes and not just read them at activation.
    if (c.history) Record();
    editorRuntime->SetIsPlaying(c.playing);
    Tick();
    EXPECT_EQ(panel->BtnSave->Interactable(), c.save) << c.name;
    EXPECT_EQ(panel->BtnSaveAs->Interactable(), c.save) << c.name;
    EXPECT_EQ(panel->BtnNew->Interactable(), c.create) << c.name;
    // Play mode keeps a history of its own, so the button follows whatever the history says.
    EXPECT_EQ(panel->BtnUndo->Interactable(), editorRuntime->Undo()->CanUndo()) << c.name;
    // The history flag describes the history outside play mode, so it predicts the undo button
    // only there.
    if (!c.playing) {
      EXPECT_EQ(panel->BtnUndo->Interactable(), c.history) << c.name;
    }
    EXPECT_FALSE(panel->BtnRedo->Interactable()) << c.name;
    // The old panel goes before the next round, so that only one panel at a time follows the
    // editor.
    SceneObject::DestroyImmediate(panel->SceneObject());
  }
  editorRuntime->SetIsPlaying(false);
}

TEST_F(ToolsPanelTest, UndoAndRedoButtonsRunTheHistory) {
  ToolsPanel* panel = Make();
  Record();
  // Undoing the only record empties the undo side and fills the redo side; the redo click below
  // reverses that.
  panel->BtnUndo->OnClick().Invoke();
  EXPECT_FALSE(editorRuntime->Undo()->CanUndo());
  EXPECT_TRUE(panel->BtnRedo->Interactable());
  panel->BtnRedo->OnClick().Invoke();
  EXPECT_TRUE(editorRuntime->Undo()->CanUndo());
  EXPECT_TRUE(panel->BtnUndo->Interactable());
}

TEST_F(ToolsPanelTest, RefusesNewWithoutAStoreAndSaveOrNewInPlayMode) {
  ToolsPanel* panel = Make(false);
  panel->BtnNew->OnClick().Invoke();
  // The entry is taken out of the log here, so the same check further down sees only what the
  // presses in play mode add.
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "Project Manager is null"));

  // Now both reasons to refuse hold at once, no store and play mode, which shows which one is
  // tested first.
  editorRuntime->SetIsPlaying(true);
  panel->BtnSave->OnClick().Invoke();
  panel->BtnNew->OnClick().Invoke();
  Tick();
  EXPECT_FALSE(TakeLog(VornEngine::LogType::Error, "Project Manager is null")) << "play mode refuses first";
  // At least one, because the test leaves open whether the second press adds a dialog of its own.
  EXPECT_GE(workspace->SceneObject()->GetComponentsInChildren<UIControls::Dialog>().size(), 1u);
  editorRuntime->SetIsPlaying(false);
}

}  // namespace
}  // namespace Arbelt::DaRevadi

namespace Arbelt::DaRevadi {
namespace {

using ToolsPanelTemplateTest = Testing::ShellTest;

TEST_F(ToolsPanelTemplateTest, TheSceneDatasToolStripDrivesTheEditorFromItsSlot) {
  EditorShellTemplates::Options options;
  auto descriptor = std::make_shared<QvCommon::WindowDescriptor>();
  descriptor->MaxWindows = 1;
  descriptor->ContentPrefab = EditorShellTemplates::CreateToolsPanelContent();
  // The template goes into the built-in slot of this name before the shell starts, since Start
  // lays out the windows from these options.
  options.windows.builtIn.emplace_back("toolspanel", descriptor);
  Start(options);
  auto* panel = editor->GetComponentInChildren<ToolsPanel>(true);
  ASSERT_NE(panel, nullptr);
  // The template's controls are checked before one is used, so a missing one fails here and not as
  // a null access.
  ASSERT_TRUE(panel->ScaleToggle && panel->BtnRedo);
  panel->ScaleToggle->SetIsOn(true);
  EXPECT_EQ(QvCommon::IOC::Resolve<QvCommon::IQvStudio>()->Tools()->Current(), RuntimeTool::Scale);
}

}  // namespace
}  // namespace Arbelt::DaRevadi

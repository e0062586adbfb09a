// The workspace shell: its workspace switches, the controls it keeps in step with the tools both ways, the
// snapping inputs, the select-hidden button, quick undo and redo taps, and the modifier flags it applies.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/editing_screen/MobileSceneControlsCustom.h"
#include "app/editing_screen/PKMeshModifier.h"
#include "app/editing_screen/SimpleEditor.h"
#include "app/editing_screen/tests/EditingScreenFakes.h"
#include "core/ActionOptionsModal.h"
#include "core/ConfirmDialog.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "core/Tapwell.h"
#include "core/TapwellCamera.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Texture2D.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeObjects.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "tools/sculpting/Carvix_Model.h"

namespace Tavrin {
namespace {

using Arbelt::QvCommon::MultiSelectionMode;
using Arbelt::QvCommon::RuntimeTool;
using Arbelt::QvHandles::Demo::SimpleEditor;
using VornEngine::SceneObject;
namespace UI = VornEngine::UI;

// Drives the editor shell frame by frame and checks its wiring in both directions: controls that
// change the shared RuntimeTools, and tool or undo events that change the controls. The first
// fixture uses a bare shell with no controls assigned, enough for the workspace and selection
// rules. The second assigns a set of controls while the host is inactive, activates it, and offers
// a helper that records undo steps. Both resolve the tools through IOC once the shell exists and
// run one frame before the test body, so tests begin with a started shell.
class SimpleEditorTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    shell = VornEngine::SceneObject::Create("Shell")->AddComponent<SimpleEditor>();
    tools = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>()->Tools();
    Tick();
  }
  SimpleEditor* shell = nullptr;
  Arbelt::QvCommon::RuntimeTools* tools = nullptr;
};

TEST_F(SimpleEditorTest, EachWorkspaceSetsTheToolAndItsRules) {
  struct Case {
    const char* name;
    void (*change)(SimpleEditor&);
    RuntimeTool before, after;
    bool multiSelect, toasts;
  };
  // The starting tool decides the result in the two model rows: Rotate survives ChangeToModel,
  // while View gives way to Move. The other rows end in the tool of their own workspace.
  const Case cases[] = {
      {"model keeps rotate", [](SimpleEditor& e) { e.ChangeToModel(); }, RuntimeTool::Rotate, RuntimeTool::Rotate, true, true},
      {"model replaces view", [](SimpleEditor& e) { e.ChangeToModel(); }, RuntimeTool::View, RuntimeTool::Move, true, true},
      {"paint", [](SimpleEditor& e) { e.ChangeToPaint(); }, RuntimeTool::Scale, RuntimeTool::Paint, false, false},
      {"sculpt", [](SimpleEditor& e) { e.ChangeToSculpt(); }, RuntimeTool::Move, RuntimeTool::Sculpt, false, false},
      {"render", [](SimpleEditor& e) { e.ChangeToRender(); }, RuntimeTool::Move, RuntimeTool::Render, false, false},
  };
  // The rows share one shell and run in order. SetCurrent resets only the tool, so the two flags
  // still hold what the previous row left until the change runs.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tools->SetCurrent(c.before);
    c.change(*shell);
    EXPECT_EQ(shell->GetTool(), c.after);
    EXPECT_EQ(shell->modeAllowsMultiSelect, c.multiSelect);
    EXPECT_EQ(shell->ToastModeChangedEnabled(), c.toasts);
  }
  // Switching workspaces must leave the static instance pointing at the shell that SetUp created.
  EXPECT_EQ(SimpleEditor::Instance.Get(), shell);
}

TEST_F(SimpleEditorTest, MultiSelectionFollowsTheSwitch) {
  shell->EnableMultiSelect(true);
  EXPECT_EQ(tools->MultiSelectionMode(), MultiSelectionMode::Multi);
  shell->EnableMultiSelect(false);
  EXPECT_EQ(tools->MultiSelectionMode(), MultiSelectionMode::Single);
}


// A shell wired to a full set of controls, the way the screen's builder places them.
class SimpleEditorControlsTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The fake tool is registered before the shell is created and activated. IOC is given the
    // address of a fixture member, so TearDown has to unregister that same pointer before the
    // fixture is destroyed.
    Arbelt::QvCommon::IOC::Register<Arbelt::DeDudaziv::IPlykitTool>(&tool);
    UI::UIFactory::CreateEventSystem();
    canvas = UI::UIFactory::CreateCanvas();
    // Transform() returns the base type, while the factory calls below need a RectTransform as
    // parent.
    auto* root = dynamic_cast<UI::RectTransform*>(canvas->Transform());
    SceneObject* host = SceneObject::Create("Shell");
    // The host stays inactive until its fields are filled, so the shell starts with its controls
    // already in place. Activating it earlier would let it start with empty references.
    host->SetActive(false);
    shell = host->AddComponent<SimpleEditor>();
    // The loop walks over the addresses of the shell's own fields, so assigning through the
    // pointer fills the field itself. Switching the toggles off without notifying gives a known
    // start and fires no change handlers.
    for (auto* toggle : {&shell->m_viewToggle, &shell->m_positionToggle, &shell->m_rotationToggle,
                         &shell->m_scaleToggle, &shell->m_rectToggle, &shell->m_snappingOnToggle,
                         &shell->m_snappingOffToggle}) {
      *toggle = UI::UIFactory::CreateToggle(root);
      (*toggle)->SetIsOnWithoutNotify(false);
    }
    // Two options make both 0 and 1 valid indexes, which are the two values the pivot tests switch
    // between.
    for (auto* dropdown : {&shell->m_pivotModeDropdown, &shell->m_pivotRotationDropdown}) {
      *dropdown = UI::UIFactory::CreateDropdown(root);
      (*dropdown)->AddOptions(std::vector<std::string>{"A", "B"});
    }
    for (auto* input : {&shell->m_snappingMove, &shell->m_snappingRotate, &shell->m_snappingScale,
                        &shell->m_snappingGrid}) {
      *input = UI::UIFactory::CreateInputField(root);
    }
    for (auto* button : {&shell->m_undoButton, &shell->m_redoButton, &shell->m_multiSelectCancel,
                         &shell->m_selectHiddenButton}) {
      *button = UI::UIFactory::CreateButton(root);
    }
    // The child names matter: the select-hidden test finds these two objects under the button by
    // exactly "Image" and "Text (Vesk)". Passing false to SetParent keeps their local layout
    // values.
    SceneObject* image = SceneObject::Create("Image");
    image->AddComponent<UI::RectTransform>();
    image->Transform()->SetParent(shell->m_selectHiddenButton->Transform(), false);
    image->AddComponent<UI::Image>();
    SceneObject* label = SceneObject::Create("Text (Vesk)");
    label->AddComponent<UI::RectTransform>();
    label->Transform()->SetParent(shell->m_selectHiddenButton->Transform(), false);
    label->AddComponent<UI::Text>();
    auto* picture = VornEngine::Texture2D::Create(2, 2, VornEngine::TextureFormat::RGBA32, false);
    // Each sprite covers one half of the 2 by 2 picture, a column one pixel wide. They share a
    // texture but are separate objects, so a pointer comparison tells which one the button shows.
    shell->m_selectVisible = VornEngine::Sprite::Create(picture, {0, 0, 1, 2}, {0.5f, 0.5f});
    shell->m_selectInvisible = VornEngine::Sprite::Create(picture, {1, 0, 1, 2}, {0.5f, 0.5f});
    camera = SceneObject::Create("Camera")->AddComponent<VornEngine::Camera>();
    // This static camera is set before the shell is activated. The tap test moves the same camera
    // to imitate a gesture that turned into camera movement.
    Arbelt::QvCommon::TapwellCamera::main = camera;
    SceneObject::Create("Tapwell")->AddComponent<Arbelt::QvCommon::Tapwell>()->m_Raycaster =
        canvas->SceneObject()->GetComponent<UI::GraphicRaycaster>();
    // Activation comes last, after the controls, sprites, camera and Tapwell object exist.
    host->SetActive(true);
    tools = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>()->Tools();
    undo = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>()->Undo();
    Tick();
  }
  void TearDown() override {
    // The cast makes the pointer match the interface type that the registration used.
    Arbelt::QvCommon::IOC::Unregister<Arbelt::DeDudaziv::IPlykitTool>(
        static_cast<const Arbelt::DeDudaziv::IPlykitTool*>(&tool));
    // These flags are static and outlive the fixture. Restoring all three keeps a test that
    // switched one off from silencing gestures in the tests that follow.
    SimpleEditor::GesturesEnabled = true;
    Arbelt::QvCommon::ConfirmDialog::GesturesEnabled = true;
    Arbelt::QvCommon::ActionOptionsModal::GesturesEnabled = true;
    EngineTest::TearDown();
  }
  // One undo step that counts its replays.
  void Record() {
    // The redo callback is the first argument and the undo callback the second; swapping them
    // would exchange the two counters. Both capture the fixture, so a record must not be replayed
    // after the fixture is gone.
    undo->CreateRecord([this](Arbelt::QvCommon::Record&) { ++redone; return true; },
                       [this](Arbelt::QvCommon::Record&) { ++undone; return true; });
  }
  // Fingers down together, held for the time, then lifted.
  void Tap(int fingers, float seconds) {
    for (int f = 0; f < fingers; ++f) Input().BeginTouch(f, {400.0f + 60 * f, 400});
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * 30)));
    Tick(frames, 1.0f / 30.0f);
    for (int f = 0; f < fingers; ++f) Input().EndTouch(f);
    Tick(2, 1.0f / 30.0f);
  }

  // Registered as the IPlykitTool, it keeps the flags it was handed, which the modifier test reads
  // back from oldFlags.
  Testing::ObjectOperationsTool tool;
  UI::Canvas* canvas = nullptr;
  SimpleEditor* shell = nullptr;
  VornEngine::Camera* camera = nullptr;
  Arbelt::QvCommon::RuntimeTools* tools = nullptr;
  Arbelt::QvCommon::IRuntimeUndo* undo = nullptr;
  // Purging the history does not touch these counters, so a test with several cases has to zero
  // them itself.
  int undone = 0, redone = 0;
};

TEST_F(SimpleEditorControlsTest, SnappingValuesAreClampedAndBadTextGivesTheDefault) {
  struct Case {
    const char* text;
    float expected;
    const char* rewritten;
  };
  // Move snapping: default 0.5, 0.01 .. 100.
  const Case cases[] = {{"2.5", 2.5f, "2.5"},   {"500", 100, "100"},     {"0.001", 0.01f, "0.01"},
                        {"abc", 0.5f, "0.5"},   {"", 0.5f, "0.5"},       {"NaN", 0.5f, "0.5"},
                        {"Infinity", 0.5f, "0.5"}, {"-Infinity", 0.5f, "0.5"}};
  // GetSnappingValue takes the field, the default and the limits as arguments, so the scale field
  // can be used with the numbers passed here.
  UI::InputField* input = shell->m_snappingScale.Get();
  // Each text is read twice. With false the value is corrected but the text stays: "500" returns
  // 100 and still reads "500". With true the text becomes "100" as well. Infinite input falls back
  // to 0.5 and is not clamped to a limit.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    input->SetTextWithoutNotify(c.text);
    EXPECT_FLOAT_EQ(SimpleEditor::GetSnappingValue(input, 0.5f, false, 0.01f, 100), c.expected);
    EXPECT_EQ(input->Text(), c.text);
    EXPECT_FLOAT_EQ(SimpleEditor::GetSnappingValue(input, 0.5f, true, 0.01f, 100), c.expected);
    EXPECT_EQ(input->Text(), c.rewritten);
  }
  // Without a field the default comes back unchanged, even when a rewrite is asked for.
  EXPECT_FLOAT_EQ(SimpleEditor::GetSnappingValue(nullptr, 15, true, 1, 360), 15);
}

TEST_F(SimpleEditorControlsTest, SnappingTextIsRewrittenOnlyAtTheEndOfAnEdit) {
  // SetText stands for typing in progress, where 500 is above the limit but must stay as typed.
  // Rewriting at this stage would change the text under the user's fingers, so only the end-edit
  // event turns it into 100.
  shell->m_snappingMove->SetText("500");
  EXPECT_EQ(shell->m_snappingMove->Text(), "500");
  shell->m_snappingMove->OnEndEdit().Invoke("500");
  EXPECT_EQ(shell->m_snappingMove->Text(), "100");
  // Unreadable text falls back to the rotation default of 15, not to the 0.5 used for moving.
  shell->m_snappingRotate->SetText("letters");
  shell->m_snappingRotate->OnEndEdit().Invoke("letters");
  EXPECT_EQ(shell->m_snappingRotate->Text(), "15");
}

TEST_F(SimpleEditorControlsTest, ControlsSetTheToolsAndFollowTheirEventsWithoutCallingBack) {
  struct Case {
    // A pointer to member lets one table name the toggle of each tool, read as shell->*c.toggle.
    VornEngine::Ref<UI::Toggle> SimpleEditor::*toggle;
    RuntimeTool tool;
  };
  const Case cases[] = {{&SimpleEditor::m_viewToggle, RuntimeTool::View},
                        {&SimpleEditor::m_positionToggle, RuntimeTool::Move},
                        {&SimpleEditor::m_rotationToggle, RuntimeTool::Rotate},
                        {&SimpleEditor::m_scaleToggle, RuntimeTool::Scale},
                        {&SimpleEditor::m_rectToggle, RuntimeTool::Rect}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tool));
    // None matches no toggle, so all five must be off before a row starts. Otherwise a toggle left
    // on by the previous row could hide a missing update.
    tools->SetCurrent(RuntimeTool::None);
    for (const Case& other : cases) EXPECT_FALSE((shell->*other.toggle)->IsOn());
    // Whatever the toggle's new value, it picks its tool.
    (shell->*c.toggle)->SetIsOn(false);
    (shell->*c.toggle)->SetIsOn(true);
    EXPECT_EQ(tools->Current(), c.tool);
    EXPECT_TRUE((shell->*c.toggle)->IsOn());
  }

  int toolEvents = 0;
  // Counts the changes the tools announce. Setting the mode once must give 1: the shell moves the
  // dropdown in response, and that move must not come back as a second change.
  VornEngine::ScopedConnection counting = tools->PivotModeChanged().Subscribe([&] { ++toolEvents; });
  tools->SetPivotMode(Arbelt::QvCommon::RuntimePivotMode::Pivot);
  // Index 1 stands for Pivot and index 0 for Center, so the order of the dropdown's options is
  // tied to the enum.
  EXPECT_EQ(shell->m_pivotModeDropdown->Value(), 1);
  EXPECT_EQ(toolEvents, 1);
  shell->m_pivotModeDropdown->SetValue(0);
  EXPECT_EQ(tools->PivotMode(), Arbelt::QvCommon::RuntimePivotMode::Center);
  tools->SetPivotRotation(Arbelt::QvCommon::RuntimePivotRotation::Global);
  // For rotation, index 1 is Global and index 0 is Local.
  EXPECT_EQ(shell->m_pivotRotationDropdown->Value(), 1);
  shell->m_pivotRotationDropdown->SetValue(0);
  EXPECT_EQ(tools->PivotRotation(), Arbelt::QvCommon::RuntimePivotRotation::Local);

  // The cancel button is visible while several objects can be selected. Clicking it returns to
  // single selection, and that change in turn hides the button.
  tools->SetMultiSelectionMode(MultiSelectionMode::Multi);
  EXPECT_TRUE(shell->m_multiSelectCancel->SceneObject()->ActiveSelf());
  shell->m_multiSelectCancel->OnClick().Invoke();
  EXPECT_EQ(tools->MultiSelectionMode(), MultiSelectionMode::Single);
  EXPECT_FALSE(shell->m_multiSelectCancel->SceneObject()->ActiveSelf());

  // The on and off toggles always mirror each other, although only the first is changed here.
  shell->m_snappingOnToggle->SetIsOn(true);
  EXPECT_TRUE(tools->UnitSnapping());
  EXPECT_FALSE(shell->m_snappingOffToggle->IsOn());
  shell->m_snappingOnToggle->SetIsOn(false);
  // Switching snapping off locks the move field but leaves the grid field editable.
  EXPECT_FALSE(shell->m_snappingMove->Interactable());
  EXPECT_TRUE(shell->m_snappingGrid->Interactable());
  EXPECT_TRUE(shell->m_snappingOffToggle->IsOn());
}

TEST_F(SimpleEditorControlsTest, TheToolTogglesShowTheToolChosenBeforeTheShellStarted) {
  SceneObject* host = SceneObject::Create("Later Shell");
  host->SetActive(false);
  auto* later = host->AddComponent<SimpleEditor>();
  // Only the rotation toggle is assigned, so this also shows that the shell starts with its other
  // controls empty.
  later->m_rotationToggle = UI::UIFactory::CreateToggle(dynamic_cast<UI::RectTransform*>(canvas->Transform()));
  later->m_rotationToggle->SetIsOnWithoutNotify(false);
  // The tool changes while the later shell is still inactive, before it has started. It therefore
  // has to read the current tool on starting instead of waiting for the next change event.
  tools->SetCurrent(RuntimeTool::Rotate);
  host->SetActive(true);
  Tick();
  EXPECT_TRUE(later->m_rotationToggle->IsOn());
  // Showing the tool must not write it back or reset it.
  EXPECT_EQ(tools->Current(), RuntimeTool::Rotate);
}

TEST_F(SimpleEditorControlsTest, SelectHiddenShowsItsStateOnTheButton) {
  auto* image = shell->m_selectHiddenButton->Transform()->Find("Image")->SceneObject()->GetComponent<UI::Image>();
  auto* text = shell->m_selectHiddenButton->Transform()->Find("Text (Vesk)")->SceneObject()->GetComponent<UI::Text>();
  // A known starting value makes the click below a switch from off to on.
  tools->SetSelectHidden(false);
  shell->m_selectHiddenButton->OnClick().Invoke();
  EXPECT_TRUE(tools->SelectHidden());
  EXPECT_EQ(text->GetText(), "Select Hidden: On");
  EXPECT_EQ(image->Sprite(), shell->m_selectInvisible.Get());
  // This time the tools change directly, without a click, so the label and picture have to follow
  // the tools' event.
  tools->SetSelectHidden(false);
  EXPECT_EQ(text->GetText(), "Select Hidden: Off");
  EXPECT_EQ(image->Sprite(), shell->m_selectVisible.Get());
}

TEST_F(SimpleEditorControlsTest, UndoAndRedoButtonsFollowTheHistory) {
  EXPECT_FALSE(shell->m_undoButton->Interactable());
  // No frame runs between recording and the checks, so the buttons have to react to the history
  // change at once rather than by polling.
  Record();
  EXPECT_TRUE(shell->m_undoButton->Interactable());
  EXPECT_FALSE(shell->m_redoButton->Interactable());
  shell->m_undoButton->OnClick().Invoke();
  EXPECT_EQ(undone, 1);
  EXPECT_FALSE(shell->m_undoButton->Interactable());
  EXPECT_TRUE(shell->m_redoButton->Interactable());
}

TEST_F(SimpleEditorControlsTest, QuickTapsOfTwoAndThreeFingersUndoAndRedo) {
  struct Case {
    const char* name;
    int fingers;
    float seconds;
    bool cameraMoves, dialogOpen;
    int undone, redone;
  };
  // Two fingers undo and three redo, and a quick tap of 0.1 seconds counts where 0.5 does not. The
  // last two rows repeat the valid undo tap with one thing that must block it.
  const Case cases[] = {
      {"two fingers undo", 2, 0.1f, false, false, 1, 0},
      {"three fingers redo", 3, 0.1f, false, false, 0, 1},
      {"four fingers nothing", 4, 0.1f, false, false, 0, 0},
      {"too slow", 2, 0.5f, false, false, 0, 0},
      {"camera moved", 2, 0.1f, true, false, 0, 0},
      {"dialog open", 2, 0.1f, false, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from a history holding exactly one step, whatever the previous row left
    // behind.
    undo->Purge();
    Record();
    // A redo needs a step that was already undone. The counters are zeroed afterwards so that this
    // preparation is not counted.
    if (c.redone > 0) undo->Undo();
    undone = redone = 0;
    Arbelt::QvCommon::ConfirmDialog::GesturesEnabled = !c.dialogOpen;
    for (int f = 0; f < c.fingers; ++f) Input().BeginTouch(f, {400.0f + 60 * f, 400});
    // One frame passes with the fingers down before the camera moves, so the movement falls inside
    // the gesture.
    Tick();
    if (c.cameraMoves) camera->Transform()->SetPosition({0, 0, 0.01f});
    // The frame above already used one of the hold's frames: 0.1 seconds rounds to 3 frames and
    // leaves 2, while 0.5 seconds rounds to 15 and leaves 14.
    Tick(std::max(0, static_cast<int>(std::lround(c.seconds * 30)) - 1), 1.0f / 30.0f);
    for (int f = 0; f < c.fingers; ++f) Input().EndTouch(f);
    Tick(2, 1.0f / 30.0f);
    EXPECT_EQ(undone, c.undone);
    EXPECT_EQ(redone, c.redone);
    // The flag and the camera are put back for the next row; failed EXPECT checks do not leave the
    // loop, so this still runs.
    Arbelt::QvCommon::ConfirmDialog::GesturesEnabled = true;
    camera->Transform()->SetPosition({0, 0, 0});
  }
}

TEST_F(SimpleEditorControlsTest, TheSculptWorkspaceMakesEveryEditableMeshSculptable) {
  SceneObject* cube = Plykit::CreateMeshObject(Plykit::ShapeGenerator::Cube(), "Cube")->SceneObject();
  // The PKMesh component is what marks the cube as an editable mesh for the sculpt workspace.
  cube->AddComponent<Arbelt::PlykitIntegration::PKMesh>();
  shell->sculptFrontEnd = SceneObject::Create("Sculpt");
  shell->paintSphere = SceneObject::Create("PaintSphere");
  Tick();
  shell->ChangeToSculpt();
  // The model is looked up without a frame in between, so ChangeToSculpt itself has to add it.
  auto* model = cube->GetComponent<Carvix::Carvix_Model>();
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(model->Enabled());
  EXPECT_TRUE(shell->sculptFrontEnd->ActiveSelf());
  EXPECT_FALSE(shell->paintSphere->ActiveSelf());
  Tick();

  // Leaving the workspace disables the model but keeps it on the cube, which is why the same
  // pointer stays valid through the rest of the test.
  shell->ChangeToModel();
  EXPECT_FALSE(model->Enabled());
  EXPECT_FALSE(shell->sculptFrontEnd->ActiveSelf());
  shell->ChangeToPaint();
  EXPECT_TRUE(shell->paintSphere->ActiveSelf());
  EXPECT_FALSE(model->Enabled());

  // Entering again and undoing there keeps the one model, enabled.
  shell->ChangeToSculpt();
  Record();
  shell->OnUndoClick();
  EXPECT_EQ(undone, 1);
  // A count of one shows that re-entering and undoing reuse the existing model instead of stacking
  // another.
  EXPECT_EQ(cube->GetComponents<Carvix::Carvix_Model>().size(), 1u);
  EXPECT_TRUE(model->Enabled());
  EXPECT_EQ(tools->Current(), RuntimeTool::Sculpt);
}

// Each workspace puts the scene window's bar in its mode, so one-finger drags follow the workspace; undo while the
// bar alone says Sculpt still brings the sculptable copies back.
TEST_F(SimpleEditorControlsTest, EachWorkspaceSetsTheBarMode) {
  using BarMode = Arbelt::QvHandles::MobileSceneControlsCustomMode;
  auto* bar = SceneObject::Create("Bar")->AddComponent<Arbelt::QvHandles::MobileSceneControlsCustom>();
  // The bar is assigned after the shell has started, so the workspace switches have to read this
  // field when they run.
  shell->mobileSceneControlsCustom = bar;
  Tick();
  struct Case {
    const char* name;
    void (*enter)(SimpleEditor&);
    RuntimeTool tool;
    BarMode mode;
  };
  // The order matters for the last row: the model workspace is entered from Render, which it
  // replaces with Move.
  const Case cases[] = {
      {"sculpt", [](SimpleEditor& s) { s.ChangeToSculpt(); }, RuntimeTool::Sculpt, BarMode::Sculpt},
      {"paint", [](SimpleEditor& s) { s.ChangeToPaint(); }, RuntimeTool::Paint, BarMode::Paint},
      {"render", [](SimpleEditor& s) { s.ChangeToRender(); }, RuntimeTool::Render, BarMode::Render},
      {"model", [](SimpleEditor& s) { s.ChangeToModel(); }, RuntimeTool::Move, BarMode::Orbit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.enter(*shell);
    EXPECT_EQ(tools->Current(), c.tool);
    EXPECT_EQ(bar->CurrentMode(), c.mode);
  }

  SceneObject* cube = Plykit::CreateMeshObject(Plykit::ShapeGenerator::Cube(), "Cube")->SceneObject();
  cube->AddComponent<Arbelt::PlykitIntegration::PKMesh>();
  // The loop ended in the model workspace, so the tool is still Move while the bar says Sculpt.
  // The new cube has no model yet; the undo has to add one and set the tool to Sculpt.
  bar->SetCurrentMode(BarMode::Sculpt);
  Record();
  shell->OnUndoClick();
  ASSERT_NE(cube->GetComponent<Carvix::Carvix_Model>(), nullptr);
  EXPECT_EQ(tools->Current(), RuntimeTool::Sculpt);
}

TEST_F(SimpleEditorControlsTest, ModifiersPassTheOldFlagsAndRebuildTheCopies) {
  SceneObject* cube = Plykit::CreateMeshObject(Plykit::ShapeGenerator::Cube(), "Cube")->SceneObject();
  auto* modifier = cube->AddComponent<PKMeshModifier>();
  Tick();
  // The flag is static, so it is cleared first to prove that this call is what sets it.
  PKMeshModifier::StateChanged = false;
  shell->SetModifiers(modifier, false, true, true, false, true);
  // The tool receives the values from before the call: the first two on and the three mirrors off.
  // The modifier itself already holds the new ones.
  EXPECT_EQ(tool.oldFlags, (std::vector<bool>{true, true, false, false, false}));
  EXPECT_FALSE(modifier->GetCastShadows());
  EXPECT_TRUE(modifier->MirrorX);
  EXPECT_FALSE(modifier->MirrorY);
  EXPECT_TRUE(modifier->MirrorZ);
  EXPECT_TRUE(PKMeshModifier::StateChanged);
  Tick();
  // Mirroring on X and Z gives three copies after a frame: one across X, one across Z and one
  // across both.
  EXPECT_EQ(modifier->mirrorObjects.size(), 3u);

  shell->Rename(cube, "Crate");
  EXPECT_EQ(cube->Name(), "Crate");
  // Null targets must be ignored; these two calls pass simply by returning.
  shell->SetModifiers(nullptr, true, true, true, true, true);
  shell->Rename(nullptr, "Nothing");
}

}  // namespace
}  // namespace Tavrin

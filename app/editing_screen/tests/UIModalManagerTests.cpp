// The workspace and modal manager on the screen built by its view: the six workspaces, closing on taps and presses,
// the mini menu, material button, post-effect list, x-ray, the rename and modifier dialogs and the scene list.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/editing_screen/DynamicTargetFrames.h"
#include "app/editing_screen/MobileSceneInputCustom.h"
#include "app/editing_screen/ModalManagerView.h"
#include "app/editing_screen/SceneViewEntry.h"
#include "app/editing_screen/SculptToolbarView.h"
#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/SimpleEditor.h"
#include "app/editing_screen/UIDeviceResize.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/editing_screen/tests/EditingScreenFakes.h"
#include "core/ConfirmDialog.h"
#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeTools.h"
#include "core/Tapwell.h"
#include "core/Toast.h"
#include "mesh/CustomUVEditor.h"
#include "mesh/model/PKMesh.h"
#include "mesh/UVResizeHandle.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "modelling_tool/base/tests/NeutralPlykitTool.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/QualitySettings.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeObjects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "tools/sculpting/Carvix_Realtime.h"

namespace Tavrin {
namespace {

using Arbelt::DeDudaziv::MaterialPalette;
using Arbelt::QvCommon::RuntimeTool;
using Arbelt::QvCommon::Tapwell;
using Arbelt::QvHandles::Demo::SimpleEditor;
using VornEngine::SceneObject;
using VornEngine::Vector2;
namespace UI = VornEngine::UI;

// A phone held sideways.
constexpr int kWidth = 2400, kHeight = 1080;
// At this density 2.5 mm comes to 400 / 25.4 × 2.5 = 39.4 pixels. The tests of grown labels expect
// 40 units from it on an upright screen 1080 wide, so changing this value changes their expected
// sizes.
constexpr float kDpi = 400;

// Each test gets a whole screen built by the view, with fakes standing behind the services the
// manager talks to. Tests act through the manager's static functions, its drop-down or simulated
// presses, then read the controls the view put into the manager and the calls and flags the fakes
// recorded. The static functions take no manager, so they have to reach the one built here.
class UIModalManagerTest : public Testing::EngineTest {
 protected:
  // The order matters. The screen size is set before anything is built, so the first layout is
  // already the sideways phone's. The fakes and the tool are registered before the manager is
  // built and ticked, so a lookup made at either moment finds them.
  void SetUp() override {
    EngineTest::SetUp();
    SetScreen(kWidth, kHeight, kDpi);
    registered.emplace();
    // The container is given the address of a fixture member, not an object of its own, so
    // TearDown has to take it out again before the fixture is destroyed.
    Arbelt::QvCommon::IOC::Register<Arbelt::DeDudaziv::IPlykitTool>(&tool);
    UI::UIFactory::CreateEventSystem();
    canvas = UI::UIFactory::CreateCanvas();
    auto* tapwell = SceneObject::Create("Tapwell")->AddComponent<Tapwell>();
    // Tapwell is handed the canvas's own raycaster, which is why it is created after the canvas.
    tapwell->m_Raycaster = canvas->SceneObject()->GetComponent<UI::GraphicRaycaster>();
    auto* toast = SceneObject::Create("Toast")->AddComponent<Arbelt::QvCommon::Toast>();
    toast->cg = toast->SceneObject()->AddComponent<UI::CanvasGroup>();
    toast->text = SceneObject::Create("Strip")->AddComponent<UI::Text>();
    manager = ModalManagerView::Build(*canvas, *SceneObject::Create("Screen"));
    // The scene window's grid, which the main scene hands over.
    manager->SceneGrid = SceneObject::Create("Grid");
    // The first frame has to run before the fake's call list is emptied. Later tests compare that
    // list as a whole, or expect it to be empty, so a call left from the opening would make them
    // fail.
    Tick();
    // The opening sets the Modeling workspace up; the tests ask about what comes after.
    fakes().render.calls.clear();
  }
  // The flags set here are static and outlive the fixture. A test that ends in the Rendering
  // workspace, for example, leaves Tapwell and the gestures switched off, and the next test would
  // start that way if they were not put back by hand.
  void TearDown() override {
    // The cast gives a pointer to the const interface, the same interface the tool was registered
    // under in SetUp.
    Arbelt::QvCommon::IOC::Unregister<Arbelt::DeDudaziv::IPlykitTool>(
        static_cast<const Arbelt::DeDudaziv::IPlykitTool*>(&tool));
    Tapwell::Enabled = true;
    Tapwell::AllowOtherPresses = true;
    SimpleEditor::GesturesEnabled = true;
    MaterialPalette::Xray = false;
    Arbelt::PlykitIntegration::UVResizeHandle::ModalShown = false;
    // The fakes are let go after the flags are restored and before the engine's own teardown, the
    // reverse of the order in which SetUp brought them up.
    registered.reset();
    EngineTest::TearDown();
  }

  // An empty reference counts as hidden. The object's own switch is read, not its parents', so a
  // control inside a closed menu can still count as active.
  static bool Active(const UIModalManager::ObjectRef& object) { return object && object->ActiveSelf(); }
  // The object must exist and its transform must be a RectTransform: unlike Active, this neither
  // tests for an empty reference nor checks the cast.
  static Vector2 At(const UIModalManager::ObjectRef& object) {
    return static_cast<UI::RectTransform*>(object->Transform())->AnchoredPosition();
  }
  // The current tool is read from the shared tools service rather than from the manager, so a test
  // sees what the rest of the editor would see.
  RuntimeTool CurrentTool() {
    return Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>()->Tools()->Current();
  }
  // The pointer is moved before the button goes down, so the press lands at the new place. Press
  // and Release each run one frame, which lets a test look at the screen between the two halves of
  // a tap.
  void Press(Vector2 at) {
    Input().MoveMouse(at);
    Input().PressMouseButton(0);
    Tick();
  }
  void Release() {
    Input().ReleaseMouseButton(0);
    Tick();
  }
  // Makes a cube with both components the tests need: PKMesh makes it editable and brings a
  // modifier with it, and ExposeToEditor marks it for the scene list. Tests that read the list run
  // a frame after making cubes and before looking.
  static SceneObject* EditableCube(const char* name) {
    SceneObject* cube = Plykit::CreateMeshObject(Plykit::ShapeGenerator::Cube(), name)->SceneObject();
    cube->AddComponent<Arbelt::PlykitIntegration::PKMesh>();
    cube->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
    return cube;
  }
  // Names come in the order of the rows, so comparing the result checks sorting as well as
  // content. A row without an entry, or whose object is gone, yields "?" instead of being skipped,
  // so a stale row shows up as a mismatch.
  std::vector<std::string> ListedNames() const {
    std::vector<std::string> names;
    VornEngine::Transform* content = manager->SceneViewScrollView.Get();
    for (int i = 0; i < content->ChildCount(); ++i) {
      auto* entry = content->GetChild(i)->SceneObject()->GetComponent<SceneViewEntry>();
      names.push_back(entry && entry->Script ? entry->Script->SceneObject()->Name() : "?");
    }
    return names;
  }

  // Held in an optional so that the fakes are constructed inside SetUp, after the engine is up,
  // and destroyed inside TearDown, before it goes down. fakes() may therefore be called only
  // between those two points.
  std::optional<Testing::RegisteredScreenFakes> registered;
  Testing::RegisteredScreenFakes& fakes() { return *registered; }
  Testing::ObjectOperationsTool tool;
  UI::Canvas* canvas = nullptr;
  UIModalManager* manager = nullptr;
};

// One manager goes through the rows in turn, so each row also checks that the workspace before it
// was fully undone. Modeling comes last, straight after Rendering, and must bring back the low
// quality level, the gestures and the editing controls that Rendering took away.
TEST_F(UIModalManagerTest, EachWorkspaceShowsItsControlsAndSetsTheScreenUp) {
  struct Case {
    const char* name;
    int workspace;
    // One flag can stand for several controls that appear together: create covers the Create and
    // Modify buttons, material the button, its panel and the listening, and render the toolbar,
    // the preview, the post-process layer and the fake's switch. The editing flag covers the five
    // objects in the loop below.
    bool create, material, grid, bottom, uv, sculpt, paint, render, editing, undo;
    Vector2 miniMenu, stats;
    RuntimeTool tool;
    bool tapwellEnabled, otherPresses, gestures;
    const char* quality;
  };
  // The screen as it opens (no workspace picked yet) is the Modeling workspace's.
  constexpr int kOpened = -1;
  // Values follow the order of the fields above. In the Sculpting row, for instance, the true
  // after grid's is sculpt, the last true of the first group is undo, and the three flags after
  // the tool say that Tapwell is on, other presses are held back and gestures stay on.
  const Case cases[] = {
      {"Opened", kOpened, true, false, true, true, false, false, false, false, true, true,
       {132, -140}, {0, 0}, RuntimeTool::Move, true, true, true, "Low"},
      {"Materials", UIModalManager::Materials, false, true, true, true, false, false, false, false, true, true,
       {132, -140}, {0, 0}, RuntimeTool::Move, true, true, true, "Low"},
      {"UV Mapping", UIModalManager::UVMapping, false, false, true, true, true, false, false, false, true, true,
       {132, -140}, {0, 0}, RuntimeTool::Move, true, true, true, "Low"},
      {"Sculpting", UIModalManager::Sculpting, false, false, true, false, false, true, false, false, false, true,
       {20, -140}, {0, 0}, RuntimeTool::Sculpt, true, false, true, "Low"},
      {"Texture Painting", UIModalManager::TexturePainting, false, false, true, false, false, false, true, false,
       false, true, {20, -140}, {0, 220}, RuntimeTool::Paint, true, false, true, "Low"},
      {"Rendering", UIModalManager::Rendering, false, false, false, false, false, false, false, true, false, false,
       {20, -140}, {0, 0}, RuntimeTool::Render, false, true, false, "High"},
      {"Modeling", UIModalManager::Modeling, true, false, true, true, false, false, false, false, true, true,
       {132, -140}, {0, 0}, RuntimeTool::Move, true, true, true, "Low"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Setting the drop-down's value is what makes the manager switch workspace; nothing else is
    // called. The opened row sets nothing, so it checks the state left by the first frame.
    if (c.workspace != kOpened) manager->Mode->SetValue(c.workspace);
    UIModalManager& m = *manager;
    EXPECT_EQ(Active(m.CreateButton), c.create);
    EXPECT_EQ(Active(m.ModifyButton), c.create);
    EXPECT_EQ(Active(m.MaterialButton), c.material);
    EXPECT_EQ(Active(m.MaterialsModal), c.material);
    EXPECT_EQ(fakes().material.listening, c.material) << "only the materials workspace keeps the panel listening";
    EXPECT_EQ(Active(m.SceneGrid), c.grid);
    EXPECT_EQ(Active(m.BottomToolbar), c.bottom);
    EXPECT_EQ(Active(m.UvEditButton), c.uv);
    EXPECT_EQ(Active(m.ShowUvEditorButton), c.uv);
    EXPECT_EQ(Active(m.customUVEditor->uvEditorPanel), c.uv);
    EXPECT_EQ(Active(m.SculptToolbar), c.sculpt);
    EXPECT_EQ(Active(m.PaintToolbar), c.paint);
    EXPECT_EQ(Active(m.PostProcessingToolbar), c.render);
    EXPECT_EQ(Active(m.RenderPreview), c.render);
    EXPECT_EQ(m.postProcessLayer->Enabled(), c.render);
    EXPECT_EQ(fakes().render.postProcessing, c.render);
    // The list holds pointers to the references, so nothing is copied and a failure can give the
    // name of the object that is wrong.
    for (const UIModalManager::ObjectRef* object :
         {&m.MoveRotateScale, &m.SettingsButton, &m.SceneViewButton, &m.SelectTools, &m.PlykitView}) {
      EXPECT_EQ(Active(*object), c.editing) << (*object)->Name();
    }
    EXPECT_EQ(Active(m.UndoButton), c.undo);
    EXPECT_EQ(Active(m.RedoButton), c.undo);
    EXPECT_EQ(At(m.MiniMenu), c.miniMenu);
    EXPECT_EQ(m.StatsControl->AnchoredPosition(), c.stats);
    EXPECT_EQ(CurrentTool(), c.tool);
    EXPECT_EQ(Tapwell::Enabled, c.tapwellEnabled);
    EXPECT_EQ(Tapwell::AllowOtherPresses, c.otherPresses);
    EXPECT_EQ(SimpleEditor::GesturesEnabled, c.gestures);
    // The quality level is an index into the list of names. Comparing the name keeps the table
    // readable and independent of the order of the levels.
    EXPECT_EQ(VornEngine::QualitySettings::Names()[VornEngine::QualitySettings::GetQualityLevel()], c.quality);
    EXPECT_EQ(UIModalManager::GetMode(), c.workspace == kOpened ? UIModalManager::Modeling : c.workspace);
  }
}

// The way back leads through two workspaces that set tools of their own. Rotate returns only if
// neither Render nor Sculpt is remembered as the last transform tool.
TEST_F(UIModalManagerTest, TheLastMoveRotateOrScaleToolComesBackWithModeling) {
  manager->simpleEditor->SetTool(RuntimeTool::Rotate);
  manager->Mode->SetValue(UIModalManager::Rendering);
  EXPECT_EQ(CurrentTool(), RuntimeTool::Render);
  manager->Mode->SetValue(UIModalManager::Sculpting);
  manager->Mode->SetValue(UIModalManager::Modeling);
  EXPECT_EQ(CurrentTool(), RuntimeTool::Rotate);
}

// The refresh at once makes five calls, with the settings loaded between removing and adding the
// listeners. The later one adds a single call: the count is still five after two frames and
// exactly six after four, so it must come by then and must not repeat.
TEST_F(UIModalManagerTest, RenderingRefreshesItsSettingsNowAndThreeFramesLater) {
  manager->Mode->SetValue(UIModalManager::Rendering);
  const std::vector<std::string> now{"RemoveListeners",        "UpdateSettings(true)", "UpdateSkyboxReflections",
                                     "AddListeners",           "UpdateSettings(false)"};
  EXPECT_EQ(fakes().render.calls, now);
  Tick();
  Tick();
  EXPECT_EQ(fakes().render.calls.size(), now.size());
  Tick();
  Tick();
  ASSERT_EQ(fakes().render.calls.size(), now.size() + 1);
  EXPECT_EQ(fakes().render.calls.back(), "UpdateSettings(false)");
}

// The materials in the palette are empty references, so only their number can matter. With two,
// index 1 is selected; with one or three the selection stays at the 0 set before the switch.
TEST_F(UIModalManagerTest, TexturePaintingSelectsTheSecondOfExactlyTwoMaterials) {
  auto* palette = SceneObject::Create("Palette")->AddComponent<MaterialPalette>();
  Tick();
  for (int count : {1, 2, 3}) {
    SCOPED_TRACE(count);
    palette->Materials.assign(static_cast<std::size_t>(count), VornEngine::Ref<VornEngine::Material>());
    fakes().material.selected = 0;
    // Going back to Modeling first makes each pass enter Texture Painting anew. Otherwise the
    // drop-down would already hold that value on the second pass.
    manager->Mode->SetValue(UIModalManager::Modeling);
    manager->Mode->SetValue(UIModalManager::TexturePainting);
    EXPECT_EQ(fakes().material.selected, count == 2 ? 1 : 0);
  }
}

// A modal panel closes on a full tap: the press runs a frame and leaves it open, and the release
// closes it. The press is made at the left edge, half way up the screen. While a panel is open the
// UV handles' flag is raised, and it must fall together with the panel.
TEST_F(UIModalManagerTest, AnyCompleteTapClosesAnOpenModalPanel) {
  UIModalManager::ShowShapeModal();
  EXPECT_TRUE(Active(manager->ShapeModal));
  EXPECT_TRUE(manager->ModalShown());
  EXPECT_TRUE(Arbelt::PlykitIntegration::UVResizeHandle::ModalShown) << "the UV editor ignores touches meanwhile";
  Press({5, 540});
  EXPECT_TRUE(Active(manager->ShapeModal)) << "a press alone does not close it";
  Release();
  EXPECT_FALSE(Active(manager->ShapeModal));
  EXPECT_FALSE(manager->ModalShown());
  EXPECT_FALSE(Arbelt::PlykitIntegration::UVResizeHandle::ModalShown);

  // The second call comes without a frame or a tap in between, so opening a panel must itself
  // close the one before.
  UIModalManager::ShowEditModal();
  UIModalManager::ShowSelectModal();
  EXPECT_FALSE(Active(manager->EditModal)) << "opening one closes the other";
  EXPECT_TRUE(Active(manager->SelectModal));
}

// A menu keeps another rule than a modal panel: ModalShown stays false, and a press outside closes
// it at once, without waiting for the release. That is why the closing is checked before Release
// is called.
TEST_F(UIModalManagerTest, AMenuClosesOnAPressOutsideButNotOnItsControls) {
  UIModalManager::ToggleCameraMenu();
  ASSERT_TRUE(Active(manager->CameraMenu));
  EXPECT_FALSE(manager->ModalShown());
  // A frame passes between opening and pressing, and the toggle's position is read only after it,
  // so a layout made during that frame is taken into account.
  Tick();
  // The world position is passed on as a pointer position, so the test takes world units on this
  // canvas to be screen pixels.
  const VornEngine::Vector3 onToggle = manager->ToggleXrayOn->Transform()->Position();
  Press({onToggle.x, onToggle.y});
  Release();
  EXPECT_TRUE(Active(manager->CameraMenu)) << "a press on a control keeps it";
  Press({kWidth * 0.75f, kHeight * 0.5f});  // empty scene space
  EXPECT_FALSE(Active(manager->CameraMenu));
  Release();

  UIModalManager::ToggleSettingsMenu();
  UIModalManager::ToggleSettingsMenu();
  EXPECT_FALSE(Active(manager->SettingsMenu)) << "a second press closes it";
}

// The saver is read when the menu opens, so each case sets the fake first, then opens the menu and
// closes it again for the next one. An age of "5m" becomes "(5m ago)", while an empty age gives an
// empty text, without brackets or "ago". The autosave flag is a negative, so true reads as "off".
TEST_F(UIModalManagerTest, TheMiniMenuShowsTheDocumentsAgeAndAutosaveState) {
  struct Case {
    const char* age;
    bool doNotAutoSave;
    const char* lastSave;
    const char* autoSave;
  };
  for (const Case& c : {Case{"5m", true, "(5m ago)", "Autosave off"}, Case{"", false, "", "Autosave on"}}) {
    SCOPED_TRACE(c.age);
    fakes().saver.age = c.age;
    fakes().saver.doNotAutoSave = c.doNotAutoSave;
    UIModalManager::ToggleMiniMenu();
    EXPECT_TRUE(Active(manager->MiniMenu));
    EXPECT_TRUE(manager->ModalShown());
    EXPECT_EQ(manager->LastSaveText->GetText(), c.lastSave);
    EXPECT_EQ(manager->AutoSaveText->GetText(), c.autoSave);
    UIModalManager::ToggleMiniMenu();
    EXPECT_FALSE(Active(manager->MiniMenu));
  }
}

TEST_F(UIModalManagerTest, TheMaterialButtonSaysWhatItWillDo) {
  // Both sprites must be there, since the comparisons below would also hold between two nulls.
  ASSERT_TRUE(manager->visible && manager->invisible);
  UIModalManager::ToggleMaterialMenu();
  EXPECT_TRUE(Active(manager->MaterialsModal));
  EXPECT_TRUE(fakes().material.listening);
  EXPECT_EQ(manager->MaterialButtonText->GetText(), "Hide Materials");
  // Text and icon both name the next action: while the panel is shown the button says "Hide
  // Materials" and carries the invisible icon.
  EXPECT_EQ(manager->MaterialButtonImage->Sprite(), manager->invisible.Get());
  UIModalManager::ToggleMaterialMenu();
  EXPECT_FALSE(Active(manager->MaterialsModal));
  EXPECT_FALSE(fakes().material.listening);
  EXPECT_EQ(manager->MaterialButtonText->GetText(), "Show Materials");
  EXPECT_EQ(manager->MaterialButtonImage->Sprite(), manager->visible.Get());
}

// The UV editor's show/hide button is a bar button as Select is: its eye icon above its label, open or shut as
// the editor is shown or hidden.
TEST_F(UIModalManagerTest, TheUVEditorsButtonShowsItsStateWithTheEyeIcons) {
  manager->Mode->SetValue(UIModalManager::UVMapping);
  VornEngine::Transform* icon = manager->ShowUvEditorButton->Transform()->Find("Icon");
  ASSERT_NE(icon, nullptr);
  ASSERT_EQ(manager->ShowUvEditorButton->Transform()->Parent(), manager->BottomToolbar->Transform());
  // The two lambdas look the image and the text up on each call, so they give what the button
  // shows after a press rather than a value kept from before.
  const auto sprite = [&] { return icon->SceneObject()->GetComponent<UI::Image>()->Sprite(); };
  const auto label = [&] { return manager->ShowUvEditorButton->GetComponentInChildren<UI::Text>()->GetText(); };
  Arbelt::PlykitIntegration::CustomUVEditor& editor = *manager->customUVEditor;
  const bool shown = Active(editor.uvEditorPanel);
  for (int press = 0; press < 2; ++press) {
    manager->ShowUvEditorButton->GetComponent<UI::Button>()->OnClick().Invoke();
    // The first press turns the starting state over and the second brings it back. If the editor
    // starts shown, now is false for press 0 and true for press 1. The icon shows the present
    // state, open eye for a shown editor, while the label names what the next press will do.
    const bool now = (press == 0) != shown;
    EXPECT_EQ(Active(editor.uvEditorPanel), now);
    EXPECT_EQ(sprite(), now ? manager->visible.Get() : manager->invisible.Get());
    EXPECT_EQ(label(), now ? "Hide Editor" : "Show Editor");
  }
}

// Of the ten rows the fake switches on 0, 3 and 9, so both ends of the list are covered, and a
// shift by one row would colour the wrong ones.
TEST_F(UIModalManagerTest, ThePostEffectListIsColouredByTheDocumentsSwitches) {
  fakes().render.enabledOptions = {0, 3, 9};
  UIModalManager::ShowPostEffectsListModal();
  EXPECT_TRUE(manager->ModalShown());
  // The rows are not direct children of the list object: its first child is the container that
  // holds them.
  VornEngine::Transform* items = manager->PostEffectsList->Transform()->GetChild(0);
  ASSERT_EQ(items->ChildCount(), 10);
  // The colours are given in bytes and converted once to the float form that the images hold, so
  // the comparison is made in the images' own type.
  const VornEngine::Color on = VornEngine::Color32{37, 164, 0, 255}, off = VornEngine::Color32{56, 56, 56, 255};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items->GetChild(i)->SceneObject()->GetComponent<UI::Image>()->Color(),
              fakes().render.enabledOptions.contains(i) ? on : off);
  }
}

// Nothing may reach the render fake until the dialog is submitted. Then the reset runs before the
// panel is shown again, so that the panel displays the default values and not the old ones.
TEST_F(UIModalManagerTest, ResettingAPostEffectAsksFirst) {
  auto* dialog = SceneObject::Create("Dialogs")->AddComponent<Arbelt::QvCommon::ConfirmDialog>();
  dialog->ConfirmDialogObject = SceneObject::Create("Confirm");
  dialog->ConfirmDialogTitle = SceneObject::Create("Title")->AddComponent<UI::Text>();
  dialog->ConfirmDialogText = SceneObject::Create("Text")->AddComponent<UI::Text>();
  dialog->CancelButtonObject = SceneObject::Create("Cancel");
  Tick();
  UIModalManager::ResetPostEffects(4);
  EXPECT_EQ(dialog->ConfirmDialogTitle->GetText(), "Reset to Default");
  EXPECT_EQ(dialog->ConfirmDialogText->GetText(),
            "Are you sure you want to reset this panel to default values?  This can't be undone.");
  EXPECT_TRUE(dialog->CancelButtonObject->ActiveSelf());
  EXPECT_TRUE(fakes().render.calls.empty());
  Arbelt::QvCommon::ConfirmDialog::Submit();
  EXPECT_EQ(fakes().render.calls, (std::vector<std::string>{"ResetOptions(4)", "ShowOption(4)"}));
}

TEST_F(UIModalManagerTest, XRayFollowsItsToggleEverywhere) {
  auto* input = SceneObject::Create("SceneInput")->AddComponent<Arbelt::QvHandles::MobileSceneInputCustom>();
  PKMeshModifier::StateChanged = false;
  // The toggle is put to off without raising its event, so the SetIsOn(true) that follows is a
  // real change whatever state the menu was built with. The event must then reach the palette's
  // static flag, the scene input and the modifiers' flag.
  manager->ToggleXrayOn->SetIsOnWithoutNotify(false);
  manager->ToggleXrayOn->SetIsOn(true);
  EXPECT_TRUE(MaterialPalette::Xray);
  EXPECT_TRUE(input->xRay);
  EXPECT_TRUE(PKMeshModifier::StateChanged);
  manager->ToggleXrayOn->SetIsOn(false);
  EXPECT_FALSE(MaterialPalette::Xray);
  EXPECT_FALSE(input->xRay);
}

// The sculpt toolbar's controls, built with the brush they set (inactive, as the screen keeps it outside the
// sculpt workspace).
class SculptToolbarTest : public UIModalManagerTest {
 protected:
  // The base SetUp comes first because the toolbar is built into its manager. The object is
  // switched off before the brush is added to it, so the brush never sits on an active object
  // while the controls are built.
  void SetUp() override {
    UIModalManagerTest::SetUp();
    SceneObject* front = SceneObject::Create("Sculpting");
    front->SetActive(false);
    brush = front->AddComponent<Carvix::Carvix_Realtime>();
    SculptToolbarView::Build(*manager, *brush);
  }
  // Inactive controls are searched too, because the toolbar is hidden outside the sculpt
  // workspace. The first control of type T with the name is returned, or null when there is none.
  template <class T>
  T* Control(const char* name) {
    for (T* control : manager->SculptToolbar->GetComponentsInChildren<T>(true)) {
      if (control->SceneObject()->Name() == name) return control;
    }
    return nullptr;
  }
  // Goes over the whole row, so it proves both that the given state is highlighted and that no
  // other one is. The ASSERT for the row's length ends only this helper, not the test that called
  // it.
  void ExpectHighlighted(int index) {
    VornEngine::Transform* row = manager->BrushStatesSculptingObjects->Transform();
    ASSERT_GT(row->ChildCount(), index);
    for (int i = 0; i < row->ChildCount(); ++i) {
      EXPECT_EQ(row->GetChild(i)->SceneObject()->GetComponent<UI::Image>()->Color(),
                i == index ? VornEngine::Color(VornEngine::Color32{152, 152, 152, 255})
                           : VornEngine::Color(VornEngine::Color32{56, 56, 56, 255}))
          << i;
    }
  }
  Carvix::Carvix_Realtime* brush = nullptr;
};

// The first state is highlighted before any press. The presses then jump from 3 to 5 to 1, so each
// must clear the highlight of the one before as well as set its own.
TEST_F(SculptToolbarTest, TheBrushStateRowSetsTheBrushAndHighlightsTheChosenState) {
  ExpectHighlighted(0);
  EXPECT_EQ(manager->BrushStatesSculptingObjects->Transform()->GetChild(0)->SceneObject()->Name(), "Raise");
  struct Case {
    const char* button;
    int index;
    Carvix::BrushState state;
  };
  const Case cases[] = {{"Grab", 3, Carvix::BrushState::Grab},
                        {"Smooth", 5, Carvix::BrushState::Smooth},
                        {"Lower", 1, Carvix::BrushState::Lower}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    UI::Button* button = Control<UI::Button>(c.button);
    ASSERT_NE(button, nullptr);
    button->OnClick().Invoke();
    EXPECT_EQ(brush->sid->addParams->brushState, c.state);
    ExpectHighlighted(c.index);
  }
}

// The toolbar runs along the lower edge: a press in the middle of the screen, where the model is, reaches no
// control, so a stroke can begin there.
TEST_F(SculptToolbarTest, TheMiddleOfTheScreenStaysFreeForStrokes) {
  // The toolbar is switched on directly, without going through the workspace, and a frame is run
  // so that the strip is in place before it is hit and measured.
  manager->SculptToolbar->SetActive(true);
  Tick();
  UI::PointerEventData pointer(UI::EventSystem::Current());
  std::vector<UI::RaycastResult> hits;
  // Casts from one point and returns the names of what it hit, so a failure tells which control is
  // in the way. The list of hits is emptied before each cast, as it is shared between calls.
  const auto hitsAt = [&](Vector2 at) {
    pointer.SetPosition(at);
    hits.clear();
    canvas->SceneObject()->GetComponent<UI::GraphicRaycaster>()->Raycast(pointer, hits);
    std::vector<std::string> names;
    for (const UI::RaycastResult& hit : hits) names.push_back(hit.sceneObject->Name());
    return names;
  };
  EXPECT_EQ(hitsAt({kWidth / 2.0f, kHeight / 2.0f}), std::vector<std::string>{});
  // Corner 0 is the lower left, 1 the upper left and 2 the upper right, with y growing upwards. On
  // this screen the strip must therefore end below 540 and be more than 1200 wide.
  std::array<VornEngine::Vector3, 4> corners;
  static_cast<UI::RectTransform*>(manager->SculptToolbar->Transform()->Find("SculptParams"))->GetWorldCorners(corners);
  EXPECT_LT(corners[1].y, kHeight / 2.0f) << "the strip's upper edge lies below the middle";
  EXPECT_GT(corners[2].x - corners[0].x, kWidth / 2.0f) << "the strip spans the width";
}

// Both references point at the brush's live record, so each check reads what the control has just
// written. The controls take their starting values from the brush, and doing so must not count as
// a change by the user, hence no toast.
TEST_F(SculptToolbarTest, TheControlsStartAtTheBrushValuesAndSetItThroughItsSetters) {
  const Carvix::SculptingInputData& record = *brush->sid;
  const Carvix::AdditionalParams& params = *record.addParams;
  EXPECT_FLOAT_EQ(Control<UI::Slider>("Radius")->Value(), 0.2f);
  EXPECT_FLOAT_EQ(Control<UI::Slider>("Power")->Value(), 0.15f);
  EXPECT_EQ(Control<UI::Dropdown>("SculptingType")->Value(), 2) << "surface normal";
  EXPECT_EQ(Control<UI::Dropdown>("NoiseDirection")->Value(), 8) << "vertex normal";
  EXPECT_TRUE(Toasts().empty()) << "building shows no toast";

  // One change must do three things: write the radius, announce it with two decimals (0.5 becomes
  // "0.50") and ask for the brush's cursor to be shown.
  Control<UI::Slider>("Radius")->SetValue(0.5f);
  EXPECT_FLOAT_EQ(record.radius, 0.5f);
  EXPECT_TRUE(TakeToast("Radius: 0.50"));
  EXPECT_TRUE(brush->showCursorOnce);
  Control<UI::Slider>("Power")->SetValue(0.4f);
  EXPECT_FLOAT_EQ(record.intensity, 0.4f);
  EXPECT_TRUE(TakeToast("Power: 0.40"));
  Control<UI::Slider>("Pressure")->SetValue(0.6f);
  EXPECT_FLOAT_EQ(record.pressure, 0.6f);
  // A drop-down passes on the position of its option, so the order of options is tied to the
  // brush's values: here 0 means the vertex normal, where the starting position 2 meant the
  // surface normal.
  Control<UI::Dropdown>("SculptingType")->SetValue(0);
  EXPECT_EQ(params.sculptType, Carvix::SculptType::VertexNormal);
  Control<UI::Dropdown>("SmoothingType")->SetValue(1);
  EXPECT_EQ(params.smoothingType, Carvix::SmoothingType::HCFilter);
  Control<UI::Dropdown>("NoiseDirection")->SetValue(4);
  EXPECT_EQ(params.noiseDirections, Carvix::NoiseDirections::Z);
  Control<UI::Dropdown>("RadiusType")->SetValue(1);
  EXPECT_EQ(params.radiusType, Carvix::RadiusType::Linear);
  Control<UI::Toggle>("DistanceLimitOn")->SetIsOn(true);
  EXPECT_TRUE(params.distanceLimit);
  Control<UI::Slider>("DistanceLimit")->SetValue(2.5f);
  EXPECT_FLOAT_EQ(params.distanceLimitUnits, 2.5f);
}

// Both dialogs are opened and closed by direct calls, without OK. Opening fills their fields from
// the object passed in and turns the gestures off, and hiding turns them on again.
TEST_F(UIModalManagerTest, TheRenameAndModifierDialogsHoldTouchesWhileOpen) {
  SceneObject* cube = EditableCube("Crate");
  manager->ShowRename(true, cube);
  EXPECT_TRUE(Active(manager->RenameMenu));
  EXPECT_EQ(manager->RenameMenuInput->Text(), "Crate");
  EXPECT_FALSE(Tapwell::Enabled);
  EXPECT_FALSE(SimpleEditor::GesturesEnabled);
  manager->HideRename();
  EXPECT_FALSE(Active(manager->RenameMenu));
  EXPECT_TRUE(Tapwell::Enabled);
  EXPECT_TRUE(SimpleEditor::GesturesEnabled);

  auto* modifier = cube->AddComponent<PKMeshModifier>();
  // One shadow flag and one mirror axis differ from the others, so toggles wired to the wrong flag
  // would be noticed: only receive shadows and Y may be on.
  modifier->castShadows = false;
  modifier->MirrorY = true;
  manager->ShowModifiers(true, modifier);
  EXPECT_TRUE(Active(manager->ModifiersMenu));
  EXPECT_FALSE(manager->ModifiersMenuCastShadows->IsOn());
  EXPECT_TRUE(manager->ModifiersMenuReceiveShadows->IsOn());
  EXPECT_FALSE(manager->ModifiersMenuMirrorX->IsOn());
  EXPECT_TRUE(manager->ModifiersMenuMirrorY->IsOn());
  EXPECT_FALSE(manager->ModifiersMenuMirrorZ->IsOn());
  EXPECT_FALSE(SimpleEditor::GesturesEnabled);
  manager->HideModifiers();
  EXPECT_FALSE(Active(manager->ModifiersMenu));
  EXPECT_TRUE(SimpleEditor::GesturesEnabled);
}

// The link between a toggle and the tools is checked both ways: switching on the rotate toggle
// sets the tool, and setting the tool from elsewhere switches on the scale toggle.
TEST_F(UIModalManagerTest, TheShellsControlsAreBuiltAndWired) {
  SimpleEditor* shell = manager->simpleEditor.Get();
  ASSERT_NE(shell, nullptr);
  auto* tools = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>()->Tools();
  Testing::FindPath(manager->MoveRotateScale->Transform(), "RotateToggle")
      ->SceneObject()->GetComponent<UI::Toggle>()->SetIsOn(true);
  EXPECT_EQ(tools->Current(), RuntimeTool::Rotate);
  tools->SetCurrent(RuntimeTool::Scale);
  EXPECT_TRUE(shell->m_scaleToggle->IsOn());

  EXPECT_EQ(shell->m_snappingMove->Text(), "0.5");
  EXPECT_EQ(shell->m_snappingRotate->Text(), "15");
  EXPECT_EQ(shell->m_snappingGrid->Text(), "1");
  EXPECT_EQ(shell->m_pivotModeDropdown->Options().size(), 2u);

  // The button shows the tools' state (on, as they start) from the first frame, before it is ever toggled.
  auto* label = Testing::FindPath(manager->SelectTools->Transform(), "SelectHiddenButton/Text (Vesk)")
                    ->SceneObject()->GetComponent<UI::Text>();
  auto* eye = Testing::FindPath(manager->SelectTools->Transform(), "SelectHiddenButton/Image")
                  ->SceneObject()->GetComponent<UI::Image>();
  // The starting state is asserted first because the two checks below depend on it. When hidden
  // elements can be selected, the label ends in "On" and the icon is the shell's m_selectInvisible
  // sprite.
  ASSERT_TRUE(tools->SelectHidden());
  EXPECT_EQ(label->GetText(), "Select Hidden: On");
  EXPECT_EQ(eye->Sprite(), shell->m_selectInvisible.Get());
  tools->SetSelectHidden(false);
  EXPECT_EQ(label->GetText(), "Select Hidden: Off");
  EXPECT_FALSE(shell->m_multiSelectCancel->SceneObject()->ActiveSelf());
  // The shell and the manager hold the same button object, so when a workspace hides the manager's
  // undo button the shell's is hidden with it.
  EXPECT_EQ(shell->m_undoButton->SceneObject(), manager->UndoButton.Get());
}

// The settings menu's two snapping switches are one choice: they show the tools' snapping from the first frame (off,
// as they start, with the steps it uses locked), and a tap on either sets it.
TEST_F(UIModalManagerTest, TheSnappingSwitchesShowTheToolsSnappingAndEitherSetsIt) {
  SimpleEditor* shell = manager->simpleEditor.Get();
  ASSERT_NE(shell, nullptr);
  auto* tools = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>()->Tools();
  UI::Toggle& on = *shell->m_snappingOnToggle;
  UI::Toggle& off = *shell->m_snappingOffToggle;
  ASSERT_FALSE(tools->UnitSnapping());
  // Checked while the settings menu is still closed, so the switches have to be right without the
  // menu ever having been opened.
  EXPECT_FALSE(on.IsOn());
  EXPECT_TRUE(off.IsOn());
  EXPECT_FALSE(shell->m_snappingMove->Interactable());

  UIModalManager::ToggleSettingsMenu();
  ASSERT_TRUE(manager->SettingsMenu->ActiveInHierarchy());
  // Only one switch is touched each time, and the other has to turn over by itself. The step field
  // follows the tools' state: it can be edited only while snapping is on.
  on.SetIsOn(true);
  EXPECT_TRUE(tools->UnitSnapping());
  EXPECT_FALSE(off.IsOn());
  EXPECT_TRUE(shell->m_snappingMove->Interactable());
  off.SetIsOn(true);
  EXPECT_FALSE(tools->UnitSnapping());
  EXPECT_FALSE(on.IsOn());
  EXPECT_FALSE(shell->m_snappingMove->Interactable());
}

TEST_F(UIModalManagerTest, TheRenameAndModifierDialogsApplyOnOk) {
  SceneObject* cube = EditableCube("Crate");
  manager->ShowRename(true, cube);
  manager->RenameMenuInput->SetText("Box");
  // Typing changes only the field; the name is applied by the OK button's own handler. The button
  // is found by the names of its parents, so renaming one of them breaks this lookup.
  Testing::FindPath(manager->RenameMenu->Transform(), "Buttons/OK")->SceneObject()->GetComponent<UI::Button>()->OnClick().Invoke();
  EXPECT_EQ(cube->Name(), "Box");
  EXPECT_FALSE(Active(manager->RenameMenu));
  EXPECT_TRUE(SimpleEditor::GesturesEnabled);

  // The editable mesh brings its own modifier.
  auto* modifier = cube->GetComponent<PKMeshModifier>();
  ASSERT_NE(modifier, nullptr);
  manager->ShowModifiers(true, modifier);
  manager->ModifiersMenuCastShadows->SetIsOn(false);
  manager->ModifiersMenuMirrorX->SetIsOn(true);
  Testing::FindPath(manager->ModifiersMenu->Transform(), "Buttons/OK")->SceneObject()->GetComponent<UI::Button>()->OnClick().Invoke();
  // The tool is handed the flags as they stood before OK, both shadows on and the three mirrors
  // off. The modifier itself then carries the new ones, with cast shadows off and X mirrored.
  EXPECT_EQ(tool.oldFlags, (std::vector<bool>{true, true, false, false, false}));
  EXPECT_FALSE(modifier->GetCastShadows());
  EXPECT_TRUE(modifier->GetReceiveShadows());
  EXPECT_TRUE(modifier->MirrorX);
  EXPECT_FALSE(modifier->MirrorY);
  EXPECT_FALSE(Active(manager->ModifiersMenu));
  EXPECT_TRUE(SimpleEditor::GesturesEnabled);
}

// The order ignores case: compared byte by byte, "alpha" would come after "Beta" and "Gamma",
// since capitals sort before small letters.
TEST_F(UIModalManagerTest, TheSceneListKeepsOneRowPerObjectInNameOrder) {
  EditableCube("Beta");
  SceneObject* alpha = EditableCube("alpha");
  EditableCube("Gamma");
  Tick();
  manager->ToggleSceneview();
  EXPECT_TRUE(Active(manager->SceneViewMenu));
  EXPECT_TRUE(DynamicTargetFrames::OverrideSticky);
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"alpha", "Beta", "Gamma"}));

  VornEngine::Object::Destroy(alpha);
  EditableCube("Delta");
  // The frame lets the destruction of alpha take effect and the new cube start before the list is
  // loaded again.
  Tick();
  // Loading twice must leave the same rows as loading once: the destroyed object's row goes, Delta
  // gets one row in its place by name, and nothing is doubled.
  UIModalManager::LoadExposeToEditor();
  UIModalManager::LoadExposeToEditor();
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Beta", "Delta", "Gamma"}));
}

// While the list is open, a change of selection or a toast brings in a new object without the list
// being loaded by hand. After closing, four different events are raised and none may add the third
// cube, so a handler left attached by an earlier opening would be noticed.
TEST_F(UIModalManagerTest, TheSceneListRefreshesOnlyWhileItIsOpen) {
  manager->ToggleSceneview();
  EditableCube("First");
  Tick();
  tool.SelectionChanged().Raise();
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"First"}));
  EditableCube("Second");
  Tick();
  Arbelt::QvCommon::Toast::ToastEvent.Raise();
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"First", "Second"}));

  // Closing by any path detaches the refreshes, however often the list was opened before.
  manager->ToggleSceneview();
  manager->ToggleSceneview();
  manager->ToggleSceneview();
  UIModalManager::HideModals();
  EXPECT_FALSE(DynamicTargetFrames::OverrideSticky);
  EditableCube("Third");
  Tick();
  Arbelt::QvCommon::Toast::ToastEvent.Raise();
  tool.SelectionChanged().Raise();
  tool.ModeChanged().Raise(Arbelt::DeDudaziv::PlykitToolMode::Vertex);
  tool.ObjectSelectionChanged().Raise();
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"First", "Second"}));
}

// The paths start at the canvas and fix the names and nesting of the view's objects as well as
// their texts. Sprites are compared by identity, so loading the same name again must give the
// object the icon already holds.
TEST_F(UIModalManagerTest, TheViewCarriesTheScreensTextsAndIcons) {
  struct Case {
    const char* path;
    const char* text;
    const char* icon;
  };
  const Case cases[] = {
      {"TopBar/TopButtons/MiniMenuButton", "Menu", "s_menu"},
      {"TopBar/TopButtons/CreateButton", "Create", "s_create"},
      {"TopBar/TopButtons/ModifyButton", "Edit", "s_edit"},
      {"TopBar/TopButtons/UvEditButton", "UV", "s_uv"},
      {"BottomToolbar/SelectButton", "Select", "s_select"},
      {"BottomToolbar/SelectionSizeButton", "Selection Size", "s_selectionsize"},
      {"MiniMenu/SaveButton", "Save", "s_save"},
      {"MiniMenu/ImportButton", "Import", "s_import"},
      {"MiniMenu/ExportButton", "Export", "s_export"},
      {"MiniMenu/HomeButton", "Home", "s_home"},
      {"SelectTools/SceneViewButton", "Objects", "s_objects"},
      {"SelectTools/CameraButton", "Camera", "s_camera"},
      {"TopBar/TopRight/SettingsButton", "Settings", "s_settings"},
      {"TopBar/TopRight/UndoButton", "Undo", "s_undo"},
      {"TopBar/TopRight/RedoButton", "Redo", "s_redo"},
      {"PostProcessingToolbar/RenderButton", "Render", "s_render"},
  };
  VornEngine::Transform* root = canvas->Transform();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    VornEngine::Transform* button = Testing::FindPath(root, c.path);
    ASSERT_NE(button, nullptr);
    VornEngine::Transform* label = button->Find("Text");
    VornEngine::Transform* icon = button->Find("Icon");
    ASSERT_TRUE(label && icon);
    EXPECT_EQ(label->SceneObject()->GetComponent<UI::Text>()->GetText(), c.text);
    EXPECT_EQ(icon->SceneObject()->GetComponent<UI::Image>()->Sprite(),
              VornEngine::Resources::Load<VornEngine::Sprite>(c.icon));
  }
  // These are checked for presence only, as other code and tests find them by these paths.
  for (const char* path : {"RenameMenu/Buttons/OK", "RenameMenu/Buttons/Cancel", "ModifiersMenu/Buttons/OK",
                           "ModifiersMenu/Buttons/Cancel", "CameraMenu/ToggleXrayOn",
                           "ModifiersMenu/ModifiersMenuMirrorZ"}) {
    EXPECT_NE(Testing::FindPath(root, path), nullptr) << path;
  }
  // The menus are closed at this point, so the search for the label has to include inactive
  // objects.
  EXPECT_EQ(manager->ModifiersMenuMirrorZ->SceneObject()->GetComponentInChildren<UI::Text>(true)->GetText(), "Mirror Z");
  EXPECT_EQ(manager->ToggleXrayOn->SceneObject()->GetComponentInChildren<UI::Text>(true)->GetText(), "X-Ray");
  std::vector<std::string> options;
  // The order of the options counts, not just their texts, because the drop-down's value is used
  // as the number of the workspace.
  for (const auto& option : manager->Mode->Options()) options.push_back(option.Text());
  EXPECT_EQ(options, (std::vector<std::string>{"Modeling", "Sculpting", "Materials", "UV Mapping",
                                               "Texture Painting", "Rendering"}));
}

// Where the canvas's units make the top bar's labels too small to read (a phone), they grow to 2.5 mm and the bar's
// controls widen to them, wrapping onto a second row upright; elsewhere (a desktop window) the bar is as built.
TEST_F(UIModalManagerTest, TheTopBarGrowsItsLabelsWhereTheyWouldBeSmallAndIsAsBuiltElsewhere) {
  VornEngine::Transform* bar = canvas->Transform()->Find("TopBar");
  ASSERT_NE(bar, nullptr);
  struct Shown {
    UI::RectTransform* control;
    UI::Text* label;
  };
  // Lists the controls now visible in the bar, the left group first and then the right. Controls
  // switched off by the workspace take no part in the layout and are left out. Buttons call their
  // label "Text" and the drop-down calls it "Label", so both names are tried.
  const auto shown = [bar] {
    std::vector<Shown> controls;
    for (const char* group : {"TopButtons", "TopRight"}) {
      VornEngine::Transform* parent = bar->Find(group);
      for (int i = 0; i < parent->ChildCount(); ++i) {
        auto* control = static_cast<UI::RectTransform*>(parent->GetChild(i));
        if (!control->SceneObject()->ActiveSelf()) continue;
        VornEngine::Transform* label = control->Find("Text") ? control->Find("Text") : control->Find("Label");
        controls.push_back({control, label->SceneObject()->GetComponent<UI::Text>()});
      }
    }
    return controls;
  };
  // Gives the left, lower, right and upper edges, in that order, which the comparisons below index
  // as 0 to 3.
  const auto screenRect = [](const UI::RectTransform& rect) {
    std::array<VornEngine::Vector3, 4> c;
    rect.GetWorldCorners(c);
    return std::array<float, 4>{c[0].x, c[0].y, c[2].x, c[2].y};
  };
  // Two controls overlap only if their ranges cross by more than half a unit both across and
  // upwards. Neighbours that share an edge give 0 and pass, and so do controls one above the other
  // in different rows.
  const auto expectApart = [&](const std::vector<Shown>& controls) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        const auto a = screenRect(*controls[i].control), b = screenRect(*controls[j].control);
        EXPECT_FALSE(std::min(a[2], b[2]) - std::max(a[0], b[0]) > 0.5f &&
                     std::min(a[3], b[3]) - std::max(a[1], b[1]) > 0.5f)
            << controls[i].control->SceneObject()->Name() << " overlaps " << controls[j].control->SceneObject()->Name();
      }
    }
  };
  // Upright at 400 dpi the phone's units are pixels: 2.5 mm is 40 of them. Menu, workspace, Create and Edit fill the
  // first row; undo, redo and the settings go to a second, and the mode bar lies under it.
  SetScreen(1080, 1920, kDpi);
  Tick(2);
  UIDeviceResize* layout = UIDeviceResize::Instance.Get();
  ASSERT_NE(layout, nullptr);
  // A second row pushes what lies below down by one button's height and the gap between rows. The
  // mode bar must take up the same amount, as a negative y, because it hangs from the top.
  EXPECT_FLOAT_EQ(layout->topBarDrop, ScreenLayout::kButton + ScreenLayout::kTopBarRowGap);
  EXPECT_EQ(static_cast<UI::RectTransform*>(manager->PlykitView->Transform())->AnchoredPosition(),
            Vector2(0, -(ScreenLayout::kModeBarTopPortrait + layout->topBarDrop)));
  // The workspaces put different buttons into the bar, so the plan has to be made again after each
  // switch, not only when the screen turns.
  for (const int workspace : {UIModalManager::Modeling, UIModalManager::Materials, UIModalManager::UVMapping}) {
    SCOPED_TRACE(workspace);
    manager->Mode->SetValue(workspace);
    Tick(2);
    const std::vector<Shown> controls = shown();
    for (const Shown& c : controls) {
      SCOPED_TRACE(c.control->SceneObject()->Name());
      // The size in the layout is the one actually drawn, after any shrinking to fit. Checking the
      // font size alone would not show a label that had been made small again.
      EXPECT_EQ(c.label->Layout().fontSize, 40) << "a grown label does not shrink again";
      EXPECT_LE(c.label->PreferredWidth(), static_cast<UI::RectTransform*>(c.label->Transform())->Rect().width);
    }
    expectApart(controls);
  }
  // Back to Modeling before the screen changes, so the desktop checks run on the set of buttons
  // the bar opened with.
  manager->Mode->SetValue(UIModalManager::Modeling);

  // A desktop window's units read at 26: each control back at its built width, packed by its group again.
  SetScreen(1920, 1080, 96);
  Tick(2);
  EXPECT_EQ(layout->topBarDrop, 0);
  EXPECT_EQ(static_cast<UI::RectTransform*>(manager->PlykitView->Transform())->AnchoredPosition(),
            Vector2(0, -ScreenLayout::kModeBarTopBeside));
  const std::vector<Shown> controls = shown();
  // Follows the left group along the bar: the first control starts at the margin, the second at
  // the margin plus the first one's built width, and so on, so neither a gap nor a leftover grown
  // width goes unnoticed. The right group is only checked for its sizes.
  float left = ScreenLayout::kMargin;
  for (const Shown& c : controls) {
    SCOPED_TRACE(c.control->SceneObject()->Name());
    EXPECT_EQ(c.label->FontSize(), 26);
    if (c.label->ResizeTextForBestFit()) {
      EXPECT_EQ(c.label->ResizeTextMinSize(), 20);
    }
    const float built = c.control->SceneObject()->GetComponent<UI::LayoutElement>()->PreferredWidth();
    EXPECT_EQ(c.control->SizeDelta(), Vector2(built, ScreenLayout::kButton));
    if (c.control->Parent()->SceneObject()->Name() != "TopButtons") continue;
    EXPECT_NEAR(screenRect(*c.control)[0], left, 0.5f) << "packed from the left edge";
    left += built;
  }
  // The right group's own layout component has to be at work again, so that it, and not the
  // wrapped plan, places these buttons.
  EXPECT_TRUE(bar->Find("TopRight")->SceneObject()->GetComponent<UI::HorizontalLayoutGroup>()->Enabled());
  expectApart(controls);
}

// Starts from the bare engine, with no canvas, fakes or registered tool, so the manager finds none
// of its references.
class UIModalManagerWithoutSceneTest : public Testing::EngineTest {};

// The first frame reports the missing references by name, and the errors are taken from the log.
// After that each entry point is called with nothing behind it, and reaching the end of the test
// is the result: none of them may depend on a reference being set.
TEST_F(UIModalManagerWithoutSceneTest, EachMissingReferenceIsReportedByNameAndPassedOver) {
  auto* manager = SceneObject::Create("Screen")->AddComponent<UIModalManager>();
  Tick();
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "the reference ShapeModal is missing"));
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "the reference Mode is missing"));
  EXPECT_GT(TakeAllLogs(VornEngine::LogType::Error), 40);
  UIModalManager::ShowShapeModal();
  UIModalManager::ToggleMiniMenu();
  UIModalManager::ShowPostEffectsListModal();
  manager->ToggleSceneview();
  manager->ShowRename(true, nullptr);
  manager->ShowModifiers(true, nullptr);
  // The workspaces are shown by number, 0 to 5, since there is no drop-down here to pick them
  // with.
  for (int workspace = 0; workspace < 6; ++workspace) manager->ShowHideModeControls(workspace);
  Tick();
  // These static flags are put back in the test itself, because this fixture does not have the
  // TearDown that does it for the others. The last workspace shown may have left them changed.
  Tapwell::Enabled = true;
  Tapwell::AllowOtherPresses = true;
  SimpleEditor::GesturesEnabled = true;
}

// The settings, camera and mini menus grow their labels with the top bar's on a phone, wider by as much, and a desktop
// window gives them back exactly as built.
TEST_F(UIModalManagerTest, TheMenusGrowWithTheTopBarsLabelsAndComeBackAsBuilt) {
  // A record of a menu's sizes for comparing before and after. The first entry in sizes is the
  // menu's own rectangle, which the width check below relies on, and each label adds three numbers
  // to fonts.
  struct Look {
    std::vector<Vector2> sizes;
    std::vector<int> fonts;  // each label's size and least and most sizes
  };
  const auto look = [](const VornEngine::SceneObject& menu) {
    Look seen;
    for (const UI::RectTransform* rect : menu.GetComponentsInChildren<UI::RectTransform>(true)) {
      seen.sizes.push_back(rect->SizeDelta());
    }
    for (const UI::Text* text : menu.GetComponentsInChildren<UI::Text>(true)) {
      seen.fonts.insert(seen.fonts.end(), {text->FontSize(), text->ResizeTextMinSize(), text->ResizeTextMaxSize()});
    }
    return seen;
  };
  // The built sizes are measured on a desktop window and not on the screen SetUp leaves, since
  // that is a phone, where the labels may already have grown.
  SetScreen(1920, 1080, 96);
  Tick(2);
  const VornEngine::SceneObject* menus[] = {manager->SettingsMenu.Get(), manager->CameraMenu.Get(),
                                            manager->MiniMenu.Get()};
  std::vector<Look> built;
  for (const VornEngine::SceneObject* menu : menus) built.push_back(look(*menu));

  SetScreen(1080, 1920, kDpi);
  Tick(2);
  for (std::size_t i = 0; i < std::size(menus); ++i) {
    const VornEngine::SceneObject* menu = menus[i];
    SCOPED_TRACE(menu->Name());
    const auto* rect = static_cast<const UI::RectTransform*>(menu->Transform());
    // The camera menu stops short of the right column.
    if (menu != manager->CameraMenu.Get()) {
      // The menu widens in the same proportion as its labels and is rounded to a whole unit. With
      // a label size of 26, for example, a menu 260 wide would become 400.
      EXPECT_EQ(rect->SizeDelta().x, std::round(built[i].sizes[0].x * 40 / ScreenLayout::kLabelSize));
    }
    for (UI::Text* text : menu->GetComponentsInChildren<UI::Text>(true)) {
      EXPECT_EQ(text->FontSize(), 40) << text->GetText();
      const float room = static_cast<UI::RectTransform*>(text->Transform())->Rect().width;
      // Hidden labels must have grown too, but only those on view have to fit their width.
      if (text->SceneObject()->ActiveInHierarchy()) {
        EXPECT_LE(text->PreferredWidth(), room) << text->GetText();
      }
    }
  }
  // Turned and grown again, then back on a desktop window.
  SetScreen(1920, 1080, kDpi);
  Tick(2);
  SetScreen(1600, 1000, 96);
  Tick(2);
  for (std::size_t i = 0; i < std::size(menus); ++i) {
    SCOPED_TRACE(menus[i]->Name());
    const Look now = look(*menus[i]);
    EXPECT_EQ(now.fonts, built[i].fonts);
    // The counts have to agree before the sizes are compared one by one, as the loop uses the same
    // index for both lists.
    ASSERT_EQ(now.sizes.size(), built[i].sizes.size());
    for (std::size_t j = 0; j < now.sizes.size(); ++j) EXPECT_EQ(now.sizes[j], built[i].sizes[j]) << "rectangle " << j;
  }
}

}  // namespace
}  // namespace Tavrin

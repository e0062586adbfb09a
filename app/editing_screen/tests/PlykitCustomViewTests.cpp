// The controller placed on the screen the workspace manager's view builds: its toolbars fill the workspace panels,
// the shape picker's buttons open their shapes' dialogs, and the mini menu and bottom toolbar reach it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/editing_screen/ModalManagerView.h"
#include "app/editing_screen/PlykitCustomView.h"
#include "app/editing_screen/ShapeDialogView.h"
#include "app/editing_screen/UIModalShapeManager.h"
#include "app/editing_screen/tests/EditingScreenFakes.h"
#include "core/ConfirmDialog.h"
#include "core/IOC.h"
#include "core/Tapwell.h"
#include "core/Toast.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

using Arbelt::PlykitIntegration::PKShapeType;
using VornEngine::SceneObject;
namespace UI = VornEngine::UI;

// Builds the workspace view, the shape dialogs and then the controller on one canvas and one host
// object. The controller comes last because its build takes the finished manager. The raw pointers
// are borrowed from the scene, so they are only good between SetUp and the engine's teardown.
class PlykitCustomViewTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetScreen(2400, 1080, 400);
    // An optional lets the fakes be created after the engine is set up and destroyed before it is
    // torn down. As a plain member they would exist before SetUp and outlive TearDown.
    registered.emplace();
    // The tool is registered by address and stays a member of the fixture, so TearDown has to
    // withdraw it before the fixture is destroyed.
    Arbelt::QvCommon::IOC::Register<Arbelt::DeDudaziv::IPlykitTool>(&tool);
    UI::UIFactory::CreateEventSystem();
    canvas = UI::UIFactory::CreateCanvas();
    // The toast's group and label are assigned by hand, before the first frame runs.
    auto* toast = SceneObject::Create("Toast")->AddComponent<Arbelt::QvCommon::Toast>();
    toast->cg = toast->SceneObject()->AddComponent<UI::CanvasGroup>();
    toast->text = SceneObject::Create("Strip")->AddComponent<UI::Text>();
    SceneObject* host = SceneObject::Create("Screen");
    manager = ModalManagerView::Build(*canvas, *host);
    // The grid is assigned before the controller is built from this manager, so it is in place
    // from the controller's first moment.
    manager->SceneGrid = SceneObject::Create("Grid");
    shapes = ShapeDialogView::BuildDetailsPanel(*canvas, *host);
    controller = PlykitCustomView::Build(*manager, *host);
    Tick();
  }
  void TearDown() override {
    Arbelt::QvCommon::IOC::Unregister<Arbelt::DeDudaziv::IPlykitTool>(
        static_cast<const Arbelt::DeDudaziv::IPlykitTool*>(&tool));
    // This flag is static and would carry over into later tests, so it is put back to true
    // whatever the test left in it.
    Arbelt::QvCommon::Tapwell::AllowOtherPresses = true;
    registered.reset();
    EngineTest::TearDown();
  }
  // Returns null both when the path leads nowhere and when the object found has no button. The
  // tests call through the result directly, so the paths they pass must exist.
  UI::Button* ButtonAt(SceneObject* root, const std::string& path) {
    VornEngine::Transform* found = Testing::FindPath(root->Transform(), path);
    return found != nullptr ? found->SceneObject()->GetComponent<UI::Button>() : nullptr;
  }

  std::optional<Testing::RegisteredScreenFakes> registered;
  Testing::ObjectOperationsTool tool;
  UI::Canvas* canvas = nullptr;
  UIModalManager* manager = nullptr;
  UIModalShapeManager* shapes = nullptr;
  PlykitCustom* controller = nullptr;
};

TEST_F(PlykitCustomViewTest, TheFourToolbarsFillTheirWorkspacePanels) {
  // Each pair holds pointers to members, one of the controller and one of the manager, so a single
  // loop can check every toolbar against its own panel.
  const std::pair<VornEngine::Ref<SceneObject> PlykitCustom::*, VornEngine::Ref<SceneObject> UIModalManager::*> pairs[] = {
      {&PlykitCustom::ToolbarEdit, &UIModalManager::EditModal},
      {&PlykitCustom::ToolbarSelect, &UIModalManager::SelectModal},
      {&PlykitCustom::ToolbarUvEdit, &UIModalManager::UvEditModal},
      {&PlykitCustom::ToolbarMaterial, &UIModalManager::MaterialsModal},
  };
  std::size_t buttons = 0;
  for (const auto& [toolbar, panel] : pairs) {
    SceneObject* content = (controller->*toolbar).Get();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->Transform()->IsChildOf((manager->*panel)->Transform()));
    EXPECT_GT(content->Transform()->ChildCount(), 0);
    // 150 units square as built; the phone screen here grows them with their labels.
    const VornEngine::Vector2 cell = content->GetComponent<UI::GridLayoutGroup>()->CellSize();
    EXPECT_GE(cell.x, 150);
    EXPECT_GE(cell.y, 150);
    buttons += static_cast<std::size_t>(content->Transform()->ChildCount());
  }
  // Ties the toolbars to the controller's own list: a button placed in a toolbar but not listed,
  // or listed but not placed, makes the two totals differ.
  EXPECT_EQ(buttons, controller->m_buttons.size());
}

TEST_F(PlykitCustomViewTest, EachPickerButtonOpensItsShapesDialog) {
  // Five of the picker's fourteen entries. The object names are labels rather than enum spellings,
  // as "Curved Stairs" for CurvedStair shows, so renaming a label breaks the lookup below.
  const std::pair<const char*, PKShapeType> cases[] = {{"Cube", PKShapeType::Cube},
                                                      {"Curved Stairs", PKShapeType::CurvedStair},
                                                      {"Pipe", PKShapeType::Pipe},
                                                      {"Torus", PKShapeType::Torus},
                                                      {"Text", PKShapeType::Text}};
  SceneObject* content = manager->ShapeModal->GetComponentInChildren<UI::ScrollRect>(true)->Content()->SceneObject();
  EXPECT_EQ(content->Transform()->ChildCount(), 14);
  for (const auto& [name, type] : cases) {
    SCOPED_TRACE(name);
    VornEngine::Transform* button = content->Transform()->Find(name);
    ASSERT_NE(button, nullptr);
    button->SceneObject()->GetComponent<UI::Button>()->OnClick().Invoke();
    // The type is static and keeps its value between cases. Neighbouring cases use different
    // types, so if "Curved Stairs" did nothing, Cube would still be here and the check would fail.
    EXPECT_EQ(UIModalShapeManager::createShapeType, type);
    EXPECT_TRUE(shapes->CreateShapeDetailsModal->ActiveSelf());
    // Closes the dialog so that the next case finds it open only if its own button opened it.
    UIModalShapeManager::HideModals();
  }
}

TEST_F(PlykitCustomViewTest, TheMiniMenuAndBottomToolbarReachTheController) {
  Testing::FakeStateSaver& saver = registered->saver;
  // Counts from here, so saves made while the screen was being built don't matter.
  const std::size_t before = saver.saves.size();
  ButtonAt(manager->MiniMenu.Get(), "SaveButton")->OnClick().Invoke();
  // Three frames of a thirtieth of a second, 0.1 s in all, pass before the saves are counted, so
  // the save need not happen inside the click itself.
  Tick(3, 1.0f / 30.0f);
  EXPECT_EQ(saver.saves.size(), before + 1);

  // The dialog is never handed to the controller, which has to reach it by itself; the title it
  // shows is the proof that the press arrived.
  auto* dialog = SceneObject::Create("Dialog")->AddComponent<Arbelt::QvCommon::ConfirmDialog>();
  dialog->ConfirmDialogTitle = UI::UIFactory::CreateText(nullptr);
  dialog->ConfirmDialogText = UI::UIFactory::CreateText(nullptr);
  Tick();
  ButtonAt(manager->BottomToolbar.Get(), "SelectionSizeButton")->OnClick().Invoke();
  EXPECT_EQ(dialog->ConfirmDialogTitle->GetText(), "Selection Size");
}

}  // namespace
}  // namespace Tavrin

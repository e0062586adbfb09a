/*
 * Builds the two example scenes in code: each makes a canvas, places its controls on it, fills the
 * fields of a demo component and adds a lit, turning cube. Parts are created before whatever
 * refers to them, the dock panel before its dialog manager and the menu before its button.
 * Components that read their fields on activation stay inactive until those are set, so new wiring
 * belongs before the SetActive(true) calls.
 */
#include "samples/ui_controls/DockPanelScenes.h"

#include <string>
#include <utility>

#include <iterator>
#include <memory>
#include <vector>

#include "core/TapwellCamera.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIPalette.h"
#include "samples/ui_controls/MenuDemo.h"
#include "samples/ui_controls/Rotation.h"
#include "samples/ui_controls/SampleCanvas.h"
#include "samples/ui_controls/SamplePrimitives.h"
#include "samples/ui_controls/ShowDropDown.h"
#include "samples/ui_controls/TestCommands.h"
#include "ui_controls/DockTemplates.h"
#include "ui_controls/MainMenuButton.h"
#include "ui_controls/Menu.h"
#include "ui_controls/RectTransformExtensions.h"

namespace Tavrin::Samples {

using Arbelt::UIControls::DockTemplates;
using Arbelt::UIControls::DockPanels::TestCommands;
using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;

namespace {

// Shared by the buttons and what stands to their right: 200 + 2 * 12 starts both the dock area and
// the menu's output label at x = 224.
constexpr float kButtonWidth = 200.0f;
constexpr float kButtonHeight = 48.0f;
constexpr float kMargin = 12.0f;

// Rows are 48 + 12 = 60 apart, so row 0 starts 12 below the top, row 1 at 72 and row 5 at 312. The
// label doubles as the object's name, which lets a path lookup find the button by the text it
// shows.
VornEngine::UI::Button* CreateButton(RectTransform& parent, const std::string& label, int row) {
  VornEngine::UI::Button* button = UIFactory::CreateButton(&parent, label);
  button->SceneObject()->SetName(label);
  PlaceTopLeft(*button->GetComponent<RectTransform>(), kMargin, kMargin + row * (kButtonHeight + kMargin),
               {kButtonWidth, kButtonHeight});
  return button;
}

// Every tab's content: a panel with a button that opens a drop-down region from inside the dock panel.
RectTransform* CreateContentTemplate() {
  RectTransform* content = SceneObject::CreateTemplate("Content")->AddComponent<RectTransform>();
  content->SceneObject()->AddComponent<VornEngine::UI::Image>()->SetColor(VornEngine::UI::UIPalette::kPanel);
  // The component sits on the button's own object inside the template, so a copy of the content
  // brings along both the button and its drop-down behaviour.
  CreateButton(*content, "Show Drop Down", 0)->SceneObject()->AddComponent<Arbelt::UIControls::DockPanels::ShowDropDown>();
  return content;
}

// A lit cube that keeps turning, behind the canvas where the scene leaves room for it.
template <class Turning>
void AddTurningCube(VornEngine::Vector3 position) {
  SceneObject* sun = SceneObject::Create("Sun");
  // A directional light shines the same way everywhere, so only its rotation is set and its
  // position does not matter.
  sun->Transform()->SetRotation(VornEngine::Quaternion::Euler(30.0f, 20.0f, 0.0f));
  sun->AddComponent<VornEngine::Light>()->SetType(VornEngine::LightType::Directional);
  SceneObject* cube = CreatePrimitive(PrimitiveShape::Cube);
  cube->SetName("Turning Cube");
  cube->Transform()->SetPosition(position);
  // The component that turns the cube is a template parameter because each demo brings its own:
  // Rotation for the dock panel, RotateCamera for the menu.
  cube->AddComponent<Turning>();
}

}  // namespace

void BuildDockPanelScene() {
  RectTransform* canvas = CreateSampleCanvas();
  // Built inactive and activated once wired: it connects its buttons when it is created.
  SceneObject* commandsObject = SceneObject::Create("TestCommands");
  commandsObject->SetActive(false);
  auto* commands = commandsObject->AddComponent<TestCommands>();

  auto* buttons = SceneObject::Create("Buttons")->AddComponent<RectTransform>();
  buttons->SetParent(canvas, false);
  // Stretched over the whole canvas, so the buttons' top-left placement counts from the canvas
  // corner.
  Arbelt::UIControls::RectTransformExtensions::Stretch(*buttons);
  int row = 0;
  // Pairs each label with the TestCommands member that receives its button. The order of the list
  // is the order of the rows, so an entry added in the middle moves the later buttons down by 60.
  for (auto [label, field] : {std::pair{"Default Layout", &TestCommands::m_defaultLayout},
                              std::pair{"Add Tab", &TestCommands::m_addButton},
                              std::pair{"Delete Tab", &TestCommands::m_deleteButton},
                              std::pair{"Show Popup", &TestCommands::m_showPopup},
                              std::pair{"Show Dialog", &TestCommands::m_showDialog},
                              std::pair{"Show Msg Box", &TestCommands::m_showMsgBox}}) {
    commands->*field = CreateButton(*buttons, label, row++);
  }

  auto* area = SceneObject::Create("Dock Area")->AddComponent<RectTransform>();
  area->SetParent(canvas, false);
  Arbelt::UIControls::RectTransformExtensions::Stretch(*area);
  // With the anchors stretched, the offsets act as insets: 224 on the left to clear the button
  // column and 12 on the other three sides. The maximum is negative because it is measured from
  // the upper right corner.
  area->SetOffsetMin({kButtonWidth + 2 * kMargin, kMargin});
  area->SetOffsetMax({-kMargin, -kMargin});
  Arbelt::UIControls::DockPanel* panel = DockTemplates::CreateDockPanel(area);

  commands->m_dockPanels = panel;
  // The dialog manager is made for this panel, so the panel has to exist first.
  commands->m_dialog = DockTemplates::CreateDialogManager(panel);
  commands->m_sprite = VornEngine::Resources::Load<VornEngine::Sprite>("cube");
  commands->m_headerText = "Tab";
  commands->m_contentPrefab = CreateContentTemplate();
  commands->m_splitType = Arbelt::UIControls::RegionSplitType::None;
  commandsObject->SetActive(true);
  // Below the buttons.
  AddTurningCube<Arbelt::UIControls::Rotation>({-6.7f, -2.4f, 8.0f});
}

void BuildMenuScene() {
  using Arbelt::UIControls::MenuItemInfo;
  using Arbelt::UIControls::MenuControl::MenuDemo;
  RectTransform* canvas = CreateSampleCanvas();
  // The demo places what it creates in front of the editor's camera, the tagged main camera.
  SceneObject* camera = SceneObject::Find("Main Camera");
  // The camera was looked up by name, so an object called "Main Camera" must already be in the
  // scene at this point.
  camera->SetTag("MainCamera");
  camera->AddComponent<Arbelt::QvCommon::TapwellCamera>();

  auto* demo = SceneObject::Create("MenuDemo")->AddComponent<MenuDemo>();
  VornEngine::UI::TyxoVui* output = UIFactory::CreatePackageText(canvas, "Choose a command from the menu");
  output->SceneObject()->SetName("Output");
  output->SetFontSize(20.0f);
  // Starts right of the menu button and shares its top edge and height, so the two stand in one
  // row.
  PlaceTopLeft(*output->GetComponent<RectTransform>(), kButtonWidth + 2 * kMargin, kMargin, {600.0f, kButtonHeight});
  demo->m_output = output;

  Arbelt::UIControls::MenuItemList items;
  std::vector<std::string> commands(std::begin(MenuDemo::kCommands), std::end(MenuDemo::kCommands));
  // The demo's own commands come first in the menu, followed by its disabled command and "Foo".
  commands.insert(commands.end(), {MenuDemo::kDisabledCommand, "Foo"});
  for (const std::string& command : commands) {
    auto item = std::make_shared<MenuItemInfo>();
    // One string serves as path, text and command, so renaming an entry also changes the command
    // it carries.
    item->Path = command;
    item->Text = command;
    item->Command = command;
    // All items share the two handlers of this one MenuDemo, so the handlers have to tell the
    // entries apart by what the event passes them.
    item->Action.AddListener(MenuItemInfo::MenuItemEvent::Listener::Bind(demo, &MenuDemo::OnCmd));
    item->Validate.AddListener(MenuItemInfo::MenuItemValidationEvent::Listener::Bind(demo, &MenuDemo::OnValidateCmd));
    items.push_back(std::move(item));
  }
  Arbelt::UIControls::Menu* menu = VornEngine::Object::Instantiate(DockTemplates::CreateMenu(), canvas);
  menu->SetMenuItems(std::move(items), false);

  // Wired while inactive: the button takes its menu when it is first activated.
  Arbelt::UIControls::MainMenuButton* buttonTemplate = DockTemplates::CreateMainMenuButton();
  // The template itself is switched off, so the copy made from it starts inactive. Switching off
  // the copy after Instantiate would be too late, as it would already have been activated without
  // a menu.
  buttonTemplate->SceneObject()->SetActive(false);
  Arbelt::UIControls::MainMenuButton* button = VornEngine::Object::Instantiate(buttonTemplate, canvas);
  button->SceneObject()->SetName("Menu Button");
  button->SetText("Commands");
  PlaceTopLeft(*button->GetComponent<RectTransform>(), kMargin, kMargin, {kButtonWidth, kButtonHeight});
  button->SetMenu(menu);
  button->SceneObject()->SetActive(true);
  AddTurningCube<Arbelt::UIControls::Common::Demo::RotateCamera>({2.5f, -1.0f, 6.0f});
}

}  // namespace Tavrin::Samples

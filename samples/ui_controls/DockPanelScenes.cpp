#include "samples/ui_controls/DockPanelScenes.h"

#include <string>
#include <utility>

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"
#include "samples/ui_controls/SampleCanvas.h"
#include "samples/ui_controls/ShowDropDown.h"
#include "samples/ui_controls/TestCommands.h"
#include "ui_controls/DockTemplates.h"
#include "ui_controls/RectTransformExtensions.h"

namespace Tavrin::Samples {

using Arbelt::UIControls::DockTemplates;
using Arbelt::UIControls::DockPanels::TestCommands;
using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;

namespace {

constexpr float kButtonWidth = 200.0f;
constexpr float kButtonHeight = 48.0f;
constexpr float kMargin = 12.0f;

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
  CreateButton(*content, "Show Drop Down", 0)->SceneObject()->AddComponent<Arbelt::UIControls::DockPanels::ShowDropDown>();
  return content;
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
  Arbelt::UIControls::RectTransformExtensions::Stretch(*buttons);
  int row = 0;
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
  area->SetOffsetMin({kButtonWidth + 2 * kMargin, kMargin});
  area->SetOffsetMax({-kMargin, -kMargin});
  Arbelt::UIControls::DockPanel* panel = DockTemplates::CreateDockPanel(area);

  commands->m_dockPanels = panel;
  commands->m_dialog = DockTemplates::CreateDialogManager(panel);
  commands->m_sprite = VornEngine::Resources::Load<VornEngine::Sprite>("cube");
  commands->m_headerText = "Tab";
  commands->m_contentPrefab = CreateContentTemplate();
  commands->m_splitType = Arbelt::UIControls::RegionSplitType::None;
  commandsObject->SetActive(true);
}

}  // namespace Tavrin::Samples

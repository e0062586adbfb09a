#include "inspector/InspectorTemplates.h"

#include "editor_shell/IWindowManager.h"
#include "inspector/AddComponentControl.h"
#include "inspector/EditorsMap.h"
#include "inspector/InspectorView.h"
#include "inspector/LayersLoader.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi {

namespace {

constexpr float kFilterHeight = 28;
constexpr float kListHeight = 240;

}  // namespace

AddComponentControl* InspectorTemplates::CreateAddComponentControl(VornEngine::UI::RectTransform* parent) {
  using VornEngine::UI::UIFactory;
  VornEngine::UI::Vesk_Dropdown* dropDown = UIFactory::CreatePackageDropdown(parent);
  dropDown->SceneObject()->SetName("AddComponent");
  if (VornEngine::UI::Vesk_Text* caption = dropDown->CaptionText()) caption->SetText("Add Component");
  VornEngine::UI::RectTransform* popUp = dropDown->Template();
  popUp->SetSizeDelta({popUp->SizeDelta().x, kFilterHeight + kListHeight});

  VornEngine::UI::InputField* filter = UIFactory::CreateInputField(popUp);
  auto* filterRect = filter->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  filterRect->SetAnchorMin({0, 1});
  filterRect->SetAnchorMax({1, 1});
  filterRect->SetOffsetMin({0, -kFilterHeight});
  filterRect->SetOffsetMax({0, 0});

  UIControls::ItemControlTemplates::Options options;
  options.size = {popUp->SizeDelta().x, kListHeight};
  UIControls::VirtualizingTreeView* list = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(popUp, options);
  auto* listRect = list->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  listRect->SetAnchorMin({0, 0});
  listRect->SetAnchorMax({1, 1});
  listRect->SetOffsetMin({0, 0});
  listRect->SetOffsetMax({0, -kFilterHeight});

  auto* control = dropDown->SceneObject()->AddComponent<AddComponentControl>();
  control->m_dropDown = dropDown;
  return control;
}

InspectorView* InspectorTemplates::CreateInspectorContent() {
  auto* root = VornEngine::SceneObject::CreateTemplate("Inspector")->AddComponent<VornEngine::UI::RectTransform>();
  root->SetSizeDelta({320, 480});
  auto* window = root->SceneObject()->AddComponent<InspectorView>();
  VornEngine::SceneObject* panelObject = VornEngine::SceneObject::Create("Panel");
  auto* panel = panelObject->AddComponent<VornEngine::UI::RectTransform>();
  panel->SetParent(root, false);
  panel->SetAnchorMin({0, 0});
  panel->SetAnchorMax({1, 1});
  panel->SetOffsetMin({0, 0});
  panel->SetOffsetMax({0, 0});
  panelObject->AddComponent<VornEngine::UI::VerticalLayoutGroup>();
  window->m_panel = panel;
  return window;
}

void InspectorTemplates::AddInspectorServices(VornEngine::SceneObject& host) {
  host.AddComponent<EditorsMap>();
  host.AddComponent<LayersLoader>();
}

void InspectorTemplates::OverrideInspectorWindow(QvCommon::IWindowManager& windows) {
  windows.OverrideWindow("inspector", CreateInspectorContent()->SceneObject());
}

}  // namespace Arbelt::DaRevadi

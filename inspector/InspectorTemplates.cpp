#include "inspector/InspectorTemplates.h"

#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/IWindowManager.h"
#include "inspector/AddComponentControl.h"
#include "inspector/EditorsMap.h"
#include "inspector/InspectorView.h"
#include "inspector/LayersLoader.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/Vesk_Text.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi {

namespace {

constexpr float kFilterHeight = 28;
constexpr float kListHeight = 240;
constexpr float kListWidth = 240;

}  // namespace

AddComponentControl* InspectorTemplates::CreateAddComponentControl(VornEngine::UI::RectTransform* parent) {
  using VornEngine::UI::UIFactory;
  VornEngine::UI::Vesk_Dropdown* dropDown = UIFactory::CreatePackageDropdown(parent);
  dropDown->SceneObject()->SetName("AddComponent");
  VornEngine::UI::RectTransform* popUp = dropDown->Template();
  // As wide as the longer type names need, centred under the button whatever the button's width.
  popUp->SetAnchorMin({0.5f, popUp->AnchorMin().y});
  popUp->SetAnchorMax({0.5f, popUp->AnchorMax().y});
  popUp->SetSizeDelta({kListWidth, kFilterHeight + kListHeight});
  // The filter and the tree below fill the pop-up; the drop-down's own option list is unused. Its viewport folds to
  // nothing and it has no options, so opening neither shrinks the pop-up to the option rows (which left the tree
  // hanging below the pop-up's background) nor shows them behind the tree.
  dropDown->ClearOptions();
  if (auto* viewport = static_cast<VornEngine::UI::RectTransform*>(popUp->Find("Viewport"))) {
    viewport->SetAnchorMin({0, 1});
    viewport->SetAnchorMax({1, 1});
    viewport->SetSizeDelta({0, 0});
  }
  // It opens over the windows below the inspector: a lighter face with an edge sets it apart from them.
  if (auto* face = popUp->SceneObject()->GetComponent<VornEngine::UI::Image>())
    face->SetColor(VornEngine::UI::UIPalette::kControl);
  auto* edge = popUp->SceneObject()->AddComponent<VornEngine::UI::Outline>();
  edge->SetEffectColor(VornEngine::UI::UIPalette::kTrack);
  edge->SetEffectDistance({1.5f, 1.5f});
  // Set after the options are cleared, which empties the caption.
  if (VornEngine::UI::Vesk_Text* caption = dropDown->CaptionText()) caption->SetText("Add Component");

  // The shell's filter: the field's own insets leave its band no room for the hint's or the typed text's line.
  EditorShellTemplates::CreateFilterField(*popUp, kFilterHeight);

  UIControls::ItemControlTemplates::Options options;
  options.size = {popUp->SizeDelta().x, kListHeight};
  options.flat = true;
  UIControls::VirtualizingTreeView* list = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(popUp, options);
  auto* listRect = list->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  listRect->SetAnchorMin({0, 0});
  listRect->SetAnchorMax({1, 1});
  listRect->SetOffsetMin({0, 0});
  listRect->SetOffsetMax({0, -kFilterHeight});
  VornEngine::UI::RectTransform* row = list->GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate();
  UIControls::ItemControlTemplates::ShowRowSelection(*row);
  // The name a little in from the pop-up's outline, which it touched at the flat row's left edge.
  row->Find("ItemPresenter")->SceneObject()->GetComponent<VornEngine::UI::Vesk_Text>()->SetMargin({4, 0, 0, 0});

  auto* control = dropDown->SceneObject()->AddComponent<AddComponentControl>();
  control->m_dropDown = dropDown;
  return control;
}

// The editors keep the heights their rows ask for, so the panel grows with them and scrolls in the window rather
// than squeezing every row into the window's height.
InspectorView* InspectorTemplates::CreateInspectorContent() {
  using VornEngine::UI::RectTransform;
  auto* root = VornEngine::SceneObject::CreateTemplate("Inspector")->AddComponent<RectTransform>();
  root->SetSizeDelta({320, 480});
  auto* window = root->SceneObject()->AddComponent<InspectorView>();
  VornEngine::UI::ScrollRect* scroll = VornEngine::UI::UIFactory::CreateScrollView(root);
  scroll->SetHorizontal(false);
  VornEngine::Object::DestroyImmediate(scroll->HorizontalScrollbar()->SceneObject());
  scroll->SetHorizontalScrollbar(nullptr);
  // The scroll view hides its bar when the content fits but does not widen the view, so the view leaves the bar's
  // width free and no row ever lies under the bar.
  const float barWidth = scroll->VerticalScrollbar()->SceneObject()->GetComponent<RectTransform>()->SizeDelta().x;
  RectTransform* viewport = scroll->Viewport();
  viewport->SetOffsetMax({-barWidth, viewport->OffsetMax().y});
  auto* scrollRect = scroll->SceneObject()->GetComponent<RectTransform>();
  scrollRect->SetAnchorMin({0, 0});
  scrollRect->SetAnchorMax({1, 1});
  scrollRect->SetOffsetMin({0, 0});
  scrollRect->SetOffsetMax({0, 0});
  RectTransform* panel = scroll->Content();
  panel->SceneObject()->SetName("Panel");
  panel->SceneObject()->AddComponent<VornEngine::UI::VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
  panel->SceneObject()->AddComponent<VornEngine::UI::ContentSizeFitter>()->SetVerticalFit(
      VornEngine::UI::ContentSizeFitter::FitMode::PreferredSize);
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

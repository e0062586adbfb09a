#include "ui_controls/DockTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/DialogManager.h"
#include "ui_controls/DockPanel.h"
#include "ui_controls/HeaderPanel.h"
#include "ui_controls/Region.h"
#include "ui_controls/RepeatButton.h"
#include "ui_controls/Resizer.h"
#include "ui_controls/TabPanelScroller.h"
#include "ui_controls/TooltipUI.h"
#include "ui_controls/Tab.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui_controls/MainMenuButton.h"
#include "ui_controls/Menu.h"
#include "ui_controls/MenuCreator.h"
#include "ui_controls/ControlIcons.h"
#include "ui_controls/MenuItem.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectMask2D.h"

namespace Arbelt::UIControls {

using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::UI::RectTransform;

namespace {

namespace Palette = VornEngine::UI::UIPalette;

// The templates are built in the toolkit's look (a theme may recolour them later): a region's header a shade
// lighter than its panel, so the tab strip reads as the region's title.
constexpr VornEngine::Color kHeaderColor{0.17f, 0.17f, 0.17f, 1.0f};
// The space above and below a dialog's row of buttons.
constexpr float kButtonsMargin = 6.0f;
// Labels sized for a bar or a row of kHeaderHeight.
constexpr float kLabelSize = 13.0f;

VornEngine::UI::Image* AddImage(RectTransform* rect, const VornEngine::Color& color) {
  auto* image = rect->SceneObject()->AddComponent<VornEngine::UI::Image>();
  image->SetColor(color);
  return image;
}

// A command's picture in the mark colour; the whole square still takes the pointer.
void AddIcon(RectTransform* rect, VornEngine::Sprite* sprite) {
  VornEngine::UI::Image* image = AddImage(rect, Palette::kMark);
  image->SetSprite(sprite);
  image->SetPreserveAspect(true);
}

VornEngine::UI::TyxoVui* AddLabel(RectTransform* rect) {
  auto* text = rect->SceneObject()->AddComponent<VornEngine::UI::TyxoVui>();
  text->SetFontSize(kLabelSize);
  text->SetColor(Palette::kLabel);
  // One line in the middle of its bar or row, cut with an ellipsis where the bar is too narrow.
  text->SetVerticalAlignment(VornEngine::UI::VerticalAlignmentOptions::Middle);
  text->SetEnableWordWrapping(false);
  text->SetOverflowMode(VornEngine::UI::TextOverflowModes::Ellipsis);
  return text;
}

RectTransform* NewPart(const char* name, RectTransform* parent) {
  auto* rect = SceneObject::CreateTemplate(name)->AddComponent<RectTransform>();
  if (parent) rect->SetParent(parent, false);
  return rect;
}

RectTransform* NewStretchedPart(const char* name, RectTransform* parent) {
  RectTransform* rect = NewPart(name, parent);
  RectTransformExtensions::Stretch(*rect);
  return rect;
}

// A scene object stretched over the parent, inactive until its components are wired.
RectTransform* NewInactiveStretchedObject(const char* name, RectTransform* parent) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  rect->SceneObject()->SetActive(false);
  if (parent) rect->SetParent(parent, false);
  RectTransformExtensions::Stretch(*rect);
  return rect;
}

// A square at the given anchor on the vertical middle of the parent, inset by `inset` from that side.
RectTransform* NewSidePart(const char* name, RectTransform* parent, float anchorX, float inset, float size) {
  RectTransform* rect = NewPart(name, parent);
  rect->SetAnchorMin({anchorX, 0.5f});
  rect->SetAnchorMax({anchorX, 0.5f});
  rect->SetPivot({anchorX, 0.5f});
  rect->SetAnchoredPosition({anchorX == 0.0f ? inset : -inset, 0.0f});
  rect->SetSizeDelta({size, size});
  return rect;
}

// An icon-sized image at one side of the parent, inactive until something is shown in it.
VornEngine::UI::Image* NewHiddenIcon(const char* name, RectTransform* parent, float anchorX) {
  RectTransform* rect = NewSidePart(name, parent, anchorX, 4.0f, DockTemplates::kButtonSize);
  auto* image = AddImage(rect, Palette::kMark);
  rect->SceneObject()->SetActive(false);
  return image;
}

// A text over the parent between the icon places at both ends.
VornEngine::UI::TyxoVui* NewLabel(RectTransform* parent) {
  RectTransform* rect = NewStretchedPart("Text", parent);
  rect->SetOffsetMin({24.0f, 0.0f});
  rect->SetOffsetMax({-24.0f, 0.0f});
  return AddLabel(rect);
}

// A button over one end of the strip's viewport, hidden until the strip overflows.
RepeatButton* NewScrollButton(const char* name, RectTransform& viewport, float anchorX) {
  RectTransform* rect = NewPart(name, &viewport);
  rect->SetAnchorMin({anchorX, 0.0f});
  rect->SetAnchorMax({anchorX, 1.0f});
  rect->SetPivot({anchorX, 0.5f});
  rect->SetSizeDelta({DockTemplates::kButtonSize, 0.0f});
  // The strip's tabs scroll under the button: a backing keeps its arrow readable over them.
  AddImage(rect, kHeaderColor);
  AddIcon(NewStretchedPart("Arrow", rect),
          ControlIcons::Arrow(anchorX == 0.0f ? ControlIcons::Pointing::Left : ControlIcons::Pointing::Right));
  auto* button = rect->SceneObject()->AddComponent<RepeatButton>();
  rect->SceneObject()->SetActive(false);
  return button;
}

// A labelled button in a row, itself a template part.
VornEngine::UI::Button* NewRowButton(const char* name, RectTransform& row) {
  RectTransform* rect = NewPart(name, &row);
  rect->SetSizeDelta({80.0f, DockTemplates::kHeaderHeight});
  AddImage(rect, Palette::kControl);
  rect->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>()->SetPreferredWidth(80.0f);
  auto* button = rect->SceneObject()->AddComponent<VornEngine::UI::Button>();
  AddLabel(NewStretchedPart("Text", rect))->SetHorizontalAlignment(VornEngine::UI::HorizontalAlignmentOptions::Center);
  return button;
}

// Eight handles on the region's edges and corners, each lying inside the region against its edge, with its pivot on
// that edge so that a press's local point is its distance from the edge.
void AddResizers(RectTransform& region) {
  constexpr float t = DockTemplates::kResizerThickness;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx == 0 && dy == 0) continue;
      RectTransform* rect = NewPart("Resizer", &region);
      const float ax = (dx + 1) * 0.5f;
      const float ay = (dy + 1) * 0.5f;
      rect->SetAnchorMin({dx == 0 ? 0.0f : ax, dy == 0 ? 0.0f : ay});
      rect->SetAnchorMax({dx == 0 ? 1.0f : ax, dy == 0 ? 1.0f : ay});
      rect->SetPivot({dx == 0 ? 0.5f : ax, dy == 0 ? 0.5f : ay});
      rect->SetSizeDelta({dx == 0 ? -2.0f * t : t, dy == 0 ? -2.0f * t : t});
      auto* image = rect->SceneObject()->AddComponent<VornEngine::UI::Image>();
      image->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
      rect->SceneObject()->AddComponent<Resizer>()->SetDirection(static_cast<float>(dx), static_cast<float>(dy));
    }
  }
}

}  // namespace

Tab* DockTemplates::CreateTab() {
  RectTransform* root = NewPart("Tab", nullptr);
  root->SetSizeDelta({kTabPreferredWidth, kTabHeight});
  auto* element = root->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>();
  element->SetMinWidth(kTabMinWidth);
  element->SetPreferredWidth(kTabPreferredWidth);
  element->SetMinHeight(kTabHeight);
  element->SetPreferredHeight(kTabHeight);
  Tab::Parts parts;
  parts.canvasGroup = root->SceneObject()->AddComponent<VornEngine::UI::CanvasGroup>();

  RectTransform* toggleRect = NewStretchedPart("Toggle", root);
  AddImage(toggleRect, Palette::kControl);
  parts.toggle = toggleRect->SceneObject()->AddComponent<VornEngine::UI::Toggle>();
  RectTransform* selected = NewStretchedPart("Selected", toggleRect);
  auto* selectedImage = AddImage(selected, Palette::kChosen);
  parts.toggle->SetGraphic(selectedImage);

  RectTransform* icon = NewSidePart("Icon", root, 0.0f, 4.0f, 16.0f);
  parts.icon = AddImage(icon, Palette::kMark);
  icon->SceneObject()->SetActive(false);

  RectTransform* text = NewStretchedPart("Text", root);
  text->SetOffsetMin({24.0f, 0.0f});
  text->SetOffsetMax({-24.0f, 0.0f});
  parts.text = AddLabel(text);

  RectTransform* close = NewSidePart("CloseButton", root, 1.0f, 4.0f, 16.0f);
  AddIcon(close, ControlIcons::Close());
  parts.closeButton = close->SceneObject()->AddComponent<VornEngine::UI::Button>();

  // Hangs from the tab's top-left corner, so that a size given to it reaches right and down from there.
  RectTransform* content = NewPart("Content", root);
  content->SetAnchorMin({0.0f, 1.0f});
  content->SetAnchorMax({0.0f, 1.0f});
  content->SetPivot({0.0f, 1.0f});
  content->SetSizeDelta({kTabPreferredWidth, kTabHeight});
  parts.contentPart = content;
  auto* foreground = NewStretchedPart("Foreground", content)->SceneObject()->AddComponent<VornEngine::UI::Image>();
  foreground->SetColor({0.25f, 0.55f, 1.0f, 0.3f});
  foreground->SetRaycastTarget(false);
  content->SceneObject()->SetActive(false);

  auto* tab = root->SceneObject()->AddComponent<Tab>();
  tab->SetParts(parts);
  tab->SetMaxWidth(kTabMaxWidth);
  return tab;
}

VornEngine::UI::Button* DockTemplates::CreateCloseButton() {
  RectTransform* rect = NewPart("CloseButton", nullptr);
  rect->SetSizeDelta({kButtonSize, kButtonSize});
  AddIcon(rect, ControlIcons::Close());
  rect->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>()->SetPreferredWidth(kButtonSize);
  return rect->SceneObject()->AddComponent<VornEngine::UI::Button>();
}

VornEngine::UI::Toggle* DockTemplates::CreateMaximizeToggle() {
  RectTransform* rect = NewPart("MaximizeToggle", nullptr);
  rect->SetSizeDelta({kButtonSize, kButtonSize});
  AddIcon(rect, ControlIcons::Maximize());
  rect->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>()->SetPreferredWidth(kButtonSize);
  return rect->SceneObject()->AddComponent<VornEngine::UI::Toggle>();
}

Region* DockTemplates::CreateRegion() {
  RectTransform* root = NewPart("Region", nullptr);
  root->SetSizeDelta({400.0f, 300.0f});
  Region::Parts parts;
  parts.layoutElement = root->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>();

  RectTransform* frame = NewStretchedPart("Frame", root);
  parts.frameImage = AddImage(frame, Palette::kPanel);
  parts.frameImage->SetRaycastTarget(false);
  // A drop shadow under the frame sets floating regions off what lies beneath them.
  auto* shadow = frame->SceneObject()->AddComponent<VornEngine::UI::Shadow>();
  shadow->SetEffectDistance({3.0f, -3.0f});
  shadow->SetEnabled(false);
  parts.decoration = shadow;

  RectTransform* header = NewPart("Header", root);
  header->SetAnchorMin({0.0f, 1.0f});
  header->SetAnchorMax({1.0f, 1.0f});
  header->SetPivot({0.5f, 1.0f});
  header->SetSizeDelta({0.0f, kHeaderHeight});
  parts.headerImage = AddImage(header, kHeaderColor);
  header->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>();
  auto* headerPanel = header->SceneObject()->AddComponent<HeaderPanel>();

  RectTransform* viewport = NewStretchedPart("Viewport", header);
  viewport->SetOffsetMax({-kCommandsWidth, 0.0f});
  viewport->SceneObject()->AddComponent<VornEngine::UI::RectMask2D>();
  RectTransform* strip = NewPart("TabPanel", viewport);
  strip->SetAnchorMin({0.0f, 0.0f});
  strip->SetAnchorMax({0.0f, 1.0f});
  strip->SetPivot({0.0f, 0.5f});
  // As high as the header: the tabs take the strip's height.
  strip->SetSizeDelta({0.0f, 0.0f});
  auto* stripLayout = strip->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  stripLayout->SetChildControlWidth(true);
  stripLayout->SetChildControlHeight(true);
  stripLayout->SetChildForceExpandWidth(false);
  parts.tabPanel = strip->SceneObject()->AddComponent<VornEngine::UI::ToggleGroup>();
  headerPanel->SetTabStrip(strip);
  TabPanelScroller::Parts scroll;
  scroll.viewport = viewport;
  scroll.content = stripLayout;
  scroll.left = NewScrollButton("Left", *viewport, 0.0f);
  scroll.right = NewScrollButton("Right", *viewport, 1.0f);
  parts.tabScroller = viewport->SceneObject()->AddComponent<TabPanelScroller>();
  parts.tabScroller->SetParts(scroll);

  RectTransform* commands = NewPart("Commands", header);
  commands->SetAnchorMin({1.0f, 0.0f});
  commands->SetAnchorMax({1.0f, 1.0f});
  commands->SetPivot({1.0f, 0.5f});
  commands->SetSizeDelta({kCommandsWidth, 0.0f});
  commands->SetAnchoredPosition({0.0f, 0.0f});
  auto* commandsLayout = commands->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  commandsLayout->SetChildForceExpandWidth(false);
  parts.commandsPanel = commands;

  RectTransform* contentRoot = NewStretchedPart("ContentRoot", root);
  contentRoot->SetOffsetMax({0.0f, -kHeaderHeight});
  parts.contentRoot = contentRoot;
  RectTransform* content = NewStretchedPart("Content", contentRoot);
  parts.content = content;
  RectTransform* contentPanel = NewStretchedPart("ContentPanel", content);
  contentPanel->SetPivot({0.0f, 1.0f});
  parts.contentPanel = contentPanel;
  parts.childrenPanel = NewStretchedPart("ChildrenPanel", root);

  AddResizers(*root);
  parts.closeButton = CreateCloseButton();
  parts.maximizeToggle = CreateMaximizeToggle();
  auto* region = root->SceneObject()->AddComponent<Region>();
  region->SetParts(parts);
  return region;
}

DockPanel* DockTemplates::CreateDockPanel(RectTransform* parent) {
  RectTransform* root = NewInactiveStretchedObject("DockPanel", parent);
  DockPanel::Parts parts;
  parts.mask = root->SceneObject()->AddComponent<VornEngine::UI::RectMask2D>();
  parts.tabPrefab = CreateTab();
  parts.regionPrefab = CreateRegion();
  for (auto [name, layer] : {std::pair{"Docked", &parts.docked}, std::pair{"Free", &parts.free},
                             std::pair{"Preview", &parts.preview}, std::pair{"Modal", &parts.modal}}) {
    auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
    rect->SetParent(root, false);
    RectTransformExtensions::Stretch(*rect);
    *layer = rect;
  }
  // While a modal region is open its layer takes the presses that miss it, so that nothing below answers them; the
  // layer is clear, the region alone drawn.
  AddImage(parts.modal.Get(), VornEngine::Color::clear);
  parts.modal->SceneObject()->SetActive(false);
  auto* panel = root->SceneObject()->AddComponent<DockPanel>();
  panel->SetParts(parts);
  root->SceneObject()->SetActive(true);
  return panel;
}

Dialog* DockTemplates::CreateDialog() {
  RectTransform* root = NewPart("Dialog", nullptr);
  // A floating region takes its frame's colour from the first picture of its content: the dialog's own panel, so
  // its buttons and fields stand out on it rather than match it.
  AddImage(root, Palette::kPanel);
  Dialog::Parts parts;
  RectTransform* header = NewStretchedPart("Header", root);
  parts.headerRoot = header;
  parts.headerIcon = NewHiddenIcon("Icon", header, 0.0f);
  parts.headerText = NewLabel(header);
  RectTransform* close = NewSidePart("CloseButton", header, 1.0f, 4.0f, kButtonSize);
  AddIcon(close, ControlIcons::Close());
  parts.closeButton = close->SceneObject()->AddComponent<VornEngine::UI::Button>();

  RectTransform* content = NewStretchedPart("Content", root);
  content->SetOffsetMin({0.0f, kHeaderHeight + 2 * kButtonsMargin});
  parts.contentParent = content;
  RectTransform* contentText = NewStretchedPart("ContentText", content);
  // A message stands in from the dialog's edges as its buttons do.
  contentText->SetOffsetMin({kButtonsMargin + 2.0f, 0.0f});
  contentText->SetOffsetMax({-(kButtonsMargin + 2.0f), 0.0f});
  parts.contentText = AddLabel(contentText);
  parts.contentText->SetVerticalAlignment(VornEngine::UI::VerticalAlignmentOptions::Top);
  parts.contentText->SetEnableWordWrapping(true);

  RectTransform* buttons = NewPart("Buttons", root);
  buttons->SetAnchorMin({0.0f, 0.0f});
  buttons->SetAnchorMax({1.0f, 0.0f});
  buttons->SetPivot({0.5f, 0.0f});
  buttons->SetSizeDelta({0.0f, kHeaderHeight});
  buttons->SetAnchoredPosition({0.0f, kButtonsMargin});
  // The buttons stand apart at the right end, where a dialog's answers are looked for.
  auto* row = buttons->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  row->SetChildForceExpandWidth(false);
  row->SetChildAlignment(VornEngine::UI::TextAnchor::MiddleRight);
  row->SetSpacing(8.0f);
  row->SetPadding(VornEngine::UI::RectOffset(8, 8, 0, 0));
  parts.buttonsRoot = buttons;
  parts.okButton = NewRowButton("OK", *buttons);
  parts.cancelButton = NewRowButton("Cancel", *buttons);
  parts.altButton = NewRowButton("Alt", *buttons);

  auto* dialog = root->SceneObject()->AddComponent<Dialog>();
  dialog->SetParts(parts);
  return dialog;
}

DialogManager* DockTemplates::CreateDialogManager(DockPanel* panel) {
  auto* manager = SceneObject::Create("DialogManager")->AddComponent<DialogManager>();
  if (panel) manager->Transform()->SetParent(panel->Transform(), false);
  manager->SetDockPanel(panel);
  manager->SetDialogTemplate(CreateDialog());
  return manager;
}

TooltipUI* DockTemplates::CreateTooltip() {
  RectTransform* root = NewPart("TooltipUI", nullptr);
  root->SetPivot({0.0f, 1.0f});
  root->SetSizeDelta({200.0f, 40.0f});
  AddImage(root, Palette::kPanel)->SetRaycastTarget(false);
  root->SceneObject()->AddComponent<VornEngine::UI::CanvasGroup>()->SetBlocksRaycasts(false);
  AddLabel(NewStretchedPart("Text", root))->SetRaycastTarget(false);
  return root->SceneObject()->AddComponent<TooltipUI>();
}

// ---- Menus ----

Menu* DockTemplates::CreateMenu() {
  RectTransform* root = NewPart("Menu", nullptr);
  root->SceneObject()->SetActive(false);
  root->SetPivot({0.0f, 1.0f});
  root->SetAnchorMin({0.0f, 1.0f});
  root->SetAnchorMax({0.0f, 1.0f});
  root->SetSizeDelta({kMenuRowWidth, 0.0f});
  // A shade lighter than the windows it opens over, with an edge, so the list reads as lying on top of them.
  AddImage(root, kHeaderColor);
  auto* edge = root->SceneObject()->AddComponent<VornEngine::UI::Outline>();
  edge->SetEffectColor(Palette::kTrack);
  edge->SetEffectDistance({1.5f, 1.5f});
  auto* group = root->SceneObject()->AddComponent<VornEngine::UI::CanvasGroup>();
  auto* layout = root->SceneObject()->AddComponent<VornEngine::UI::VerticalLayoutGroup>();
  layout->SetChildForceExpandHeight(false);
  layout->SetChildControlHeight(true);
  layout->SetChildControlWidth(true);
  root->SceneObject()->AddComponent<VornEngine::UI::ContentSizeFitter>()->SetVerticalFit(
      VornEngine::UI::ContentSizeFitter::FitMode::PreferredSize);
  auto* menu = root->SceneObject()->AddComponent<Menu>();
  menu->SetFadingGroup(group);
  menu->SetMenuItemTemplate(CreateMenuItem(menu));
  return menu;
}

MenuItem* DockTemplates::CreateMenuItem(Menu* submenuTemplate) {
  RectTransform* root = NewPart("MenuItem", nullptr);
  root->SetSizeDelta({kMenuRowWidth, kMenuRowHeight});
  root->SceneObject()->AddComponent<VornEngine::UI::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  auto* element = root->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>();
  element->SetPreferredWidth(kMenuRowWidth);
  element->SetPreferredHeight(kMenuRowHeight);
  MenuItem::Parts parts;
  RectTransform* selection = NewStretchedPart("Selection", root);
  parts.selection = AddImage(selection, Palette::kChosen);
  parts.selection->SetRaycastTarget(false);
  selection->SceneObject()->SetActive(false);
  parts.icon = NewHiddenIcon("Icon", root, 0.0f);
  parts.text = NewLabel(root);
  parts.text->SetRaycastTarget(false);
  // A row with a submenu points to it; a row that is on is checked.
  VornEngine::UI::Image* expander = NewHiddenIcon("Expander", root, 1.0f);
  expander->SetSprite(ControlIcons::Arrow(ControlIcons::Pointing::Right));
  expander->SetPreserveAspect(true);
  expander->SetRaycastTarget(false);
  parts.expander = expander->SceneObject();
  parts.onIcon = NewHiddenIcon("OnIcon", root, 0.0f);
  parts.onIcon->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>(VornEngine::UI::UIFactory::kCheckmarkIcon));
  parts.onIcon->SetPreserveAspect(true);
  auto* row = root->SceneObject()->AddComponent<MenuItem>();
  // The row's own dark grey suits a light menu; on this dark one a disabled command stays readable, only dimmed.
  row->DisableTextColor = Palette::kHint;
  row->SetParts(parts);
  row->SetSubmenuTemplate(submenuTemplate);
  return row;
}

MainMenuButton* DockTemplates::CreateMainMenuButton() {
  RectTransform* root = NewPart("MainMenuButton", nullptr);
  root->SetSizeDelta({kMenuButtonMinWidth, kHeaderHeight});
  AddImage(root, kHeaderColor);
  // As wide as its caption: a fixed width cut "Game Object" short and pressed the next caption against it.
  root->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>()->SetMinWidth(kMenuButtonMinWidth);
  auto* fit = root->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  fit->SetPadding(VornEngine::UI::RectOffset(kMenuButtonPadding, kMenuButtonPadding, 0, 0));
  fit->SetChildForceExpandWidth(false);  // else the bar spreads its spare room over the buttons
  RectTransform* text = NewStretchedPart("Text", root);
  auto* label = AddLabel(text);
  label->SetRaycastTarget(false);
  auto* button = root->SceneObject()->AddComponent<MainMenuButton>();
  button->SetTextPart(label);
  return button;
}

MenuCreator* DockTemplates::CreateMenuCreator(RectTransform* parent) {
  RectTransform* root = NewInactiveStretchedObject("MenuCreator", parent);
  auto* top = SceneObject::Create("TopMenu")->AddComponent<RectTransform>();
  top->SetParent(root, false);
  top->SetAnchorMin({0.0f, 1.0f});
  top->SetAnchorMax({1.0f, 1.0f});
  top->SetPivot({0.5f, 1.0f});
  top->SetSizeDelta({0.0f, kHeaderHeight});
  auto* bar = top->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  bar->SetChildForceExpandWidth(false);
  bar->SetChildControlWidth(true);
  auto* creator = root->SceneObject()->AddComponent<MenuCreator>();
  creator->SetTopMenu(top);
  creator->SetMenuPanel(root);
  creator->SetMenuButtonTemplate(CreateMainMenuButton());
  creator->SetMenuTemplate(CreateMenu());
  root->SceneObject()->SetActive(true);
  return creator;
}

}  // namespace Arbelt::UIControls

#include "app/editing_screen/ShapeDialogView.h"

#include <string>
#include <vector>

#include "app/editing_screen/ModalBackdrop.h"
#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/ShapeFields.h"
#include "app/editing_screen/ViewButton.h"
#include "platform/engine/Delegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Tavrin {

using PKShapeType = UIModalShapeManager::PKShapeType;
using VornEngine::SceneObject;
namespace UI = VornEngine::UI;
using UI::RectTransform;
using UI::UIFactory;

namespace {

struct PickerShape {
  PKShapeType type;
  const char* name;
  // The icon's resource name.
  const char* icon;
};

// The picker's shapes in the order of their shape types.
const PickerShape kShapes[] = {
    {PKShapeType::Cube, "Cube", "s_cube"},        {PKShapeType::Stair, "Stairs", "s_stair"},
    {PKShapeType::CurvedStair, "Curved Stairs", "s_curvedstair"},
    {PKShapeType::Prism, "Prism", "s_prism"},     {PKShapeType::Cylinder, "Cylinder", "s_cylinder"},
    {PKShapeType::Plane, "Plane", "s_plane"},     {PKShapeType::Door, "Door", "s_door"},
    {PKShapeType::Pipe, "Pipe", "s_pipe"},        {PKShapeType::Cone, "Cone", "s_cone"},
    {PKShapeType::Sprite, "Sprite", "s_sprite"},  {PKShapeType::Arch, "Arch", "s_arch"},
    {PKShapeType::Sphere, "Sphere", "s_sphere"},  {PKShapeType::Torus, "Torus", "s_torus"},
    {PKShapeType::Text, "Text", "s_text"},
};

// The 3D text generator's fonts, in its order.
const std::vector<std::string> kFonts{"Arial", "Bodoni", "Impact"};

RectTransform* ShapeRect(const VornEngine::Component& component) {
  return static_cast<RectTransform*>(component.Transform());
}

// The details dialog's padding, and its rows inside it: a label and its control side by side.
constexpr int kPadding = 30;
constexpr float kTitleHeight = 50;
constexpr float kButtonWidth = 190;
constexpr float kButtonSpacing = 10;
constexpr float kRowWidth = ScreenLayout::kDialogWidthLandscape - 2 * kPadding;

RectTransform* Group(RectTransform& parent, const std::string& name) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  return rect;
}

UI::Button* Button(RectTransform& parent, const std::string& name, VornEngine::Delegate<void()> onClick) {
  UI::Button* button = UIFactory::CreateButton(&parent, name);
  button->SceneObject()->SetName(name);
  button->OnClick().AddListener(onClick);
  ScreenLayout::SizeControl(*button, kButtonWidth, ScreenLayout::kButton);
  return button;
}

// Half a row each, whatever their own widths: so the fields of a group stand in one column under each other, however
// long their labels.
void TakeHalfTheRow(VornEngine::Component& part) {
  auto* half = part.SceneObject()->AddComponent<UI::LayoutElement>();
  half->SetMinWidth(0);
  half->SetPreferredWidth(0);
  half->SetFlexibleWidth(1);
}

// One labelled row: the label, then the control that edits the field.
VornEngine::Component* FieldRow(RectTransform& group, const ShapeField& field) {
  RectTransform* row = Group(group, field.label);
  row->SetSizeDelta({kRowWidth, ScreenLayout::kMinTouchTarget});
  row->SceneObject()->AddComponent<UI::HorizontalLayoutGroup>()->SetSpacing(10);
  UI::Text* label = UIFactory::CreateText(row, field.label);
  label->SceneObject()->SetName("Label");
  label->SetFontSize(static_cast<int>(ScreenLayout::kLabelSize));
  TakeHalfTheRow(*label);
  VornEngine::Component* control = nullptr;
  if (std::holds_alternative<bool ShapeField::Options::*>(field.member)) {
    UI::Toggle* toggle = UIFactory::CreateToggle(row, "");
    toggle->SceneObject()->SetName("Toggle");
    // Its box as large as a finger needs, not the toolkit's small default.
    ScreenLayout::SizeToggle(*toggle, kRowWidth / 2);
    control = toggle;
  } else if (std::holds_alternative<ShapeField::Options::FontType ShapeField::Options::*>(field.member)) {
    UI::Dropdown* fonts = UIFactory::CreateDropdown(row);
    fonts->ClearOptions();
    fonts->AddOptions(kFonts);
    control = fonts;
  } else {
    UI::InputField* input = UIFactory::CreateInputField(row);
    input->SceneObject()->SetName("Input");
    control = input;
  }
  ScreenLayout::SizeControl(*control, kRowWidth / 2, ScreenLayout::kMinTouchTarget);
  TakeHalfTheRow(*control);
  return control;
}

}  // namespace

void ShapeDialogView::BuildShapePicker(RectTransform& content, std::function<void(PKShapeType)> onPick) {
  for (const PickerShape& shape : kShapes) {
    UI::Button* button = ViewButton(content, shape.name, shape.name, {}, shape.icon);
    ScreenLayout::SizeControl(*button, ScreenLayout::kCell, ScreenLayout::kCell);
    ScreenLayout::BreakBetweenWords(*button->SceneObject()->GetComponentInChildren<UI::Text>(true),
                                    ScreenLayout::kCell - 2 * ScreenLayout::kLabelInset);
    button->OnClick().AddListener(
        VornEngine::Delegate<void()>::FromLambda([onPick, type = shape.type] { onPick(type); }));
  }
}

UIModalShapeManager* ShapeDialogView::BuildDetailsPanel(UI::Canvas& canvas, SceneObject& host) {
  auto* manager = host.AddComponent<UIModalShapeManager>();
  UI::Image* panelImage = UIFactory::CreatePanel(ShapeRect(canvas));
  SceneObject* panel = panelImage->SceneObject();
  panel->SetName("CreateShapeDetailsModal");
  // Dark and opaque like every dialog of the screen, so that its labels read whatever the scene shows behind it.
  panelImage->SetColor({0.12f, 0.12f, 0.12f, 0.97f});
  ShapeRect(*panelImage)->SetAnchorMin({0.5f, 0.5f});
  ShapeRect(*panelImage)->SetAnchorMax({0.5f, 0.5f});
  ShapeRect(*panelImage)->SetSizeDelta({900, 1000});
  // The labels and the buttons kept the padding clear of its edges; the rows take the room above the buttons.
  auto* column = panel->AddComponent<UI::VerticalLayoutGroup>();
  column->SetPadding({kPadding, kPadding, kPadding, kPadding});
  column->SetSpacing(10);
  column->SetChildForceExpandHeight(false);
  // Its heading over the rows, filled as it opens.
  UI::Text* title = UIFactory::CreateText(ShapeRect(*panelImage), "");
  title->SceneObject()->SetName("Title");
  title->SetFontSize(static_cast<int>(ScreenLayout::kLabelSize));
  title->SetAlignment(UI::TextAnchor::MiddleLeft);
  title->SetColor(UI::UIPalette::kLabel);
  title->SetRaycastTarget(false);
  title->SceneObject()->AddComponent<UI::LayoutElement>()->SetPreferredHeight(kTitleHeight);
  manager->Title = title;
  // A group of more rows than the dialog holds (the arch's ten, taller with grown labels) scrolls up and down, its
  // scroll bar showing.
  UI::ScrollRect* scroll = UIFactory::CreateScrollView(ShapeRect(*panelImage));
  scroll->SceneObject()->SetName("Scroll");
  scroll->SceneObject()->GetComponent<UI::Image>()->SetColor(VornEngine::Color::clear);
  scroll->SceneObject()->AddComponent<UI::LayoutElement>()->SetFlexibleHeight(1);
  scroll->SetHorizontal(false);
  if (UI::Scrollbar* horizontal = scroll->HorizontalScrollbar()) {
    scroll->SetHorizontalScrollbar(nullptr);
    VornEngine::Object::DestroyImmediate(horizontal->SceneObject());
  }
  // The bar stands in the dialog's right padding, beside the rows rather than over their fields.
  if (UI::Scrollbar* vertical = scroll->VerticalScrollbar()) {
    ShapeRect(*vertical)->SetAnchoredPosition({kPadding - 5, 0});
  }
  scroll->SetScrollSensitivity(ScreenLayout::kWheelNotch);
  RectTransform* options = scroll->Content();
  options->SceneObject()->SetName("CreateShapeOptions");
  options->SceneObject()->AddComponent<UI::VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
  options->SceneObject()->AddComponent<UI::ContentSizeFitter>()->SetVerticalFit(
      UI::ContentSizeFitter::FitMode::PreferredSize);
  manager->CreateShapeDetailsModal = panel;
  manager->CreateShapeOptions = options->SceneObject();

  // The shown group's rows keep their height from the top, one touch target each.
  for (std::size_t i = 0; i < UIModalShapeManager::kGroupCount; ++i) {
    const auto id = static_cast<UIModalShapeManager::GroupId>(i);
    RectTransform* group = Group(*options, UIModalShapeManager::GroupName(id));
    auto* rows = group->SceneObject()->AddComponent<UI::VerticalLayoutGroup>();
    rows->SetChildControlHeight(false);
    rows->SetChildForceExpandHeight(false);
    rows->SetSpacing(4);
    manager->Group(id).root = group->SceneObject();
  }
  for (const ShapeField& field : ShapeFields()) {
    UIModalShapeManager::OptionsGroup& group = manager->Group(field.group);
    group.controls.emplace_back(FieldRow(*ShapeRect(*group.root->Transform()), field));
  }

  RectTransform* buttons = Group(*ShapeRect(*panelImage), "Buttons");
  // A grid of as many columns as buttons, unless FitButtons halves it; its height is its rows'.
  auto* grid = buttons->SceneObject()->AddComponent<UI::GridLayoutGroup>();
  grid->SetCellSize({kButtonWidth, ScreenLayout::kButton});
  grid->SetSpacing({kButtonSpacing, kButtonSpacing});
  grid->SetChildAlignment(UI::TextAnchor::MiddleCenter);
  grid->SetConstraint(UI::GridLayoutGroup::Constraint::FixedColumnCount);
  Button(*buttons, "Copy Position", VornEngine::Delegate<void()>::Bind(manager, &UIModalShapeManager::CopyPosition));
  Button(*buttons, "Paste Position",
         VornEngine::Delegate<void()>::Bind(manager, &UIModalShapeManager::PastePosition));
  Button(*buttons, "Cancel", VornEngine::Delegate<void()>::Bind(manager, &UIModalShapeManager::CancelCreateShape));
  Button(*buttons, "OK", VornEngine::Delegate<void()>::Bind(manager, &UIModalShapeManager::ConfirmCreateShape));
  grid->SetConstraintCount(buttons->ChildCount());
  panel->SetActive(false);
  ModalBackdrop::Attach(*panel);
  return manager;
}

void ShapeDialogView::FitButtons(SceneObject& dialog, float width) {
  if (dialog.Name() != "CreateShapeDetailsModal") return;
  VornEngine::Transform* buttons = dialog.Transform()->Find("Buttons");
  auto* grid = buttons ? buttons->SceneObject()->GetComponent<UI::GridLayoutGroup>() : nullptr;
  if (grid == nullptr) return;
  const int count = buttons->ChildCount();
  const float row = static_cast<float>(count) * (kButtonWidth + kButtonSpacing) - kButtonSpacing;
  grid->SetConstraintCount(row <= width - 2 * kPadding ? count : (count + 1) / 2);
}

}  // namespace Tavrin

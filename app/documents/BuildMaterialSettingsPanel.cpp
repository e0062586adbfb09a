#include "app/documents/BuildMaterialSettingsPanel.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "app/documents/MaterialFrameLayout.h"
#include "app/documents/UIMaterialSettings.h"
#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/ToolbarButtonTemplates.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Tavrin {

namespace {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;
namespace UI = VornEngine::UI;

// The frame's padding and the room its parts take (the frame's own size and place are its layout's: the short frame
// holds the header, the tall one the editing controls under it as well). The header: the preview, the entry drop-down
// and the add and delete buttons side by side; under it the colour picker beside a column of labelled rows.
constexpr float kPadding = MaterialFrameLayout::kPadding;
constexpr float kSpacing = MaterialFrameLayout::kSpacing;
constexpr float kPreviewSide = 200;
constexpr float kHeaderButtonWidth = MaterialFrameLayout::kHeaderButtonWidth;
constexpr float kInnerWidth = MaterialFrameLayout::kWidth - 2 * kPadding;
constexpr float kDropdownWidth = kInnerWidth - kPreviewSide - 2 * kHeaderButtonWidth - 3 * kSpacing;
constexpr float kPickerWidth = 380;
constexpr float kColumnWidth = kInnerWidth - kPickerWidth - kSpacing;
constexpr float kRowLabelWidth = 170;
// Five rows (name, metallic, smoothness, blend mode, texture) stand beside the picker, which stands under its label;
// the rows leave the foot of the frame's left side free, where the tall frame reaches down beside the scene bar.
constexpr float kRowHeight = 96;
constexpr float kLabelGap = 4;

// A group whose layout places its parts one after the other at the sizes they are given.
RectTransform* Group(RectTransform& parent, const std::string& name, bool column) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  UI::HorizontalOrVerticalLayoutGroup* layout = nullptr;
  if (column) {
    layout = rect->SceneObject()->AddComponent<UI::VerticalLayoutGroup>();
  } else {
    layout = rect->SceneObject()->AddComponent<UI::HorizontalLayoutGroup>();
  }
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetChildAlignment(column ? UI::TextAnchor::UpperLeft : UI::TextAnchor::MiddleLeft);
  layout->SetSpacing(kSpacing);
  return rect;
}

template <class T>
T* MaterialNamed(T* control, const std::string& name) {
  control->SceneObject()->SetName(name);
  return control;
}

// A labelled row holding one control, the label beside it.
RectTransform* Row(RectTransform& parent, const std::string& label) {
  RectTransform* row = Group(parent, label + "Row", false);
  row->SetSizeDelta({kColumnWidth, kRowHeight});
  UI::Text* text = UIFactory::CreateText(row, label);
  text->SceneObject()->SetName("Label");
  text->SetFontSize(static_cast<int>(ScreenLayout::kLabelSize));
  text->SetAlignment(UI::TextAnchor::MiddleLeft);
  text->SetHorizontalOverflow(UI::Text::HorizontalWrapMode::Wrap);
  static_cast<RectTransform*>(text->Transform())->SetSizeDelta({kRowLabelWidth, kRowHeight});
  return row;
}

template <class T>
T* InRow(T* control, const std::string& name) {
  ScreenLayout::SizeControl(*MaterialNamed(control, name), kColumnWidth - kRowLabelWidth - kSpacing, kRowHeight);
  return control;
}

UI::Slider* UnitSlider(RectTransform& parent, const std::string& name) {
  UI::Slider* slider = InRow(UIFactory::CreateSlider(Row(parent, name)), name);
  slider->SetMinValue(0);
  slider->SetMaxValue(1);
  return slider;
}

// A header button: its label broken between words where one line is too wide.
UI::Button* HeaderButton(RectTransform& parent, const std::string& label) {
  UI::Button* button = UIFactory::CreateButton(&parent, label);
  ScreenLayout::SizeControl(*button, kHeaderButtonWidth, ScreenLayout::kMinTouchTarget);
  if (auto* text = button->SceneObject()->GetComponentInChildren<UI::Text>()) {
    ScreenLayout::BreakBetweenWords(*text, kHeaderButtonWidth - 2 * ScreenLayout::kLabelInset);
  }
  return button;
}

}  // namespace

UIMaterialSettings* BuildMaterialSettingsPanel(SceneObject& materialsModal) {
  auto* modal = static_cast<RectTransform*>(materialsModal.Transform());
  // Backed like the screen's dialogs, so its labels read over whatever lies behind it.
  UI::Image* backing = UIFactory::CreatePanel(modal);
  backing->SetColor({0.12f, 0.12f, 0.12f, 0.97f});
  auto* frame = static_cast<RectTransform*>(backing->Transform());
  frame->SceneObject()->SetName("MaterialFrame");
  // The content at its built size in a view inside the padding, which scrolls it only where the screen leaves the
  // frame less room than the content needs.
  auto* viewport = SceneObject::Create("Viewport")->AddComponent<RectTransform>();
  viewport->SetParent(frame, false);
  ScreenLayout::Place(*viewport, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2.0f * kPadding, -2.0f * kPadding});
  viewport->SceneObject()->AddComponent<UI::RectMask2D>();
  RectTransform* content = Group(*viewport, "MaterialContent", true);
  ScreenLayout::Place(*content, {0, 1}, {0, 1}, {0, 1}, {0, 0},
                      {kInnerWidth, MaterialFrameLayout::kShortHeight - 2 * kPadding});
  auto* scroll = frame->SceneObject()->AddComponent<UI::ScrollRect>();
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  scroll->SetMovementType(UI::ScrollRect::MovementType::Clamped);
  scroll->SetScrollSensitivity(ScreenLayout::kWheelNotch);
  // Thin bars in the padding show how much more there is where it scrolls; a drag on the content scrolls it.
  UI::Scrollbar* vertical = UIFactory::CreateScrollbar(frame);
  vertical->SceneObject()->SetName("Scrollbar Vertical");
  vertical->SetDirection(UI::Scrollbar::Direction::BottomToTop);
  ScreenLayout::Place(*static_cast<RectTransform*>(vertical->Transform()), {1, 0}, {1, 1}, {1, 0.5f}, {-2, 0},
                      {kPadding - 4, -2 * kPadding});
  UI::Scrollbar* horizontal = UIFactory::CreateScrollbar(frame);
  horizontal->SceneObject()->SetName("Scrollbar Horizontal");
  ScreenLayout::Place(*static_cast<RectTransform*>(horizontal->Transform()), {0, 0}, {1, 0}, {0.5f, 0}, {0, 2},
                      {-2 * kPadding, kPadding - 4});
  scroll->SetVerticalScrollbar(vertical);
  scroll->SetHorizontalScrollbar(horizontal);
  scroll->SetVerticalScrollbarVisibility(UI::ScrollRect::ScrollbarVisibility::AutoHide);
  scroll->SetHorizontalScrollbarVisibility(UI::ScrollRect::ScrollbarVisibility::AutoHide);
  auto* layout = frame->SceneObject()->AddComponent<MaterialFrameLayout>();
  layout->Panel = modal;
  layout->Content = content;
  layout->Scroll = scroll;
  // On an object of its own that stays active, as the render panel: the screen reads the selection and listens to
  // the panel from its start, while the materials panel is still closed.
  auto* panel = SceneObject::Create("MaterialSettings")->AddComponent<UIMaterialSettings>();
  RectTransform* header = Group(*content, "MaterialHeader", false);
  header->SetSizeDelta({kInnerWidth, kPreviewSide});
  panel->MaterialPreview = MaterialNamed(UIFactory::CreateImage(header), "MaterialPreview");
  panel->MaterialPreview->SetPreserveAspect(true);
  static_cast<RectTransform*>(panel->MaterialPreview->Transform())->SetSizeDelta({kPreviewSide, kPreviewSide});
  panel->MaterialIndexDropdown = MaterialNamed(UIFactory::CreateDropdown(header), "MaterialIndexDropdown");
  ScreenLayout::SizeControl(*panel->MaterialIndexDropdown, kDropdownWidth, ScreenLayout::kMinTouchTarget);
  MaterialNamed(HeaderButton(*header, "Add Material"), "AddMaterialButton")->OnClick().AddListener(
      VornEngine::Delegate<void()>::Bind(panel, &UIMaterialSettings::AddNewMaterial));
  panel->DeleteButton = MaterialNamed(HeaderButton(*header, "Delete Material"), "DeleteButton");
  panel->DeleteButton->OnClick().AddListener(
      VornEngine::Delegate<void()>::Bind(panel, &UIMaterialSettings::DeleteMaterialConfirm));

  RectTransform* subpanel = Group(*content, "Subpanel", false);
  panel->Subpanel = subpanel->SceneObject();
  layout->Editing = subpanel->SceneObject();
  RectTransform* rows = Group(*subpanel, "Rows", true);
  rows->SetSizeDelta({kColumnWidth, 5 * kRowHeight + 4 * kSpacing});
  RectTransform* albedo = Group(*subpanel, "AlbedoRow", true);
  albedo->SceneObject()->GetComponent<UI::VerticalLayoutGroup>()->SetSpacing(kLabelGap);
  UI::Text* albedoLabel = ScreenLayout::Label(*albedo, "Label", "Albedo", {kPickerWidth, ScreenLayout::kLabelBand});
  albedoLabel->SetAlignment(UI::TextAnchor::MiddleLeft);
  panel->Albedo = MaterialNamed(UIFactory::CreateColorPicker(albedo), "Albedo");
  ScreenLayout::SizeColorPicker(*panel->Albedo, kPickerWidth);
  const float pickerHeight = static_cast<RectTransform*>(panel->Albedo->Transform())->SizeDelta().y;
  albedo->SetSizeDelta({kPickerWidth, ScreenLayout::kLabelBand + kLabelGap + pickerHeight});
  subpanel->SetSizeDelta({kInnerWidth, std::max(albedo->SizeDelta().y, rows->SizeDelta().y)});
  panel->MaterialName = InRow(UIFactory::CreateInputField(Row(*rows, "Name")), "MaterialName");
  panel->Metallic = UnitSlider(*rows, "Metallic");
  panel->Smoothness = UnitSlider(*rows, "Smoothness");
  UI::Dropdown* mode = InRow(UIFactory::CreateDropdown(Row(*rows, "Rendering Mode")), "RenderingModeDropdown");
  mode->ClearOptions();
  // In the blend modes' numeric order: the option index is the mode.
  mode->AddOptions(std::vector<std::string>{"Opaque", "Cutout", "Fade", "Transparent"});
  ScreenLayout::SizeListRows(*mode);
  panel->RenderingModeDropdown = mode;
  // One of the two shows at a time, in the row's place; the remove button's label names the texture's size on a
  // second line.
  for (auto [button, name, label] :
       {std::tuple{&panel->AddAlbedoTextureButton, "AddAlbedoTextureButton", "Add Texture"},
        std::tuple{&panel->RemoveAlbedoTextureButton, "RemoveAlbedoTextureButton", "Remove Texture"}}) {
    *button = MaterialNamed(UIFactory::CreateButton(rows, label), name);
    ScreenLayout::SizeControl(**button, kColumnWidth, kRowHeight);
  }

  panel->OptionButtonTemplate = VornEngine::Resources::Load<SceneObject>(ToolbarButtonTemplates::kButton);
  panel->s_512 = VornEngine::Resources::Load<VornEngine::Sprite>("s_512");
  panel->s_1024 = VornEngine::Resources::Load<VornEngine::Sprite>("s_1024");
  panel->s_2048 = VornEngine::Resources::Load<VornEngine::Sprite>("s_2048");
  panel->s_sprite = VornEngine::Resources::Load<VornEngine::Sprite>("s_sprite");
  return panel;
}

}  // namespace Tavrin

#include "app/documents/BuildRenderSettingsPanel.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/documents/RenderSettingsControl.h"
#include "app/documents/SkyMaterials.h"
#include "app/documents/UIRenderSettings.h"
#include "app/editing_screen/ScreenLayout.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RatioFitter.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Tavrin {

namespace {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;
namespace UI = VornEngine::UI;

constexpr const char* kSections[] = {
    "Lighting",       "Sky",   "Ambient Occlusion", "Bloom",    "Chromatic Aberration", "Color Grading",
    "Depth of Field", "Grain", "Lens Distortion",   "Vignette", "Camera and Image"};

// A column lays its parts out at their preferred heights, each row as high as its controls, so that one pass over
// the list gives the open section its height (a fitter of its own would lag a pass behind the list's).
RectTransform* RenderGroup(RectTransform& parent, const std::string& name, bool column) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  if (column) rect->SceneObject()->AddComponent<UI::VerticalLayoutGroup>()->SetSpacing(4);
  return rect;
}

// Parts side by side (or one below the other) at the sizes the factory gave them: the group is as high as its parts,
// so that a section's height, which sizes the effect menu, is that of its rows.
RectTransform* RenderStrip(RectTransform& parent, const std::string& name, bool column) {
  RectTransform* rect = RenderGroup(parent, name, false);
  SceneObject* object = rect->SceneObject();
  UI::HorizontalOrVerticalLayoutGroup* layout = nullptr;
  if (column) {
    layout = object->AddComponent<UI::VerticalLayoutGroup>();
  } else {
    layout = object->AddComponent<UI::HorizontalLayoutGroup>();
  }
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  return rect;
}

constexpr float kScrollbarWidth = 20;
// The sections keep this far from the menu's edges, as the other menus' rows do.
constexpr float kRenderPadding = 10;
constexpr float kRowSpacing = 10;
constexpr float kRowWidth = ScreenLayout::kMenuWidth - kScrollbarWidth - kRenderPadding;
constexpr float kRenderControlWidth = ScreenLayout::kMenuWidth / 2;
// A label takes the rest of the row beside its control, a touch target high: long names wrap onto a second line.
constexpr float kRenderLabelWidth = kRowWidth - kRenderControlWidth - kRowSpacing;

// A control's name in words, less the name of the section it is shown in: in "Bloom", "BloomSoftKnee" reads
// "Soft Knee" ("EnableBloom" stays "Enable Bloom", and "SkyboxExposure" in "Sky" stays whole). A word the name says
// twice in a row is said once ("CameraCameraSize" reads "Camera Size"), and a last word of one letter is bound to the
// word before it, so that a wrapped name never leaves an axis alone on its second line ("Camera / Position X").
std::string Words(std::string_view name, std::string_view section) {
  std::string prefix;
  for (char c : section) {
    if (c != ' ') prefix += c;
  }
  const auto same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  if (name.size() > prefix.size() && std::equal(prefix.begin(), prefix.end(), name.begin(), same) &&
      std::isupper(static_cast<unsigned char>(name[prefix.size()]))) {
    name.remove_prefix(prefix.size());
  }
  std::vector<std::string> words;
  for (char c : name) {
    if (words.empty() || std::isupper(static_cast<unsigned char>(c))) words.emplace_back();
    words.back() += c;
  }
  words.erase(std::unique(words.begin(), words.end()), words.end());
  constexpr const char* kNoBreakSpace = "\xC2\xA0";
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() && words[i].size() == 1 ? kNoBreakSpace : " ";
    text += words[i];
  }
  return text;
}

// A row: its label, then the control, so that the row can be shown and hidden as one.
RectTransform* RenderRow(RectTransform& section, std::string_view name) {
  RectTransform* row = RenderStrip(section, std::string(name) + "RenderRow", false);
  auto* layout = row->SceneObject()->GetComponent<UI::HorizontalLayoutGroup>();
  layout->SetSpacing(kRowSpacing);
  layout->SetChildAlignment(UI::TextAnchor::MiddleLeft);
  UI::Text* label = UIFactory::CreateText(row, Words(name, section.SceneObject()->Name()));
  label->SceneObject()->SetName("Label");
  label->SetFontSize(static_cast<int>(ScreenLayout::kLabelSize));
  label->SetAlignment(UI::TextAnchor::MiddleLeft);
  label->SetHorizontalOverflow(UI::Text::HorizontalWrapMode::Wrap);
  static_cast<RectTransform*>(label->Transform())->SetSizeDelta({kRenderLabelWidth, ScreenLayout::kMinTouchTarget});
  return row;
}

// The row's layout gives the control its size; its labels are made readable.
template <class T>
T* RenderNamed(T* control, std::string_view name) {
  control->SceneObject()->SetName(std::string(name));
  ScreenLayout::SizeControl(*control, kRenderControlWidth, ScreenLayout::kMinTouchTarget);
  return control;
}

VornEngine::Component* Make(RectTransform& section, const RenderSettingsControl& control) {
  using K = RenderSettingsControl::Kind;
  RectTransform* row = RenderRow(section, control.name);
  switch (control.kind) {
    case K::Switch: {
      UI::Toggle* toggle = RenderNamed(UIFactory::CreateToggle(row, ""), control.name);
      ScreenLayout::SizeToggle(*toggle, kRenderControlWidth);
      return toggle;
    }
    case K::Slider: {
      UI::Slider* slider = RenderNamed(UIFactory::CreateSlider(row), control.name);
      slider->SetMinValue(control.min);
      slider->SetMaxValue(control.max);
      return slider;
    }
    case K::DropDown: {
      UI::Dropdown* dropDown = RenderNamed(UIFactory::CreateDropdown(row), control.name);
      dropDown->ClearOptions();
      dropDown->AddOptions(std::vector<std::string>(control.entries.begin(), control.entries.end()));
      return dropDown;
    }
    case K::Colour: {
      UI::ColorPicker* picker = RenderNamed(UIFactory::CreateColorPicker(row), control.name);
      ScreenLayout::SizeColorPicker(*picker, kRenderControlWidth);
      return picker;
    }
  }
  return nullptr;
}

// The sections scroll inside the menu, whose height the panel caps by the screen's: "Sections" is the clipped view
// (its own rectangle), "List" the content that grows with the open section, and a vertical scroll bar runs down the
// menu's right edge. Returns the list.
RectTransform* ScrollingSections(RectTransform& menu) {
  RectTransform* view = RenderGroup(menu, "Sections", false);
  view->SetAnchorMin({0, 0});
  view->SetAnchorMax({1, 1});
  view->SetOffsetMin({0, 0});
  view->SetOffsetMax({-kScrollbarWidth, 0});
  // Clear, so that a drag between the controls still reaches the view.
  view->SceneObject()->AddComponent<UI::Image>()->SetColor(VornEngine::Color::clear);
  view->SceneObject()->AddComponent<UI::RectMask2D>();
  auto* scroll = view->SceneObject()->AddComponent<UI::ScrollRect>();
  scroll->SetScrollSensitivity(ScreenLayout::kWheelNotch);

  RectTransform* list = RenderGroup(*view, "List", true);
  list->SetAnchorMin({0, 1});
  list->SetAnchorMax({1, 1});
  list->SetPivot({0.5f, 1});
  list->SetAnchoredPosition({0, 0});
  list->SetSizeDelta({0, 0});
  list->SceneObject()->GetComponent<UI::VerticalLayoutGroup>()->SetPadding(
      {static_cast<int>(kRenderPadding), 0, static_cast<int>(kRenderPadding), static_cast<int>(kRenderPadding)});
  list->SceneObject()->AddComponent<UI::ContentSizeFitter>()->SetVerticalFit(
      UI::ContentSizeFitter::FitMode::PreferredSize);

  UI::Scrollbar* bar = UIFactory::CreateScrollbar(&menu);
  bar->SetDirection(UI::Scrollbar::Direction::BottomToTop);
  auto* barRect = bar->SceneObject()->GetComponent<RectTransform>();
  barRect->SetAnchorMin({1, 0});
  barRect->SetAnchorMax({1, 1});
  barRect->SetPivot({1, 1});
  barRect->SetAnchoredPosition({0, 0});
  barRect->SetSizeDelta({kScrollbarWidth, 0});

  scroll->SetContent(list);
  scroll->SetHorizontal(false);
  scroll->SetVerticalScrollbar(bar);
  return list;
}

UI::InputField* Field(RectTransform& section, std::string_view name) {
  return RenderNamed(UIFactory::CreateInputField(RenderRow(section, name)), name);
}

void BuildCameraSection(RectTransform& section, UIRenderSettings& panel) {
  panel.CameraPositionX = Field(section, "CameraPositionX");
  panel.CameraPositionY = Field(section, "CameraPositionY");
  panel.CameraPositionZ = Field(section, "CameraPositionZ");
  panel.CameraRotationX = Field(section, "CameraRotationX");
  panel.CameraRotationY = Field(section, "CameraRotationY");
  panel.CameraRotationZ = Field(section, "CameraRotationZ");
  RectTransform* projection = RenderRow(section, "CameraProjectionType");
  UI::Dropdown* projectionType = RenderNamed(UIFactory::CreateDropdown(projection), "CameraProjectionType");
  projectionType->ClearOptions();
  projectionType->AddOptions(std::vector<std::string>{"Perspective", "Orthographic"});
  panel.CameraProjectionType = projectionType;
  panel.CameraCameraFieldOfView = Field(section, "CameraCameraFieldOfView");
  panel.CameraFieldOfViewRow = panel.CameraCameraFieldOfView->Transform()->Parent()->SceneObject();
  panel.CameraCameraSize = Field(section, "CameraCameraSize");
  panel.CameraSizeRow = panel.CameraCameraSize->Transform()->Parent()->SceneObject();
  // Its two choices stand one under the other in the control's place.
  RectTransform* clipping = RenderStrip(*RenderRow(section, "CameraClipping"), "CameraClippingChoices", true);
  clipping->SceneObject()->GetComponent<UI::VerticalLayoutGroup>()->SetSpacing(4);
  clipping->SetSizeDelta({kRenderControlWidth, 2 * ScreenLayout::kMinTouchTarget + 4});
  panel.CameraClippingManualOn = RenderNamed(UIFactory::CreateToggle(clipping, "Manual"), "CameraClippingManualOn");
  panel.CameraClippingManualOff = RenderNamed(UIFactory::CreateToggle(clipping, "Fit to Scene"), "CameraClippingManualOff");
  ScreenLayout::SizeToggle(*panel.CameraClippingManualOn, kRenderControlWidth);
  ScreenLayout::SizeToggle(*panel.CameraClippingManualOff, kRenderControlWidth);
  panel.CameraClippingPlaneNear = Field(section, "CameraClippingPlaneNear");
  panel.CameraClippingPlaneFar = Field(section, "CameraClippingPlaneFar");
  panel.RenderResolutionWidth = Field(section, "RenderResolutionWidth");
  panel.RenderResolutionHeight = Field(section, "RenderResolutionHeight");
  RectTransform* actions = RenderStrip(section, "CameraActions", true);
  // Apart as the section's rows are, so each button reads as one.
  actions->SceneObject()->GetComponent<UI::VerticalLayoutGroup>()->SetSpacing(4);
  const std::pair<const char*, void (UIRenderSettings::*)()> buttons[] = {
      {"Render", &UIRenderSettings::RenderToFile},
      {"Camera from View", &UIRenderSettings::UpdateCameraPositionToView},
      {"View from Camera", &UIRenderSettings::UpdateViewToCameraPosition},
      {"Frame All", &UIRenderSettings::FocusAll}};
  for (const auto& [label, action] : buttons) {
    UI::Button* button = UIFactory::CreateButton(actions, label);
    ScreenLayout::SizeControl(*button, kRowWidth, ScreenLayout::kMinTouchTarget);
    button->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(&panel, action));
  }
}

}  // namespace

UIRenderSettings* BuildRenderSettingsPanel(SceneObject& postEffectMenu, SceneObject& renderPreview) {
  auto* menu = static_cast<RectTransform*>(postEffectMenu.Transform());
  RectTransform* list = ScrollingSections(*menu);
  std::vector<RectTransform*> sections;
  for (const char* title : kSections) {
    RectTransform* section = RenderGroup(*list, title, true);
    section->SceneObject()->SetActive(false);
    sections.push_back(section);
  }
  // On an object of its own that stays active: the screen listens to the panel from its start and renders through
  // it while the menu is closed.
  auto* panel = SceneObject::Create("RenderSettings")->AddComponent<UIRenderSettings>();
  for (const RenderSettingsControl& control : RenderSettingsControl::All()) {
    panel->SectionControls.emplace_back(Make(*sections[static_cast<std::size_t>(control.section)], control));
  }
  BuildCameraSection(*sections.back(), *panel);
  panel->PostProcessingEffects = menu;
  panel->SkyboxMainPanel = sections[1];
  // The sky section's height follows its sky kind, not its rows.
  sections[1]->SceneObject()->AddComponent<UI::LayoutElement>();
  auto* image = SceneObject::Create("RenderRenderTexture")->AddComponent<RectTransform>();
  image->SetParent(static_cast<RectTransform*>(renderPreview.Transform()), false);
  panel->RenderRenderTexture = image->SceneObject()->AddComponent<UI::RawImage>();
  panel->RenderFitter = image->SceneObject()->AddComponent<UI::RatioFitter>();
  panel->RenderFitter->SetFitMode(UI::RatioFitter::FitMode::FitInside);
  for (VornEngine::Material* sky : SkyMaterials()) panel->Skyboxes.emplace_back(sky);
  return panel;
}

}  // namespace Tavrin

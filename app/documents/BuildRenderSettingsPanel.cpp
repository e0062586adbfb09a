#include "app/documents/BuildRenderSettingsPanel.h"

#include <cctype>
#include <string>

#include "app/documents/RenderSettingsControl.h"
#include "app/documents/SkyMaterials.h"
#include "app/documents/UIRenderSettings.h"
#include "app/editing_screen/ScreenLayout.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RatioFitter.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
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

// A column's rows keep their height, a touch target each, across its width; the column is as long as they are.
void MakeColumn(RectTransform& rect) {
  auto* rows = rect.SceneObject()->AddComponent<UI::VerticalLayoutGroup>();
  rows->SetChildControlHeight(false);
  rows->SetChildForceExpandHeight(false);
  rows->SetSpacing(4);
  rect.SceneObject()->AddComponent<UI::ContentSizeFitter>()->SetVerticalFit(
      UI::ContentSizeFitter::FitMode::PreferredSize);
}

RectTransform* Group(RectTransform& parent, const std::string& name, bool column) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  if (column) MakeColumn(*rect);
  return rect;
}

// "BloomSoftKnee" reads "Bloom Soft Knee".
std::string Words(std::string_view name) {
  std::string words;
  for (char c : name) {
    if (!words.empty() && std::isupper(static_cast<unsigned char>(c))) words += ' ';
    words += c;
  }
  return words;
}

// A row: its label, then the control, so that the row can be shown and hidden as one.
RectTransform* Row(RectTransform& section, std::string_view name) {
  RectTransform* row = Group(section, std::string(name) + "Row", false);
  row->SetSizeDelta({0, ScreenLayout::kMinTouchTarget});
  row->SceneObject()->AddComponent<UI::HorizontalLayoutGroup>()->SetSpacing(10);
  UI::Text* label = UIFactory::CreateText(row, Words(name));
  label->SceneObject()->SetName("Label");
  label->SetFontSize(static_cast<int>(ScreenLayout::kLabelSize));
  return row;
}

// The row's layout gives the control its size; its labels are made readable.
template <class T>
T* Named(T* control, std::string_view name) {
  control->SceneObject()->SetName(std::string(name));
  ScreenLayout::SizeControl(*control, ScreenLayout::kMenuWidth / 2, ScreenLayout::kMinTouchTarget);
  return control;
}

VornEngine::Component* Make(RectTransform& section, const RenderSettingsControl& control) {
  using K = RenderSettingsControl::Kind;
  RectTransform* row = Row(section, control.name);
  switch (control.kind) {
    case K::Switch:
      return Named(UIFactory::CreateToggle(row, ""), control.name);
    case K::Slider: {
      UI::Slider* slider = Named(UIFactory::CreateSlider(row), control.name);
      slider->SetMinValue(control.min);
      slider->SetMaxValue(control.max);
      return slider;
    }
    case K::DropDown: {
      UI::Dropdown* dropDown = Named(UIFactory::CreateDropdown(row), control.name);
      dropDown->ClearOptions();
      dropDown->AddOptions(std::vector<std::string>(control.entries.begin(), control.entries.end()));
      return dropDown;
    }
    case K::Colour:
      // The swatch shows the colour; editing it waits for the toolkit's colour picker.
      return Named(UIFactory::CreateImage(row), control.name);
  }
  return nullptr;
}

UI::InputField* Field(RectTransform& section, std::string_view name) {
  return Named(UIFactory::CreateInputField(Row(section, name)), name);
}

void BuildCameraSection(RectTransform& section, UIRenderSettings& panel) {
  panel.CameraPositionX = Field(section, "CameraPositionX");
  panel.CameraPositionY = Field(section, "CameraPositionY");
  panel.CameraPositionZ = Field(section, "CameraPositionZ");
  panel.CameraRotationX = Field(section, "CameraRotationX");
  panel.CameraRotationY = Field(section, "CameraRotationY");
  panel.CameraRotationZ = Field(section, "CameraRotationZ");
  RectTransform* projection = Row(section, "CameraProjectionType");
  UI::Dropdown* projectionType = Named(UIFactory::CreateDropdown(projection), "CameraProjectionType");
  projectionType->ClearOptions();
  projectionType->AddOptions(std::vector<std::string>{"Perspective", "Orthographic"});
  panel.CameraProjectionType = projectionType;
  panel.CameraCameraFieldOfView = Field(section, "CameraCameraFieldOfView");
  panel.CameraFieldOfViewRow = panel.CameraCameraFieldOfView->Transform()->Parent()->SceneObject();
  panel.CameraCameraSize = Field(section, "CameraCameraSize");
  panel.CameraSizeRow = panel.CameraCameraSize->Transform()->Parent()->SceneObject();
  RectTransform* clipping = Row(section, "CameraClipping");
  panel.CameraClippingManualOn = Named(UIFactory::CreateToggle(clipping, "Manual"), "CameraClippingManualOn");
  panel.CameraClippingManualOff = Named(UIFactory::CreateToggle(clipping, "Fit to Scene"), "CameraClippingManualOff");
  panel.CameraClippingPlaneNear = Field(section, "CameraClippingPlaneNear");
  panel.CameraClippingPlaneFar = Field(section, "CameraClippingPlaneFar");
  panel.RenderResolutionWidth = Field(section, "RenderResolutionWidth");
  panel.RenderResolutionHeight = Field(section, "RenderResolutionHeight");
  RectTransform* actions = Group(section, "CameraActions", true);
  const std::pair<const char*, void (UIRenderSettings::*)()> buttons[] = {
      {"Render", &UIRenderSettings::RenderToFile},
      {"Camera from View", &UIRenderSettings::UpdateCameraPositionToView},
      {"View from Camera", &UIRenderSettings::UpdateViewToCameraPosition},
      {"Frame All", &UIRenderSettings::FocusAll}};
  for (const auto& [label, action] : buttons) {
    UI::Button* button = UIFactory::CreateButton(actions, label);
    ScreenLayout::SizeControl(*button, ScreenLayout::kMenuWidth - 20, ScreenLayout::kMinTouchTarget);
    button->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(&panel, action));
  }
}

}  // namespace

UIRenderSettings* BuildRenderSettingsPanel(SceneObject& postEffectMenu, SceneObject& renderPreview) {
  auto* menu = static_cast<RectTransform*>(postEffectMenu.Transform());
  // The open section scrolls inside the menu, which the panel sizes to it: "Sections" is its own viewport.
  RectTransform* viewport = Group(*menu, "Sections", false);
  ScreenLayout::Place(*viewport, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
  viewport->SceneObject()->AddComponent<UI::RectMask2D>();
  RectTransform* list = Group(*viewport, "List", true);
  ScreenLayout::Place(*list, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  auto* scroll = viewport->SceneObject()->AddComponent<UI::ScrollRect>();
  scroll->SetViewport(viewport);
  scroll->SetContent(list);
  scroll->SetHorizontal(false);
  std::vector<RectTransform*> sections;
  for (const char* title : kSections) {
    RectTransform* section = Group(*list, title, true);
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
  auto* image = SceneObject::Create("RenderRenderTexture")->AddComponent<RectTransform>();
  image->SetParent(static_cast<RectTransform*>(renderPreview.Transform()), false);
  panel->RenderRenderTexture = image->SceneObject()->AddComponent<UI::RawImage>();
  panel->RenderFitter = image->SceneObject()->AddComponent<UI::RatioFitter>();
  panel->RenderFitter->SetFitMode(UI::RatioFitter::FitMode::FitInside);
  for (VornEngine::Material* sky : SkyMaterials()) panel->Skyboxes.emplace_back(sky);
  return panel;
}

}  // namespace Tavrin

#include "app/documents/BuildPaintSettingsPanel.h"

#include <string>
#include <vector>

#include "app/documents/PaintPointerInput.h"
#include "app/documents/UIPaintSettings.h"
#include "app/editing_screen/ScreenLayout.h"
#include "platform/engine/SceneObject.h"
#include "platform/painting/PaintPointer.h"
#include "platform/painting/SphereBrush.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace Tavrin {

namespace {

using VornEngine::Delegate;
using L = ScreenLayout;
using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;
namespace UI = VornEngine::UI;

// Widths in the strip's row: a control, a label before its slider, and the colour picker over the strip.
constexpr float kControlWidth = 260;
constexpr float kLabelWidth = 150;
constexpr float kPaintPickerWidth = 400;

// The brush as the controls start.
constexpr float kRadius = 0.1f, kMinRadius = 0.01f, kMaxRadius = 1.0f;
constexpr float kHardness = 0.5f;

// PaintNamed, and sized for a finger.
template <class T>
T* PaintNamed(T* control, const std::string& name) {
  control->SceneObject()->SetName(name);
  L::SizeControl(*control, kControlWidth, L::kMinTouchTarget);
  return control;
}

UI::Slider* Slider(RectTransform& parent, const std::string& name, const std::string& label, float min, float max,
                   float value) {
  L::Label(parent, name + "Label", label, {kLabelWidth, L::kMinTouchTarget})->SetAlignment(UI::TextAnchor::MiddleRight);
  UI::Slider* slider = PaintNamed(UIFactory::CreateSlider(&parent), name);
  slider->SetMinValue(min);
  slider->SetMaxValue(max);
  slider->SetValueWithoutNotify(value);
  return slider;
}

// A switch that starts on and runs apply on the panel at each change.
UI::Toggle* Switch(RectTransform& parent, const std::string& name, const std::string& label,
                   VornEngine::Ref<UIPaintSettings> panel, void (*apply)(UIPaintSettings&)) {
  UI::Toggle* toggle = UIFactory::CreateToggle(&parent, label);
  toggle->SceneObject()->SetName(name);
  L::SizeToggle(*toggle, kControlWidth);
  toggle->SetIsOnWithoutNotify(true);
  toggle->OnValueChanged().AddListener(Delegate<void(bool)>::FromLambda([panel, apply](bool) {
    if (UIPaintSettings* settings = panel.Get()) apply(*settings);
  }));
  return toggle;
}

UI::Button* Button(RectTransform& parent, const std::string& name, const std::string& label, UIPaintSettings& panel,
                   void (UIPaintSettings::*action)()) {
  UI::Button* button = PaintNamed(UIFactory::CreateButton(&parent, label), name);
  button->OnClick().AddListener(Delegate<void()>::Bind(&panel, action));
  return button;
}

// The screen's strip, or one along the toolbar's lower edge when it has none.
RectTransform& Strip(RectTransform& toolbar) {
  if (VornEngine::Transform* params = toolbar.Find("PaintParams")) return *static_cast<RectTransform*>(params);
  auto* rect = SceneObject::Create("PaintParams")->AddComponent<RectTransform>();
  rect->SetParent(&toolbar, false);
  L::Place(*rect, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, L::kParamsHeight});
  return *rect;
}

// A group in the strip's row, its parts side by side at their own sizes.
RectTransform* PaintGroup(RectTransform& row, const std::string& name) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(&row, false);
  auto* parts = rect->SceneObject()->AddComponent<UI::HorizontalLayoutGroup>();
  parts->SetChildControlWidth(false);
  parts->SetChildControlHeight(false);
  parts->SetChildForceExpandWidth(false);
  parts->SetChildForceExpandHeight(false);
  parts->SetChildAlignment(UI::TextAnchor::MiddleLeft);
  parts->SetSpacing(10);
  return rect;
}

}  // namespace

UIPaintSettings* BuildPaintSettingsPanel(SceneObject& paintToolbar) {
  RectTransform& strip = Strip(*static_cast<RectTransform*>(paintToolbar.Transform()));
  RectTransform* row = &L::ScrollingRow(strip);

  // Made before the brush, so that each frame the panel takes a press (and may prompt) before the brush paints it.
  UIPaintSettings* panel = SceneObject::Create("PaintSettings")->AddComponent<UIPaintSettings>();
  SceneObject* brushObject = SceneObject::Create("PaintSphere");
  brushObject->SetActive(false);
  auto* brush = brushObject->AddComponent<Painting::SphereBrush>();
  brush->Radius = kRadius;
  brush->Hardness = kHardness;
  brush->Color = VornEngine::Color::black;
  auto* pointer = brushObject->AddComponent<Painting::PaintPointer>();
  pointer->Brush = brush;
  brushObject->AddComponent<PaintPointerInput>()->Pointer = pointer;

  UIPaintSettings& p = *panel;
  p.PaintMode = brush;
  p.PaintMaterials = PaintNamed(UIFactory::CreateDropdown(row), "PaintMaterials");
  p.PaintColorToggle = PaintNamed(UIFactory::CreateButton(row, "Pick Color"), "PaintColorToggle");
  p.PaintColorToggleText = p.PaintColorToggle->SceneObject()->GetComponentInChildren<UI::Text>(true);
  p.PaintColorToggleText->SetColor(VornEngine::Color::white);
  // The brush colour's swatch at the button's left end, clear of its label.
  p.PaintColorToggleImage = UIFactory::CreateImage(static_cast<RectTransform*>(p.PaintColorToggle->Transform()));
  p.PaintColorToggleImage->SceneObject()->SetName("PaintColorToggleImage");
  L::Place(*static_cast<RectTransform*>(p.PaintColorToggleImage->Transform()), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0},
           {40, 40});
  p.PaintColorToggleImage->SetColor(brush->Color);
  // The picker opens over the strip, at its left end.
  p.PaintColor = UIFactory::CreateColorPicker(&strip);
  p.PaintColor->SceneObject()->SetName("PaintColor");
  L::SizeColorPicker(*p.PaintColor, kPaintPickerWidth);
  auto* pickerRect = static_cast<RectTransform*>(p.PaintColor->Transform());
  L::Place(*pickerRect, {0, 1}, {0, 1}, {0, 0}, {0, 10}, pickerRect->SizeDelta());
  p.PaintColor->SetColorWithoutNotify(brush->Color);
  Button(*row, "PaintSelector", "Sample Color", p, &UIPaintSettings::PaintSelector);
  Button(*row, "PaintSettingsButton", "Brush", p, &UIPaintSettings::TogglePaintSettings);
  p.focusButton = Button(*row, "FocusButton", "Focus", p, &UIPaintSettings::Focus);
  p.focusButton->SetInteractable(false);

  // The brush settings follow in the row, shown and hidden as one.
  RectTransform* settings = PaintGroup(*row, "PaintSettingsContent");
  p.paintSettingsModal = settings->SceneObject();
  // Opened by the brush button: it starts closed so that it leaves the view to the painting.
  settings->SceneObject()->SetActive(false);
  UI::Dropdown* mode = PaintNamed(UIFactory::CreateDropdown(settings), "PaintBlendMode");
  mode->ClearOptions();
  // In the brush modes' order: the option index is the mode.
  mode->AddOptions(std::vector<std::string>{"Paint", "White", "Clear"});
  mode->SetValueWithoutNotify(0);
  p.PaintBlendMode = mode;
  p.PaintRadius = Slider(*settings, "PaintRadius", "Radius", kMinRadius, kMaxRadius, kRadius);
  p.PaintHardness = Slider(*settings, "PaintHardness", "Hardness", 0, 1, kHardness);
  p.ToggleStylePressureOn = Switch(*settings, "ToggleStylePressureOn", "Pen Pressure", panel,
                                   [](UIPaintSettings& settings) { settings.PaintSettingsEnablePressure(); });
  p.ToggleBrushDepthOn = Switch(*settings, "ToggleBrushDepthOn", "Brush Depth", panel,
                                [](UIPaintSettings& settings) { settings.PaintSettingsSetShape(); });
  L::FitToParts(*settings);
  return panel;
}

}  // namespace Tavrin

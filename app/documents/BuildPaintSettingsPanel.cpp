#include "app/documents/BuildPaintSettingsPanel.h"

#include <string>
#include <vector>

#include "app/documents/PaintPointerInput.h"
#include "app/documents/UIPaintSettings.h"
#include "platform/engine/SceneObject.h"
#include "platform/painting/PaintPointer.h"
#include "platform/painting/SphereBrush.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Tavrin {

namespace {

using VornEngine::Delegate;
using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;
namespace UI = VornEngine::UI;

// The brush as the controls start.
constexpr float kRadius = 0.1f, kMinRadius = 0.01f, kMaxRadius = 1.0f;
constexpr float kHardness = 0.5f;

template <class T>
T* Named(T* control, const std::string& name) {
  control->SceneObject()->SetName(name);
  return control;
}

UI::Slider* Slider(RectTransform& parent, const std::string& name, const std::string& label, float min, float max,
                   float value) {
  UIFactory::CreateText(&parent, label)->SceneObject()->SetName(name + "Label");
  UI::Slider* slider = Named(UIFactory::CreateSlider(&parent), name);
  slider->SetMinValue(min);
  slider->SetMaxValue(max);
  slider->SetValueWithoutNotify(value);
  return slider;
}

// A switch that starts on and runs apply on the panel at each change.
UI::Toggle* Switch(RectTransform& parent, const std::string& name, const std::string& label,
                   VornEngine::Ref<UIPaintSettings> panel, void (*apply)(UIPaintSettings&)) {
  UI::Toggle* toggle = Named(UIFactory::CreateToggle(&parent, label), name);
  toggle->SetIsOnWithoutNotify(true);
  toggle->OnValueChanged().AddListener(Delegate<void(bool)>::FromLambda([panel, apply](bool) {
    if (UIPaintSettings* settings = panel.Get()) apply(*settings);
  }));
  return toggle;
}

UI::Button* Button(RectTransform& parent, const std::string& name, const std::string& label, UIPaintSettings& panel,
                   void (UIPaintSettings::*action)()) {
  UI::Button* button = Named(UIFactory::CreateButton(&parent, label), name);
  button->OnClick().AddListener(Delegate<void()>::Bind(&panel, action));
  return button;
}

RectTransform* BrushSettings(RectTransform& toolbar) {
  if (VornEngine::Transform* params = toolbar.Find("PaintParams")) return static_cast<RectTransform*>(params);
  auto* rect = SceneObject::Create("PaintParams")->AddComponent<RectTransform>();
  rect->SetParent(&toolbar, false);
  return rect;
}

}  // namespace

UIPaintSettings* BuildPaintSettingsPanel(SceneObject& paintToolbar) {
  auto& toolbar = *static_cast<RectTransform*>(paintToolbar.Transform());
  auto* row = SceneObject::Create("PaintControls")->AddComponent<RectTransform>();
  row->SetParent(&toolbar, false);
  row->SceneObject()->AddComponent<UI::HorizontalLayoutGroup>();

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
  p.PaintMaterials = Named(UIFactory::CreateDropdown(row), "PaintMaterials");
  p.PaintColorToggle = Named(UIFactory::CreateButton(row, "Pick Color"), "PaintColorToggle");
  p.PaintColorToggleText = p.PaintColorToggle->SceneObject()->GetComponentInChildren<UI::Text>(true);
  p.PaintColorToggleText->SetColor(VornEngine::Color::white);
  p.PaintColorToggleImage = Named(UIFactory::CreateImage(static_cast<RectTransform*>(p.PaintColorToggle->Transform())),
                                  "PaintColorToggleImage");
  p.PaintColorToggleImage->SetColor(brush->Color);
  p.PaintColor = Named(UIFactory::CreateColorPicker(row), "PaintColor");
  p.PaintColor->SetColorWithoutNotify(brush->Color);
  Button(*row, "PaintSelector", "Sample Color", p, &UIPaintSettings::PaintSelector);
  Button(*row, "PaintSettingsButton", "Brush", p, &UIPaintSettings::TogglePaintSettings);
  p.focusButton = Button(*row, "FocusButton", "Focus", p, &UIPaintSettings::Focus);
  p.focusButton->SetInteractable(false);

  RectTransform* settings = BrushSettings(toolbar);
  p.paintSettingsModal = settings->SceneObject();
  // Opened by the brush button: it starts closed so that it leaves the view to the painting.
  settings->SceneObject()->SetActive(false);
  auto* column = SceneObject::Create("PaintSettingsContent")->AddComponent<RectTransform>();
  column->SetParent(settings, false);
  column->SceneObject()->AddComponent<UI::VerticalLayoutGroup>();
  UI::Dropdown* mode = Named(UIFactory::CreateDropdown(column), "PaintBlendMode");
  mode->ClearOptions();
  // In the brush modes' order: the option index is the mode.
  mode->AddOptions(std::vector<std::string>{"Paint", "White", "Clear"});
  mode->SetValueWithoutNotify(0);
  p.PaintBlendMode = mode;
  p.PaintRadius = Slider(*column, "PaintRadius", "Radius", kMinRadius, kMaxRadius, kRadius);
  p.PaintHardness = Slider(*column, "PaintHardness", "Hardness", 0, 1, kHardness);
  p.ToggleStylePressureOn = Switch(*column, "ToggleStylePressureOn", "Pen Pressure", panel,
                                   [](UIPaintSettings& settings) { settings.PaintSettingsEnablePressure(); });
  p.ToggleBrushDepthOn = Switch(*column, "ToggleBrushDepthOn", "Brush Depth", panel,
                                [](UIPaintSettings& settings) { settings.PaintSettingsSetShape(); });
  return panel;
}

}  // namespace Tavrin

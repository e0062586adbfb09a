/*
 * Fills the sculpt strip in two passes: a button for each brush state, then labelled sliders,
 * drop-downs and a toggle for the brush's parameters. Starting values are read from the brush's
 * `sid` record and its `addParams`, and put in without notifying, so building the strip does not
 * call the brush's setters. After that, control runs one way: a changed control calls the setter
 * bound to it, and later changes made to the brush elsewhere are not copied back here. The state
 * buttons also tell the manager which of them to highlight.
 */
#include "app/editing_screen/SculptToolbarView.h"

#include <string>
#include <vector>

#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/ViewButton.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"

namespace Tavrin {

namespace {

using Carvix::BrushState;
using Carvix::Carvix_Realtime;
namespace UI = VornEngine::UI;
using L = ScreenLayout;
using UI::RectTransform;
using UI::UIFactory;

struct StateButton {
  const char* label;
  BrushState state;
};
// A button's position here is what the manager highlights by, while the brush gets the enum value,
// so the two numbers need not agree: Smooth is at position 5 whatever its enum value.
const StateButton kStates[] = {{"Raise", BrushState::Raise},     {"Lower", BrushState::Lower},
                               {"Revert", BrushState::Revert},   {"Grab", BrushState::Grab},
                               {"Noise", BrushState::Noise},     {"Smooth", BrushState::Smooth},
                               {"Stylize", BrushState::Stylize}};

// Option texts in enum order, so an option's index is the value its setter takes.
const std::vector<std::string> kDirections = {"Vertex Normal", "Vertex Direction", "Surface Normal"};
const std::vector<std::string> kSmoothing = {"Laplacian", "HC Filter"};
// Picking "XY" hands 2 to `CXR_ChangeNoiseDirection`; a text inserted in the middle would shift
// the value of those after it.
const std::vector<std::string> kNoise = {"XYZ", "XZ", "XY", "YZ", "Z", "Y", "X", "Centrical", "Vertex Normal"};
const std::vector<std::string> kFalloff = {"Exponential", "Linear"};

// Widths in the strip's row: a label before its control, the control, and a state button.
constexpr float kLabelWidth = 150;
constexpr float kControlWidth = 260;
constexpr float kStateWidth = L::kButton;

// Named, and sized for a finger.
template <class T>
T* Named(T* control, const std::string& name) {
  control->SceneObject()->SetName(name);
  L::SizeControl(*control, kControlWidth, L::kMinTouchTarget);
  return control;
}

// Right-aligned, so the text ends next to the control that follows it. The suffix keeps the
// label's object name apart from the control's: "Radius" and "RadiusToolbarLabel".
void ToolbarLabel(RectTransform& parent, const std::string& name, const char* text) {
  L::Label(parent, name + "ToolbarLabel", text, {kLabelWidth, L::kMinTouchTarget})->SetAlignment(UI::TextAnchor::MiddleRight);
}

// The setter comes in as a member pointer, so one function serves every float parameter of the
// brush.
void Slider(RectTransform& parent, const char* name, const char* text, float min, float max, float value,
            Carvix_Realtime& brush, void (Carvix_Realtime::*setter)(float)) {
  ToolbarLabel(parent, name, text);
  UI::Slider* slider = Named(UIFactory::CreateSlider(&parent), name);
  // The range goes in before the value, so the value is placed on the slider's final scale.
  slider->SetMinValue(min);
  slider->SetMaxValue(max);
  slider->SetValueWithoutNotify(value);
  slider->OnValueChanged().AddListener(VornEngine::Delegate<void(float)>::Bind(&brush, setter));
}

void DropDown(RectTransform& parent, const char* name, const char* text, const std::vector<std::string>& options,
              int value, Carvix_Realtime& brush, void (Carvix_Realtime::*setter)(int)) {
  ToolbarLabel(parent, name, text);
  UI::Dropdown* box = Named(UIFactory::CreateDropdown(&parent), name);
  box->ClearOptions();
  // The options must be in the list before an index into them is selected.
  box->AddOptions(options);
  box->SetValueWithoutNotify(value);
  box->OnValueChanged().AddListener(VornEngine::Delegate<void(int)>::Bind(&brush, setter));
}

void BuildStateRow(UIModalManager& manager, Carvix_Realtime& brush) {
  RectTransform& row = *static_cast<RectTransform*>(manager.BrushStatesSculptingObjects->Transform());
  const BrushState current = brush.sid->addParams->brushState;
  // Stays -1 when the brush is in a state the row does not offer, such as None; the manager is
  // then given -1 instead of a button's position.
  int selected = -1;
  for (int i = 0; i < static_cast<int>(std::size(kStates)); ++i) {
    const int value = static_cast<int>(kStates[i].state);
    if (kStates[i].state == current) selected = i;
    UI::Button* button = ViewButton(row, kStates[i].label, kStates[i].label,
                                    VornEngine::Delegate<void()>::FromLambda(
                                        [managerRef = VornEngine::Ref<UIModalManager>(&manager),
                                         brushRef = VornEngine::Ref<Carvix_Realtime>(&brush), i, value] {
                                          // Each reference is tested on its own when the button is
                                          // tapped, so one object being gone does not keep the
                                          // other from being told.
                                          if (managerRef) managerRef->EditButtonSelected(i);
                                          if (brushRef) brushRef->CXR_ChangeBrushState(value);
                                        }));
    L::SizeControl(*button, kStateWidth, L::kMinTouchTarget);
  }
  // Measured only once the buttons are in: seven of 116 units with six gaps of 10 make the group
  // 872 wide.
  L::FitToParts(row);
  manager.EditButtonSelected(selected);
}

// The brush controls follow the state row in the strip's row, each after its label.
void BuildParams(RectTransform& row, Carvix_Realtime& brush) {
  // Both records are dereferenced unchecked, so the brush must have them before the build.
  const Carvix::SculptingInputData& record = *brush.sid;
  const Carvix::AdditionalParams& params = *record.addParams;
  Slider(row, "Radius", "Radius", 0.01f, 1.0f, record.radius, brush, &Carvix_Realtime::CXR_ChangeRadius);
  Slider(row, "Power", "Power", 0.01f, 1.0f, record.intensity, brush, &Carvix_Realtime::CXR_ChangeIntensity);
  Slider(row, "Pressure", "Pressure", 0.05f, 1.0f, record.pressure, brush, &Carvix_Realtime::CXR_ChangePressure);
  DropDown(row, "SculptingType", "Direction", kDirections, static_cast<int>(params.sculptType), brush,
           &Carvix_Realtime::CXR_ChangeSculptingType);
  DropDown(row, "SmoothingType", "Smoothing", kSmoothing, static_cast<int>(params.smoothingType), brush,
           &Carvix_Realtime::CXR_ChangeSmoothingType);
  DropDown(row, "NoiseDirection", "Noise", kNoise, static_cast<int>(params.noiseDirections), brush,
           &Carvix_Realtime::CXR_ChangeNoiseDirection);
  DropDown(row, "RadiusType", "Falloff", kFalloff, static_cast<int>(params.radiusType), brush,
           &Carvix_Realtime::CXR_ChangeRadiusType);
  // The toggle carries its own caption, so it takes no separate label and is sized by `SizeToggle`
  // rather than `Named`.
  UI::Toggle* limit = UIFactory::CreateToggle(&row, "Distance Limit");
  limit->SceneObject()->SetName("DistanceLimitOn");
  L::SizeToggle(*limit, kControlWidth);
  limit->SetIsOnWithoutNotify(params.distanceLimit);
  limit->OnValueChanged().AddListener(
      VornEngine::Delegate<void(bool)>::Bind(&brush, &Carvix_Realtime::CXR_EnableDisableDistanceLimit));
  Slider(row, "DistanceLimit", "Distance", 0.05f, 5.0f, params.distanceLimitUnits, brush,
         &Carvix_Realtime::CXR_ChangeDistanceLimit);
}

}  // namespace

void SculptToolbarView::Build(UIModalManager& manager, Carvix_Realtime& brush) {
  // Nothing here empties the row first, so every call that passes this check adds another full set
  // of controls.
  if (!manager.SculptToolbar || !manager.BrushStatesSculptingObjects) return;
  BuildStateRow(manager, brush);
  BuildParams(*static_cast<RectTransform*>(manager.BrushStatesSculptingObjects->Transform()->Parent()), brush);
}

}  // namespace Tavrin

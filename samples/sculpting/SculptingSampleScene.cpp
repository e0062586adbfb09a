/*
 * Builds the sculpting sample from code: camera and light, the clay sphere, the brush front end,
 * and last the panel that drives it. Control runs in a loop: a slider or button calls the front
 * end, the front end keeps the value in its record, and CXExampleUIHandler reads that record back
 * into the texts. The order of creation matters, because the orbit camera needs the sphere, the
 * front end needs camera, cursor and model, and the panel needs a front end whose record exists.
 */
#include "samples/sculpting/SculptingSampleScene.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "core/Tapwell.h"
#include "core/TapwellCamera.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"
#include "samples/sculpting/CXExampleOrbitalCamera.h"
#include "samples/sculpting/CXExampleUIHandler.h"
#include "samples/ui_controls/SampleCanvas.h"
#include "tools/sculpting/Carvix_InputSample.h"
#include "tools/sculpting/Carvix_ProceduralPrimitives.h"
#include "tools/sculpting/MeshReference.h"

namespace Carvix::Examples {

namespace {

namespace UI = VornEngine::UI;
using VornEngine::SceneObject;
using Tavrin::Samples::PlaceTopLeft;
using VornEngine::Vector2;

constexpr float kPanelWidth = 312.0f;
constexpr float kMargin = 12.0f;
constexpr float kLabelRow = 32.0f;
constexpr float kControlRow = 48.0f;
// The position in this list decides the brush state a button selects, index + 1, so Raise is 1 and
// Heightmap is 9. Reordering the names would make the buttons select other brushes.
constexpr std::array<const char*, 9> kToolNames{"Raise",  "Lower",   "Revert",     "Grab",     "Noise",
                                                "Smooth", "Stylize", "Set height", "Heightmap"};
constexpr int kToolColumns = 3;

// For UI parts only: callers dereference the result without a test.
UI::RectTransform* RectOf(VornEngine::Component& part) { return part.GetComponent<UI::RectTransform>(); }

UI::Text* Label(UI::RectTransform& panel, const std::string& text, float x, float y, Vector2 size) {
  UI::Text* label = Tavrin::Samples::CreateLabel(panel, text);
  label->SetFontSize(18);
  PlaceTopLeft(*RectOf(*label), x, y, size);
  return label;
}

// A named row: its label, the value text on the right, and the slider under them; y moves past the row.
UI::Slider* SliderRow(UI::RectTransform& panel, const std::string& name, float min, float max, float value,
                      float& y, UI::Text** valueText) {
  const float width = kPanelWidth - 2 * kMargin;
  Label(panel, name, kMargin, y, {width - 80, kLabelRow});
  // A null valueText means a row without a number, as for the rotation. Otherwise the caller gets
  // the empty label, which the handler fills each frame.
  if (valueText) {
    *valueText = Label(panel, "", kPanelWidth - kMargin - 80, y, {80, kLabelRow});
    (*valueText)->SetAlignment(UI::TextAnchor::MiddleRight);
  }
  y += kLabelRow;
  UI::Slider* slider = UI::UIFactory::CreateSlider(&panel);
  slider->SceneObject()->SetName(name + "Slider");
  PlaceTopLeft(*RectOf(*slider), kMargin, y, {width, kControlRow});
  // The limits are set before the value, so the starting value meets the slider's final range.
  slider->SetMinValue(min);
  slider->SetMaxValue(max);
  slider->SetValueWithoutNotify(value);
  y += kControlRow + kMargin / 2;
  return slider;
}

// Takes the callback by value and moves it into the listener, which then owns whatever the lambda
// captured.
void OnChange(UI::Slider& slider, std::function<void(float)> change) {
  slider.OnValueChanged().AddListener(UI::Slider::SliderEvent::Listener::FromLambda(std::move(change)));
}

void BuildPanel(Carvix_Realtime& front, Arbelt::QvCommon::Tapwell& tapwell) {
  UI::Canvas* canvas = UI::UIFactory::CreateCanvas();
  UI::UIFactory::CreateEventSystem();
  // Tapwell is handed the raycaster of the canvas just made, so its component has to exist before
  // the panel is built.
  tapwell.m_Raycaster = canvas->SceneObject()->GetComponent<UI::GraphicRaycaster>();
  UI::Image* panelImage = UI::UIFactory::CreatePanel(RectOf(*canvas));
  panelImage->SceneObject()->SetName("BrushPanel");
  panelImage->SetColor(UI::UIPalette::kPanel);
  UI::RectTransform& panel = *RectOf(*panelImage);
  auto* handler = panel.SceneObject()->AddComponent<CXExampleUIHandler>();
  handler->realtimeTarget = &front;

  // y is the running top edge inside the panel. Each slider row takes 32 + 48 + 6 = 86, so the
  // buttons start at 12 + 3 × 86 = 270.
  float y = kMargin;
  UI::Text* radiusText = nullptr;
  UI::Text* intensityText = nullptr;
  UI::Slider* radius = SliderRow(panel, "Radius", 0.05f, 1.0f, front.sid->radius, y, &radiusText);
  UI::Slider* intensity = SliderRow(panel, "Intensity", 0.0f, 1.0f, front.sid->intensity, y, &intensityText);
  UI::Slider* rotation = SliderRow(panel, "Rotation", 0.0f, 360.0f, 0.0f, y, nullptr);
  // The listeners hold a reference to the front end, which must therefore live as long as the
  // sliders and buttons. They are attached after the starting values are set, so building the
  // panel changes nothing in the front end.
  OnChange(*radius, [&front](float value) { front.CXR_ChangeRadius(value); });
  OnChange(*intensity, [&front](float value) { front.CXR_ChangeIntensity(value); });
  OnChange(*rotation, [&front](float value) { front.CXR_ChangeHeightmapBrushRotationOffset(value); });
  handler->radiusTxt = radiusText;
  handler->intensityTxt = intensityText;
  handler->radius = radius;
  handler->intensity = intensity;
  handler->rotation = rotation;

  // Half margins lie between the columns and at both edges: (312 - 24) / 3 = 96, which puts the
  // columns at x = 6, 108 and 210.
  const float buttonWidth = (kPanelWidth - (kToolColumns + 1) * kMargin / 2) / kToolColumns;
  for (int i = 0; i < static_cast<int>(kToolNames.size()); ++i) {
    UI::Button* button = UI::UIFactory::CreateButton(&panel, kToolNames[i]);
    button->SceneObject()->SetName(std::string(kToolNames[i]) + "Button");
    const int column = i % kToolColumns, row = i / kToolColumns;
    PlaceTopLeft(*RectOf(*button), kMargin / 2 + column * (buttonWidth + kMargin / 2),
                 y + row * (kControlRow + kMargin / 2), {buttonWidth, kControlRow});
    // A copy per button, captured by value; capturing i by reference would leave the callback with
    // a loop variable that is gone.
    const int state = i + 1;
    button->OnClick().AddListener(VornEngine::Delegate<void()>::FromLambda([&front, state] {
      front.CXR_ChangeBrushState(state);
    }));
    // Appended in the order of kToolNames, because the handler matches button i to state i + 1.
    handler->tools.emplace_back(button);
  }
  // Three rows for nine tools in three columns; a tenth tool would need a fourth row here. From
  // 270 this moves y to 438.
  y += 3 * (kControlRow + kMargin / 2) + kMargin / 2;

  // Five lines of 24 units, one for each line that MeshInfo returns.
  UI::Text* info = Label(panel, "", kMargin, y, {kPanelWidth - 2 * kMargin, 5 * 24.0f});
  info->SceneObject()->SetName("MeshInfo");
  handler->meshInfoTxt = info;
  y += 5 * 24.0f + kMargin;
  // The panel is sized last, when y holds the full height of its contents: 438 + 120 + 12 = 570.
  PlaceTopLeft(panel, kMargin, kMargin, {kPanelWidth, y});
}

}  // namespace

void BuildSculptingScene() {
  auto* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<VornEngine::Camera>();
  // The input driver casts its presses from the touch library's camera.
  cameraObject->AddComponent<Arbelt::QvCommon::TapwellCamera>();
  camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(VornEngine::Color(0.2f, 0.21f, 0.24f, 1.0f));
  auto* light = SceneObject::Create("Directional Light")->AddComponent<VornEngine::Light>();
  light->SetType(VornEngine::LightType::Directional);
  light->Transform()->SetRotation(VornEngine::Quaternion::Euler(50, -30, 0));
  auto* tapwell = SceneObject::Create("Tapwell")->AddComponent<Arbelt::QvCommon::Tapwell>();

  auto* sphere = SceneObject::Create("SculptSphere");
  // Grey clay, so that the light shows the sculpted relief.
  auto* clay = VornEngine::Material::Create(MeshReference::GetProperPipelineDefaultShader(true, ""));
  clay->SetColor(VornEngine::Color(0.62f, 0.6f, 0.57f, 1.0f));
  sphere->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(clay);
  // The filter is there before the primitive is generated, and Carvix_Model joins after the sphere
  // has been generated.
  sphere->AddComponent<VornEngine::MeshFilter>();
  sphere->AddComponent<Carvix_ProceduralPrimitives>()->ProceduralPrimitives_Generate(PrimitiveType::Sphere);
  auto* model = sphere->AddComponent<Carvix_Model>();

  auto* orbit = cameraObject->AddComponent<CXExampleOrbitalCamera>();
  orbit->mainCamera = cameraObject->Transform();
  orbit->orbitalTarget = sphere->Transform();

  auto* sculpting = SceneObject::Create("Sculpting");
  // Kept inactive while the parts are added and wired, so that the front end first becomes active
  // with its camera, cursor and locked model already set.
  sculpting->SetActive(false);
  auto* cursor = SceneObject::Create("BrushCursor");
  cursor->Transform()->SetParent(sculpting->Transform(), false);
  auto* front = sculpting->AddComponent<Carvix_Realtime>();
  front->mainCamera = camera;
  front->targetBrush = cursor;
  front->lockedModelTarget = model;
  sculpting->AddComponent<Carvix_InputSample>()->SetSpr(front);
  sculpting->SetActive(true);

  // Runs after activation, since it reads the starting radius and intensity from the front end's
  // sid.
  BuildPanel(*front, *tapwell);
}

}  // namespace Carvix::Examples

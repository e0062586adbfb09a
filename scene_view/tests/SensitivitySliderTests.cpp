// The slider that scales the touch driver's three sensitivities from their values at its start.

#include <gtest/gtest.h>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scene_view/MobileSceneInput.h"
#include "scene_view/SensitivitySlider.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvHandles {
namespace {

using VornEngine::SceneObject;

class SensitivitySliderTest : public Tavrin::Testing::EngineTest {};

TEST_F(SensitivitySliderTest, EachValueScalesTheStartValuesWithoutCompounding) {
  auto* input = SceneObject::Create("Scene")->AddComponent<MobileSceneInput>();
  input->MoveSensitivity = 0.2f;
  const float rotate = input->RotateSensitivity;
  const float zoom = input->ZoomSensitivity;
  SceneObject* object = SceneObject::Create("Sensitivity");
  object->AddComponent<VornEngine::UI::RectTransform>();
  auto* slider = object->AddComponent<VornEngine::UI::Slider>();
  slider->SetMaxValue(2);
  object->SetActive(false);
  auto* sensitivity = object->AddComponent<SensitivitySlider>();
  sensitivity->m_mobileInput = input;
  sensitivity->m_sensitivity = slider;
  object->SetActive(true);

  struct Step {
    float value;
    float factor;
  };
  // The same value twice changes nothing the second time, and a smaller one scales the start values, not the last.
  for (const Step& step : {Step{2, 2}, Step{2, 2}, Step{0.5f, 0.5f}}) {
    slider->SetValue(step.value);
    EXPECT_FLOAT_EQ(input->MoveSensitivity, 0.2f * step.factor) << step.value;
    EXPECT_FLOAT_EQ(input->RotateSensitivity, rotate * step.factor) << step.value;
    EXPECT_FLOAT_EQ(input->ZoomSensitivity, zoom * step.factor) << step.value;
  }
  VornEngine::Object::DestroyImmediate(sensitivity);
  slider->SetValue(1);
  EXPECT_FLOAT_EQ(input->MoveSensitivity, 0.1f) << "a destroyed slider no longer listens";
}

}  // namespace
}  // namespace Arbelt::QvHandles

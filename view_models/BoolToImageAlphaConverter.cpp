/*
 * Turns a boolean into an image's alpha, applied once at the first frame and again on each change
 * of the value.
 */
#include "view_models/BoolToImageAlphaConverter.h"

#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi::Views {

void BoolToImageAlphaConverter::SetValue(bool value) {
  if (m_value == value) return;
  m_value = value;
  Apply();
}

void BoolToImageAlphaConverter::OnCreate() {
  if (!m_targetImage) m_targetImage = SceneObject()->GetComponent<VornEngine::UI::Image>();
}

void BoolToImageAlphaConverter::OnFirstFrame() { Apply(); }

void BoolToImageAlphaConverter::Apply() {
  VornEngine::UI::Image* image = m_targetImage.Get();
  if (!image) return;
  VornEngine::Color color = image->Color();
  // With the default fields, false writes an alpha of 0.5 and true 1.
  color.a = m_value ? m_trueValue : m_falseValue;
  image->SetColor(color);
}

}  // namespace Arbelt::DaRevadi::Views

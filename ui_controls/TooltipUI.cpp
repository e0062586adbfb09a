/*
 * Fades a panel in after a delay and out again, then destroys its object. Show and Hide only set
 * the target opacity; OnUpdate runs the delay and moves the canvas group's alpha toward that
 * target. Size changes call Fit, which works in the coordinates of the layer found in the first
 * frame.
 */
#include "ui_controls/TooltipUI.h"

#include <algorithm>
#include <array>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "ui_controls/TooltipLayer.h"

namespace Arbelt::UIControls {

TooltipUI& TooltipUI::operator=(const TooltipUI& other) {
  UIBehaviour::operator=(other);
  m_text = other.m_text;
  m_canvasGroup = other.m_canvasGroup;
  m_rt = other.m_rt;
  return *this;
}

void TooltipUI::OnCreate() {
  if (!m_text) m_text = SceneObject()->GetComponentInChildren<VornEngine::UI::TyxoVui>(true);
  if (!m_canvasGroup) m_canvasGroup = SceneObject()->GetComponent<VornEngine::UI::CanvasGroup>();
  if (!m_rt) m_rt = SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  if (m_canvasGroup) m_canvasGroup->SetAlpha(0.0f);
  m_targetAlpha = 1.0f;
}

void TooltipUI::OnFirstFrame() {
  if (auto* layer = SceneObject()->GetComponentInParent<TooltipLayer>(true)) m_layer = layer->Layer();
}

std::string TooltipUI::Text() const { return m_text ? m_text->Text() : std::string(); }

void TooltipUI::SetText(const std::string& text) {
  if (m_text) m_text->SetText(text);
}

float TooltipUI::Alpha() const { return m_canvasGroup ? m_canvasGroup->Alpha() : 0.0f; }

void TooltipUI::Show() {
  // A panel still fading out keeps its alpha and turns back toward full opacity without waiting
  // again.
  if (Alpha() < 0.01f) m_delay = kDelay;
  m_targetAlpha = 1.0f;
}

void TooltipUI::OnUpdate() {
  if (m_delay > 0.0f) {
    m_delay -= VornEngine::Time::FrameDuration();
    return;
  }
  if (!m_canvasGroup) return;
  const float step = std::min(5.0f * VornEngine::Time::FrameDuration(), 1.0f);
  float alpha = m_canvasGroup->Alpha() + (m_targetAlpha - m_canvasGroup->Alpha()) * step;
  // Each frame covers only a share of the remaining distance, a tenth at 0.02 seconds per frame,
  // so alpha would approach zero without reaching it; the cut lets the test below see exactly
  // zero.
  if (alpha < 0.01f) alpha = 0.0f;
  m_canvasGroup->SetAlpha(alpha);
  if (alpha == 0.0f && m_targetAlpha == 0.0f) VornEngine::Object::Destroy(SceneObject());
}

void TooltipUI::OnRectTransformDimensionsChange() {
  if (m_layer) Fit();
}

// In the layer's space: pushed left by what passes its right edge, and up onto its bottom edge.
void TooltipUI::Fit() {
  VornEngine::UI::RectTransform* layer = m_layer.Get();
  VornEngine::UI::RectTransform* rect = m_rt.Get();
  if (!layer || !rect) return;
  std::array<VornEngine::Vector3, 4> corners;
  rect->GetWorldCorners(corners);
  const VornEngine::Vector3 bottomRight = layer->InverseTransformPoint(corners[3]);
  const VornEngine::Rect bounds = layer->Rect();
  // Overhang and position are both taken in the layer's own space, so they can be added: with a
  // right edge at 400 and a corner at 430, the panel moves 30 left.
  VornEngine::Vector3 local = layer->InverseTransformPoint(rect->Position());
  if (bottomRight.x > bounds.x + bounds.width) local.x -= bottomRight.x - (bounds.x + bounds.width);
  if (bottomRight.y < bounds.y) local.y += bounds.y - bottomRight.y;
  local.z = 0.0f;
  rect->SetPosition(layer->TransformPoint(local));
}

}  // namespace Arbelt::UIControls

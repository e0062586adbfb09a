/*
 * Animates segments whose alphas are held in m_alpha, one per image. The first frame sizes that
 * array and paints the stagger, and each fixed step lowers the alphas and paints again. Before the
 * first frame the array is empty, so a step has nothing to do.
 */
#include "ui_controls/ProgressBar.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace Arbelt::UIControls {

ProgressBar& ProgressBar::operator=(const ProgressBar& other) {
  UIBehaviour::operator=(other);
  Images = other.Images;
  Outlines = other.Outlines;
  Speed = other.Speed;
  IsInProgress = other.IsInProgress;
  return *this;
}

void ProgressBar::OnFirstFrame() {
  const std::size_t n = Images.size();
  m_alpha.assign(n, 0.0f);
  for (std::size_t i = 0; i < n; ++i) {
    // Four images start at 0, 0.25, 0.5 and 0.75.
    m_alpha[i] = static_cast<float>(i) / static_cast<float>(n);
    ApplyAlpha(i);
  }
}

void ProgressBar::OnFixedStep() {
  if (!IsInProgress) return;
  const float step = VornEngine::Time::FixedStep() * Speed;
  for (std::size_t i = 0; i < m_alpha.size(); ++i) {
    m_alpha[i] -= step;
    if (m_alpha[i] < 0.0f) m_alpha[i] = 1.0f;
    ApplyAlpha(i);
  }
}

void ProgressBar::ApplyAlpha(std::size_t segment) const {
  const float alpha = std::min(m_alpha[segment], 1.0f);
  if (VornEngine::UI::Image* image = Images[segment].Get()) {
    VornEngine::Color color = image->Color();
    color.a = alpha;
    image->SetColor(color);
  }
  // The outline list may be shorter than the image list; such a segment fades its image alone.
  if (segment >= Outlines.size()) return;
  if (VornEngine::UI::Outline* outline = Outlines[segment].Get()) {
    VornEngine::Color color = outline->EffectColor();
    color.a = alpha;
    outline->SetEffectColor(color);
  }
}

}  // namespace Arbelt::UIControls

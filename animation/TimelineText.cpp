/*
 * Shows the ruler's times with a fixed pool of labels whose strip slides by less than one step, so
 * scrolling rewrites texts instead of creating objects. The grid parameters come first: they size
 * the pool, set each label's level and supply the frame rate; a redraw does nothing while the pool
 * is empty or the rate is not positive. Each redraw then picks the label spacing from the zoom,
 * shifts the strip and gives every label its text and visibility.
 */
#include "animation/TimelineText.h"

#include <cmath>
#include <string>

#include "core/MathHelper.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Arbelt::DaRevadi {
namespace {

float LogBase(float value, float base) { return std::log(value) / std::log(base); }

int Digits(float value) { return static_cast<int>(std::nearbyint(QvCommon::MathHelper::CountOfDigits(value))); }

}  // namespace

void TimelineText::OnCreate() {
  if (!m_text) m_text = GetComponent<VornEngine::UI::Text>();
}

void TimelineText::SetText(std::string text) {
  if (m_text) m_text->SetText(std::move(text));
}

void TimelineText::SetIsVisible(bool isVisible) {
  if (!m_text) return;
  VornEngine::Color color = m_text->Color();
  color.a = isVisible ? 1.0f : 0.0f;
  m_text->SetColor(color);
}

// Padding spaces count towards the width, so texts padded to one length are judged alike. A label
// with neither flag is left as it is.
void TimelineText::Refresh(float primarySpace, float secondarySpace, const std::string& text) {
  if (!m_text || (!m_isSecondary && !m_isPrimary)) return;
  const float width = m_text->PreferredWidthOf("0") * static_cast<float>(text.size()) + 10;
  SetIsVisible(width <= (m_isSecondary ? secondarySpace : primarySpace));
}

void TimelineTextPanel::SetGridParameters(int linesCount, int secondaryLinesCount, int samples) {
  m_linesCount = linesCount;
  m_secondaryLinesCount = secondaryLinesCount;
  m_samples = samples;
  const size_t wanted = static_cast<size_t>(std::max(0, linesCount * secondaryLinesCount + 1));
  while (m_textList.size() > wanted) {
    if (m_textList.back()) VornEngine::Object::DestroyImmediate(m_textList.back()->SceneObject());
    m_textList.pop_back();
  }
  while (m_textList.size() < wanted && m_textPrefab && m_textRoot) {
    TimelineText* label = VornEngine::Object::Instantiate(m_textPrefab.Get(), m_textRoot.Get());
    // The template is usually kept inactive so that it never shows itself.
    label->SceneObject()->SetActive(true);
    m_textList.emplace_back(label);
  }
  // At least 1, because the remainders below divide by it. With 5, labels 0, 25 and 50 get neither
  // flag, 5 and 10 are primary, and 1 to 4 are secondary.
  const int s = std::max(1, secondaryLinesCount);
  for (size_t i = 0; i < m_textList.size(); ++i) {
    if (!m_textList[i]) continue;
    const int at = static_cast<int>(i);
    m_textList[i]->SetIsSecondary(at % s != 0);
    m_textList[i]->SetIsPrimary(at % s == 0 && at % (s * s) != 0);
  }
}

void TimelineTextPanel::UpdateGraphics(float viewportSize, float contentSize, float scrollOffset, float scrollSize,
                                       float interval) {
  if (!m_textRoot || m_textList.empty() || m_samples <= 0) return;
  const float S = static_cast<float>(m_secondaryLinesCount);
  const float L = static_cast<float>(m_linesCount);
  // Rounds the zoom up to a whole power of S: for S = 5 and a product of 8.33 the logarithm is
  // 1.32, so k is 2, a step spans 25 columns and a label 5.
  const float k = std::ceil(LogBase(scrollSize * interval, S));
  const float columnsPerStep = std::pow(S, k);
  const float columnsPerLabel = std::pow(S, k - 1);

  const float width = contentSize / interval * columnsPerStep;
  m_textRoot->SetSizeWithCurrentAnchors(VornEngine::UI::RectTransform::Axis::Horizontal, width);
  VornEngine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*m_textRoot);
  VornEngine::Vector2 position = m_textRoot->AnchoredPosition();
  // Only the remainder of a step moves the strip; the whole steps scrolled past go into the label
  // numbers through first.
  position.x = std::fmod(-(contentSize - viewportSize) * scrollOffset, columnsPerStep * (contentSize / L / interval));
  m_textRoot->SetAnchoredPosition(position);

  const float base = std::pow(S, std::floor(LogBase(columnsPerStep, S)));
  const float first = std::floor((1 - scrollSize) * (L * interval) * scrollOffset / base);
  const int secondsDigits = Digits(std::ceil(L * interval / static_cast<float>(m_samples)));
  const int framesDigits = Digits(static_cast<float>(m_samples));
  const size_t padded = static_cast<size_t>(std::max(secondsDigits, 6));
  const float space = width / static_cast<float>(m_textList.size());

  for (size_t i = 0; i < m_textList.size(); ++i) {
    if (!m_textList[i]) continue;
    const int column = static_cast<int>(std::nearbyint(base * first + columnsPerLabel * static_cast<float>(i)));
    // At 60 samples, column 65 is second 1, frame 5: "1:05" when frames take two digits, then two
    // spaces of padding.
    std::string text = std::to_string(column / m_samples);
    if (secondsDigits + framesDigits <= 5) {
      std::string frames = std::to_string(column % m_samples);
      text += ":" + std::string(static_cast<size_t>(std::max(0, framesDigits - static_cast<int>(frames.size()))), '0') +
              frames;
    }
    if (text.size() < padded) text.append(padded - text.size(), ' ');
    // Measured before the text is moved away below.
    m_textList[i]->Refresh(space * S, space, text);
    m_textList[i]->SetText(std::move(text));
  }
}

}  // namespace Arbelt::DaRevadi

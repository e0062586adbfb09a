/*
 * Sizes the rectangle from a mode and a ratio, and drops its tracker entries at disable. Setters
 * that change a value go through SetDirty, which runs UpdateRect and then marks the layout for
 * rebuild; UpdateRect does nothing while inactive or already running.
 */
#include "platform/ui/RatioFitter.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {

void RatioFitter::SetFitMode(FitMode mode) {
  if (mode == m_fitMode) return;
  m_fitMode = mode;
  SetDirty();
}

void RatioFitter::SetRatio(float ratio) {
  // A NaN passes through std::clamp unchanged and never equals the stored ratio, so it is replaced
  // by 1 first.
  float clamped = std::isnan(ratio) ? 1.0f : std::clamp(ratio, 0.001f, 1000.0f);
  if (clamped == m_ratio) return;
  m_ratio = clamped;
  SetDirty();
}

void RatioFitter::UpdateRect() {
  if (!IsActive() || m_updating) return;
  m_updating = true;
  // Resets the flag on each way out, or one early exit would block later updates.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{m_updating};
  auto& rect = static_cast<RectTransform&>(*Transform());
  m_tracker.Clear();
  switch (m_fitMode) {
    case FitMode::None:
      break;
    case FitMode::HeightDrivesWidth:
      m_tracker.Add(*this, rect, DrivenTransformProperties::SizeDeltaX);
      rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect.Rect().height * m_ratio);
      break;
    case FitMode::WidthDrivesHeight:
      m_tracker.Add(*this, rect, DrivenTransformProperties::SizeDeltaY);
      rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect.Rect().width / m_ratio);
      break;
    case FitMode::FitInside:
    case FitMode::CoverParent: {
      auto* parent = dynamic_cast<RectTransform*>(rect.Parent());
      if (!parent) break;
      m_tracker.Add(*this, rect,
                    DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                        DrivenTransformProperties::SizeDelta);
      Vector2 parentSize = parent->Rect().Size();
      // Stretched to the parent, so the size delta is what the rectangle differs from the parent by.
      Vector2 sizeDelta = Vector2::zero;
      // With a 200 by 100 parent and ratio 1 this is true: FitInside takes the else branch, x =
      // 100 - 200 = -100, giving 100 by 100; CoverParent sets y = 200 - 100 = 100, giving 200 by
      // 200.
      bool widerThanRatio = parentSize.y * m_ratio < parentSize.x;
      if (widerThanRatio != (m_fitMode == FitMode::FitInside)) {
        sizeDelta.y = parentSize.x / m_ratio - parentSize.y;
      } else {
        sizeDelta.x = parentSize.y * m_ratio - parentSize.x;
      }
      rect.SetAnchorMin(Vector2::zero);
      rect.SetAnchorMax(Vector2::one);
      rect.SetSizeDelta(sizeDelta);
      rect.SetAnchoredPosition(Vector2::zero);
      break;
    }
  }
}

void RatioFitter::OnDisable() {
  m_tracker.Clear();
  LayoutRebuilder::MarkLayoutForRebuild(static_cast<RectTransform&>(*Transform()));
}

// The rectangle follows at once; the layout above hears of it through the rebuild.
void RatioFitter::SetDirty() {
  UpdateRect();
  if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(static_cast<RectTransform&>(*Transform()));
}

}  // namespace VornEngine::UI

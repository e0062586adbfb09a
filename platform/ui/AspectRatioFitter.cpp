/*
 * Drives one rectangle's size, and in the parent modes its anchors and position too. Setters store
 * a changed value and go through SetDirty, which calls UpdateRect at once and then marks the
 * layout for a rebuild. UpdateRect claims the properties it drives in the tracker before writing
 * them.
 */
#include "platform/ui/AspectRatioFitter.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
  if (mode == m_aspectMode) return;
  m_aspectMode = mode;
  SetDirty();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  // NaN is caught first because clamp would let it through, and it would then compare unequal to
  // the stored ratio every time.
  float clamped = std::isnan(ratio) ? 1.0f : std::clamp(ratio, 0.001f, 1000.0f);
  if (clamped == m_aspectRatio) return;
  m_aspectRatio = clamped;
  SetDirty();
}

void AspectRatioFitter::UpdateRect() {
  if (!IsActive() || m_updating) return;
  // Writing the size can call OnRectTransformDimensionsChange, which lands here again; the flag
  // stops that recursion, and Done lowers it on every way out.
  m_updating = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{m_updating};
  auto& rect = static_cast<RectTransform&>(*Transform());
  m_tracker.Clear();
  switch (m_aspectMode) {
    case AspectMode::None:
      break;
    case AspectMode::HeightControlsWidth:
      m_tracker.Add(*this, rect, DrivenTransformProperties::SizeDeltaX);
      rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect.Rect().height * m_aspectRatio);
      break;
    case AspectMode::WidthControlsHeight:
      m_tracker.Add(*this, rect, DrivenTransformProperties::SizeDeltaY);
      rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect.Rect().width / m_aspectRatio);
      break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      auto* parent = dynamic_cast<RectTransform*>(rect.Parent());
      if (!parent) break;
      m_tracker.Add(*this, rect,
                    DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                        DrivenTransformProperties::SizeDelta);
      Vector2 parentSize = parent->Rect().Size();
      // Stretched to the parent, so the size delta is what the rectangle differs from the parent by.
      Vector2 sizeDelta = Vector2::zero;
      bool widerThanRatio = parentSize.y * m_aspectRatio < parentSize.x;
      // Parent 400 by 200 with ratio 1 counts as wider. FitInParent then takes the else branch, x
      // = 200 - 400 = -200, giving 200 by 200; EnvelopeParent takes this one, y = 400 - 200 = 200,
      // giving 400 by 400.
      if (widerThanRatio != (m_aspectMode == AspectMode::FitInParent)) {
        sizeDelta.y = parentSize.x / m_aspectRatio - parentSize.y;
      } else {
        sizeDelta.x = parentSize.y * m_aspectRatio - parentSize.x;
      }
      rect.SetAnchorMin(Vector2::zero);
      rect.SetAnchorMax(Vector2::one);
      rect.SetSizeDelta(sizeDelta);
      rect.SetAnchoredPosition(Vector2::zero);
      break;
    }
  }
}

void AspectRatioFitter::OnDisable() {
  m_tracker.Clear();
  LayoutRebuilder::MarkLayoutForRebuild(static_cast<RectTransform&>(*Transform()));
}

// The rectangle follows at once; the layout above hears of it through the rebuild.
void AspectRatioFitter::SetDirty() {
  UpdateRect();
  if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(static_cast<RectTransform&>(*Transform()));
}

}  // namespace VornEngine::UI

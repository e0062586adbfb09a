/*
 * Resizes the rectangle one axis at a time, horizontal first, because that pass drops the old
 * claims and the vertical pass adds its own to the new ones; a changed setting only asks for a
 * rebuild.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  if (mode == m_horizontalFit) return;
  m_horizontalFit = mode;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  if (mode == m_verticalFit) return;
  m_verticalFit = mode;
  SetDirty();
}

// ---- Layout ----

void ContentSizeFitter::SetLayoutHorizontal() {
  m_tracker.Clear();
  FitAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() { FitAlongAxis(1); }

void ContentSizeFitter::FitAlongAxis(int axis) {
  FitMode mode = axis == 0 ? m_horizontalFit : m_verticalFit;
  // An unconstrained axis returns before the tracker is touched, so this fitter makes no claim on
  // it.
  if (mode == FitMode::Unconstrained) return;
  auto& rect = static_cast<RectTransform&>(*Transform());
  m_tracker.Add(*this, rect, axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
  rect.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

// ---- Hooks ----

void ContentSizeFitter::OnDisable() {
  m_tracker.Clear();
  // Marked directly, because SetDirty does nothing when the component is no longer active.
  LayoutRebuilder::MarkLayoutForRebuild(static_cast<RectTransform&>(*Transform()));
}

void ContentSizeFitter::SetDirty() {
  if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(static_cast<RectTransform&>(*Transform()));
}

}  // namespace VornEngine::UI

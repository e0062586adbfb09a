/*
 * Keeps the panel's height in step with its grid. Enabling the grid or changing the room only
 * marks the layout for rebuild, and Fit then runs in the layout pass; the late update calls Fit
 * directly when something else has changed the panel's height.
 */
#include "app/editing_screen/ToolbarFitter.h"

#include <algorithm>

#include "app/editing_screen/OrientationLayout.h"
#include "app/editing_screen/ScreenLayout.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

namespace Tavrin {

void ToolbarFitter::OnEnable() {
  VornEngine::UI::LayoutRebuilder::MarkLayoutForRebuild(static_cast<VornEngine::UI::RectTransform&>(*Transform()));
}

void ToolbarFitter::OnLateUpdate() {
  const VornEngine::UI::RectTransform* target = panel.Get();
  // The height is negative until the first fit, so the panel is left alone until a layout pass has
  // measured the rows.
  if (target != nullptr && m_height >= 0 && target->SizeDelta().y != m_height) Fit();
}

void ToolbarFitter::SetRoom(float room) {
  if (room == m_room) return;
  m_room = room;
  VornEngine::UI::LayoutRebuilder::MarkLayoutForRebuild(static_cast<VornEngine::UI::RectTransform&>(*Transform()));
}

void ToolbarFitter::Fit() {
  VornEngine::UI::RectTransform* target = panel.Get();
  if (target == nullptr) return;
  const OrientationLayout* layout = orientation.Get();
  const float most = layout != nullptr && layout->Portrait() ? ScreenLayout::kModalHeightPortrait
                                                             : ScreenLayout::kModalHeightLandscape;
  const auto& rows = static_cast<const VornEngine::UI::RectTransform&>(*Transform());
  // The smallest of the three wins: rows of 240 with a padding of 16 ask for 256, but a room of
  // 200 gives 200.
  m_height = std::min({most, m_room, VornEngine::UI::LayoutUtility::GetPreferredHeight(rows) + padding});
  const VornEngine::Vector2 size = target->SizeDelta();
  if (size.y != m_height) target->SetSizeDelta({size.x, m_height});
}

}  // namespace Tavrin

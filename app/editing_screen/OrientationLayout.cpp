#include "app/editing_screen/OrientationLayout.h"

#include "platform/engine/Screen.h"

namespace Tavrin {

void OrientationLayout::Add(VornEngine::UI::RectTransform& rect, Place landscape, Place portrait) {
  entries.push_back({VornEngine::Ref<VornEngine::UI::RectTransform>(&rect), landscape, portrait});
  if (m_applied != Applied::None) Apply(m_applied == Applied::Portrait);
}

void OrientationLayout::AddWidths(VornEngine::UI::RectTransform& rect, float landscape, float portrait) {
  const float height = rect.SizeDelta().y;
  Add(rect, {{0, 0}, {landscape, height}}, {{0, 0}, {portrait, height}});
}

void OrientationLayout::Apply(bool portrait) {
  for (const Entry& entry : entries) {
    VornEngine::UI::RectTransform* rect = entry.rect.Get();
    if (rect == nullptr) continue;
    const Place& place = portrait ? entry.portrait : entry.landscape;
    if (place.anchor) {
      rect->SetAnchorMin(*place.anchor);
      rect->SetAnchorMax(*place.anchor);
    }
    rect->SetSizeDelta(place.size);
    rect->SetAnchoredPosition(place.position);
  }
  m_applied = portrait ? Applied::Portrait : Applied::Landscape;
}

void OrientationLayout::OnUpdate() {
  const bool portrait = VornEngine::Screen::Width() < VornEngine::Screen::Height();
  if (m_applied == (portrait ? Applied::Portrait : Applied::Landscape)) return;
  Apply(portrait);
}

}  // namespace Tavrin

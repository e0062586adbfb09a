/*
 * Keeps two stored places for each registered rectangle and writes the one that fits the current
 * screen to its size, position and, where given, anchors. OnUpdate works out the orientation, the
 * mode bar's place and three offsets each frame, and calls Apply when one of them differs from
 * what was last applied. Apply remembers its arguments, so that rectangles added or moved later
 * are placed by the same values. Stored positions never include the offsets; Placed adds them on
 * each write.
 */
#include "app/editing_screen/OrientationLayout.h"

#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/UIDeviceResize.h"
#include "platform/engine/Screen.h"

namespace Tavrin {

namespace {

// Where a place puts its rectangle under a top bar, on a scene bar and beside a left column grown this much.
VornEngine::Vector2 Placed(const OrientationLayout::Place& place, float topBarDrop, float sceneBarRise,
                           float leftColumnGrowth) {
  // Y grows upwards, so a drop is subtracted and a rise added: a place at y -60 under a bar that
  // drops 20 lands at -80.
  return place.position - VornEngine::Vector2{0, place.underTopBar ? topBarDrop : 0} +
         VornEngine::Vector2{place.besideLeftColumn ? leftColumnGrowth : 0, place.onSceneBar ? sceneBarRise : 0};
}

}  // namespace

void OrientationLayout::Add(VornEngine::UI::RectTransform& rect, Place landscape, Place portrait) {
  entries.push_back({VornEngine::Ref<VornEngine::UI::RectTransform>(&rect), landscape, portrait});
  // Before the first Apply the entry only waits; afterwards every entry is placed again, from the
  // remembered values.
  if (m_applied) Apply(m_portrait, m_modeBarUnder, m_topBarDrop, m_sceneBarRise, m_leftColumnGrowth);
}

void OrientationLayout::AddByModeBar(VornEngine::UI::RectTransform& rect, Place beside, Place under) {
  entries.push_back({VornEngine::Ref<VornEngine::UI::RectTransform>(&rect), beside, under, true});
  if (m_applied) Apply(m_portrait, m_modeBarUnder, m_topBarDrop, m_sceneBarRise, m_leftColumnGrowth);
}

void OrientationLayout::SetSize(VornEngine::UI::RectTransform& rect, VornEngine::Vector2 size) {
  for (Entry& entry : entries) {
    if (entry.rect.Get() != &rect) continue;
    // Stored as well as set, or the next Apply would bring the old size back.
    entry.landscape.size = size;
    entry.portrait.size = size;
  }
  rect.SetSizeDelta(size);
}

void OrientationLayout::SetPosition(VornEngine::UI::RectTransform& rect, VornEngine::Vector2 position,
                                    bool sidewaysOnly) {
  for (Entry& entry : entries) {
    if (entry.rect.Get() != &rect) continue;
    entry.landscape.position = position;
    if (!sidewaysOnly) entry.portrait.position = position;
    // The portrait place kept its position, so there is nothing to move while portrait is applied.
    if (sidewaysOnly && m_portrait) continue;
    rect.SetAnchoredPosition(
        Placed(m_portrait ? entry.portrait : entry.landscape, m_topBarDrop, m_sceneBarRise, m_leftColumnGrowth));
  }
}

void OrientationLayout::Apply(bool portrait, bool modeBarUnder, float topBarDrop, float sceneBarRise,
                              float leftColumnGrowth) {
  for (const Entry& entry : entries) {
    VornEngine::UI::RectTransform* rect = entry.rect.Get();
    if (rect == nullptr) continue;
    const bool second = entry.followsModeBar ? modeBarUnder : portrait;
    const Place& place = second ? entry.portrait : entry.landscape;
    // A place without an anchor leaves the anchors as they are, including those the other place
    // set.
    if (place.anchor) {
      rect->SetAnchorMin(*place.anchor);
      rect->SetAnchorMax(*place.anchor);
    }
    rect->SetSizeDelta(place.size);
    rect->SetAnchoredPosition(Placed(place, topBarDrop, sceneBarRise, leftColumnGrowth));
  }
  m_applied = true;
  m_portrait = portrait;
  m_modeBarUnder = modeBarUnder;
  m_topBarDrop = topBarDrop;
  m_sceneBarRise = sceneBarRise;
  m_leftColumnGrowth = leftColumnGrowth;
}

void OrientationLayout::OnUpdate() {
  const VornEngine::Vector2 screen(static_cast<float>(VornEngine::Screen::Width()),
                                   static_cast<float>(VornEngine::Screen::Height()));
  // A square screen counts as landscape.
  const bool portrait = screen.x < screen.y;
  const VornEngine::UI::CanvasScaler* canvasScaler = scaler.Get();
  const UIDeviceResize* device = UIDeviceResize::Instance.Get();
  // The device layout knows how wide the top bar's groups and the mode bar grew.
  const bool under = device         ? device->ModeBarUnderTopBar()
                     : canvasScaler ? ScreenLayout::ModeBarUnderTopBar(screen, VornEngine::Screen::SafeArea().width,
                                                                       canvasScaler->ReferenceResolution())
                                    : portrait;
  const float drop = device ? device->topBarDrop : 0;
  const float rise = device ? device->sceneBarRise : 0;
  const float growth = device ? device->leftColumnGrowth : 0;
  // m_applied forces the first pass: a landscape screen with zero offsets already equals the
  // initial values and would otherwise never be laid out.
  if (m_applied && portrait == m_portrait && under == m_modeBarUnder && drop == m_topBarDrop &&
      rise == m_sceneBarRise && growth == m_leftColumnGrowth) {
    return;
  }
  Apply(portrait, under, drop, rise, growth);
}

}  // namespace Tavrin

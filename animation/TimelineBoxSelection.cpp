/*
 * Turns one drag gesture into a range of timeline cells while drawing the box that shows it. The
 * press fixes two corners, each drag step moves a third, and both the box and the reported range
 * are the bounds of these three. Two flags carry the gesture: m_isReady says that the press was
 * accepted, m_isInProgress that its drag has begun. Finish reports the range and resets both.
 */
#include "animation/TimelineBoxSelection.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ExecuteEvents.h"

namespace Arbelt::DaRevadi {

using VornEngine::UI::ExecuteEvents;
using VornEngine::UI::PointerEventData;

void TimelineBoxSelection::OnCreate() {
  m_rect = GetComponent<VornEngine::UI::RectTransform>();
  if (!m_pointer) m_pointer = SceneObject()->GetComponentInParent<TimelinePointer>(true);
  if (m_box) m_box->SetSizeDelta({0, 0});
}

VornEngine::SceneObject* TimelineBoxSelection::ParentObject() const {
  VornEngine::Transform* parent = Transform()->Parent();
  return parent ? parent->SceneObject() : nullptr;
}

void TimelineBoxSelection::OnInitializePotentialDrag(PointerEventData& eventData) {
  ExecuteEvents::ExecuteHierarchy(ParentObject(), eventData,
                                  &VornEngine::UI::IInitializePotentialDragHandler::OnInitializePotentialDrag);
  // Cleared before the early returns, so a press that misses the plane or is cancelled keeps no
  // readiness from an earlier press.
  m_isReady = false;
  VornEngine::Vector2 local;
  if (!m_rect || !m_pointer || !TimelineLocalPoint(*m_rect, eventData, local)) return;
  TimelineCell c;
  m_pointer->GetKeyframeCoordinate(local, false, false, c);
  // The two corners bound the pressed row: for row 3 they lie at 2 and 3, so that row stays inside
  // the box whichever way the drag goes.
  m_start1 = {c.x, c.y - 1};
  m_start2 = c;
  if (BeginSelection.HasSubscribers()) {
    TimelineBoxSelectionCancelArgs args{false, local};
    BeginSelection.Raise(args);
    if (args.Cancel) return;
  }
  m_isReady = true;
}

void TimelineBoxSelection::OnBeginDrag(PointerEventData& eventData) {
  ExecuteEvents::ExecuteHierarchy(ParentObject(), eventData, &VornEngine::UI::IBeginDragHandler::OnBeginDrag);
  m_isInProgress = m_isReady;
  // Until the first drag step the box is the pressed cell alone, not the end of an earlier gesture.
  m_end = m_start1;
  if (m_isInProgress) PlaceBox(m_start1, m_start2);
}

void TimelineBoxSelection::OnDrag(PointerEventData& eventData) {
  ExecuteEvents::ExecuteHierarchy(ParentObject(), eventData, &VornEngine::UI::IDragHandler::OnDrag);
  if (!m_isInProgress) return;
  VornEngine::Vector2 local;
  // A point off the plane has no cell: the box keeps its last extent.
  if (!TimelineLocalPoint(*m_rect, eventData, local)) return;
  TimelineCell c;
  m_pointer->GetKeyframeCoordinate(local, false, true, c);
  m_end = {c.x, c.y - 1};
  const TimelineCell lo{std::min({m_start1.x, m_start2.x, m_end.x}), std::min({m_start1.y, m_start2.y, m_end.y})};
  const TimelineCell hi{std::max({m_start1.x, m_start2.x, m_end.x}), std::max({m_start1.y, m_start2.y, m_end.y})};
  PlaceBox(lo, hi);
}

void TimelineBoxSelection::PlaceBox(TimelineCell lo, TimelineCell hi) {
  if (!m_box || !m_pointer) return;
  const VornEngine::Vector2 from = m_pointer->GetViewportPosition(lo);
  const VornEngine::Vector2 to = m_pointer->GetViewportPosition(hi);
  m_box->SetAnchoredPosition(from);
  // At least 2 units wide, so that a box within one column can still be seen.
  m_box->SetSizeDelta({std::max(std::fabs(to.x - from.x), 2.0f), std::fabs(to.y - from.y)});
}

void TimelineBoxSelection::Finish() {
  if (m_isInProgress && Selection.HasSubscribers()) {
    // The added 1 undoes the row subtracted from m_start1 and m_end: a press at row 3 dragged to
    // row 5 gives 2, 3 and 4, reported as rows 3 to 4.
    const TimelineCell min{std::min({m_start1.x, m_start2.x, m_end.x}),
                           std::min({m_start1.y, m_start2.y, m_end.y}) + 1};
    const TimelineCell max{std::max({m_start1.x, m_start2.x, m_end.x}), std::max({m_start1.y, m_start2.y, m_end.y})};
    Selection.Raise(min, max);
  }
  m_isInProgress = false;
  m_isReady = false;
  if (m_box) m_box->SetSizeDelta({0, 0});
}

// Drop and end drag both finish the gesture; whichever comes second finds m_isInProgress false and
// raises nothing.
void TimelineBoxSelection::OnDrop(PointerEventData& eventData) {
  Finish();
  ExecuteEvents::ExecuteHierarchy(ParentObject(), eventData, &VornEngine::UI::IDropHandler::OnDrop);
}

void TimelineBoxSelection::OnEndDrag(PointerEventData& eventData) {
  Finish();
  ExecuteEvents::ExecuteHierarchy(ParentObject(), eventData, &VornEngine::UI::IEndDragHandler::OnEndDrag);
}

}  // namespace Arbelt::DaRevadi

/*
 * Translates pointer events into timeline cells and raises them as events, and places the sample
 * marker. UpdateGraphics caches the scroll offset, column width and inset of the current view; the
 * conversions between points and cells rely on these, so it has to run again after a scroll, zoom
 * or resize. A gesture in the timeline area moves the marker, while one elsewhere becomes
 * PointerDown, BeginDrag, Drag and Drop.
 */
#include "animation/TimelinePointer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Exceptions.h"
#include "platform/ui/RectTransformUtility.h"

namespace Arbelt::DaRevadi {

using VornEngine::Vector2;
using VornEngine::UI::PointerEventData;

// Gives the point relative to the rectangle's top left corner, so y is 0 at the top and negative
// below it. On failure local is left untouched.
bool TimelineLocalPoint(const VornEngine::UI::RectTransform& rect, const PointerEventData& eventData, Vector2& local) {
  Vector2 point;
  if (!VornEngine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.Position(),
                                                                               eventData.PressEventCamera(), point))
    return false;
  const VornEngine::Rect bounds = rect.Rect();
  local = {point.x - bounds.XMin(), point.y - bounds.YMax()};
  return true;
}

// Takes over the part references alone; parameters, sample, cached geometry and drag state stay
// this object's own.
TimelinePointer& TimelinePointer::operator=(const TimelinePointer& other) {
  VornEngine::ScriptBehaviour::operator=(other);
  m_pointer = other.m_pointer;
  m_timelineArea = other.m_timelineArea;
  m_workArea = other.m_workArea;
  return *this;
}

void TimelinePointer::UpdateGraphics(const TimelineView& view) {
  if (!m_parameters) throw VornEngine::InvalidOperationException("Call SetGridParameters method first");
  const TimelineGridParameters& p = *m_parameters;
  m_samplesCount = static_cast<int>(std::floor(view.Interval.x * static_cast<float>(p.VertLines))) + 1;
  m_visibleColumns = view.VisibleColumns(p);
  m_inset = view.Inset;
  m_columnWidth = view.SpanWidth() / m_visibleColumns;
  const Vector2 offset = view.NormalizedOffset, size = view.NormalizedSize;
  // Columns hidden on the left and rows hidden above. With size.x 0.25, offset.x 0.5 and 20
  // visible columns, x is 0.5 * 3 * 20 = 30.
  m_offset = {-(offset.x * (1 - 1 / size.x) * m_visibleColumns),
              (1 - offset.y) * (1 - size.y) * static_cast<float>(p.HorLines - 1)};
  PlaceMarker();
}

void TimelinePointer::PlaceMarker() {
  if (!m_pointer) return;
  VornEngine::Vector3 position = m_pointer->LocalPosition();
  position.x = m_inset + (static_cast<float>(m_sample) - m_offset.x) * m_columnWidth;
  m_pointer->SetLocalPosition(position);
}

void TimelinePointer::SetSample(int sample, bool raiseEvent) {
  const int old = m_sample;
  m_sample = sample;
  PlaceMarker();
  // Raised on a real change only, so dragging the marker within one column stays silent.
  if (raiseEvent && old != sample) SampleChanged.Raise(sample);
}

// How many whole columns fit into 5 units of width: 2 when a column is 2 wide, 0 when it is 10.
int TimelinePointer::Range() const { return static_cast<int>(std::floor(5 / m_columnWidth)); }

// Column lines are hit by rounding, rows by flooring unless rowCenter is set. The column is
// clamped to the samples, the row is not. At height 30 and no scroll, y = -45 gives rowF 1.5 and
// row 1.
bool TimelinePointer::GetKeyframeCoordinate(Vector2 point, bool precise, bool rowCenter, TimelineCell& coord) const {
  const float height = m_parameters ? m_parameters->FixedHeight : 1.0f;
  const float colF = m_offset.x + (point.x - m_inset) / m_columnWidth;
  int col = std::clamp(static_cast<int>(std::nearbyint(colF)), 0, std::max(0, m_samplesCount - 1));
  bool result = true;
  // Compared with the clamped column, so a precise press well past the last sample misses too. At
  // height 30 the tolerance is 12 units to either side.
  if (precise && std::fabs(static_cast<float>(col) - colF) * m_columnWidth > height * 0.39999998f) {
    result = false;
    col = -1;
  }
  const float rowF = m_offset.y - point.y / height;
  int row = static_cast<int>(rowCenter ? std::nearbyint(rowF) : std::floor(rowF));
  // A precise press must keep 0.15 of a row away from both edges: 2.5 hits row 2, while 2.1 and
  // 2.9 miss.
  if (precise && (rowF - static_cast<float>(row) < 0.15f || std::ceil(rowF) - rowF < 0.15f)) {
    row = 0;
    result = false;
  }
  coord = {col, row};
  return result;
}

bool TimelinePointer::GetKeyframeCoord(const PointerEventData& eventData, bool precise, TimelineCell& coord) const {
  Vector2 local;
  if (!m_workArea || !TimelineLocalPoint(*m_workArea, eventData, local)) {
    coord = {-1, -1};
    return false;
  }
  return GetKeyframeCoordinate(local, precise, false, coord);
}

// The reverse of GetKeyframeCoordinate, except that y is the row's lower edge: row 1 at height 30
// without scroll gives -60.
Vector2 TimelinePointer::GetViewportPosition(TimelineCell coord) const {
  const float height = m_parameters ? m_parameters->FixedHeight : 1.0f;
  return {m_inset + m_columnWidth * (static_cast<float>(coord.x) - m_offset.x),
          -((static_cast<float>(coord.y) - m_offset.y + 1) * height)};
}

bool TimelinePointer::InTimelineArea(const PointerEventData& eventData) const {
  return m_timelineArea && VornEngine::UI::RectTransformUtility::RectangleContainsScreenPoint(
                               *m_timelineArea, eventData.Position(), eventData.PressEventCamera());
}

void TimelinePointer::MoveMarker(const PointerEventData& eventData) {
  TimelineCell coord;
  if (GetKeyframeCoord(eventData, false, coord)) SetSample(coord.x, true);
}

void TimelinePointer::OnPointerDown(PointerEventData& eventData) {
  if (InTimelineArea(eventData)) {
    MoveMarker(eventData);
    return;
  }
  TimelineCell coord;
  // A miss is still raised, as row and column -1, so subscribers learn of presses on empty space.
  if (!GetKeyframeCoord(eventData, true, coord)) coord = {-1, -1};
  PointerDown.Raise(PointerArgs{coord.y, coord.x, Range()});
}

void TimelinePointer::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.SetUseDragThreshold(false); }

void TimelinePointer::OnBeginDrag(PointerEventData& eventData) {
  if (InTimelineArea(eventData)) {
    m_isPointerDragInProgress = true;
    return;
  }
  m_isPointerDragInProgress = false;
  // Steps count from the press: the drag begins only once the finger has moved, and those columns count too.
  PointerEventData press = eventData;
  press.SetPosition(eventData.PressPosition());
  m_isDragInProgress = GetKeyframeCoord(press, false, m_prevCoord);
  BeginDrag.Raise();
}

void TimelinePointer::OnDrag(PointerEventData& eventData) {
  if (m_isPointerDragInProgress) {
    MoveMarker(eventData);
    return;
  }
  if (!m_isDragInProgress || !Drag.HasSubscribers()) return;
  TimelineCell coord;
  // A change of row alone passes this test and raises Drag with 0 columns.
  if (!GetKeyframeCoord(eventData, false, coord) || coord == m_prevCoord) return;
  const int columns = coord.x - m_prevCoord.x;
  // Moved along with the pointer, so Drag carries steps, not totals: from column 4 to 7 and back
  // to 6 raises 3, then -1.
  m_prevCoord = coord;
  Drag.Raise(columns);
}

// Reached from both OnDrop and OnEndDrag; the cleared flag keeps the second call from raising Drop
// again.
void TimelinePointer::EndDrag() {
  if (m_isDragInProgress) Drop.Raise();
  m_isDragInProgress = false;
  m_isPointerDragInProgress = false;
}

void TimelinePointer::OnDrop(PointerEventData& /*eventData*/) { EndDrag(); }

void TimelinePointer::OnEndDrag(PointerEventData& /*eventData*/) { EndDrag(); }

}  // namespace Arbelt::DaRevadi

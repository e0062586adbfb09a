#pragma once
// Turns pointer gestures on the timeline into cells: presses and drags in the ruler area move the current-sample
// marker; in the keyframe area a press reports its cell (with a hit tolerance) and a drag reports column steps.
// Local points are measured from the keyframe area's top-left corner with y growing upwards, so rows lie at
// negative y; rows are visible-row indexes from the top. A point that cannot be converted gives cell (-1, -1) and
// no hit, and nothing acts on it.

#include <memory>

#include "animation/TimelineView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::DaRevadi {

// A (column, visible row) cell.
struct TimelineCell {
  int x = 0;
  int y = 0;
  bool operator==(const TimelineCell&) const = default;
};

class TimelinePointer : public VornEngine::ScriptBehaviour,
                        public VornEngine::UI::IPointerDownHandler,
                        public VornEngine::UI::IInitializePotentialDragHandler,
                        public VornEngine::UI::IBeginDragHandler,
                        public VornEngine::UI::IDragHandler,
                        public VornEngine::UI::IDropHandler,
                        public VornEngine::UI::IEndDragHandler {
 public:
  struct PointerArgs {
    int Row = -1;  // a visible row index
    int Col = -1;
    int Range = 0;  // the hit tolerance in columns
  };

  VornEngine::Event<int> SampleChanged;
  VornEngine::Event<const PointerArgs&> PointerDown;
  VornEngine::Event<> BeginDrag;
  // A keyframe drag moved by that many columns (0 when only the row changed).
  VornEngine::Event<int> Drag;
  VornEngine::Event<> Drop;

  TimelinePointer() = default;
  // A copy made from a template takes its parts; its state and subscribers stay its own.
  TimelinePointer& operator=(const TimelinePointer& other);

  // ---- Template parts ----
  void SetPointer(VornEngine::UI::RectTransform* marker) { m_pointer = marker; }
  void SetTimelineArea(VornEngine::UI::RectTransform* area) { m_timelineArea = area; }
  void SetWorkArea(VornEngine::UI::RectTransform* area) { m_workArea = area; }

  void SetGridParameters(std::shared_ptr<TimelineGridParameters> parameters) { m_parameters = std::move(parameters); }
  void SetGridParameters(std::shared_ptr<TimelineGridParameters> parameters, VornEngine::Vector2 /*viewportSize*/) {
    SetGridParameters(std::move(parameters));
  }
  // Throws InvalidOperationException "Call SetGridParameters method first" without parameters.
  void UpdateGraphics(const TimelineView& view);

  int GetSample() const { return m_sample; }
  // Not clamped; raises SampleChanged only when asked and the sample changed.
  void SetSample(int sample, bool raiseEvent);
  // The columns of the whole span.
  int ColumnsCount() const { return m_samplesCount; }
  // The columns within 5 pixels.
  int Range() const;
  bool IsDragInProgress() const { return m_isDragInProgress; }
  void SetIsDragInProgress(bool value) { m_isDragInProgress = value; }

  // precise: only on a keyframe (within 0.4 row heights of its column, outside the 0.15 bands at row boundaries);
  // rowCenter: the nearest row boundary instead of the row containing the point.
  bool GetKeyframeCoordinate(VornEngine::Vector2 point, bool precise, bool rowCenter, TimelineCell& coord) const;
  bool GetKeyframeCoord(const VornEngine::UI::PointerEventData& eventData, bool precise, TimelineCell& coord) const;
  // The column's centre line and the row's bottom edge, in local coordinates.
  VornEngine::Vector2 GetViewportPosition(TimelineCell coord) const;

  // ---- Pointer events ----
  void OnPointerDown(VornEngine::UI::PointerEventData& eventData) override;
  void OnInitializePotentialDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnBeginDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrop(VornEngine::UI::PointerEventData& eventData) override;
  void OnEndDrag(VornEngine::UI::PointerEventData& eventData) override;

 private:
  bool InTimelineArea(const VornEngine::UI::PointerEventData& eventData) const;
  void MoveMarker(const VornEngine::UI::PointerEventData& eventData);
  void PlaceMarker();
  void EndDrag();

  VornEngine::Ref<VornEngine::UI::RectTransform> m_pointer;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_timelineArea;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_workArea;
  std::shared_ptr<TimelineGridParameters> m_parameters;
  float m_visibleColumns = 1;
  float m_columnWidth = 1;
  float m_inset = 0;
  int m_sample = 0;
  VornEngine::Vector2 m_offset;
  bool m_isPointerDragInProgress = false;
  bool m_isDragInProgress = false;
  TimelineCell m_prevCoord;
  int m_samplesCount = 1;
};

// A point of a rectangle's plane relative to its top-left corner; false when the screen point misses the plane.
bool TimelineLocalPoint(const VornEngine::UI::RectTransform& rect, const VornEngine::UI::PointerEventData& eventData,
                        VornEngine::Vector2& local);

}  // namespace Arbelt::DaRevadi

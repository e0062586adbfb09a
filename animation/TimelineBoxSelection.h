#pragma once
// The rubber-band box dragged over the keyframe area. Every event goes on to the nearest ancestor that handles it
// (before this box acts; drop and end drag after it), so the timeline's own drags keep working. A press whose
// BeginSelection is cancelled leaves the box idle for the whole gesture. The box covers the rows from the pressed one
// to the row boundary nearest the pointer and reports them as Selection (min and max cells, visible rows).

#include "animation/TimelinePointer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::DaRevadi {

struct TimelineBoxSelectionCancelArgs {
  bool Cancel = false;
  // The press in the box selection's local coordinates.
  VornEngine::Vector2 LocalPoint;
};

class TimelineBoxSelection : public VornEngine::ScriptBehaviour,
                             public VornEngine::UI::IInitializePotentialDragHandler,
                             public VornEngine::UI::IBeginDragHandler,
                             public VornEngine::UI::IDragHandler,
                             public VornEngine::UI::IDropHandler,
                             public VornEngine::UI::IEndDragHandler {
 public:
  VornEngine::Event<TimelineBoxSelectionCancelArgs&> BeginSelection;
  VornEngine::Event<TimelineCell, TimelineCell> Selection;

  // The box: a child of this rectangle anchored at its top-left corner, zero-sized while idle.
  VornEngine::UI::RectTransform* Box() const { return m_box.Get(); }
  void SetBox(VornEngine::UI::RectTransform* box) { m_box = box; }
  // When none is set, the nearest one on this object or its ancestors at creation.
  void SetPointer(TimelinePointer* pointer) { m_pointer = pointer; }

  void OnInitializePotentialDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnBeginDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrop(VornEngine::UI::PointerEventData& eventData) override;
  void OnEndDrag(VornEngine::UI::PointerEventData& eventData) override;

 protected:
  void OnCreate() override;

 private:
  void PlaceBox(TimelineCell lo, TimelineCell hi);
  void Finish();
  // The parent's nearest handler of the same event.
  VornEngine::SceneObject* ParentObject() const;

  VornEngine::Ref<VornEngine::UI::RectTransform> m_box;
  VornEngine::Ref<TimelinePointer> m_pointer;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_rect;
  bool m_isInProgress = false;
  bool m_isReady = false;
  TimelineCell m_start1;
  TimelineCell m_start2;
  TimelineCell m_end;
};

}  // namespace Arbelt::DaRevadi

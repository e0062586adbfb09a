#pragma once
// Re-raises the toolkit's drag notices on its object; InProgress holds from begin-drag to drop or end-drag.

#include "platform/engine/Event.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class DragAndDropListener : public VornEngine::UI::UIBehaviour,
                            public VornEngine::UI::IInitializePotentialDragHandler,
                            public VornEngine::UI::IBeginDragHandler,
                            public VornEngine::UI::IDragHandler,
                            public VornEngine::UI::IDropHandler,
                            public VornEngine::UI::IEndDragHandler {
 public:
  using DragAndDropEvent = VornEngine::Event<VornEngine::UI::PointerEventData&>;
  DragAndDropEvent InitializePotentialDrag;
  DragAndDropEvent BeginDrag;
  DragAndDropEvent Drag;
  DragAndDropEvent Drop;
  DragAndDropEvent EndDrag;

  bool InProgress() const { return m_inProgress; }

  void OnInitializePotentialDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnBeginDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrop(VornEngine::UI::PointerEventData& eventData) override;
  void OnEndDrag(VornEngine::UI::PointerEventData& eventData) override;

  // Settings only: what it shows, where it stands or a gesture under way is running state.
  DragAndDropListener& operator=(const DragAndDropListener& other) {
    UIBehaviour::operator=(other);
    return *this;
  }

 private:
  bool m_inProgress = false;
};

}  // namespace Arbelt::UIControls

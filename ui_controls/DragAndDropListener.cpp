#include "ui_controls/DragAndDropListener.h"

namespace Arbelt::UIControls {

using VornEngine::UI::PointerEventData;

void DragAndDropListener::OnInitializePotentialDrag(PointerEventData& eventData) {
  InitializePotentialDrag.Raise(eventData);
}

void DragAndDropListener::OnBeginDrag(PointerEventData& eventData) {
  m_inProgress = true;
  BeginDrag.Raise(eventData);
}

void DragAndDropListener::OnDrag(PointerEventData& eventData) { Drag.Raise(eventData); }

void DragAndDropListener::OnDrop(PointerEventData& eventData) {
  m_inProgress = false;
  Drop.Raise(eventData);
}

void DragAndDropListener::OnEndDrag(PointerEventData& eventData) {
  m_inProgress = false;
  EndDrag.Raise(eventData);
}

}  // namespace Arbelt::UIControls

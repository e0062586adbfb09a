#pragma once
// A UI element outside the tree that can be dragged into it: the tree shows where it would land, and dropping it
// there creates a new empty scene object at that place, in the tree and in the scene alike.

#include "platform/engine/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIBehaviour.h"
#include "ui_controls/TreeView.h"

namespace Arbelt::UIControls {

class ExternalDragItem : public VornEngine::UI::UIBehaviour,
                         public VornEngine::UI::IBeginDragHandler,
                         public VornEngine::UI::IDragHandler,
                         public VornEngine::UI::IDropHandler,
                         public VornEngine::UI::IEndDragHandler {
 public:
  VornEngine::Ref<UIControls::TreeView> TreeView;

  void OnBeginDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrop(VornEngine::UI::PointerEventData& eventData) override;
  void OnEndDrag(VornEngine::UI::PointerEventData& eventData) override;

 private:
  // The drop the tree's marker showed at the last drag step, where the pointer was released: a release over a row
  // ends the tree's own drag handling first, which clears its marker before this element's end of drag arrives.
  ItemDropAction m_shownAction = ItemDropAction::None;
  // A drop over the element itself already made the drag's object.
  bool m_dropped = false;
};

}  // namespace Arbelt::UIControls

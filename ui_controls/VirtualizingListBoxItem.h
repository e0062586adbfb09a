#pragma once
// The row of the virtualizing list box. Its toggle only shows the selection: a tap on the toggle itself is forced
// back, since the selection changes only through the list box. A drag that begins on the row makes the toggle
// non-interactable until it ends and is never reported as a click.

#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"
#include "ui_controls/VirtualizingItemContainer.h"

namespace Arbelt::UIControls {

class VirtualizingListBoxItem : public VirtualizingItemContainer {
 public:
  void SetCanSelect(bool value) override;
  void SetIsSelected(bool value) override;
  // Names the row object after the item's text, "Null" without an item.
  void SetItem(const Reflection::Value& item) override;
  VornEngine::UI::Toggle* Toggle() const { return m_toggle.Get(); }

 protected:
  void OnCreateOverride() override;
  void OnDestroyOverride() override;
  void OnPointerDownOverride(VornEngine::UI::PointerEventData& eventData) override;
  void OnBeginDragOverride(VornEngine::UI::PointerEventData& eventData) override;
  void OnEndDragOverride(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerClickOverride(VornEngine::UI::PointerEventData& eventData) override;

 private:
  void OnToggleValueChanged(bool value);

  VornEngine::Ref<VornEngine::UI::Toggle> m_toggle;
  bool m_wasInteractable = false;
  bool m_canHandlePointerClick = false;
};

}  // namespace Arbelt::UIControls

#pragma once
// A list box row: a non-interactable toggle among its children shows the selection.

#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"
#include "ui_controls/ItemContainer.h"

namespace Arbelt::UIControls {

class ListBoxItem : public ItemContainer {
 public:
  void SetIsSelected(bool value) override;

  // Settings only: what it shows, where it stands or a gesture under way is running state.
  ListBoxItem& operator=(const ListBoxItem& other) {
    ItemContainer::operator=(other);
    return *this;
  }

 protected:
  void OnCreateOverride() override;

 private:
  VornEngine::Ref<VornEngine::UI::Toggle> m_toggle;
};

}  // namespace Arbelt::UIControls

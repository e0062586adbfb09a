#pragma once
// The flyout of a MultiToggle. It hides itself in any frame in which a key or pointer button is held while the
// pointer is not over it.

#include "platform/engine/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class MultiToggle;

class MultiTogglePanel : public VornEngine::UI::UIBehaviour,
                         public VornEngine::UI::IPointerEnterHandler,
                         public VornEngine::UI::IPointerExitHandler {
 public:
  // The owner; set when it starts.
  VornEngine::Ref<MultiToggle> Toggle;

  // Deactivated and moved back under its toggle.
  void Hide();
  bool IsPointerOver() const { return m_isPointerOver; }

  void OnPointerEnter(VornEngine::UI::PointerEventData&) override { m_isPointerOver = true; }
  void OnPointerExit(VornEngine::UI::PointerEventData&) override { m_isPointerOver = false; }

  // Settings only: what it shows, where it stands or a gesture under way is running state.
  MultiTogglePanel& operator=(const MultiTogglePanel& other) {
    UIBehaviour::operator=(other);
    return *this;
  }

 protected:
  void OnUpdate() override;

 private:
  bool m_isPointerOver = false;
};

}  // namespace Arbelt::UIControls

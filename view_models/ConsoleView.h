#pragma once
// The console window's view: keeps the list at its newest message while the user shows its end. A CanAutoScroll
// of true notes whether the list shows its last row before it changes; the false that follows the change then
// scrolls to the bottom when it did. The selected message's text field does not take the scroll wheel.

#include "platform/engine/Ref.h"
#include "platform/ui/Vesk_InputField.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "view_models/View.h"

namespace Arbelt::DaRevadi::Views {

class ConsoleView : public View {
 public:
  // ---- Scene data ----
  VornEngine::Ref<VornEngine::UI::Vesk_InputField> m_stackTrace;
  VornEngine::Ref<UIControls::VirtualizingScrollRect> m_scrollRect;

  bool CanAutoScroll() const { return m_autoScroll; }
  void SetCanAutoScroll(bool value);

 protected:
  void OnCreate() override;

 private:
  bool m_autoScroll = false;
};

}  // namespace Arbelt::DaRevadi::Views

#pragma once
// The colour picker dialog's view: makes the picker on its content as it is created and wraps it for the binding
// layer. The user's changes are ColorChanged; a colour written back is shown without a notice.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ColorPicker.h"
#include "view_models/View.h"

namespace Arbelt::DaRevadi::Views {

class SelectColorView : public View {
 public:
  // ---- Events ----
  VornEngine::Event<> ColorChanged;

  // ---- Bindable properties ----
  VornEngine::Color SelectedColor() const;
  void SetSelectedColor(const VornEngine::Color& color);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnPickerChanged(VornEngine::Color color);

  VornEngine::Ref<VornEngine::UI::ColorPicker> m_colorPicker;
};

}  // namespace Arbelt::DaRevadi::Views

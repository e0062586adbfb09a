/*
 * Passes colours between the picker and the binding layer, keeping no copy of its own. A user's
 * move travels from the picker through OnPickerChanged to ColorChanged, and the listener then
 * reads SelectedColor.
 */
#include "dialogs/SelectColorView.h"

#include "platform/engine/Delegate.h"
#include "dialogs/SelectColorLogic.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::DaRevadi::Views {

VornEngine::Color SelectColorView::SelectedColor() const {
  const VornEngine::UI::ColorPicker* picker = m_colorPicker.Get();
  // White stands in when there is no picker, matching the view model's starting colour.
  return picker ? picker->Color() : VornEngine::Color::white;
}

void SelectColorView::SetSelectedColor(const VornEngine::Color& color) {
  // Set without notice, or a colour written by the binding would come back through ColorChanged as
  // if the user had picked it.
  if (VornEngine::UI::ColorPicker* picker = m_colorPicker.Get()) picker->SetColorWithoutNotify(color);
}

void SelectColorView::OnCreate() {
  View::OnCreate();
  if (auto* rect = SceneObject()->GetComponent<VornEngine::UI::RectTransform>())
    m_colorPicker = SelectColorLogic::AddPicker(*rect);
  if (VornEngine::UI::ColorPicker* picker = m_colorPicker.Get())
    picker->OnColorChanged().AddListener(
        VornEngine::Delegate<void(VornEngine::Color)>::Bind(this, &SelectColorView::OnPickerChanged));
}

void SelectColorView::OnDestroy() {
  // The listener is removed by binding the same object and method again, so this pair must match
  // the one in OnCreate.
  if (VornEngine::UI::ColorPicker* picker = m_colorPicker.Get())
    picker->OnColorChanged().RemoveListener(
        VornEngine::Delegate<void(VornEngine::Color)>::Bind(this, &SelectColorView::OnPickerChanged));
  View::OnDestroy();
}

void SelectColorView::OnPickerChanged(VornEngine::Color) { ColorChanged.Raise(); }

}  // namespace Arbelt::DaRevadi::Views

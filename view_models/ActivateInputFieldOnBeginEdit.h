#pragma once
// The package input field's row editor (UIControls::RowEditField): text entry when its row starts editing, and the
// row's edit ended when the field's edit ends.

#include "platform/ui/Vesk_InputField.h"
#include "ui_controls/RowEditField.h"

namespace Arbelt::DaRevadi::Views {

class ActivateInputFieldOnBeginEdit : public UIControls::RowEditField<VornEngine::UI::Vesk_InputField> {};

}  // namespace Arbelt::DaRevadi::Views

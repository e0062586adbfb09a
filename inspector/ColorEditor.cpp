#include "inspector/ColorEditor.h"

#include <string>

#include "core/IOC.h"
#include "dialogs/base/ISelectColorDialog.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/SceneObject.h"
#include "ui_controls/Dialog.h"

namespace Arbelt::DaRevadi {

void ColorEditor::StartOverride() {
  FourFloatEditor<C>::StartOverride();
  if (VornEngine::UI::Button* swatch = m_swatch.Get()) swatch->OnClick().AddListener(PressHandler());
}

void ColorEditor::OnDestroyOverride() {
  if (VornEngine::UI::Button* swatch = m_swatch.Get()) swatch->OnClick().RemoveListener(PressHandler());
  FourFloatEditor<C>::OnDestroyOverride();
}

void ColorEditor::SetInputField(const C& value) {
  FourFloatEditor<C>::SetInputField(value);
  VornEngine::UI::Graphic* shown = m_swatchColor.Get();
  if (!shown) return;
  const bool mixed = HasMixedValues();
  shown->SceneObject()->SetActive(!mixed);
  if (!mixed) shown->SetColor(value);
}

// The window is opened the way the object editor opens its select dialog; the dialog is the registered
// ISelectColorDialog from its creation, so it is handed the colour before its first frame.
void ColorEditor::OpenPicker() {
  auto* windows = QvCommon::IOC::Resolve<QvCommon::IWindowManager>();
  if (!windows || Target().IsEmpty()) return;
  const std::string header = Label ? Label->GetText() : std::string();
  const VornEngine::Ref<ColorEditor> self(this);
  auto ok = [self](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
    ColorEditor* editor = self.Get();
    auto* dialog = QvCommon::IOC::Resolve<ISelectColorDialog>();
    if (editor && dialog) editor->WriteToAll(dialog->SelectedColor());
  };
  windows->CreateDialogWindow(BuiltInWindowNames::SelectColor, header, ok, {}, 250, 250, 700, 400, true);
  if (auto* dialog = QvCommon::IOC::Resolve<ISelectColorDialog>()) dialog->SetSelectedColor(GetValue());
}

// One edit around all the writes: a single undo step restores every target.
void ColorEditor::WriteToAll(const C& color) {
  BeginEdit(true);
  for (int i = 0; i < static_cast<int>(Targets().size()); ++i) SetValue(color, i);
  EndEdit(true);
  SetInputField(GetValue());
}

}  // namespace Arbelt::DaRevadi

/*
 * Reads and writes a button's caption through one lookup, made afresh on each call, so both
 * functions reach the same label.
 */
#include "ui_controls/ButtonText.h"

#include "platform/ui/TyxoVui.h"

namespace Arbelt::UIControls {

namespace {

VornEngine::UI::TyxoVui* Label(const VornEngine::UI::Button* button) {
  if (!button) return nullptr;
  return button->SceneObject()->GetComponentInChildren<VornEngine::UI::TyxoVui>(true);
}

}  // namespace

void SetButtonText(VornEngine::UI::Button* button, const std::string& text) {
  if (auto* label = Label(button)) label->SetText(text);
}

std::optional<std::string> GetButtonText(const VornEngine::UI::Button* button) {
  if (auto* label = Label(button)) return label->Text();
  // Keeps a missing label distinct from a label whose text is empty.
  return std::nullopt;
}

}  // namespace Arbelt::UIControls

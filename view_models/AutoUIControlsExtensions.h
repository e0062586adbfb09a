#pragma once
// Relabelling built buttons; the same caption rule as the dialog frame's buttons.

#include <optional>
#include <string>

#include "ui_controls/ButtonText.h"

namespace Arbelt::DaRevadi::UI::AutoUIControlsExtensions {

inline void SetText(VornEngine::UI::Button* button, const std::string& text) {
  UIControls::SetButtonText(button, text);
}
inline std::optional<std::string> GetText(const VornEngine::UI::Button* button) {
  return UIControls::GetButtonText(button);
}

}  // namespace Arbelt::DaRevadi::UI::AutoUIControlsExtensions

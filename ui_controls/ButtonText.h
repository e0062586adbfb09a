#pragma once
// The caption of a button is the first text label under it, inactive ones included, so a template may keep a
// hidden label without losing its caption. Dialog frames and code-built panels relabel buttons through these.

#include <optional>
#include <string>

#include "platform/ui/Button.h"

namespace Arbelt::UIControls {

// Does nothing for a null button or one without a label.
void SetButtonText(VornEngine::UI::Button* button, const std::string& text);
// Nothing for a null button or one without a label.
std::optional<std::string> GetButtonText(const VornEngine::UI::Button* button);

}  // namespace Arbelt::UIControls

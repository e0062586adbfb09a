#pragma once
// The screen views' button: the toolkit's button with its label on one line, renamed, with an optional click action
// and, when given, the named icon in an "Icon" child standing above the label (filling the button without one).

#include <string>

#include "platform/engine/Delegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace Tavrin {

VornEngine::UI::Button* ViewButton(VornEngine::UI::RectTransform& parent, const std::string& name,
                                   const std::string& label, VornEngine::Delegate<void()> onClick = {},
                                   const char* icon = nullptr);

}  // namespace Tavrin

#pragma once
// The text package's drop-down: the toolkit's drop-down labelled with package text (see Dropdown.h).

#include "platform/ui/Dropdown.h"
#include "platform/ui/Vesk_Text.h"

namespace VornEngine::UI {

extern template class BasicDropdown<Vesk_Text>;

class Vesk_Dropdown : public BasicDropdown<Vesk_Text> {};

}  // namespace VornEngine::UI

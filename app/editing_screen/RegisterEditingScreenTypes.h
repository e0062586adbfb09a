#pragma once

namespace Tavrin {

// Enters the editing screen's component types; their fields are readable by name. Safe to call more than once.
void RegisterEditingScreenTypes();

}  // namespace Tavrin

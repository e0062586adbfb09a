#pragma once

namespace Tavrin {

// Enters the editing screen's component types; their fields are readable by name. Starts the libraries it links
// first; calling it again does nothing.
void RegisterEditingScreenTypes();

}  // namespace Tavrin

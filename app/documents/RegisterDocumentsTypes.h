#pragma once

namespace Tavrin {

// Registers the document service's components and answers the editing screen's interfaces through IOC with the live
// instance of each (none while no such component exists). Starts the libraries it links first; calling it again does
// nothing.
void RegisterDocumentsTypes();

}  // namespace Tavrin
